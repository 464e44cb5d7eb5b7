// The owner-drawn toolbar and the panel that paints its background.
#include "shell/styled_toolbar.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>

// ---- MyStyledPanel ----

MyStyledPanel::MyStyledPanel(const wxBitmap& background, const wxColour& colour,
                             wxWindow* parent, wxWindowID id, const wxPoint& pos, long style)
    : wxPanel(parent, id, pos, wxDefaultSize, style, "panel"),
      m_background(background),
      m_backgroundHasMask(background.IsOk() && background.GetMask() != nullptr),
      m_backgroundWidth(background.IsOk() ? background.GetWidth() : 0),
      m_backgroundHeight(background.IsOk() ? background.GetHeight() : 0),
      m_colour(colour) {
  // wxAutoBufferedPaintDC needs this style: the paint handler covers the whole window itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &MyStyledPanel::OnPaintEvent, this);
  Bind(wxEVT_SIZE, &MyStyledPanel::OnSizeEvent, this);
  const wxSize client = GetClientSize();
  // A window that has no width yet gets its buffer at the first paint instead.
  if (client.x > 0) DrawBackground(wxSize(client.x, m_backgroundHeight));
}

MyStyledPanel::~MyStyledPanel() = default;

// The height is that of the picture; -1 leaves the width to the sizer.
wxSize MyStyledPanel::DoGetBestSize() const { return wxSize(-1, m_backgroundHeight); }

// Rebuilds the buffer from the colour and a row of pictures. An empty size leaves no buffer at
// all, which PaintBackground checks for.
void MyStyledPanel::DrawBackground(const wxSize& size) {
  m_buffer.reset();
  if (size.x <= 0 || size.y <= 0) return;
  m_buffer = std::make_unique<wxBitmap>(size.x, size.y);
  wxMemoryDC dc(*m_buffer);
  dc.SetBackground(wxBrush(m_colour));
  dc.Clear();
  // A picture of width 0 would keep the loop below from ever advancing.
  if (m_backgroundWidth <= 0 || !m_background.IsOk()) return;
  // The last copy is cut off by the edge: a width of 300 and a picture of 128 give copies at 0,
  // 128 and 256.
  for (int x = 0; x < size.x; x += m_backgroundWidth) dc.DrawBitmap(m_background, x, 0, false);
}

void MyStyledPanel::PaintBackground(wxDC& dc) {
  const wxSize client = GetClientSize();
  if (!m_buffer) DrawBackground(client);
  if (!m_buffer) return;
  // The size handler makes the buffer as high as the picture; where the window has another height,
  // it is rebuilt here for the whole client area.
  if (client != m_buffer->GetSize()) DrawBackground(client);
  // Checked again, since the rebuild drops the buffer when the client area is empty.
  if (m_buffer) dc.DrawBitmap(*m_buffer, 0, 0, m_backgroundHasMask);
}

void MyStyledPanel::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  PaintBackground(dc);
}

void MyStyledPanel::OnSize(wxSizeEvent& event) {
  event.Skip();
  const wxSize client = GetClientSize();
  if (client.x > 0) DrawBackground(wxSize(client.x, m_backgroundHeight));
}

// ---- MyToolBarTool ----

MyToolBarTool::MyToolBarTool(MyStyledToolBar* toolbar, int32_t kind, int32_t id,
                             int32_t itemKind)
    : m_toolbar(toolbar), m_kind(kind), m_id(id), m_itemKind(itemKind) {}

// The tool owns its control, so deleting the tool also destroys the window it holds.
MyToolBarTool::~MyToolBarTool() {
  if (m_control != nullptr) m_control->Destroy();
}

// The 2 extra pixels leave one on each side of the line; DrawTools draws at m_x + 1 to match.
int32_t MyToolBarTool::GetSeparatorWidth() const {
  return (m_separatorBitmap.IsOk() ? m_separatorBitmap.GetWidth() : 0) + 2;
}

// Drops the size the control had. Layout takes the larger of best and current size, so an old,
// larger size would otherwise stay. The position becomes 0, 0, so LayoutTools has to run
// afterwards.
void MyToolBarTool::ResetControlSize() {
  if (m_kind == kControl && m_shown && m_control != nullptr)
    m_control->SetSize(0, 0, 0, 0, wxSIZE_AUTO);
}

namespace {

wxSize sizeOf(const wxBitmap& bitmap) {
  return bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0);
}

}  // namespace

int32_t MyToolBarTool::GetWidth() const {
  if (!m_shown) return 0;
  switch (m_kind) {
    case kTool:
      // Toggling swaps the two pictures, so the larger one counts and the neighbours need not
      // move.
      return IsCheck() ? std::max(sizeOf(m_bitmap).x, sizeOf(m_disabledBitmap).x)
                       : sizeOf(m_bitmap).x;
    case kSeparator:
      return GetSeparatorWidth();
    case kControl:
      return m_control == nullptr
                 ? 0
                 : std::max(m_control->GetBestSize().x, m_control->GetSize().x);
    case kStretchableSpace:
      // Set by LayoutTools; it means nothing before the first layout.
      return m_width;
    default:
      return 0;
  }
}

int32_t MyToolBarTool::GetHeight() const {
  if (!m_shown) return 0;
  switch (m_kind) {
    case kTool:
      return IsCheck() ? std::max(sizeOf(m_bitmap).y, sizeOf(m_disabledBitmap).y)
                       : sizeOf(m_bitmap).y;
    case kSeparator:
      return sizeOf(m_separatorBitmap).y;
    case kControl:
      return m_control == nullptr ? 0 : m_control->GetSize().y;
    default:
      return 0;
  }
}

// ---- MyStyledToolBar ----

MyStyledToolBar::MyStyledToolBar(const wxBitmap& background, const wxColour& colour,
                                 wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 long style)
    : MyStyledPanel(background, colour, parent, id, pos, style) {
  Bind(wxEVT_LEFT_UP, &MyStyledToolBar::OnLeftUpEvent, this);
}

// Runs before the base class destroys the child windows, while the controls held by the tools
// still exist.
MyStyledToolBar::~MyStyledToolBar() { ClearTools(); }

// Takes ownership: m_tools holds the pointer that ClearTools deletes, while m_toolsById only
// refers to it. The pointer returned is valid until then.
MyToolBarTool* MyStyledToolBar::Append(std::unique_ptr<MyToolBarTool> tool, bool byId) {
  MyToolBarTool* added = tool.release();
  m_tools.push_back(added);
  if (byId) m_toolsById.emplace(added->m_id, added);  // the first tool of an id stays
  return added;
}

MyToolBarTool* MyStyledToolBar::AddTool(int32_t id, const wxString&, const wxBitmap& bitmap,
                                        const wxBitmap& disabledBitmap, int32_t itemKind,
                                        const wxString& shortHelp, const wxString& longHelp) {
  auto tool = std::make_unique<MyToolBarTool>(this, MyToolBarTool::kTool, id, itemKind);
  tool->m_bitmap = bitmap;
  if (disabledBitmap.IsOk()) {
    tool->m_disabledBitmap = disabledBitmap;
  } else if (bitmap.IsOk()) {
    // Without a picture of its own for the disabled state, the tool gets a grey copy. A check tool
    // shows this one while it is off.
    tool->m_disabledBitmap = wxBitmap(bitmap.ConvertToImage().ConvertToGreyscale());
  }
  tool->m_shortHelp = shortHelp;
  tool->m_longHelp = longHelp;
  return Append(std::move(tool), true);
}

// The control passes to the tool, which destroys it, and is found under its own window id.
MyToolBarTool* MyStyledToolBar::AddControl(wxWindow* control) {
  auto tool = std::make_unique<MyToolBarTool>(this, MyToolBarTool::kControl, control->GetId(),
                                              wxITEM_MAX);
  tool->m_control = control;
  return Append(std::move(tool), true);
}

MyToolBarTool* MyStyledToolBar::AddSeparator() {
  auto tool = std::make_unique<MyToolBarTool>(this, MyToolBarTool::kSeparator, -1, wxITEM_MAX);
  // The picture is copied now, so the toolbar's separator bitmap has to be set before separators
  // are added.
  tool->m_separatorBitmap = m_separatorBitmap;
  // Separators and spaces share the id -1 and so stay out of the id lookup.
  return Append(std::move(tool), false);
}

MyToolBarTool* MyStyledToolBar::AddStretchableSpace() {
  return Append(std::make_unique<MyToolBarTool>(this, MyToolBarTool::kStretchableSpace, -1,
                                                wxITEM_MAX),
                false);
}

// The index counts separators and spaces too, in the order of adding. With relayout false, several
// tools can be changed before one call of Realize.
void MyStyledToolBar::ShowTool(size_t index, bool show, bool relayout) {
  if (index >= m_tools.size()) return;
  MyToolBarTool* tool = *std::next(m_tools.begin(), static_cast<std::ptrdiff_t>(index));
  if (tool->m_shown == show) return;
  tool->m_shown = show;
  if (tool->m_control != nullptr) tool->m_control->Show(show);
  if (relayout) {
    LayoutTools();
    Refresh();
  }
}

// Returns true only if the state changed. It does not repaint; that is left to the caller, as in
// UpdateWindowUI.
bool MyStyledToolBar::ToggleTool(int32_t id, bool toggled) {
  MyToolBarTool* tool = FindById(id);
  if (tool == nullptr || tool->m_toggled == toggled) return false;
  tool->m_toggled = toggled;
  return true;
}

bool MyStyledToolBar::EnableTool(int32_t id, bool enable) {
  MyToolBarTool* tool = FindById(id);
  if (tool == nullptr || tool->m_enabled == enable) return false;
  tool->m_enabled = enable;
  return true;
}

void MyStyledToolBar::ClearTools() {
  for (MyToolBarTool* tool : m_tools) delete tool;
  m_tools.clear();
  // The lookup holds the same pointers and must be emptied along with the list.
  m_toolsById.clear();
}

// Call this after adding tools: until a layout has run they have no positions.
bool MyStyledToolBar::Realize() {
  LayoutTools();
  Refresh();
  return true;
}

MyToolBarTool* MyStyledToolBar::FindById(int32_t id) const {
  const auto found = m_toolsById.find(id);
  return found == m_toolsById.end() ? nullptr : found->second;
}

// Places the tools from left to right and divides the space left over among the stretchable ones.
// With width 400, margin 5, separation 4, tools of 30 and 50 and two spaces, fixed is 10 + 34 + 54
// = 98 and each space gets 302 / 2 = 151.
void MyStyledToolBar::LayoutTools() {
  if (m_tools.empty()) return;
  int32_t fixed = 2 * m_margin;
  int32_t count = 0;
  for (const MyToolBarTool* tool : m_tools) {
    if (!tool->m_shown) continue;
    if (tool->m_kind == MyToolBarTool::kStretchableSpace) {
      ++count;
    } else {
      fixed += tool->GetWidth() + m_separation;
    }
  }
  int32_t share = count > 0 ? (GetClientSize().x - fixed) / count : 0;
  // When the tools need more than the window has, the spaces shrink to nothing and the rest runs
  // past the right edge.
  if (share < 0) share = 0;
  const int32_t height = m_backgroundHeight;
  int32_t x = m_margin;
  for (MyToolBarTool* tool : m_tools) {
    int32_t gap = m_separation;
    if (tool->m_kind == MyToolBarTool::kStretchableSpace) {
      // Has to come before GetWidth is asked below, which returns this value for a space.
      tool->SetWidth(share);
      gap = 0;
    }
    if (tool->m_kind == MyToolBarTool::kControl) {
      if (tool->m_shown && tool->m_control != nullptr) {
        const wxSize best = tool->m_control->GetBestSize();
        const wxSize current = tool->m_control->GetSize();
        const int w = std::max(best.x, current.x);
        const int h = std::max(best.y, current.y);
        // A control is a real window and is moved at once; the other kinds keep coordinates for
        // DrawTools.
        tool->m_control->SetSize(x, (height - h) / 2, w, h);
      }
    } else {
      tool->m_x = x;
      // Centred in height: a picture of 24 in a bar of 40 starts at 8. One higher than the bar
      // starts at 0 and loses its lower part.
      tool->m_y = std::max((height - tool->GetHeight()) / 2, 0);
    }
    x += gap + tool->GetWidth();
  }
}

void MyStyledToolBar::DrawTools(wxDC& dc) {
  for (const MyToolBarTool* tool : m_tools) {
    if (!tool->m_shown) continue;
    if (tool->m_kind == MyToolBarTool::kTool) {
      // For a check tool the picture tells on from off; for a plain tool it tells enabled from
      // disabled.
      const bool normal = tool->IsCheck() ? tool->m_toggled : tool->m_enabled;
      const wxBitmap& picture = normal ? tool->m_bitmap : tool->m_disabledBitmap;
      if (picture.IsOk()) dc.DrawBitmap(picture, tool->m_x, tool->m_y, true);
    } else if (tool->m_kind == MyToolBarTool::kSeparator && tool->m_separatorBitmap.IsOk()) {
      dc.DrawBitmap(tool->m_separatorBitmap, tool->m_x + 1, tool->m_y, true);
    }
  }
}

void MyStyledToolBar::OnPaint(wxPaintEvent&) {
  // One buffered pass: the background first, the tools over it.
  wxAutoBufferedPaintDC dc(this);
  // The background covers the whole area, so it must be drawn before the tools.
  PaintBackground(dc);
  DrawTools(dc);
}

void MyStyledToolBar::OnSize(wxSizeEvent& event) {
  // The base class rebuilds the background for the new width; then the controls drop their old
  // sizes, and only then can the layout measure them.
  MyStyledPanel::OnSize(event);
  for (MyToolBarTool* tool : m_tools) tool->ResetControlSize();
  LayoutTools();
}

// Finds the tool by the horizontal position alone, so a click above or below a picture still
// counts. The first match wins where two ranges touch.
void MyStyledToolBar::OnLeftUp(wxMouseEvent& event) {
  const int x = event.GetX();
  MyToolBarTool* hit = nullptr;
  for (MyToolBarTool* tool : m_tools) {
    if (tool->m_x <= x && x <= tool->m_x + tool->GetWidth()) {
      hit = tool;
      break;
    }
  }
  // Skipped clicks go on to other handlers; a click on a separator or space ends at the next test.
  if (hit == nullptr || hit->m_kind == MyToolBarTool::kControl) {
    event.Skip();
    return;
  }
  if (hit->m_kind != MyToolBarTool::kTool) return;
  // Toggled before the event is sent, so that handlers see the new state, both in the tool and in
  // the event.
  if (hit->IsCheck()) hit->m_toggled = !hit->m_toggled;
  wxCommandEvent command(wxEVT_MENU, hit->m_id);
  command.SetEventObject(this);
  if (hit->IsCheck()) {
    command.SetInt(hit->m_toggled ? 1 : 0);
    command.SetExtraLong(hit->m_toggled ? 1 : 0);
  }
  // The tool is used again after the handlers return, so a handler must not clear the toolbar.
  GetEventHandler()->ProcessEvent(command);
  if (hit->IsCheck()) Refresh();
}

// Asks the handlers for the state of each tool through wxUpdateUIEvent and repaints at most once,
// and only after a real change.
void MyStyledToolBar::UpdateWindowUI(long flags) {
  MyStyledPanel::UpdateWindowUI(flags);
  wxWindow* top = wxGetTopLevelParent(this);
  // A top-level window waiting for deletion is no longer asked.
  if (top != nullptr && wxPendingDelete.Member(top)) return;
  bool changed = false;
  for (MyToolBarTool* tool : m_tools) {
    wxUpdateUIEvent event(tool->m_id);
    event.SetEventObject(this);
    if (!GetEventHandler()->ProcessEvent(event)) continue;
    // The handler must have set a value; otherwise the tool keeps the state it has.
    if (event.GetSetEnabled() && EnableTool(tool->m_id, event.GetEnabled())) changed = true;
    if (tool->IsCheck() && event.GetSetChecked() && ToggleTool(tool->m_id, event.GetChecked()))
      changed = true;
  }
  if (changed) Refresh();
}
