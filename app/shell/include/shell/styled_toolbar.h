// The main frame's toolbar: an owner-drawn panel (a fill colour under a picture
// repeated across the width) with a row of tools laid out and drawn on it. A click
// on a tool becomes the menu command of the tool's id; update-UI events enable,
// disable and toggle the tools.
#ifndef SHELL_STYLED_TOOLBAR_H_
#define SHELL_STYLED_TOOLBAR_H_

#include <cstdint>
#include <list>
#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/panel.h>

// Two layers share the work. MyStyledPanel paints the background through an off-screen bitmap, and
// MyStyledToolBar adds the tools on top by overriding the paint and size handlers. Each
// MyToolBarTool is a plain record of one item's pictures, state, position and width, with a
// pointer back to its toolbar. The toolbar keeps the items in a list and can also look them up by
// id, and both hold pointers to the same objects.
class MyStyledToolBar;

class MyStyledPanel : public wxPanel {
 public:
  MyStyledPanel(const wxBitmap& background, const wxColour& colour, wxWindow* parent,
                wxWindowID id, const wxPoint& pos, long style);
  ~MyStyledPanel() override;

  virtual void OnPaint(wxPaintEvent& event);
  virtual void OnSize(wxSizeEvent& event);
  // Makes the off-screen background of the given size.
  virtual void DrawBackground(const wxSize& size);

 protected:
  wxSize DoGetBestSize() const override;
  // Draws the background into dc (making it first when needed).
  void PaintBackground(wxDC& dc);

  wxBitmap m_background;
  bool m_backgroundHasMask;
  int32_t m_backgroundWidth;
  int32_t m_backgroundHeight;
  wxColour m_colour;
  // Holds no bitmap until one has been made; PaintBackground sees to that on demand, so code that
  // draws from it directly must check for null first.
  std::unique_ptr<wxBitmap> m_buffer;

 private:
  // The private wrappers take the toolkit's event and pass it to the virtual method, so an
  // override in a derived class such as MyStyledToolBar runs without a binding of its own.
  void OnPaintEvent(wxPaintEvent& event) { OnPaint(event); }
  void OnSizeEvent(wxSizeEvent& event) { OnSize(event); }
};

class MyToolBarTool {
 public:
  enum Kind : int32_t { kTool = 1, kSeparator = 2, kControl = 3, kStretchableSpace = 100 };

  // kind is a value of Kind and itemKind one of the toolkit's wxITEM_ values. Both are plain
  // integers next to an integer id, so the compiler does not notice swapped arguments.
  MyToolBarTool(MyStyledToolBar* toolbar, int32_t kind, int32_t id, int32_t itemKind);
  virtual ~MyToolBarTool();
  MyToolBarTool(const MyToolBarTool&) = delete;
  MyToolBarTool& operator=(const MyToolBarTool&) = delete;

  virtual void SetWidth(int32_t width) { m_width = width; }
  virtual int32_t GetSeparatorWidth() const;
  virtual void ResetControlSize();
  int32_t GetWidth() const;
  int32_t GetHeight() const;
  bool IsCheck() const { return m_itemKind == wxITEM_CHECK; }

  MyStyledToolBar* m_toolbar;
  wxWindow* m_control = nullptr;
  int32_t m_kind;
  int32_t m_id;
  int32_t m_itemKind;
  bool m_enabled = true;
  bool m_toggled = true;
  bool m_shown = true;
  wxBitmap m_bitmap;
  wxBitmap m_disabledBitmap;
  wxBitmap m_separatorBitmap;
  wxString m_shortHelp;
  wxString m_longHelp;
  int32_t m_x = 0;
  int32_t m_y = 0;
  int32_t m_width = 0;
};

class MyStyledToolBar : public MyStyledPanel {
 public:
  MyStyledToolBar(const wxBitmap& background, const wxColour& colour, wxWindow* parent,
                  wxWindowID id, const wxPoint& pos, long style);
  ~MyStyledToolBar() override;

  virtual MyToolBarTool* AddTool(int32_t id, const wxString& label, const wxBitmap& bitmap,
                                 const wxBitmap& disabledBitmap, int32_t itemKind,
                                 const wxString& shortHelp, const wxString& longHelp);
  virtual MyToolBarTool* AddControl(wxWindow* control);
  virtual MyToolBarTool* AddSeparator();
  virtual MyToolBarTool* AddStretchableSpace();
  // index is a position in the list of tools, not a tool id as in EnableTool and ToggleTool.
  virtual void ShowTool(size_t index, bool show, bool relayout);
  virtual void HideTool(size_t index) { ShowTool(index, false, true); }
  virtual void OnLeftUp(wxMouseEvent& event);
  virtual void SetSeparatorBitmap(const wxBitmap& bitmap) { m_separatorBitmap = bitmap; }
  virtual wxBitmap GetSeparatorBitmap() const { return m_separatorBitmap; }
  virtual bool ToggleTool(int32_t id, bool toggled);
  virtual void ClearTools();
  virtual bool Realize();
  virtual void DrawTools(wxDC& dc);
  // Stores the value and nothing more: no layout or repaint follows from this call.
  virtual void SetMargin(int32_t margin) { m_margin = margin; }
  virtual bool EnableTool(int32_t id, bool enable);
  virtual MyToolBarTool* FindById(int32_t id) const;
  virtual size_t GetToolsCount() const { return m_tools.size(); }
  virtual void SetToolSeparation(int32_t separation) { m_separation = separation; }
  virtual int32_t GetToolSeparation() const { return m_separation; }
  virtual void LayoutTools();

  void OnPaint(wxPaintEvent& event) override;
  void OnSize(wxSizeEvent& event) override;
  void UpdateWindowUI(long flags = wxUPDATE_UI_NONE) override;

  // Refers to the live list, so adding or clearing tools while iterating over it changes what the
  // caller sees.
  const std::list<MyToolBarTool*>& GetTools() const { return m_tools; }

 private:
  // Takes the tool over from the caller. The containers below hold raw pointers, which they do not
  // delete by themselves.
  MyToolBarTool* Append(std::unique_ptr<MyToolBarTool> tool, bool byId);
  void OnLeftUpEvent(wxMouseEvent& event) { OnLeftUp(event); }

  wxBitmap m_separatorBitmap;
  std::list<MyToolBarTool*> m_tools;
  // One entry per id, so two tools with the same id cannot both be found here.
  std::map<int32_t, MyToolBarTool*> m_toolsById;
  int32_t m_margin = 4;
  int32_t m_separation = 2;
};

#endif  // SHELL_STYLED_TOOLBAR_H_
