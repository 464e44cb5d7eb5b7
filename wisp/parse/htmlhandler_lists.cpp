// The page handler's lists ("ul", "ol", "li", "dl", "dt", "dd") and tables
// ("table", "tr", "td", "th"): the containers that list and table cells lay out.
// End tags beyond the open lists and tables change nothing.
#include <wx/dc.h>

#include <limits>

#include "wisp/cells/htmllist.h"
#include "wisp/cells/htmltable.h"
#include "wisp/parse/htmlhandler.h"
#include "wisp/parse/htmltag.h"
#include "wisp/parse/wisp_text.h"

namespace {

WispHtmlTag tagOf(const std::string& name, const WispAttributes& attributes) {
  return WispHtmlTag(WispFromUTF8(name), attributes);
}

}  // namespace

// ---- Lists ----

void WispQDHTMLHandler::StartList(const std::string& name, const WispAttributes& attributes) {
  // In m_listCounter 0 means bullets and any other value is the next number. The outer value is
  // kept for EndList: when a "ul" opens inside item 3 of an "ol", 4 is saved, and the item after
  // the nested list is again numbered 4.
  const int saved = m_listCounter;
  if (name == "ul") {
    m_listCounter = 0;
  } else {
    const WispHtmlTag tag = tagOf(name, attributes);
    if (!tag.HasParam("START")) {
      m_listCounter = 1;
    } else {
      tag.GetParamAsInt("START", &m_listCounter);  // unreadable: as it was
    }
  }
  WispHtmlContainerCell* block = OpenContainer();
  // m_listStack and m_listCellStack grow and shrink together. EndList tests only the second before
  // it reads the back of both.
  m_listStack.push_back({saved, block});
  auto* list = new WispHtmlListCell(block);
  list->SetIndents(m_charWidth, 0, 0, 0);
  m_listCellStack.push_back(list);
  SetContainer(list);
}

void WispQDHTMLHandler::EndList(const std::string&) {
  if (m_listCellStack.empty()) return;
  // Going back to the list cell first gives the two closes a known starting point, even when an
  // item's end tag is missing. The first close leaves the list cell, the second the block around
  // it.
  SetContainer(m_listCellStack.back());
  CloseContainer();
  const ListState state = m_listStack.back();
  m_listStack.pop_back();
  m_listCellStack.pop_back();
  CloseContainer();
  m_listCounter = state.savedCounter;
}

// Builds one row of the list: a narrow mark container and a content container beside it. What
// follows the tag goes into the list content cell set as container at the end.
void WispQDHTMLHandler::StartListItem(const std::string& name, const WispAttributes& attributes) {
  const WispHtmlTag tag = tagOf(name, attributes);
  if (m_listCellStack.empty()) return;
  WispHtmlListCell* list = m_listCellStack.back();

  // The mark: a bullet, or the number with a full stop and a blank.
  auto* mark = new WispHtmlContainerCell(list);
  SetContainer(mark);
  mark->SetAlignVer(kWispAlignTop);
  mark->SetWidthFloat(m_charWidth, kWispUnitsPixels);
  mark->SetDirection(tag);
  // The font must be selected before the mark is made, because the mark's cell is built with m_dc.
  SelectCurrentFont();
  if (m_listCounter == 0) {
    mark->SetAlignHor(kWispAlignCentre);
    mark->InsertCell(new WispHtmlListmarkCell(*m_dc, GetCurrentColour()));
  } else {
    // Right alignment lets the full stops of "9. " and "10. " line up.
    mark->SetAlignHor(kWispAlignRight);
    mark->InsertCell(new WispHtmlWordCell(wxString::Format("%i. ", m_listCounter), *m_dc));
  }
  // Leaves the mark, so that the content container opens beside it in the list and not inside it.
  CloseContainer();

  WispHtmlContainerCell* content = OpenContainer();
  content->SetAlignVer(kWispAlignTop);
  // Drops the top indent only and keeps the other three, so that the text starts level with the
  // mark.
  content->SetIndents(content->GetIndentLeft(), content->GetIndentRight(), 0,
                      content->GetIndentBottom());
  list->AddRow(mark, content);
  WispHtmlContainerCell* inner = OpenContainer();
  SetContainer(new WispHtmlListcontentCell(inner));
  // The numbers stop at the largest one rather than overflow.
  if (m_listCounter != 0 && m_listCounter != std::numeric_limits<int>::max()) ++m_listCounter;
}

void WispQDHTMLHandler::EndListItem(const std::string&) {
  if (m_listCellStack.empty()) return;
  CloseContainer();
  // Returns to the list cell however deep the item's content was, so the next "li" starts from the
  // list.
  SetContainer(m_listCellStack.back());
}

void WispQDHTMLHandler::StartDefinitionBlock(const std::string& name, const WispAttributes&) {
  WispHtmlContainerCell* block = OpenContainer();
  if (name == "dl") {
    block->SetIndents(0, 0, m_charHeight, 0);
  } else if (name == "dt") {
    block->SetAlignHor(kWispAlignLeft);
    // The minimum height keeps one line for a "dt" with little or nothing in it.
    block->SetMinHeight(m_charHeight, kWispAlignTop);
  } else {
    block->SetIndents(3 * m_charWidth, 0, 0, 0);
  }
}

void WispQDHTMLHandler::EndDefinitionBlock(const std::string&) { CloseContainer(); }

// ---- Tables ----

void WispQDHTMLHandler::StartTable(const std::string& name, const WispAttributes& attributes) {
  const WispHtmlTag tag = tagOf(name, attributes);
  wxString styleText;  // tables keep no mini tag
  const bool isInline = tag.HasParam("INLINE") && tag.GetParam("INLINE") == "TRUE";
  // An inline table goes straight into the current container. The flag is saved with the block
  // because EndTable may close only a container that was opened here.
  WispHtmlContainerCell* block = isInline ? m_container : OpenContainer();
  m_tableStateStack.push_back({m_currentAlignment, isInline, block});

  auto* table = new WispHtmlTableCell(block, tag, 1.0);
  m_tableStack.push_back(table);
  int width = 0;
  bool percent = false;
  // Three cases: no WIDTH gives 0 pixels, an unreadable one the full 100 percent, and a readable
  // one its own unit, so "50%" is 50 percent and "300" is 300 pixels.
  if (!tag.HasParam("WIDTH")) {
    table->SetWidthFloat(0, kWispUnitsPixels);
  } else if (!tag.GetParamAsIntOrPercent("WIDTH", &width, &percent)) {
    table->SetWidthFloat(100, kWispUnitsPercent);
  } else {
    table->SetWidthFloat(width, percent ? kWispUnitsPercent : kWispUnitsPixels);
  }
  table->SetDirection(tag);
  // An entry is pushed even without ALIGN, so a nested table does not pick up the alignment of the
  // table around it.
  m_tableAlignStack.push_back(tag.HasParam("ALIGN") ? tag.GetParam("ALIGN") : wxString());

  m_container->SetIndents(name, tag, styleText, 0);
  m_container->SetHeight(tag, 1.0);
  const int mode = GetWhiteSpaceMode(tag);
  PushWhiteSpace(mode);
  m_container->SetWhiteSpace(mode);
}

void WispQDHTMLHandler::EndTable(const std::string&) {
  if (m_tableStateStack.empty()) return;
  const TableState state = m_tableStateStack.back();
  m_tableStateStack.pop_back();
  if (m_tableAlignStack.size() > 1) m_tableAlignStack.pop_back();
  m_currentAlignment = state.savedAlignment;
  // Returning to the saved block skips cells left open, so the close below leaves that block and
  // nothing else.
  SetContainer(state.block);
  if (!state.isInline) CloseContainer();
  m_tableStack.pop_back();
  PopWhiteSpace();
}

void WispQDHTMLHandler::StartTableRow(const std::string& name, const WispAttributes& attributes) {
  if (m_tableStack.empty()) return;
  const WispHtmlTag tag = tagOf(name, attributes);
  m_tableStack.back()->AddRow(tag);
  // The row takes its own ALIGN, or else the table's. StartTableCell falls back on this value.
  m_rowAlignment = tag.HasParam("ALIGN") ? tag.GetParam("ALIGN") : m_tableAlignStack.back();
}

// Nests three containers: the cell, one opened with the old alignment and one with the cell's own.
// EndTableCell closes exactly three and pops one white-space mode, so a change to the nesting here
// needs the same change there.
void WispQDHTMLHandler::StartTableCell(const std::string& name, const WispAttributes& attributes) {
  if (m_tableStack.empty()) return;
  const WispHtmlTag tag = tagOf(name, attributes);
  wxString styleText;  // table cells keep no mini tag
  auto* cell = new WispHtmlContainerCell(m_tableStack.back());
  SetContainer(cell);
  m_tableStack.back()->AddCell(cell, tag);
  SetBackgroundImage(name, attributes, tag, styleText, cell);
  SetBorders(name, attributes, tag, styleText, cell);
  const int mode = GetWhiteSpaceMode(tag);
  PushWhiteSpace(mode);
  cell->SetWhiteSpace(mode);

  OpenContainer();  // with the alignment in force before the cell
  m_currentAlignment = name == "th" ? kWispAlignCentre : kWispAlignLeft;
  // The cell's ALIGN comes before the row's, which may come from the table. A "th" without ALIGN
  // in a "RIGHT" table is therefore right-aligned, not centred. Any word not tested below leaves
  // the default for "th" or "td".
  const wxString align = tag.HasParam("ALIGN") ? tag.GetParam("ALIGN") : m_rowAlignment;
  if (align == "RIGHT") {
    m_currentAlignment = kWispAlignRight;
  } else if (align == "LEFT") {
    m_currentAlignment = kWispAlignLeft;
  } else if (align == "CENTER") {
    m_currentAlignment = kWispAlignCentre;
  }
  WispHtmlContainerCell* inner = OpenContainer();
  inner->SetHeight(tag, 1.0);
  inner->SetDirection(tag);
  inner->SetIndents(name, tag, styleText, 0);
}

void WispQDHTMLHandler::EndTableCell(const std::string&) {
  if (m_tableStack.empty()) return;
  CloseContainer(3);
  PopWhiteSpace();
}
