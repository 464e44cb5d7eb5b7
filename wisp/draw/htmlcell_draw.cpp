// Painting the cell tree. Containers paint their background colour, their
// background picture and their borders, and walk their children: those inside the
// visible band are drawn, the others only keep the DC in step (colour and font
// cells act in document order wherever they lie). Words paint their text, the
// selected part in selection colours, and their underline; rules paint a grey
// box. Pictures are in htmlcell_image.cpp, list marks in htmllist.cpp.
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdint>

#include "wisp/cells/htmlcell.h"
#include "wisp/draw/htmlrendering.h"
#include "wisp/draw/htmlselection.h"

// ---- Rendering style ----

wxColour WispDefaultHtmlRenderingStyle::GetSelectedTextColour(const wxColour&) {
  return wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
}

wxColour WispDefaultHtmlRenderingStyle::GetSelectedTextBgColour(const wxColour&) {
  return wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
}

WispHtmlRenderingInfo::WispHtmlRenderingInfo() {
  // One style object, built at the first construction and shared by later infos. Its static
  // storage lets m_style stay a plain borrowed pointer.
  static WispDefaultHtmlRenderingStyle defaultStyle;
  m_style = &defaultStyle;
}

// Asks the style for the selection's colours but leaves info untouched, so a later call with
// inside false can bring back the page's own colours from it. A colour that is not valid leaves
// the DC's present one in place.
void SwitchSelectionColours(wxDC& dc, WispHtmlRenderingInfo& info, bool inside) {
  const auto setBackground = [&dc](const wxColour& colour) {
    dc.SetTextBackground(colour);
    dc.SetBackground(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  };
  if (inside) {
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    const wxColour foreground = info.m_style->GetSelectedTextColour(info.m_textColour);
    if (foreground.IsOk()) dc.SetTextForeground(foreground);
    const wxColour background = info.m_style->GetSelectedTextBgColour(info.m_textBackground);
    if (background.IsOk()) setBackground(background);
    return;
  }
  // Without a background of its own, or with the window's, text is drawn transparently, so a
  // container's colour or picture shows between the letters. Any other background needs solid mode
  // to appear at all.
  const bool plain =
      !info.m_textBackground.IsOk() || info.m_textBackground == info.m_windowBackground;
  dc.SetBackgroundMode(plain ? wxBRUSHSTYLE_TRANSPARENT : wxBRUSHSTYLE_SOLID);
  if (info.m_textColour.IsOk()) dc.SetTextForeground(info.m_textColour);
  if (info.m_textBackground.IsOk()) setBackground(info.m_textBackground);
}

// ---- Containers ----

namespace {

// The selection state around the call that draws child: a child that starts or
// ends the selection is drawn at its edge; after the end the walk is outside,
// after the start inside.
class SelectionBookkeeping {
 public:
  // For a cell that is neither end, the state stays as earlier cells left it. The destructor makes
  // the second half of the change, so the object must live exactly as long as the child's draw
  // call.
  SelectionBookkeeping(const WispHtmlCell* child, WispHtmlRenderingInfo& info)
      : m_child(child), m_info(info) {
    if (!m_info.m_selection) return;
    if (m_child == m_info.m_selection->GetFromCell() || m_child == m_info.m_selection->GetToCell()) {
      m_info.m_selectionState = kWispSelectionEdge;
    }
  }
  ~SelectionBookkeeping() {
    if (!m_info.m_selection) return;
    // The to cell is tested first because one cell can be both ends. Testing the from cell first
    // would leave the state inside after a selection within a single word, and the cells that
    // follow would be painted as selected.
    if (m_child == m_info.m_selection->GetToCell()) {
      m_info.m_selectionState = kWispSelectionOutside;
    } else if (m_child == m_info.m_selection->GetFromCell()) {
      m_info.m_selectionState = kWispSelectionInside;
    }
  }
  SelectionBookkeeping(const SelectionBookkeeping&) = delete;
  SelectionBookkeeping& operator=(const SelectionBookkeeping&) = delete;

 private:
  const WispHtmlCell* m_child;
  // A reference to the info shared by the whole walk, so a state set here carries on to later
  // siblings and into nested containers.
  WispHtmlRenderingInfo& m_info;
};

// The columns [left, right) of the DC that can be seen, in logical coordinates.
void visibleColumns(const wxDC& dc, int& left, int& right) {
  const wxSize size = dc.GetSize();
  left = dc.DeviceToLogicalX(0);
  right = dc.DeviceToLogicalX(size.GetWidth());
  // With a mirrored x axis the device's left edge has the larger logical coordinate.
  if (right < left) std::swap(left, right);
}

// Tiles picture over the rectangle (left, top, width, height) of dc, on the grid
// of repeat (0 once, 1 a row, 2 a column, 3 both ways) anchored at (x, y).
void tilePicture(wxDC& dc, const wxBitmap& picture, int repeat, int x, int y, int left, int top,
                 int width, int height) {
  const int tileWidth = picture.GetWidth();
  const int tileHeight = picture.GetHeight();
  // An empty picture would divide by zero in firstTile and give the loops below a step of zero.
  if (tileWidth < 1 || tileHeight < 1) return;
  const bool acrossX = repeat == 1 || repeat == 3;
  const bool acrossY = repeat == 2 || repeat == 3;
  // The first tile that reaches into the rectangle, and where tiling ends.
  const auto firstTile = [](int origin, int start, int size) {
    // Steps whole tiles from the origin, rounding down, so the first tile may begin before the
    // rectangle. With origin -250, start 0 and size 100 it gives -250 + 250 / 100 * 100 = -50.
    // Nothing is laid before the origin itself.
    return start <= origin ? origin : origin + (start - origin) / size * size;
  };
  const int64_t firstX = acrossX ? firstTile(x, left, tileWidth) : x;
  const int64_t firstY = acrossY ? firstTile(y, top, tileHeight) : y;
  // An axis that does not repeat gets an end one past its start, so its loop runs once. The 64-bit
  // counters keep the last step from overflowing near the top of the int range.
  const int64_t lastX = acrossX ? int64_t{left} + width : firstX + 1;
  const int64_t lastY = acrossY ? int64_t{top} + height : firstY + 1;
  for (int64_t tileX = firstX; tileX < lastX; tileX += tileWidth) {
    for (int64_t tileY = firstY; tileY < lastY; tileY += tileHeight) {
      dc.DrawBitmap(picture, static_cast<int>(tileX), static_cast<int>(tileY), true);
    }
  }
}

}  // namespace

// x and y are the parent's origin; adding the cell's own position gives X and Y, which become the
// origin handed to the children. Background, borders and children are painted in that order, so
// later layers cover earlier ones.
void WispHtmlContainerCell::Draw(wxDC& dc, int x, int y, int viewTop, int viewBottom,
                                 WispHtmlRenderingInfo& info) {
  // Sums are made in 64 bits and then clamped, so an extreme position cannot overflow int on the
  // way.
  const int X = WispClampToInt(int64_t{x} + m_posX);
  const int Y = WispClampToInt(int64_t{y} + m_posY);
  const bool picture = m_backgroundImage.IsOk();
  const int top = std::max(Y, viewTop);
  // bottom is the last visible row, not one past it. A container at Y 100 of height 50 in a view
  // from 120 to 400 gets top 120, bottom 149 and a visible height of 30.
  const int bottom = WispClampToInt(std::min<int64_t>(int64_t{Y} + m_height - 1, viewBottom));
  const int visibleHeight = WispClampToInt(int64_t{bottom} - top + 1);
  if ((m_useBackgroundColour || picture) && bottom >= top && m_width > 0) {
    // White lies under a picture when the container has no colour of its own, and shows through
    // the picture's transparent parts and beside tiles that do not fill the area.
    const wxColour colour = m_useBackgroundColour ? m_backgroundColour : *wxWHITE;
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(X, top, m_width, visibleHeight);

    // The picture's tiles over the part of the container that can be seen,
    // composed off screen and copied in one piece.
    int left = 0;
    int right = 0;
    visibleColumns(dc, left, right);
    // Cutting the columns to both the container and the DC keeps the off-screen bitmap no larger
    // than what can be seen, however wide the container is.
    left = std::max(left, X);
    right = WispClampToInt(std::min<int64_t>(right, int64_t{X} + m_width));
    if (picture && right > left) {
      const int areaWidth = WispClampToInt(int64_t{right} - left);
      wxBitmap area(areaWidth, visibleHeight);
      {
        // The inner block ends the memory DC before the bitmap is drawn below; a bitmap should not
        // be drawn while it is still selected into a memory DC.
        wxMemoryDC areaDC(area);
        areaDC.SetBackground(wxBrush(colour, wxBRUSHSTYLE_SOLID));
        areaDC.Clear();
        // The anchor is the container's corner relative to the visible area, so it is zero or
        // negative. With Y 100 and top 120 it is -20: the tiles keep their place on the container
        // while the page scrolls.
        tilePicture(areaDC, m_backgroundImage, m_backgroundRepeat,
                    WispClampToInt(int64_t{X} - left), WispClampToInt(int64_t{Y} - top), 0, 0,
                    areaWidth, visibleHeight);
      }
      dc.DrawBitmap(area, left, top, false);
    }
  }

  if (m_hasBorder) {
    // Sides run top, right, bottom, left. Styles other than 1 and 2 draw nothing. The colour array
    // has two entries a side, the first for style 1 and the second for style 2, so the bottom side
    // in style 2 takes entry 5.
    for (int side = 0; side < 4; ++side) {
      const int style = m_borderStyle[side];
      if (style != 1 && style != 2) continue;
      dc.SetPen(wxPen(m_borderColour[side * 2 + (style == 2 ? 1 : 0)], m_borderWidth[side],
                      wxPENSTYLE_SOLID));
      // DrawLine leaves out its end point, so horizontal lines aim one past the last column: with
      // X 10 and width 100, end is 110 and column 109 is the last painted. Vertical lines run
      // along the last column itself.
      const int end = WispClampToInt(int64_t{X} + m_width);
      const int right = WispClampToInt(int64_t{X} + m_width - 1);
      const int lowest = WispClampToInt(int64_t{Y} + m_height - 1);
      switch (side) {
        case 0: dc.DrawLine(X, Y, end, Y); break;
        case 1: dc.DrawLine(right, Y, right, lowest); break;
        case 2: dc.DrawLine(X, lowest, end, lowest); break;
        default: dc.DrawLine(X, Y, X, lowest); break;
      }
    }
  }

  for (WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
    const int64_t cellTop = int64_t{Y} + cell->m_posY;
    // viewBottom belongs to the band, so a cell starting exactly there is drawn; a cell whose
    // lower edge just touches viewTop is not.
    const bool outside = viewBottom < cellTop || cellTop + cell->m_height <= viewTop;
    // The break looks at the container's own top, not the child's: a child below the band may be
    // followed by one placed higher, as with cells side by side.
    if (outside && viewBottom < Y) break;  // nothing below can be seen
    // Made for unseen children too, so a selection that starts above the band is already in force
    // when the walk reaches the first visible word.
    SelectionBookkeeping bookkeeping(cell, info);
    if (outside) {
      cell->DrawInvisible(dc, X, Y, info);
    } else {
      cell->Draw(dc, X, Y, viewTop, viewBottom, info);
    }
  }
}

// Visits all children without an early exit, since a colour cell, a font cell or an end of the
// selection may sit at any depth and affect what is drawn later.
void WispHtmlContainerCell::DrawInvisible(wxDC& dc, int x, int y, WispHtmlRenderingInfo& info) {
  for (WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
    SelectionBookkeeping bookkeeping(cell, info);
    cell->DrawInvisible(dc, WispClampToInt(int64_t{x} + m_posX),
                        WispClampToInt(int64_t{y} + m_posY), info);
  }
}

// ---- Colours and fonts ----

void WispHtmlColourCell::Draw(wxDC& dc, int x, int y, int, int, WispHtmlRenderingInfo& info) {
  DrawInvisible(dc, x, y, info);
}

void WispHtmlColourCell::DrawInvisible(wxDC& dc, int, int, WispHtmlRenderingInfo& info) {
  // An edge counts as not selected here. The info records the page's own colour either way, which
  // is what SwitchSelectionColours restores once the selection ends.
  const bool selected = info.m_selectionState == kWispSelectionInside;
  if (m_flags & kTextColour) {
    info.m_textColour = m_colour;
    dc.SetTextForeground(selected ? info.m_style->GetSelectedTextColour(m_colour) : m_colour);
  }
  if (m_flags & kTextBackground) {
    info.m_textBackground = m_colour;
    if (selected) {
      const wxColour background = info.m_style->GetSelectedTextBgColour(m_colour);
      if (background.IsOk()) {
        dc.SetTextBackground(background);
        dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
      }
    } else if (m_colour.IsOk()) {
      dc.SetTextBackground(m_colour);
      dc.SetBackground(m_brush);
      // Solid mode also makes the next unselected word call SwitchSelectionColours, which goes
      // back to transparent if this colour is the window's.
      dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    }
  }
}

void WispHtmlFontCell::Draw(wxDC& dc, int x, int y, int, int, WispHtmlRenderingInfo& info) {
  DrawInvisible(dc, x, y, info);
}

void WispHtmlFontCell::DrawInvisible(wxDC& dc, int, int, WispHtmlRenderingInfo& info) {
  dc.SetFont(m_font);
  // The underline is not part of the DC's font state here; words read this flag and draw the line
  // themselves.
  info.m_underline = m_underline;
}

// ---- Words ----

void WispHtmlWordCell::SplitSelection(const wxDC& dc, const wxPoint& fromPoint,
                                      const wxPoint& toPoint, int& start, int& end) const {
  const wxPoint unset(-1, -1);
  const wxPoint at = GetAbsPos();
  // The points are on the page and become relative to the word. A missing from point keeps y at
  // -1, which the test below turns into x 0; a missing to point becomes the word's full width.
  wxPoint from = fromPoint == unset ? unset : fromPoint - at;
  wxPoint to = toPoint == unset ? wxPoint(m_width, -1) : toPoint - at;
  // A drag from right to left within one word gives its points in reverse.
  if (fromPoint != unset && toPoint != unset && to.x < from.x) std::swap(from, to);
  if (from.y < 0) from.x = 0;
  if (to.y >= m_height) to.x = m_width;

  // Characters count while at least half of each lies before the point.
  const int length = static_cast<int>(m_word.length());
  int position = 0;
  int pixels = 0;
  const auto advance = [&](int remaining) {
    while (remaining > 0 && position < length) {
      wxCoord width = 0;
      wxCoord height = 0;
      // Measured in the DC's current font, so the font cell before this word must already have
      // acted.
      dc.GetTextExtent(wxString(m_word[position]), &width, &height);
      remaining -= width;
      // With a character 10 pixels wide, 5 remaining pixels leave -5 and it counts; 4 leave -6 and
      // it does not.
      if (remaining < -(width / 2)) break;
      ++position;
      pixels += width;
    }
  };
  advance(from.x);
  start = position;
  // Goes on from start, less the pixels already used, so end is not before start. With 10-pixel
  // characters, from 24 and to 47 give start 2 and end 5.
  advance(to.x - pixels);
  end = position;
}

void WispHtmlWordCell::Draw(wxDC& dc, int x, int y, int, int, WispHtmlRenderingInfo& info) {
  if (!m_visible) return;
  const int X = WispClampToInt(int64_t{x} + m_posX);
  const int Y = WispClampToInt(int64_t{y} + m_posY);
  bool endsInside = false;
  WispHtmlSelection* selection = info.m_selection;
  if (info.m_selectionState == kWispSelectionEdge && selection) {
    const bool isFrom = selection->GetFromCell() == this;
    const bool isTo = selection->GetToCell() == this;
    WispCharacterRange range =
        isFrom ? selection->GetFromCharacterRange() : selection->GetToCharacterRange();
    const int length = static_cast<int>(m_word.length());
    // Measured once and stored in the selection; later paints reuse the range until
    // ResetCharacterRanges clears it.
    if (range == WispCharacterRange(-1, -1)) {
      const wxPoint unset(-1, -1);
      int start = 0;
      int end = 0;
      SplitSelection(dc, isFrom ? selection->GetFromPos() : unset,
                     isTo ? selection->GetToPos() : unset, start, end);
      range = WispCharacterRange(isFrom ? start : 0, isTo ? end : length);
      if (isFrom) selection->SetFromCharacterRange(range);
      if (isTo) selection->SetToCharacterRange(range);
    }
    // Keeps 0 <= start <= end <= length whatever range is stored: (7, 4) in a word of 5 characters
    // gives 5 and 5, an empty selected part.
    const int start = std::max(0, std::min(range.first, length));
    const int end = std::max(start, std::min(range.second, length));
    int offset = 0;
    if (start > 0) {
      const wxString before = m_word.Left(start);
      dc.DrawText(before, X, Y);
      offset = dc.GetTextExtent(before).GetWidth();
    }
    SwitchSelectionColours(dc, info, true);
    const wxString selected = m_word.Mid(start, end - start);
    dc.DrawText(selected, WispClampToInt(int64_t{X} + offset), Y);
    if (end < length) {
      offset = WispClampToInt(int64_t{offset} + dc.GetTextExtent(selected).GetWidth());
      SwitchSelectionColours(dc, info, false);
      dc.DrawText(m_word.Mid(end), WispClampToInt(int64_t{X} + offset), Y);
    } else {
      // The DC keeps the selection's colours here. If the selection is over, the next word sees
      // solid mode while outside and switches back.
      endsInside = true;
    }
  } else {
    const bool inside = info.m_selectionState == kWispSelectionInside;
    // The background mode serves as a marker for the colours the DC holds, which saves a switch at
    // words that continue in the same state.
    const bool solid = dc.GetBackgroundMode() == wxBRUSHSTYLE_SOLID;
    if (!inside && solid) SwitchSelectionColours(dc, info, false);
    if (inside && !solid) SwitchSelectionColours(dc, info, true);
    dc.DrawText(m_word, X, Y);
    endsInside = inside;
  }

  if (info.m_underline) {
    dc.SetPen(wxPen(info.m_textColour.IsOk() ? info.m_textColour : *wxBLACK, 1, wxPENSTYLE_SOLID));
    const int baseline = WispClampToInt(int64_t{Y} + m_height - m_descent);
    dc.DrawLine(X, baseline, WispClampToInt(int64_t{X} + m_width + 1), baseline);
    // Selects the temporary pen out and gives the DC its original pen back.
    dc.SetPen(wxNullPen);
  }

  // A justified line: the selection also covers the gap to the next cell.
  if (endsInside && m_parent && m_parent->GetAlignHor() == kWispAlignJustify) {
    const WispHtmlCell* next = m_next;
    while (next && next->GetWidth() == 0 && next->GetHeight() == 0) next = next->GetNext();
    // Zero-sized cells such as font changes were passed over above. A word at 40 of width 30 with
    // its neighbour at 76 leaves a strip of 6 pixels; a neighbour that starts further left, as on
    // a new line, leaves none.
    const int64_t right = int64_t{m_posX} + m_width;
    if (next && next->GetPosX() > right) {
      dc.SetBrush(wxBrush(dc.GetTextBackground(), wxBRUSHSTYLE_SOLID));
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.DrawRectangle(WispClampToInt(int64_t{X} + m_width), Y,
                       WispClampToInt(next->GetPosX() - right), m_height);
    }
  }
}

// ---- Rules ----

void WispHtmlLineCell::Draw(wxDC& dc, int x, int y, int, int, WispHtmlRenderingInfo&) {
  const wxColour grey("GREY");
  dc.SetPen(wxPen(grey, 1, wxPENSTYLE_SOLID));
  // A shaded rule gets a transparent brush, so just its outline shows; otherwise the box is
  // filled.
  dc.SetBrush(wxBrush(grey, m_shaded ? wxBRUSHSTYLE_TRANSPARENT : wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(WispClampToInt(int64_t{x} + m_posX), WispClampToInt(int64_t{y} + m_posY),
                   m_width, m_height);
}
