// What the page handler does for the page body, the text blocks ("p", "center",
// "pre", "h1" to "h3", "div"), inline formatting ("b", "i", "em", "u", "sup",
// "sub", "sc", "font"), links and anchors ("a"), pictures ("img"), rules ("hr"),
// page breaks, line breaks and negative space. The element table in
// htmlhandler.cpp maps each element to these actions.
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "wisp/cells/htmlcell.h"
#include "wisp/parse/htmlhandler.h"
#include "wisp/parse/htmlparse.h"
#include "wisp/parse/htmltag.h"
#include "wisp/parse/minidom.h"
#include "wisp/parse/wisp_exception.h"
#include "wisp/parse/wisp_text.h"

namespace {

// Gives an action the tag form of its attributes, whose typed readers (number, colour, percentage)
// the raw map lacks. Actions that need the plain UTF-8 value, such as "href" or "src", still look
// in the map itself.
WispHtmlTag tagOf(const std::string& name, const WispAttributes& attributes) {
  return WispHtmlTag(WispFromUTF8(name), attributes);
}

// The repeat mode of a background picture: "REPEAT-X" 1, "REPEAT-Y" 2,
// "NO-REPEAT" 0, anything else 3 (both ways).
int repeatMode(const wxString& value) {
  // The comparison is exact, so a lower-case "repeat-x" or an empty value falls through to 3.
  if (value == "REPEAT-X") return 1;
  if (value == "REPEAT-Y") return 2;
  if (value == "NO-REPEAT") return 0;
  return 3;
}

}  // namespace

// The tag joins whichever container is current, so the place of this call among OpenContainer and
// CloseContainer decides where the tag lands in the tree. AddTagCell takes ownership of the new
// tag. The "style" attribute is set only when there is text for it.
void WispQDHTMLHandler::AddMiniTag(const std::string& name, int kind, const wxString& styleText) {
  auto* tag = new WispMiniDOMTag(name, kind);
  if (!styleText.empty()) tag->SetAttribute("style", styleText.utf8_string());
  AddTagCell(tag);
}

// ---- The page body ----

void WispQDHTMLHandler::StartBody(const std::string& name, const WispAttributes& attributes) {
  // From here on flushText turns character data into cells instead of dropping it.
  m_textShown = true;
  const WispHtmlTag tag = tagOf(name, attributes);
  WispHtmlWindowInterface* window = m_context->GetWindow();
  int border = 10;
  tag.GetParamAsInt("PADDING", &border);
  if (window) window->SetHTMLBorders(border);

  WispHtmlTextStyle style = GetCurrentStyle();
  const auto faces = attributes.find("font-face");
  if (faces != attributes.end()) {
    std::vector<std::string> pieces;
    splitOnAny(faces->second, ",", pieces);
    // The first face of the list wins: "Georgia,serif" gives "Georgia". Taking front() needs no
    // check because splitOnAny appends at least one piece even for an empty value.
    style.SetFace(WispFromUTF8(pieces.front()));
  }
  int baseSize = 0;
  if (tag.GetParamAsInt("BASE-SIZE", &baseSize)) {
    // The number and the raw text are both passed because a leading "+" or "-" in the text makes
    // the value relative to the size in force; the parsed number alone could not tell "+2" from
    // "2".
    style.m_size = SizeOfPoints(baseSize, tag.GetParam("BASE-SIZE"), style.m_size);
  }
  m_styleStack.push_back(style);  // the next font cell brings it to the page

  const auto background = attributes.find("background");
  if (background == attributes.end()) {
    m_context->SetBackgroundColour(*wxWHITE);
    if (window) window->SetHTMLBackgroundColour(*wxWHITE);
  } else {
    wxImage picture;
    // OpenPicture also returns true for a file that opened but held no readable picture, so IsOk
    // is tested before a bitmap is made from it.
    if (OpenPicture(WispFromUTF8(background->second), picture) && picture.IsOk() && window) {
      window->SetHTMLBackgroundImage(wxBitmap(picture),
                                     repeatMode(tag.GetParam("BACKGROUND-REPEAT")));
    }
  }

  // The colour is set whether or not there is a background picture, and is white without a usable
  // "BGCOLOR". It must reach the context before the container below is opened and coloured from
  // it.
  wxColour colour = *wxWHITE;
  tag.GetParamAsColour("BGCOLOR", &colour);
  m_context->SetBackgroundColour(colour);
  if (window) window->SetHTMLBackgroundColour(colour);

  OpenContainer()->SetBackgroundColour(m_context->GetBackgroundColour());
}

// Only the text switch is undone. The style and the container that StartBody added stay in place,
// and later character data is dropped.
void WispQDHTMLHandler::EndBody(const std::string&) { m_textShown = false; }

// ---- Text blocks and divisions ----

void WispQDHTMLHandler::StartTextBlock(const std::string& name, const WispAttributes& attributes) {
  // The box is opened first so that the start tag and the colour and font cells below land inside
  // it. The calls up to SetBorders collect their style text in styleText, so AddMiniTag has to
  // come after them. Two stacks grow here, the white-space modes and (through HandleFontTag) the
  // styles; EndTextBlock takes one entry off each.
  WispHtmlContainerCell* box = OpenContainer();
  const WispHtmlTag tag = tagOf(name, attributes);
  wxString styleText;
  box->SetIndents(name, tag, styleText, m_charHeight);
  if (name == "p" || name == "center") SetBackgroundImage(name, attributes, tag, styleText, box);
  SetBorders(name, attributes, tag, styleText, box);
  if (name == "center") {
    box->SetAlignHor(kWispAlignCentre);
  } else {
    box->SetAlignHor(tag);
  }
  box->SetAlignVer(tag);
  box->SetWidthFloat(tag, 1.0);
  box->SetHeight(tag, 1.0);
  box->SetDirection(tag);
  // "pre" keeps its own mode whatever "WHITE_SPACE" says. OpenContainer already gave the box the
  // mode of the surrounding text, so the new mode has to be set on the box as well as pushed for
  // the text inside it.
  const int mode = name == "pre" ? kWispWhiteSpacePre : GetWhiteSpaceMode(tag);
  PushWhiteSpace(mode);
  box->SetWhiteSpace(mode);
  AddMiniTag(name, WispMiniDOMTag::kStartTag, styleText);
  // Containers opened later keep this alignment until something sets another.
  m_currentAlignment = box->GetAlignHor();
  HandleFontTag(name, attributes);
}

void WispQDHTMLHandler::EndTextBlock(const std::string& name) {
  // The order matters: RestoreFormatting pops the block's style and puts its cells at the end of
  // the box, while the box is still current. After CloseContainer the colour cell and the end tag
  // go to the parent, so the end tag stands beside the box although the start tag stands inside
  // it.
  RestoreFormatting();
  CloseContainer();
  AddColourCell(GetCurrentColour(), WispHtmlColourCell::kTextColour);
  AddMiniTag(name, WispMiniDOMTag::kEndTag, wxString());
  PopWhiteSpace();
}

// A frame (margins, padding, borders, background picture) around a content block
// (width, height, alignment).
void WispQDHTMLHandler::StartDiv(const std::string& name, const WispAttributes& attributes) {
  WispHtmlContainerCell* outer = OpenContainer();
  const WispHtmlTag tag = tagOf(name, attributes);
  wxString styleText;
  SetBackgroundImage(name, attributes, tag, styleText, outer);
  outer->SetIndents(name, tag, styleText, m_charHeight);
  SetBorders(name, attributes, tag, styleText, outer);
  // The inner block stays current, so the start tag and the page's content land in it. No style or
  // white-space mode is pushed, which leaves EndDiv only containers to undo.
  WispHtmlContainerCell* inner = OpenContainer();
  inner->SetWidthFloat(tag, 1.0);
  inner->SetHeight(tag, 1.0);
  inner->SetAlignHor(tag);
  inner->SetAlignVer(tag);
  AddMiniTag(name, WispMiniDOMTag::kStartTag, styleText);
}

void WispQDHTMLHandler::EndDiv(const std::string& name) {
  AddMiniTag(name, WispMiniDOMTag::kEndTag, wxString());
  // Two levels, for the inner and the outer container of StartDiv. The end tag is added before
  // this, so it stays in the inner block next to its start tag.
  CloseContainer(2);
}

// ---- Inline formatting ----

void WispQDHTMLHandler::StartBold(const std::string&, const WispAttributes&) {
  WispHtmlTextStyle style = GetCurrentStyle();
  style.m_bold = true;
  // A style is pushed even when the text is already bold, because EndInline pops one for each end
  // tag.
  m_styleStack.push_back(style);
  AddFontCell();
}

void WispQDHTMLHandler::StartItalic(const std::string&, const WispAttributes&) {
  // Italic is inverted, not set: italic inside italic text comes out upright, whereas nested bold
  // or underline changes nothing.
  PushToggledItalic();
  AddFontCell();
}

void WispQDHTMLHandler::StartUnderline(const std::string&, const WispAttributes&) {
  WispHtmlTextStyle style = GetCurrentStyle();
  style.m_underline = true;
  m_styleStack.push_back(style);
  AddFontCell();
}

// "sup" and "sub": 0.56 of the size, on a baseline offset that builds on the
// script offset of the cell before, so that a script inside a script sits further.
void WispQDHTMLHandler::StartScript(const std::string& name, const WispAttributes&) {
  WispHtmlTextStyle style = GetCurrentStyle();
  // The last cell is read before AddFontCell appends another one. In an empty container there is
  // none, and the offset of the current style is kept.
  const WispHtmlCell* last = m_container->GetLastChild();
  style.m_script = name == "sup" ? WispHtmlTextStyle::kScriptSup : WispHtmlTextStyle::kScriptSub;
  // Truncated to whole percent, and it compounds: size 100 becomes 56, and a script inside that
  // one becomes 31.
  style.m_size = static_cast<int>(style.m_size * 0.56);
  style.m_baselineOffset += last ? last->GetScriptOffset() : 0;
  m_styleStack.push_back(style);
  AddFontCell();
}

void WispQDHTMLHandler::EndInline(const std::string&) {
  // A font cell is enough here, without the colour cells of RestoreFormatting, because the inline
  // starts that this undoes change only the font and the script.
  PopStyle();
  AddFontCell();
}

void WispQDHTMLHandler::StartSmallCaps(const std::string&, const WispAttributes&) {
  m_smallCapsStack.push_back(true);
}

void WispQDHTMLHandler::EndSmallCaps(const std::string&) {
  // The bottom entry is kept, so the stack does not run empty on a surplus end tag.
  if (m_smallCapsStack.size() > 1) m_smallCapsStack.pop_back();
}

void WispQDHTMLHandler::StartFont(const std::string& name, const WispAttributes& attributes) {
  HandleFontTag(name, attributes);
}

void WispQDHTMLHandler::EndFont(const std::string&) { RestoreFormatting(); }

// ---- Links and anchors ----

void WispQDHTMLHandler::StartAnchor(const std::string& name, const WispAttributes& attributes) {
  // "name" is looked up first, so an element with both "name" and "href" becomes an anchor and not
  // a link. The unchanged style is pushed because EndAnchor pops one for either kind. Kind 1
  // records that no link was opened.
  const auto anchorName = attributes.find("name");
  if (anchorName != attributes.end()) {
    m_styleStack.push_back(GetCurrentStyle());
    m_container->InsertCell(new WispHtmlAnchorCell(WispFromUTF8(anchorName->second)));
    m_anchorKindStack.push_back(1);
    return;
  }
  const auto href = attributes.find("href");
  if (href == attributes.end()) {
    // Thrown before anything is pushed, so the style, link and kind stacks still agree.
    throw WispQDException(
        "Anchor start-tag <a ....> without either href or name! Please add either href or name");
  }
  const wxString target = WispFromUTF8(href->second);
  const auto visibleAttribute = attributes.find("visible");
  const bool visible = visibleAttribute == attributes.end() || visibleAttribute->second != "false";

  const WispHtmlTag tag = tagOf(name, attributes);
  wxColour linkColour(0, 0, 255);
  tag.GetParamAsColour("COLOR", &linkColour);
  WispHtmlTextStyle style = GetCurrentStyle();
  // Only the exact value "false" hides a link, and hiding means just that the text keeps its
  // colour: the link is still pushed below and given to the cells inside it.
  if (visible) style.m_colour = linkColour;
  m_styleStack.push_back(style);
  AddColourCell(GetCurrentColour(), WispHtmlColourCell::kTextColour);
  AddFontCell();
  wxColour background;
  if (tag.GetParamAsColour("BGCOLOR", &background)) {
    AddColourCell(background, WispHtmlColourCell::kTextBackground);
  }

  // An empty "href" also gets an entry, so that the PopLink in EndAnchor finds one to remove;
  // m_inLink stays false for it.
  m_linkStack.emplace_back(target, wxString());
  m_inLink = !target.empty();
  m_anchorKindStack.push_back(0);
}

void WispQDHTMLHandler::EndAnchor(const std::string&) {
  if (m_anchorKindStack.empty()) {
    throw WispQDException(
        "</a> encountered without start-tag <a>. Please inform the publisher of this software.");
  }
  // The kind tells whether StartAnchor pushed a link. Calling PopLink for a named anchor would
  // remove the link around it, or throw when there is none.
  const int kind = m_anchorKindStack.back();
  m_anchorKindStack.pop_back();
  if (kind == 0) PopLink();
  RestoreFormatting();
}

// ---- Pictures ----

bool WispQDHTMLHandler::OpenPicture(const wxString& location, wxImage& picture) const {
  wxFileSystem* fileSystem = m_context->GetFileSystem();
  if (!fileSystem) return false;
  // The caller owns the opened file. A seekable stream is asked for because wxImage tries its
  // format handlers on the data in turn and must return to the start for each.
  std::unique_ptr<wxFSFile> file(fileSystem->OpenFile(location, wxFS_READ | wxFS_SEEKABLE));
  if (!file) return false;
  if (file->GetStream()) {
    wxLogNull quiet;  // an unreadable picture is no message for the reader
    // A failed load is replaced by an invalid picture, so the caller can tell by IsOk while the
    // return value says only that the location opened.
    if (!picture.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY)) picture = wxImage();
  }
  return true;
}

void WispQDHTMLHandler::StartImage(const std::string& name, const WispAttributes& attributes) {
  const auto source = attributes.find("src");
  if (source == attributes.end()) return;
  const WispHtmlTag tag = tagOf(name, attributes);
  const wxString location = WispFromUTF8(source->second);
  int width = -1;
  int height = -1;
  tag.GetParamAsInt("WIDTH", &width);
  tag.GetParamAsInt("HEIGHT", &height);

  int align = kWispAlignBottom;
  const wxString alignValue = tag.GetParam("ALIGN");
  if (alignValue == "TEXTTOP") {
    align = kWispAlignTop;
  } else if (alignValue == "CENTER" || alignValue == "ABSCENTER") {
    align = kWispAlignMiddle;
  }
  wxString map = tag.GetParam("USEMAP");
  if (map.StartsWith("#")) map.Remove(0, 1);

  // High-resolution displays try the "@2x" form of the picture first.
  std::unique_ptr<wxFSFile> file;
  // At a pixel scale of 2.0, "a.png" is tried as "a.png@2x" and, if that opens, is drawn with
  // imageScale 2.0. Otherwise the plain location is opened and the scale stays 1.0.
  double imageScale = 1.0;
  if (wxFileSystem* fileSystem = m_context->GetFileSystem()) {
    if (m_context->GetPixelScale() >= 2.0) {
      file.reset(fileSystem->OpenFile(location + "@2x", wxFS_READ | wxFS_SEEKABLE));
      if (file) imageScale = m_context->GetPixelScale();
    }
    if (!file) file.reset(fileSystem->OpenFile(location, wxFS_READ | wxFS_SEEKABLE));
  }

  // The cell is made even when no file opened; it then receives null. The file is still owned here
  // and closes on return, so the cell must not use the pointer after its constructor.
  auto cell = std::make_unique<WispHtmlImageCell>(m_context, file.get(), imageScale, width,
                                                  height, 1.0, align, map);
  PrepareCell(cell.get());
  int descent = 0;
  if (tag.GetParamAsInt("DESCENT", &descent)) cell->SetDescent(descent);
  cell->SetId(tag.GetParam("id"));
  m_container->InsertCell(cell.release());
}

// ---- Breaks, spacing and rules ----

void WispQDHTMLHandler::StartLineBreak(const std::string&, const WispAttributes&) {
  // The break takes the height of a blank in the current font.
  m_container->InsertCell(new WispHtmlLineBreakCell(m_blankHeight));
}

void WispQDHTMLHandler::StartNegativeSpace(const std::string& name,
                                           const WispAttributes& attributes) {
  const WispHtmlTag tag = tagOf(name, attributes);
  int pixels = 0;
  if (tag.HasParam("PIXELS")) {
    // "PIXELS" takes precedence merely by being present: if it is unreadable the space is 0 and
    // "PERCENT" is not consulted.
    if (!tag.GetParamAsInt("PIXELS", &pixels)) pixels = 0;
  } else {
    int percent = 0;
    if (tag.GetParamAsInt("PERCENT", &percent)) {
      // (font scale x size x percent x 13) / 1000000, truncated.
      const double value =
          std::trunc(1.0 * m_fontScale * GetCurrentSize() * percent * 13 / 1000000);
      // Clamped first, because converting a double outside the range of int is undefined.
      pixels = static_cast<int>(std::max<double>(-INT32_MAX, std::min<double>(INT32_MAX, value)));
    }
  }
  // INT32_MIN has no positive counterpart in an int, so the lowest value allowed is one above it.
  pixels = std::max(pixels, -INT32_MAX);  // its width is -pixels
  m_container->InsertCell(new WispHtmlNegativeSpaceCell(*m_dc, pixels));
}

// A rule in a centred block of its own. Its width is whole pixels, or a
// percentage of the block (all of it without "WIDTH").
void WispQDHTMLHandler::StartRule(const std::string& name, const WispAttributes& attributes) {
  const WispHtmlTag tag = tagOf(name, attributes);
  WispHtmlContainerCell* box = OpenContainer();
  box->SetIndents(box->GetIndentLeft(), box->GetIndentRight(), 0, 0);
  box->SetAlignHor(kWispAlignCentre);
  box->SetAlignVer(tag);
  box->SetWidthFloat(100, kWispUnitsPercent);
  box->SetHeight(tag, 1.0);
  int size = 2;
  tag.GetParamAsInt("SIZE", &size);
  int ruleWidth = -1;
  int widthPercent = 100;
  int width = 0;
  bool percent = false;
  if (tag.GetParamAsIntOrPercent("WIDTH", &width, &percent)) {
    // "50%" gives widthPercent 50 and leaves ruleWidth at -1; "200" gives ruleWidth 200 and leaves
    // widthPercent at 100.
    if (percent) {
      widthPercent = width;
    } else {
      ruleWidth = width;
    }
  }
  box->InsertCell(new WispHtmlLineCell(size, ruleWidth, !tag.HasParam("NOSHADE"), widthPercent));
  CloseContainer();
}

void WispQDHTMLHandler::StartPageBreak(const std::string& name,
                                       const WispAttributes& attributes) {
  // Read before OpenContainer, which makes the new box current. The box would otherwise start with
  // m_currentAlignment, which can differ from the alignment of the container around it.
  const int align = m_container->GetAlignHor();
  WispHtmlContainerCell* box = OpenContainer();
  box->SetAlignHor(align);
  box->InsertCell(new WispHtmlPagebreakCell);
  const WispHtmlTag tag = tagOf(name, attributes);
  box->SetAlignHor(tag);
  box->SetAlignVer(tag);
  box->SetMinHeight(m_charHeight, kWispAlignTop);
  CloseContainer();
}
