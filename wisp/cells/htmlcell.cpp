// The cell family: the base cell, the leaf cells and the container's child list,
// settings and navigation. Layout is in htmlcell_layout.cpp; words, text and hit
// testing in htmlcell_words.cpp.
#include "wisp/cells/htmlcell.h"

#include <wx/dc.h>

#include <algorithm>
#include <cstdint>

#include "wisp/parse/minidom.h"

// Implements the tree of cells that a page is laid out into, and registers its classes with the
// toolkit's run-time type information. Containers own their children in a singly linked list, and
// a parent pointer in each child leads back up for absolute positions. Leaf cells take their size
// when made or when laid out, while containers hand searches and terminal lookups down to their
// children in document order. Setters that affect a container's geometry drop its remembered
// layout width, so they belong before the next layout pass.
wxIMPLEMENT_CLASS(WispHtmlLinkInfo, wxObject);
wxIMPLEMENT_ABSTRACT_CLASS(WispHtmlCell, wxObject);
wxIMPLEMENT_CLASS(WispHtmlContainerCell, WispHtmlCell);
wxIMPLEMENT_CLASS(WispHtmlListcontentCell, WispHtmlContainerCell);
wxIMPLEMENT_CLASS(WispHtmlTagCell, WispHtmlCell);
wxIMPLEMENT_CLASS(WispHtmlPagebreakCell, WispHtmlCell);
wxIMPLEMENT_CLASS(WispHtmlLineBreakCell, WispHtmlCell);
wxIMPLEMENT_CLASS(WispHtmlColourCell, WispHtmlCell);
wxIMPLEMENT_CLASS(WispHtmlFontCell, WispHtmlCell);
wxIMPLEMENT_CLASS(WispHtmlListmarkCell, WispHtmlCell);
wxIMPLEMENT_CLASS(WispHtmlLineCell, WispHtmlCell);
wxIMPLEMENT_CLASS(WispHtmlAnchorCell, WispHtmlCell);

// ---- Base cell ----

WispHtmlCell::WispHtmlCell() = default;
WispHtmlCell::~WispHtmlCell() = default;

// The position arguments are ignored here: the whole cell carries one link, or null when it has
// none. The pointer stays owned by the cell and is invalid after the next SetLink.
const WispHtmlLinkInfo* WispHtmlCell::GetLink(int, int) const { return m_link.get(); }

// Needs a non-null window, which supplies the actual cursor; the cell only chooses between the
// link and the default kind.
wxCursor WispHtmlCell::GetMouseCursor(const WispHtmlWindowInterface* window) const {
  return window->GetHTMLCursor(GetLink(0, 0) ? WispHtmlWindowInterface::kCursorLink
                                             : WispHtmlWindowInterface::kCursorDefault);
}

void WispHtmlCell::SetPos(int x, int y) {
  m_posX = x;
  m_posY = y;
}

void WispHtmlCell::Layout(int) { SetPos(0, 0); }

void WispHtmlCell::Draw(wxDC&, int, int, int, int, WispHtmlRenderingInfo&) {}

void WispHtmlCell::DrawInvisible(wxDC&, int, int, WispHtmlRenderingInfo&) {}

const WispHtmlCell* WispHtmlCell::Find(int, const wxString&) const { return nullptr; }

// A cell without any extent offers no place to break, but one with zero width and some height
// still does, unless its white space mode is nowrap.
bool WispHtmlCell::IsLinebreakAllowed() const {
  if (m_width == 0 && m_height == 0) return false;
  return GetWhiteSpace() != kWispWhiteSpaceNowrap;
}

// A plain cell is its own first and last terminal, which ends the recursion that containers start.
WispHtmlCell* WispHtmlCell::GetFirstTerminal() const {
  return const_cast<WispHtmlCell*>(this);
}

WispHtmlCell* WispHtmlCell::GetLastTerminal() const {
  return const_cast<WispHtmlCell*>(this);
}

void WispHtmlCell::SetLink(const WispHtmlLinkInfo* link) {
  // The link is copied, so the caller keeps its own. The copy is made before the old link is
  // released, so passing the cell's current link works; null removes it.
  m_link.reset(link ? new WispHtmlLinkInfo(*link) : nullptr);
}

// Adds up the offsets of the ancestors below root, leaving out root's own position; with a null
// root the sum runs through the topmost cell. A cell at 5,3 in a container at 10,20 under a top
// cell at 0,0 gives 15,23.
wxPoint WispHtmlCell::GetAbsPos(const WispHtmlCell* root) const {
  int64_t x = m_posX;
  int64_t y = m_posY;
  for (const WispHtmlCell* cell = m_parent; cell && cell != root; cell = cell->m_parent) {
    // The sum is formed in 64 bits and clamped at each step, so deep nesting or huge offsets
    // cannot overflow int.
    x = WispClampToInt(x + cell->m_posX);
    y = WispClampToInt(y + cell->m_posY);
  }
  return wxPoint(static_cast<int>(x), static_cast<int>(y));
}

// ---- Leaf cells ----

WispHtmlTagCell::WispHtmlTagCell(WispMiniDOMTag* tag) : m_tag(tag) {}
WispHtmlTagCell::~WispHtmlTagCell() = default;

wxString WispHtmlTagCell::GetText() const { return m_tag ? m_tag->toString() : wxString(); }

WispHtmlPagebreakCell::WispHtmlPagebreakCell() {
  m_width = 1;
  m_height = 10;
}

void WispHtmlPagebreakCell::Layout(int) { SetPos(0, m_parent ? m_parent->GetPosY() : 0); }

WispHtmlLineBreakCell::WispHtmlLineBreakCell(int lineHeight) { m_height = lineHeight / 2; }

WispHtmlColourCell::WispHtmlColourCell(const wxColour& colour, int flags)
    : m_colour(colour), m_flags(flags), m_brush(colour, wxBRUSHSTYLE_SOLID) {}

WispHtmlFontCell::WispHtmlFontCell(const wxFont& font, bool underline)
    : m_font(font), m_underline(underline) {}

WispHtmlListmarkCell::WispHtmlListmarkCell(const wxDC& dc, const wxColour& colour)
    : m_brush(colour, wxBRUSHSTYLE_SOLID) {
  m_width = m_height = dc.GetCharHeight();
  // The mark is a square as high as a character, with a third of it below the baseline: height 16
  // gives descent 5.
  m_descent = m_height / 3;
}

WispHtmlLineCell::WispHtmlLineCell(int size, int ruleWidth, bool shaded, int widthPercent)
    : m_shaded(shaded), m_ruleWidth(ruleWidth), m_widthPercent(widthPercent) {
  m_height = size;
}

void WispHtmlLineCell::Layout(int width) {
  // A rule width of zero or more is in pixels and is capped at the available width; a negative one
  // selects the percentage.
  if (m_ruleWidth >= 0) {
    m_width = std::min(width, m_ruleWidth);
  } else {
    // The product needs 64 bits, since a large width times the percentage can exceed int. Width
    // 640 at 50 percent gives 320; 150 percent is cut to 640, and a negative percentage counts as
    // 0.
    const int64_t percentWidth = int64_t{width} * std::max(m_widthPercent, 0) / 100;
    m_width = static_cast<int>(std::min<int64_t>(percentWidth, width));
  }
  SetPos(0, 0);
}

const WispHtmlCell* WispHtmlAnchorCell::Find(int condition, const wxString& parameter) const {
  return condition == kWispFindAnchor && parameter == m_name ? this : nullptr;
}

// ---- Container: children, settings, navigation ----

WispHtmlContainerCell::WispHtmlContainerCell(WispHtmlContainerCell* parent) {
  // A given parent takes ownership at once; without one, the creator must delete the container.
  if (parent) parent->InsertCell(this);
}

WispHtmlContainerCell::~WispHtmlContainerCell() {
  WispHtmlCell* cell = m_firstChild;
  while (cell) {
    // The next pointer is read first because the cell is gone after the delete. Child containers
    // delete their own children in turn.
    WispHtmlCell* next = cell->m_next;
    delete cell;
    cell = next;
  }
}

// Takes ownership and appends in constant time. The cell must not be in another list: its m_next
// is not cleared, and two owners would delete it twice.
void WispHtmlContainerCell::InsertCell(WispHtmlCell* cell) {
  if (m_lastChild) {
    m_lastChild->m_next = cell;
  } else {
    m_firstChild = cell;
  }
  m_lastChild = cell;
  cell->m_parent = this;
  m_lastLayoutWidth = -1;
}

bool WispHtmlContainerCell::IsEmptyOfContent() const {
  for (const WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
    // A nested container counts as content even if it has no children; only terminals of zero
    // width and height are passed over.
    if (!cell->IsTerminalCell() || cell->m_width != 0 || cell->m_height != 0) return false;
  }
  return true;
}

void WispHtmlContainerCell::SetBackgroundColour(const wxColour& colour) {
  // An invalid colour turns the background off, and the getter then returns an invalid colour.
  m_useBackgroundColour = colour.IsOk();
  m_backgroundColour = colour;
}

wxColour WispHtmlContainerCell::GetBackgroundColour() const {
  return m_useBackgroundColour ? m_backgroundColour : wxColour();
}

void WispHtmlContainerCell::SetBorder(int side, int style, int width, const wxColour& first,
                                      const wxColour& second) {
  if (side < 0 || side > 3) return;
  wxColour secondColour = second;
  if (style == 1) {
    secondColour = first;
  } else if (style == 2 && !secondColour.IsOk() && first.IsOk()) {
    // A lighter shade of the first colour.
    const auto lighter = [](unsigned char c) {
      // Each channel grows by a third, capped at 255: 120 becomes 160, and 200 would be 266 and
      // becomes 255.
      return static_cast<unsigned char>(std::min(c * 4 / 3, 255));
    };
    secondColour.Set(lighter(first.Red()), lighter(first.Green()), lighter(first.Blue()),
                     wxALPHA_OPAQUE);
  }
  m_borderStyle[side] = style;
  m_borderWidth[side] = width;
  // Each side holds two adjacent colours, so side 2 uses entries 4 and 5.
  m_borderColour[side * 2] = first;
  m_borderColour[side * 2 + 1] = secondColour;
  if (style == 1 || style == 2) m_hasBorder = true;
}

void WispHtmlContainerCell::SetAlignHor(int align) {
  m_alignHor = align;
  // Positions worked out for the old alignment no longer hold, so the remembered width is dropped.
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetAlignVer(int align) {
  m_alignVer = align;
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetDirection(int direction) {
  m_direction = direction;
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetWidthFloat(int value, int units) {
  m_widthValue = value;
  m_widthUnits = units;
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetFixedHeight(int height) {
  m_fixedHeight = height;
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetMinHeight(int height, int align) {
  m_minHeight = height;
  m_minHeightAlign = align;
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetWhiteSpace(int mode) {
  m_whiteSpace = mode;
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetIndents(int left, int right, int top, int bottom) {
  m_indentLeft = left;
  m_indentRight = right;
  m_indentTop = top;
  m_indentBottom = bottom;
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetFirstLineIndent(int indent) {
  m_firstLineIndent = indent;
  m_lastLayoutWidth = -1;
}

WispHtmlCell* WispHtmlContainerCell::GetFirstTerminal() const {
  for (const WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
    // Child containers without any terminal return null and are skipped, so the search goes on to
    // the next sibling.
    if (WispHtmlCell* terminal = cell->GetFirstTerminal()) return terminal;
  }
  return nullptr;
}

WispHtmlCell* WispHtmlContainerCell::GetLastTerminal() const {
  if (!m_lastChild) return nullptr;
  if (WispHtmlCell* terminal = m_lastChild->GetLastTerminal()) return terminal;
  // The list has no backward links, so when the last child holds no terminal, a forward pass over
  // all children keeps the latest one found.
  WispHtmlCell* last = nullptr;
  for (const WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
    if (WispHtmlCell* terminal = cell->GetLastTerminal()) last = terminal;
  }
  return last;
}

const WispHtmlCell* WispHtmlContainerCell::Find(int condition,
                                                const wxString& parameter) const {
  for (const WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
    // Depth-first in document order: of several anchors with the same name, the first wins.
    if (const WispHtmlCell* found = cell->Find(condition, parameter)) return found;
  }
  return nullptr;
}
