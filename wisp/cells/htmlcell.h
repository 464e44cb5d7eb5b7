// The cell tree of a page: every cell knows its size, its position relative to its
// parent, its link and how to draw itself; containers hold an ordered list of
// children that they arrange in lines. The handler builds the tree, the window owns
// its top container, lays it out, paints it and asks it which cell lies under the
// mouse. Sources: htmlcell.cpp (base, leaves, container bookkeeping),
// htmlcell_layout.cpp (container layout), htmlcell_words.cpp (word cells, text of
// cells, hit testing, links and clicks), htmlcell_draw.cpp (painting),
// htmlcell_image.cpp (pictures), htmlstyle.cpp (the container's setters that read a
// start tag).
//
// Coordinates are device pixels; a cell's position is relative to its parent's
// top-left corner.
#ifndef WISP_HTMLCELL_H
#define WISP_HTMLCELL_H

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "wisp/window/htmlwindow_interface.h"

class wxDC;
class wxFSFile;
class wxMouseEvent;
class wxWindow;
class WispHtmlCell;
class WispHtmlParsingStructure;
class WispHtmlRenderingInfo;
class WispHtmlSelection;
class WispHtmlTag;
class WispMiniDOMTag;

// Horizontal alignment of the lines of a container.
enum : int {
  kWispAlignLeft = 0,
  kWispAlignCentre = 1,
  kWispAlignRight = 2,
  kWispAlignJustify = 16,
};

// Vertical alignment of cells within a line, and of content within a minimum height.
enum : int {
  kWispAlignMiddle = 1,
  kWispAlignTop = 4,
  kWispAlignBottom = 8,  // cells sit on the line's baseline
};

// value kept within the range of int. Layout and drawing add positions and sizes in
// 64 bits and keep the results with this, so that no page overflows them.
inline int WispClampToInt(int64_t value) {
  const int64_t low = std::numeric_limits<int>::min();
  const int64_t high = std::numeric_limits<int>::max();
  return static_cast<int>(std::max(low, std::min(high, value)));
}

// Units of a container's requested width.
enum : int {
  kWispUnitsPixels = 1,
  kWispUnitsPercent = 2,
};

// White-space modes; layout reads only kWispWhiteSpaceNowrap.
enum : int {
  kWispWhiteSpaceNormal = 0,
  kWispWhiteSpaceNowrap = 1,
  kWispWhiteSpacePreLine = 2,
  kWispWhiteSpacePre = 3,
  kWispWhiteSpacePreWrap = 4,
};

// Flags of WispHtmlCell::FindCellByPos.
enum : unsigned {
  kWispFindExact = 1,
  kWispFindNearestBefore = 2,
  kWispFindNearestAfter = 4,
};

// Conditions of WispHtmlCell::Find.
enum : int {
  kWispFindAnchor = 1,  // the anchor cell whose name is the parameter
  kWispFindMap = 2,     // an image map of that name (no cell answers it)
};

// The link of a cell, and the record a link report carries.
class WispHtmlLinkInfo : public wxObject {
 public:
  WispHtmlLinkInfo() = default;
  explicit WispHtmlLinkInfo(const wxString& href, const wxString& target = wxString())
      : m_href(href), m_target(target) {}
  WispHtmlLinkInfo(const WispHtmlLinkInfo& other) = default;
  WispHtmlLinkInfo& operator=(const WispHtmlLinkInfo& other) = default;

  const wxString& GetHref() const { return m_href; }
  const wxString& GetTarget() const { return m_target; }
  // The event and cell of a report; valid only during the report.
  const wxMouseEvent* GetEvent() const { return m_event; }
  const WispHtmlCell* GetHtmlCell() const { return m_cell; }
  void SetEvent(const wxMouseEvent* event) { m_event = event; }
  void SetHtmlCell(const WispHtmlCell* cell) { m_cell = cell; }

 private:
  wxString m_href;
  wxString m_target;
  const wxMouseEvent* m_event = nullptr;  // not owned
  const WispHtmlCell* m_cell = nullptr;   // not owned

  wxDECLARE_CLASS(WispHtmlLinkInfo);
};

class WispHtmlContainerCell;

class WispHtmlCell : public wxObject {
 public:
  WispHtmlCell();
  ~WispHtmlCell() override;
  WispHtmlCell(const WispHtmlCell&) = delete;
  WispHtmlCell& operator=(const WispHtmlCell&) = delete;

  virtual int GetMaxTotalWidth() const { return m_width; }
  virtual bool IsLineBreak() const { return false; }
  // The link under (x, y), relative to the cell; the base answers its own link.
  virtual const WispHtmlLinkInfo* GetLink(int x = 0, int y = 0) const;
  virtual wxCursor GetMouseCursor(const WispHtmlWindowInterface* window) const;
  virtual WispHtmlCell* GetFirstChild() const { return nullptr; }
  virtual void SetPos(int x, int y);
  virtual void Layout(int width);
  // x and y are the parent's absolute position; view top and bottom bound the
  // visible band in page coordinates.
  virtual void Draw(wxDC& dc, int x, int y, int viewTop, int viewBottom,
                    WispHtmlRenderingInfo& info);
  virtual void DrawInvisible(wxDC& dc, int x, int y, WispHtmlRenderingInfo& info);
  virtual const WispHtmlCell* Find(int condition, const wxString& parameter) const;
  // Reports the link under pos (relative to the cell) to window; true when one was
  // reported. REQUIRES: window is not null.
  virtual bool ProcessMouseClick(WispHtmlWindowInterface* window, const wxPoint& pos,
                                 const wxMouseEvent& event);
  virtual bool IsLinebreakAllowed() const;
  virtual int GetWhiteSpace() const { return kWispWhiteSpaceNormal; }
  virtual wxString GetText() const { return wxString(); }
  virtual bool IsTerminalCell() const { return true; }
  // The cell at (x, y), relative to this cell, by the kWispFind flags.
  virtual WispHtmlCell* FindCellByPos(int x, int y, unsigned flags = kWispFindExact) const;
  virtual WispHtmlCell* GetFirstTerminal() const;
  virtual WispHtmlCell* GetLastTerminal() const;
  // The text the cell contributes to the selection (null: no selection).
  virtual wxString ConvertToText(const WispHtmlSelection* selection) const;
  virtual void SetVisible(bool visible) { m_visible = visible; }
  virtual bool IsSpace() const { return false; }

  // The sum of the positions of the cell and its ancestors up to, not including,
  // root (null: the top of the tree): the cell's page position.
  wxPoint GetAbsPos(const WispHtmlCell* root = nullptr) const;
  // Whether this cell comes before other in document order (or is other). Cells
  // of different trees are a programming error (false). Defined in
  // htmlselection.cpp.
  bool IsBefore(const WispHtmlCell* other) const;

  bool IsVisible() const { return m_visible; }
  WispHtmlCell* GetNext() const { return m_next; }
  WispHtmlContainerCell* GetParent() const { return m_parent; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  int GetDescent() const { return m_descent; }
  int GetPosX() const { return m_posX; }
  int GetPosY() const { return m_posY; }
  void SetDescent(int descent) { m_descent = descent; }
  int GetScriptMode() const { return m_scriptMode; }
  int GetScriptOffset() const { return m_scriptOffset; }
  void SetScriptMode(int mode, int offset) {
    m_scriptMode = mode;
    m_scriptOffset = offset;
  }
  // The cell keeps its own copy of link; SetLink(nullptr) removes the link.
  void SetLink(const WispHtmlLinkInfo* link);
  const wxString& GetId() const { return m_id; }
  void SetId(const wxString& id) { m_id = id; }
  const wxBitmap& GetBackgroundImage() const { return m_backgroundImage; }
  int GetBackgroundRepeat() const { return m_backgroundRepeat; }
  void SetBackgroundImage(const wxBitmap& image, int repeat) {
    m_backgroundImage = image;
    m_backgroundRepeat = repeat;
  }

 protected:
  friend class WispHtmlContainerCell;  // keeps the sibling chain and the parent

  bool m_visible = true;
  WispHtmlCell* m_next = nullptr;
  WispHtmlContainerCell* m_parent = nullptr;
  int m_width = 0;
  int m_height = 0;
  int m_descent = 0;  // distance of the baseline above the bottom edge
  int m_posX = 0;
  int m_posY = 0;
  int m_scriptMode = 0;
  int m_scriptOffset = 0;
  std::unique_ptr<WispHtmlLinkInfo> m_link;
  wxString m_id;
  wxBitmap m_backgroundImage;  // drawn only by containers
  int m_backgroundRepeat = 0;  // 0 none, 1 horizontally, 2 vertically, 3 both ways

  wxDECLARE_ABSTRACT_CLASS(WispHtmlCell);
};

// A cell that holds an ordered list of children and arranges them in lines.
// Owns its children. Every setter of a field that layout reads sets the last layout
// width to -1 so that the next Layout runs again.
class WispHtmlContainerCell : public WispHtmlCell {
 public:
  // Appends the new container to parent when parent is not null.
  explicit WispHtmlContainerCell(WispHtmlContainerCell* parent);
  ~WispHtmlContainerCell() override;

  int GetMaxTotalWidth() const override { return m_maxTotalWidth; }
  const WispHtmlLinkInfo* GetLink(int x = 0, int y = 0) const override;
  WispHtmlCell* GetFirstChild() const override { return m_firstChild; }
  void Layout(int width) override;
  void Draw(wxDC& dc, int x, int y, int viewTop, int viewBottom,
            WispHtmlRenderingInfo& info) override;
  void DrawInvisible(wxDC& dc, int x, int y, WispHtmlRenderingInfo& info) override;
  const WispHtmlCell* Find(int condition, const wxString& parameter) const override;
  bool ProcessMouseClick(WispHtmlWindowInterface* window, const wxPoint& pos,
                         const wxMouseEvent& event) override;
  int GetWhiteSpace() const override { return m_whiteSpace; }
  bool IsTerminalCell() const override { return false; }
  WispHtmlCell* FindCellByPos(int x, int y, unsigned flags = kWispFindExact) const override;
  WispHtmlCell* GetFirstTerminal() const override;
  WispHtmlCell* GetLastTerminal() const override;
  // Removes the outer top and bottom spacing of the first and last content.
  virtual void InvalidateLayout(bool clearTop, bool clearBottom);

  // Appends cell as the last child. Takes ownership of cell.
  void InsertCell(WispHtmlCell* cell);
  WispHtmlCell* GetLastChild() const { return m_lastChild; }
  // True when every child is a leaf of zero size (and for no children).
  bool IsEmptyOfContent() const;

  // An invalid colour switches the background colour off.
  void SetBackgroundColour(const wxColour& colour);
  wxColour GetBackgroundColour() const;
  // side 0 top, 1 right, 2 bottom, 3 left; style 1 a line in the first colour, 2 a
  // line in the second colour (derived lighter from the first when invalid).
  void SetBorder(int side, int style, int width, const wxColour& first,
                 const wxColour& second = wxColour());
  bool HasBorder() const { return m_hasBorder; }
  int GetBorderStyle(int side) const { return m_borderStyle[side]; }
  int GetBorderWidth(int side) const { return m_borderWidth[side]; }
  const wxColour& GetBorderColour(int side, int which) const {
    return m_borderColour[side * 2 + which];
  }

  int GetAlignHor() const { return m_alignHor; }
  void SetAlignHor(int align);
  int GetAlignVer() const { return m_alignVer; }
  void SetAlignVer(int align);
  int GetDirection() const { return m_direction; }
  void SetDirection(int direction);
  // units kWispUnitsPixels or kWispUnitsPercent; a negative value is that much less
  // than the width given to Layout.
  void SetWidthFloat(int value, int units);
  int GetWidthValue() const { return m_widthValue; }
  int GetWidthUnits() const { return m_widthUnits; }
  // 0 or more: the height whatever the content; -1: from the content.
  void SetFixedHeight(int height);
  int GetFixedHeight() const { return m_fixedHeight; }
  // The content sits at the top (kWispAlignTop), in the middle (kWispAlignMiddle) or
  // at the bottom (any other value) of the space the minimum height adds.
  void SetMinHeight(int height, int align = kWispAlignTop);
  int GetMinHeight() const { return m_minHeight; }
  void SetWhiteSpace(int mode);
  // Left and right indents may be negative: -p is p percent of the width.
  void SetIndents(int left, int right, int top, int bottom);
  int GetIndentLeft() const { return m_indentLeft; }
  int GetIndentRight() const { return m_indentRight; }
  int GetIndentTop() const { return m_indentTop; }
  int GetIndentBottom() const { return m_indentBottom; }
  void SetFirstLineIndent(int indent);
  int GetFirstLineIndent() const { return m_firstLineIndent; }
  int GetLastLayoutWidth() const { return m_lastLayoutWidth; }
  // Forces the next Layout to run.
  void ForceLayout() { m_lastLayoutWidth = -1; }

  // The same settings read from the presentation parameters of a start tag
  // (htmlstyle.cpp). Each forces the next Layout to run.
  // "ALIGN", else "TEXT_ALIGN": absent or empty left, "CENTER", "LEFT", "JUSTIFY",
  // "RIGHT"; any other value keeps the alignment.
  void SetAlignHor(const WispHtmlTag& tag);
  // "VALIGN", else "VERTICAL_ALIGN": "CENTER" middle, "TOP" top, else bottom.
  void SetAlignVer(const WispHtmlTag& tag);
  // "DIRECTION": "RTL" right to left, else left to right.
  void SetDirection(const WispHtmlTag& tag);
  // "WIDTH" in pixels (times pixelScale) or percent; unchanged when unreadable.
  void SetWidthFloat(const WispHtmlTag& tag, double pixelScale);
  // "HEIGHT" in pixels (times pixelScale) as the fixed height.
  void SetHeight(const WispHtmlTag& tag, double pixelScale);
  // Margins, padding and the first-line indent, appending the style-sheet form of
  // each value given to styleText. A block element ("p", "center", "pre", "h1",
  // "h2", "h3") without a top margin gets defaultTopMargin; headings get a bottom
  // margin of 12.
  void SetIndents(const std::string& elementName, const WispHtmlTag& tag, wxString& styleText,
                  int defaultTopMargin);

 protected:
  int m_whiteSpace = kWispWhiteSpaceNormal;
  int m_indentLeft = 0;
  int m_indentRight = 0;
  int m_indentTop = 0;
  int m_indentBottom = 0;
  bool m_hasBorder = false;
  int m_borderWidth[4] = {0, 0, 0, 0};    // top, right, bottom, left
  wxColour m_borderColour[8];             // first and second colour of each side
  int m_borderStyle[4] = {0, 0, 0, 0};    // 0 none, 1 first colour, 2 second colour
  int m_firstLineIndent = 0;
  int m_minHeight = 0;
  int m_minHeightAlign = kWispAlignTop;
  WispHtmlCell* m_firstChild = nullptr;  // owned, with the chain of m_next
  WispHtmlCell* m_lastChild = nullptr;
  int m_alignHor = kWispAlignLeft;
  int m_alignVer = kWispAlignBottom;
  int m_widthValue = 100;
  int m_widthUnits = kWispUnitsPercent;
  bool m_useBackgroundColour = false;
  wxColour m_backgroundColour;
  int m_lastLayoutWidth = -1;  // width of the last Layout; -1 forces the next one
  int m_maxTotalWidth = 0;     // widest content without line breaks (set by Layout)
  int m_direction = 0;         // 1 right to left
  int m_fixedHeight = -1;

  wxDECLARE_CLASS(WispHtmlContainerCell);
};

// The content container of a list item: its top indent is dropped at every layout.
class WispHtmlListcontentCell : public WispHtmlContainerCell {
 public:
  using WispHtmlContainerCell::WispHtmlContainerCell;
  void Layout(int width) override;

  wxDECLARE_CLASS(WispHtmlListcontentCell);
};

// A run of non-blank characters or a single blank, measured in the font in force.
// A U+0000 in the word is kept as U+FFFD: drawing would end the text at it while
// measuring counts all of it.
class WispHtmlWordCell : public WispHtmlCell {
 public:
  // Measured with the DC's current font.
  WispHtmlWordCell(const wxString& word, const wxDC& dc);
  // With a known extent (the handler's cached extent of a blank).
  WispHtmlWordCell(const wxString& word, int width, int height, int descent);

  wxCursor GetMouseCursor(const WispHtmlWindowInterface* window) const override;
  bool IsLinebreakAllowed() const override { return m_allowLineBreak; }
  int GetWhiteSpace() const override;
  wxString GetText() const override { return m_word; }
  wxString ConvertToText(const WispHtmlSelection* selection) const override;
  bool IsSpace() const override { return m_word.length() == 1 && m_word[0] == ' '; }
  void Draw(wxDC& dc, int x, int y, int viewTop, int viewBottom,
            WispHtmlRenderingInfo& info) override;

  // The characters of the word that a selection between two page points covers,
  // [start, end); an unset point is (-1, -1).
  void SplitSelection(const wxDC& dc, const wxPoint& fromPoint, const wxPoint& toPoint,
                      int& start, int& end) const;

  // Joins this word to the previous word cell of the same container when neither
  // the end of that word nor the start of this one is white space: no line break
  // may then fall between them.
  void SetPreviousWord(const WispHtmlWordCell* previous);

 protected:
  wxString m_word;
  bool m_allowLineBreak = true;

  wxDECLARE_CLASS(WispHtmlWordCell);
};

// An empty word of negative width that pulls the following content to the left.
class WispHtmlNegativeSpaceCell : public WispHtmlWordCell {
 public:
  // Height and descent from the DC; width is -pixels.
  WispHtmlNegativeSpaceCell(const wxDC& dc, int pixels);

  wxDECLARE_CLASS(WispHtmlNegativeSpaceCell);
};

// Keeps a tag that is not rendered, for the text form of the tree. Owns the tag.
class WispHtmlTagCell : public WispHtmlCell {
 public:
  explicit WispHtmlTagCell(WispMiniDOMTag* tag);
  ~WispHtmlTagCell() override;
  wxString GetText() const override;
  const WispMiniDOMTag* GetTag() const { return m_tag.get(); }

 private:
  std::unique_ptr<WispMiniDOMTag> m_tag;

  wxDECLARE_CLASS(WispHtmlTagCell);
};

// A page-break marker, one pixel wide and ten high.
class WispHtmlPagebreakCell : public WispHtmlCell {
 public:
  WispHtmlPagebreakCell();
  void Layout(int width) override;

  wxDECLARE_CLASS(WispHtmlPagebreakCell);
};

// Ends the line it stands in; the next line starts with it.
class WispHtmlLineBreakCell : public WispHtmlCell {
 public:
  // Half of lineHeight high.
  explicit WispHtmlLineBreakCell(int lineHeight);
  bool IsLineBreak() const override { return true; }

  wxDECLARE_CLASS(WispHtmlLineBreakCell);
};

// Changes the text colour or the text background for the cells after it.
class WispHtmlColourCell : public WispHtmlCell {
 public:
  enum : int { kTextColour = 1, kTextBackground = 2 };
  WispHtmlColourCell(const wxColour& colour, int flags);
  void Draw(wxDC& dc, int x, int y, int viewTop, int viewBottom,
            WispHtmlRenderingInfo& info) override;
  void DrawInvisible(wxDC& dc, int x, int y, WispHtmlRenderingInfo& info) override;
  const wxColour& GetColour() const { return m_colour; }
  int GetFlags() const { return m_flags; }

 private:
  wxColour m_colour;
  int m_flags;
  wxBrush m_brush;

  wxDECLARE_CLASS(WispHtmlColourCell);
};

// Changes the font and the underline for the cells after it.
class WispHtmlFontCell : public WispHtmlCell {
 public:
  WispHtmlFontCell(const wxFont& font, bool underline);
  void Draw(wxDC& dc, int x, int y, int viewTop, int viewBottom,
            WispHtmlRenderingInfo& info) override;
  void DrawInvisible(wxDC& dc, int x, int y, WispHtmlRenderingInfo& info) override;
  const wxFont& GetFont() const { return m_font; }
  bool GetUnderline() const { return m_underline; }

 private:
  wxFont m_font;
  bool m_underline;

  wxDECLARE_CLASS(WispHtmlFontCell);
};

// The bullet of a list item, a square of the DC's character height (drawn in
// htmllist.cpp).
class WispHtmlListmarkCell : public WispHtmlCell {
 public:
  WispHtmlListmarkCell(const wxDC& dc, const wxColour& colour);
  void Draw(wxDC& dc, int x, int y, int viewTop, int viewBottom,
            WispHtmlRenderingInfo& info) override;

 private:
  wxBrush m_brush;

  wxDECLARE_CLASS(WispHtmlListmarkCell);
};

// A horizontal rule, drawn grey: filled when not shaded, outlined when shaded.
class WispHtmlLineCell : public WispHtmlCell {
 public:
  // size is the thickness; ruleWidth -1 when the page gave no pixel width, and then
  // the rule takes widthPercent of the width it is laid out in.
  WispHtmlLineCell(int size, int ruleWidth, bool shaded, int widthPercent = 100);
  void Layout(int width) override;
  void Draw(wxDC& dc, int x, int y, int viewTop, int viewBottom,
            WispHtmlRenderingInfo& info) override;
  bool IsShaded() const { return m_shaded; }

 private:
  bool m_shaded;
  int m_ruleWidth;
  int m_widthPercent;

  wxDECLARE_CLASS(WispHtmlLineCell);
};

// The target of "#name" links.
class WispHtmlAnchorCell : public WispHtmlCell {
 public:
  explicit WispHtmlAnchorCell(const wxString& name) : m_name(name) {}
  const WispHtmlCell* Find(int condition, const wxString& parameter) const override;
  const wxString& GetAnchorName() const { return m_name; }

 private:
  wxString m_name;

  wxDECLARE_CLASS(WispHtmlAnchorCell);
};

// An inline picture (htmlcell_image.cpp).
class WispHtmlImageCell : public WispHtmlCell {
 public:
  // width and height -1 take the picture's size divided by imageScale; the cell is
  // that size times scale. Without a file, or with one that holds no readable
  // picture, a placeholder picture stands in: 29 x 31 when neither size is given,
  // else in a frame of the sizes given (a missing width 31, a missing height 33).
  // align is kWispAlignMiddle, kWispAlignTop or kWispAlignBottom (the picture
  // stands on the baseline). file is read, not kept or closed; the parsing context
  // is not kept either.
  WispHtmlImageCell(WispHtmlParsingStructure* context, wxFSFile* file, double imageScale,
                    int width, int height, double scale, int align, const wxString& mapName);
  ~WispHtmlImageCell() override;

  // The own link; an image map of the map name is looked for once (no cell is one).
  const WispHtmlLinkInfo* GetLink(int x = 0, int y = 0) const override;
  void Draw(wxDC& dc, int x, int y, int viewTop, int viewBottom,
            WispHtmlRenderingInfo& info) override;
  bool HasFrame() const { return m_showFrame; }
  const wxBitmap* GetBitmap() const { return m_bitmap.get(); }

 private:
  std::unique_ptr<wxBitmap> m_bitmap;  // null when nothing was loaded
  int m_imageWidth = -1;               // before scaling
  int m_imageHeight = -1;
  bool m_showFrame = false;            // the placeholder in a frame
  double m_scale;
  mutable const WispHtmlCell* m_imageMap = nullptr;  // not owned
  mutable wxString m_mapName;

  wxDECLARE_CLASS(WispHtmlImageCell);
};

#endif  // WISP_HTMLCELL_H
