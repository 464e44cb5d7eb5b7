// The page handler's core: its state from construction to the end of the document,
// the element table that dispatches every start and end tag, character data turned
// into word and line-break cells, the style stack with its font and blank caches,
// containers and links. What each element does is in htmlhandler_blocks.cpp (and
// the element table names it).
#include "wisp/parse/htmlhandler.h"

#include <wx/dc.h>
#include <wx/wxcrt.h>
#include <wx/xlocale.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "wisp/parse/htmlparse.h"
#include "wisp/parse/minidom.h"
#include "wisp/parse/wisp_exception.h"
#include "wisp/parse/wisp_text.h"

namespace {

// Fonts are made no larger than this, whatever nested headings multiply a size to.
constexpr int64_t kMaxPointSize = 1000;

// Neither test below counts this as white space, so text is not collapsed or split at it. AddWord
// turns it into a plain blank when the cell is made.
constexpr wchar_t kNoBreakSpace = 0xA0;

bool isLineBlank(wchar_t c) { return c == '\t' || c == '\r' || c == ' '; }

bool isWordSpace(wchar_t c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// The white-space rewrites of a run of text, in this order:
// - NORMAL, NOWRAP, PRE-LINE: one blank, tab or carriage return on either side of a
//   line feed goes ("[\t\r ]?\n[\t\r ]?" becomes a line feed);
// - PRE, PRE-WRAP: each blank becomes a no-break space;
// - NORMAL, NOWRAP: each line feed becomes a blank;
// - NORMAL, NOWRAP, PRE-LINE: each tab becomes a blank; runs of blanks become one.
std::wstring rewriteWhiteSpace(const std::wstring& in, int mode) {
  // Makes all the rewrites in a single pass, looking one character ahead. In NORMAL mode "a", two
  // blanks, a line feed, two blanks and "b" come out as "a b".
  std::wstring out;
  out.reserve(in.size());
  if (mode == kWispWhiteSpacePre || mode == kWispWhiteSpacePreWrap) {
    for (const wchar_t c : in) out += c == ' ' ? kNoBreakSpace : c;
    return out;
  }
  const bool joinLines = mode != kWispWhiteSpacePreLine;
  for (size_t i = 0; i < in.size(); ++i) {
    wchar_t c = in[i];
    if (isLineBlank(c) && i + 1 < in.size() && in[i + 1] == '\n') continue;
    // Skips the one blank after the line feed; c still holds the line feed, which the next line
    // may turn into a blank.
    if (c == '\n' && i + 1 < in.size() && isLineBlank(in[i + 1])) ++i;
    if (c == '\t' || (c == '\n' && joinLines)) c = ' ';
    // Compares with the output, not the input, so blanks made from tabs and line feeds collapse as
    // well.
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// Letter case by Unicode, whatever locale the program runs in: the toolkit's case
// functions under a UTF-8 locale of their own (the current locale when the system
// has none).
const wxXLocale& caseLocale() {
  static const wxXLocale locale("C.UTF-8");
  return locale;
}

bool isCapital(wchar_t c) {
  return caseLocale().IsOk() ? wxIsupper_l(c, caseLocale()) != 0 : wxIsupper(c) != 0;
}

bool isSmallLetter(wchar_t c) {
  return caseLocale().IsOk() ? wxIslower_l(c, caseLocale()) != 0 : wxIslower(c) != 0;
}

wchar_t toCapital(wchar_t c) {
  return caseLocale().IsOk() ? wxToupper_l(c, caseLocale()) : static_cast<wchar_t>(wxToupper(c));
}

// The combining diacritical marks (a macron written apart from its vowel among
// them): they stay with the character before them.
bool isCombiningMark(wchar_t c) { return c >= 0x300 && c <= 0x36F; }

}  // namespace

// ---- Text styles ----

void WispHtmlTextStyle::SetFace(const wxString& face) {
  m_face = face;
  // Kept as UTF-8 beside the face so that GetFontKey can append it without converting.
  m_faceBytes = face.utf8_string();
}

// A bold, underlined style of size 12, offset 0 and face Serif gives "B-UN0|12#Serif". The key
// identifies both the cached font and its blank metrics, so whatever changes the font has to be
// part of it. The separators keep the two numbers apart.
std::string WispHtmlTextStyle::GetFontKey() const {
  std::string key = "---.";
  if (m_bold) key[0] = 'B';
  if (m_italic) key[1] = 'I';
  if (m_underline) key[2] = 'U';
  if (m_script == kScriptNormal) key[3] = 'N';
  if (m_script == kScriptSub) key[3] = 'B';
  if (m_script == kScriptSup) key[3] = 'P';
  key += std::to_string(m_baselineOffset);
  key += '|';
  key += std::to_string(m_size);
  key += '#';
  key += m_faceBytes;
  return key;
}

// ---- The element table ----

const WispQDHTMLHandler::ElementActions* WispQDHTMLHandler::FindElement(const std::string& name) {
  using H = WispQDHTMLHandler;
  // A null action marks a known element with nothing to do at that tag, while a name that is not
  // here makes the callers throw. The table is static, so the pointers returned into it stay
  // valid.
  static const std::unordered_map<std::string, ElementActions> kElements = {
      // The document frame: no effect; text outside the body is dropped.
      {"html", {nullptr, nullptr}},
      {"head", {nullptr, nullptr}},
      {"title", {nullptr, nullptr}},
      {"meta", {nullptr, nullptr}},
      {"body", {&H::StartBody, &H::EndBody}},
      // Blocks.
      {"p", {&H::StartTextBlock, &H::EndTextBlock}},
      {"center", {&H::StartTextBlock, &H::EndTextBlock}},
      {"pre", {&H::StartTextBlock, &H::EndTextBlock}},
      {"h1", {&H::StartTextBlock, &H::EndTextBlock}},
      {"h2", {&H::StartTextBlock, &H::EndTextBlock}},
      {"h3", {&H::StartTextBlock, &H::EndTextBlock}},
      {"div", {&H::StartDiv, &H::EndDiv}},
      {"hr", {&H::StartRule, nullptr}},
      {"pagebreak", {&H::StartPageBreak, nullptr}},
      {"br", {&H::StartLineBreak, nullptr}},
      // Inline formatting, links and pictures.
      {"font", {&H::StartFont, &H::EndFont}},
      {"b", {&H::StartBold, &H::EndInline}},
      {"i", {&H::StartItalic, &H::EndInline}},
      {"em", {&H::StartItalic, &H::EndInline}},
      {"u", {&H::StartUnderline, &H::EndInline}},
      {"sup", {&H::StartScript, &H::EndInline}},
      {"sub", {&H::StartScript, &H::EndInline}},
      {"sc", {&H::StartSmallCaps, &H::EndSmallCaps}},
      {"a", {&H::StartAnchor, &H::EndAnchor}},
      {"negspace", {&H::StartNegativeSpace, nullptr}},
      {"img", {&H::StartImage, nullptr}},
      // Lists.
      {"ul", {&H::StartList, &H::EndList}},
      {"ol", {&H::StartList, &H::EndList}},
      {"li", {&H::StartListItem, &H::EndListItem}},
      {"dl", {&H::StartDefinitionBlock, &H::EndDefinitionBlock}},
      {"dt", {&H::StartDefinitionBlock, &H::EndDefinitionBlock}},
      {"dd", {&H::StartDefinitionBlock, &H::EndDefinitionBlock}},
      // Tables.
      {"table", {&H::StartTable, &H::EndTable}},
      {"tbody", {nullptr, nullptr}},
      {"tr", {&H::StartTableRow, nullptr}},
      {"td", {&H::StartTableCell, &H::EndTableCell}},
      {"th", {&H::StartTableCell, &H::EndTableCell}},
      // Forms.
      {"form", {&H::StartForm, nullptr}},
      {"input", {&H::StartInput, nullptr}},
      {"select", {&H::StartSelect, &H::EndChoice}},
      {"radiobox", {&H::StartRadioBox, &H::EndChoice}},
      {"option", {&H::StartOption, nullptr}},
  };
  const auto found = kElements.find(name);
  return found == kElements.end() ? nullptr : &found->second;
}

// ---- Lifecycle and events ----

WispQDHTMLHandler::WispQDHTMLHandler(WispHtmlParsingStructure* context, int fontScale)
    : m_context(context), m_dc(context->GetDC()), m_fontScale(fontScale) {
  // The order matters from here on: SelectCurrentFont reads the top style, and OpenContainer reads
  // the top white-space mode pushed further down.
  ResetStyles();
  m_smallCapsStack.push_back(false);

  SelectCurrentFont();
  wxCoord width = 0;
  wxCoord height = 0;
  m_dc->GetTextExtent("A", &width, &height);
  m_charWidth = width;
  m_charHeight = height;
  m_dc->SetFont(wxNullFont);
  // The DC has just lost its font. With the old key left in place, the AddFontCell below would
  // take the font as already selected and later words would be measured without it.
  m_lastFontKey.clear();

  m_whiteSpaceStack.push_back(kWispWhiteSpaceNormal);
  // The first call makes the root, the second a container inside it, which receives the cells that
  // follow.
  OpenContainer();
  OpenContainer();
  // Puts colours and font at the head of the page, so painting, which follows cells in order, has
  // them set before the first word.
  AddColourCell(GetCurrentColour(), WispHtmlColourCell::kTextColour);
  const wxColour background = m_context->GetBackgroundColour();
  if (background.IsOk()) AddColourCell(background, WispHtmlColourCell::kTextBackground);
  AddFontCell();
}

WispQDHTMLHandler::~WispQDHTMLHandler() = default;

void WispQDHTMLHandler::startDocument() {
  m_textBuffer.clear();
  m_textShown = false;
}

void WispQDHTMLHandler::endDocument() {
  // Layout is invalidated while the handler still owns the tree. Then the current container is
  // cleared and release hands the root to the context.
  m_root->InvalidateLayout(true, true);
  m_container = nullptr;
  m_context->SetTopCell(m_root.release());
}

// Just collects, as a parser may deliver one stretch of text in several pieces; the next tag turns
// it into cells, so a word is not cut at a piece's end.
void WispQDHTMLHandler::text(const std::string& data) { m_textBuffer += data; }

void WispQDHTMLHandler::startElement(const std::string& name, const WispAttributes& attributes) {
  // The pending text belongs to the style and container before this tag, so it has to become cells
  // before the action changes them.
  flushText();
  const ElementActions* actions = FindElement(name);
  if (!actions) throw WispQDException("Unknown start-tag: <" + name + ">");
  if (actions->start) (this->*actions->start)(name, attributes);
}

void WispQDHTMLHandler::endElement(const std::string& name) {
  flushText();
  const ElementActions* actions = FindElement(name);
  if (!actions) throw WispQDException("Unknown end-tag: </" + name + ">");
  if (actions->end) (this->*actions->end)(name);
}

void WispQDHTMLHandler::surplusEndElement(const std::string& name) {
  // An end tag without its start is ignored if the element is known.
  if (!FindElement(name)) throw WispQDException("Unknown end-tag: </" + name + ">");
  if (name == "a" && m_anchorKindStack.empty()) EndAnchor(name);  // throws
}

// ---- Text to cells ----

void WispQDHTMLHandler::flushText() {
  // Text is dropped, not kept for later, while showing is off.
  if (!m_textShown) {
    m_textBuffer.clear();
    return;
  }
  if (m_textBuffer.empty()) return;
  if (!m_smallCapsStack.back()) {
    AddText(m_textBuffer);
    m_textBuffer.clear();
    return;
  }

  // Small capitals: capitals at full size; everything else upper-cased (small
  // letters) and at 0.75 of the size, with a font cell at every switch. Letters of
  // every script count.
  std::wstring run;
  bool small = false;
  const auto flushRun = [&]() {
    if (!run.empty()) AddText(wxString(run).utf8_string());
    run.clear();
  };
  const wxString text = WispFromUTF8(m_textBuffer);
  for (const wxUniChar character : text) {
    const auto c = static_cast<wchar_t>(character.GetValue());
    // Staying in the current run keeps a size change from falling between a letter and its mark. A
    // mark with no run before it is handled like any other character.
    if (isCombiningMark(c) && !run.empty()) {
      run += c;
      continue;
    }
    if (isCapital(c)) {
      if (small) {
        // The run is measured as AddText makes its cells, so it must be flushed before the style
        // and font change. "Ab 1" becomes "A" at full size and "B 1" smaller: blanks and digits
        // stay in the small run.
        flushRun();
        PopStyle();
        AddFontCell();
        small = false;
      }
      run += c;
      continue;
    }
    if (!small) {
      flushRun();
      PushSmallerStyle();
      AddFontCell();
      small = true;
    }
    run += isSmallLetter(c) ? toCapital(c) : c;
  }
  flushRun();
  // Leaves the style stack as deep as it was found, so the pops made by end tags still match their
  // pushes.
  if (small) {
    PopStyle();
    AddFontCell();
  }
  m_textBuffer.clear();
}

void WispQDHTMLHandler::AddText(const std::string& run) {
  const int mode = m_whiteSpaceStack.back();
  const std::wstring text = rewriteWhiteSpace(WispFromUTF8(run).ToStdWstring(), mode);
  if (mode == kWispWhiteSpaceNormal || mode == kWispWhiteSpaceNowrap) {
    AddWords(text);
  } else {
    AddLines(text, mode);
  }
}

// Each line becomes one word cell, each line feed a line-break cell.
void WispQDHTMLHandler::AddLines(const std::wstring& text, int mode) {
  // "a", two line feeds and "b" give the cells "a", break, an empty word, break, "b". A line feed
  // at the very end adds its break but no empty word after it.
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const bool lineFeed = end != std::wstring::npos;
    if (!lineFeed) end = text.size();
    size_t first = start;
    size_t last = end;
    if (mode == kWispWhiteSpacePreLine) {
      while (last > first && text[last - 1] == ' ') --last;
      while (first < last && text[first] == ' ') ++first;
    }
    AddWord(wxString(text.data() + first, last - first));
    if (lineFeed) m_container->InsertCell(new WispHtmlLineBreakCell(m_blankHeight));
    start = end + 1;
  }
}

// Maximal runs of white space and of other characters, each a word cell.
void WispQDHTMLHandler::AddWords(const std::wstring& text) {
  size_t start = 0;
  // Set at the start of a container and after a cell ending in a blank, so blanks on both sides of
  // a tag show as one: "a " followed by " c" keeps a single blank.
  if (m_skipLeadingBlanks) {
    while (start < text.size() && isWordSpace(text[start])) ++start;
  }
  while (start < text.size()) {
    const bool space = isWordSpace(text[start]);
    size_t end = start + 1;
    while (end < text.size() && isWordSpace(text[end]) == space) ++end;
    AddWord(wxString(text.data() + start, end - start));
    start = end;
  }
}

void WispQDHTMLHandler::AddWord(const wxString& word) {
  wxString shown = word;
  if (shown.find(kNoBreakSpace) != wxString::npos) shown.Replace(wxUniChar(kNoBreakSpace), " ");
  WispHtmlWordCell* cell;
  // A lone blank takes the metrics SelectCurrentFont stored, without measuring. Other words are
  // measured on the DC, which must already hold the current style's font.
  if (shown.length() == 1 && shown[0] == ' ') {
    cell = new WispHtmlWordCell(shown, m_blankWidth, m_blankHeight, m_blankDescent);
  } else {
    cell = new WispHtmlWordCell(shown, *m_dc);
  }
  // Tested after the no-break spaces are replaced, so a word ending in one also swallows the
  // blanks that follow.
  m_skipLeadingBlanks = !shown.empty() && shown.Last() == ' ';
  PrepareCell(cell);
  m_container->InsertCell(cell);
  cell->SetPreviousWord(m_lastWordCell);
  m_lastWordCell = cell;
}

void WispQDHTMLHandler::PrepareCell(WispHtmlCell* cell) {
  if (m_inLink) cell->SetLink(&m_linkStack.back());
  const WispHtmlTextStyle& style = GetCurrentStyle();
  const int height = cell->GetHeight();
  int offset;
  // Scripts are moved by changing the descent, in whole pixels. At height 20 and no baseline
  // offset, a superscript gets -(21 / 2) = -10 and a subscript 21 / 6 = 3.
  if (style.m_script == WispHtmlTextStyle::kScriptSup) {
    offset = style.m_baselineOffset - (height + 1) / 2;
  } else if (style.m_script == WispHtmlTextStyle::kScriptSub) {
    offset = (height + 1) / 6 + style.m_baselineOffset;
  } else {
    cell->SetScriptMode(style.m_script, 0);
    return;
  }
  cell->SetDescent(cell->GetDescent() + offset);
  cell->SetScriptMode(style.m_script, offset);
}

void WispQDHTMLHandler::AddTagCell(WispMiniDOMTag* tag) {
  // The tag is taken over either way: freed here once endDocument has cleared the container,
  // otherwise passed to the new cell.
  if (!m_container) {
    delete tag;
    return;
  }
  m_container->InsertCell(new WispHtmlTagCell(tag));
}

// ---- Styles and fonts ----

wxFont* WispQDHTMLHandler::SelectCurrentFont() {
  const std::string key = GetCurrentStyle().GetFontKey();
  wxFont* font = GetStyleFont(GetCurrentStyle(), true, key);
  // The same key means the DC already holds this font and the blank metrics fit. Code that sets
  // another font on the DC must therefore clear m_lastFontKey, as the constructor does.
  if (key == m_lastFontKey) return font;
  m_dc->SetFont(*font);
  auto cached = m_blankMetricsCache.find(key);
  if (cached == m_blankMetricsCache.end()) {
    wxCoord width = 0;
    wxCoord height = 0;
    wxCoord descent = 0;
    // Needs the font selected just above; done once for a key, then read from the cache.
    m_dc->GetTextExtent(" ", &width, &height, &descent);
    cached = m_blankMetricsCache.emplace(key, BlankMetrics{width, height, descent}).first;
  }
  m_blankWidth = cached->second.width;
  m_blankHeight = cached->second.height;
  m_blankDescent = cached->second.descent;
  m_lastFontKey = key;
  return font;
}

// Ownership depends on useCache: with it the font belongs to the cache and must not be deleted,
// without it the caller owns the new font and key is not used.
wxFont* WispQDHTMLHandler::GetStyleFont(const WispHtmlTextStyle& style, bool useCache,
                                        const std::string& key) {
  if (useCache) {
    const auto cached = m_fontCache.find(key);
    if (cached != m_fontCache.end()) return cached->second.get();
  }
  const int64_t product = int64_t{m_fontScale} * style.m_size;
  // The limits are tested before multiplying by 13, so the product cannot overflow. A scale of 100
  // and a size of 100 give 10000 * 13 / 10000 = 13 points.
  int64_t points = product > INT64_MAX / 13   ? kMaxPointSize
                   : product < INT64_MIN / 13 ? -1
                                              : product * 13 / 10000;
  if (points < -1) points = -1;  // the toolkit's default size
  if (points == 0) points = 1;   // a font of no size cannot be made
  points = std::min(points, kMaxPointSize);
  auto font = std::make_unique<wxFont>(static_cast<int>(points), wxFONTFAMILY_DEFAULT,
                                       style.m_italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                                       style.m_bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                                       false, style.GetFace());
  if (!useCache) return font.release();
  // Taken before the move empties font; the address stays good because the map holds the owning
  // pointer, not the font itself.
  wxFont* made = font.get();
  m_fontCache.emplace(key, std::move(font));
  return made;
}

void WispQDHTMLHandler::ResetStyles() {
  m_styleStack.clear();
  // One default style stays at the bottom, so there is a current style even with no tag open.
  m_styleStack.emplace_back();
}

WispHtmlTextStyle WispQDHTMLHandler::PushSmallerStyle() {
  WispHtmlTextStyle style = GetCurrentStyle();
  // Truncates, and nested calls compound: 12 becomes 9, then 6.
  style.m_size = static_cast<int>(style.m_size * 0.75);
  m_styleStack.push_back(style);
  return style;
}

WispHtmlTextStyle WispQDHTMLHandler::PushToggledItalic() {
  WispHtmlTextStyle style = GetCurrentStyle();
  // Toggled, not set, so emphasis inside italic text stands out upright.
  style.m_italic = !style.m_italic;
  m_styleStack.push_back(style);
  return style;
}

WispHtmlTextStyle WispQDHTMLHandler::PopStyle() {
  // The bottom style is kept, so a surplus pop changes nothing.
  if (m_styleStack.size() > 1) m_styleStack.pop_back();
  return GetCurrentStyle();
}

bool WispQDHTMLHandler::GetCurrentUnderline() const {
  return !m_styleStack.empty() && m_styleStack.back().m_underline;
}

// Popping the style changes the handler alone; the new cells make painting go back as well. The
// text background comes from the container, not from the style.
void WispQDHTMLHandler::RestoreFormatting() {
  PopStyle();
  AddFontCell();
  AddColourCell(GetCurrentColour(), WispHtmlColourCell::kTextColour);
  AddColourCell(m_container->GetBackgroundColour(), WispHtmlColourCell::kTextBackground);
}

void WispQDHTMLHandler::AddFontCell() {
  // SelectCurrentFont also sets the DC's font, so words added after this cell are measured in the
  // font they will be painted with.
  m_container->InsertCell(new WispHtmlFontCell(*SelectCurrentFont(), GetCurrentUnderline()));
}

void WispQDHTMLHandler::AddColourCell(const wxColour& colour, int flags) {
  m_container->InsertCell(new WispHtmlColourCell(colour, flags));
}

// ---- Containers and links ----

WispHtmlContainerCell* WispQDHTMLHandler::OpenContainer() {
  if (!m_container) {
    m_root = std::make_unique<WispHtmlContainerCell>(nullptr);
    m_container = m_root.get();
    m_containerDepth = 0;
  } else {
    // The root has depth 0, so a container at exactly the limit is still accepted. Painting
    // recurses once for each nested container, so depth costs stack; the check comes before
    // anything is allocated.
    if (m_containerDepth >= kWispMaxBlockDepth) {
      throw WispQDException("Blocks nested more than " + std::to_string(kWispMaxBlockDepth) +
                            " deep: the page cannot be shown.");
    }
    m_container = new WispHtmlContainerCell(m_container);
    ++m_containerDepth;
  }
  m_container->SetWhiteSpace(m_whiteSpaceStack.back());
  m_container->SetAlignHor(m_currentAlignment);
  m_container->ForceLayout();
  m_skipLeadingBlanks = true;
  return m_container;
}

WispHtmlContainerCell* WispQDHTMLHandler::SetContainer(WispHtmlContainerCell* container) {
  m_container = container;
  // The container may lie anywhere in the tree, so its depth is counted afresh from its parents.
  // It must not be null. Unlike OpenContainer, alignment is left as it is.
  m_containerDepth = 0;
  for (const WispHtmlCell* cell = container->GetParent(); cell; cell = cell->GetParent()) {
    ++m_containerDepth;
  }
  container->SetWhiteSpace(m_whiteSpaceStack.back());
  m_skipLeadingBlanks = true;
  return container;
}

void WispQDHTMLHandler::CloseContainer(int levels) {
  // Stops at the root, so asking for too many levels does not leave m_container null.
  for (; levels > 0 && m_container->GetParent(); --levels) {
    m_container = m_container->GetParent();
    --m_containerDepth;
  }
}

WispHtmlLinkInfo WispQDHTMLHandler::PopLink() {
  if (m_linkStack.empty()) {
    throw WispQDException(
        "PopLink() called with no link info in stack.\nPlease inform the publisher of this "
        "program.");
  }
  WispHtmlLinkInfo link = m_linkStack.back();
  m_linkStack.pop_back();
  // Falls back to the enclosing link, if there is one. An anchor without an address on top means
  // cells get no link.
  m_inLink = !m_linkStack.empty() && !m_linkStack.back().GetHref().empty();
  return link;
}

void WispQDHTMLHandler::PopWhiteSpace() {
  // The bottom mode stays, because AddText and OpenContainer read the top without checking.
  if (m_whiteSpaceStack.size() > 1) m_whiteSpaceStack.pop_back();
}
