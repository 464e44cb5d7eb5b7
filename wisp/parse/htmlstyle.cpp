// Style attributes: the presentation that a page carries in the attributes of its
// elements, read from a start tag and applied to the container of a block
// (alignment, direction, width, height, margins, padding, first-line indent,
// borders, background picture), to the handler's text style (colour, size, face
// and weight) and to the white-space mode. The margin, padding and background
// setters also write what they set as style-sheet text, which tag cells keep.
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "wisp/cells/htmlcell.h"
#include "wisp/parse/htmlhandler.h"
#include "wisp/parse/htmlparse.h"
#include "wisp/parse/htmltag.h"
#include "wisp/parse/wisp_text.h"

namespace {

// Turns lengths in inches into pixels: a border width of "0.5in" at scale 1 gives 36.
constexpr double kPixelsPerInch = 72.0;

// Pixels times a scale, truncated and kept within an int.
int scaled(double pixels, double scale) {
  // The limits are checked before the cast because converting an out-of-range double to int is
  // undefined. Truncation goes towards zero: 10 at scale 1.25 gives 12, and -10 gives -12.
  const double value = std::trunc(pixels * scale);
  if (!(value > INT32_MIN)) return INT32_MIN;  // also NaN
  if (value > INT32_MAX) return INT32_MAX;
  return static_cast<int>(value);
}

// A length parameter in pixels (0 when absent or unreadable), appending
// "<property> : <n>px;" to styleText when the parameter is present.
int readLength(const WispHtmlTag& tag, const char* name, const char* property,
               wxString& styleText) {
  int value = 0;
  if (!tag.HasParam(name)) return 0;
  // A parameter that is present but unreadable counts as 0 and is still written as "0px", so the
  // text matches what is applied.
  if (!tag.GetParamAsLength(name, &value, kPixelsPerInch)) value = 0;
  styleText += wxString::Format("%s : %dpx;", property, value);
  return value;
}

// Just these three, in lower case, get the 12-pixel bottom margin in SetIndents and the default
// bold in HandleFontTag.
bool isHeading(const std::string& name) { return name == "h1" || name == "h2" || name == "h3"; }

bool isBlockWithTopMargin(const std::string& name) {
  return name == "p" || name == "center" || name == "pre" || isHeading(name);
}

// Takes 64 bits so that callers can add or multiply ints without overflow before the result is
// limited.
int clampToInt(int64_t value) {
  return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, value)));
}

}  // namespace

// ---- The container's setters ----

void WispHtmlContainerCell::SetAlignHor(const WispHtmlTag& tag) {
  // ALIGN wins over TEXT_ALIGN. An empty value means left, but an unknown word leaves the
  // alignment as it was.
  const wxString value = tag.HasParam("ALIGN") ? tag.GetParam("ALIGN") : tag.GetParam("TEXT_ALIGN");
  if (value.empty() || value == "LEFT") {
    m_alignHor = kWispAlignLeft;
  } else if (value == "CENTER") {
    m_alignHor = kWispAlignCentre;
  } else if (value == "JUSTIFY") {
    m_alignHor = kWispAlignJustify;
  } else if (value == "RIGHT") {
    m_alignHor = kWispAlignRight;
  }
  // Forgets the width of the last layout, so that a layout made before the change is not taken as
  // current. A new setter that affects layout needs this too.
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetAlignVer(const WispHtmlTag& tag) {
  const wxString value =
      tag.HasParam("VALIGN") ? tag.GetParam("VALIGN") : tag.GetParam("VERTICAL_ALIGN");
  // Unlike the horizontal case, a missing or unknown value does not keep the old alignment but
  // sets the bottom.
  if (value == "CENTER") {
    m_alignVer = kWispAlignMiddle;
  } else if (value == "TOP") {
    m_alignVer = kWispAlignTop;
  } else {
    m_alignVer = kWispAlignBottom;
  }
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetDirection(const WispHtmlTag& tag) {
  // A tag without DIRECTION sets 0 as well, so a call also clears an earlier "RTL".
  m_direction = tag.GetParam("DIRECTION") == "RTL" ? 1 : 0;
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetWidthFloat(const WispHtmlTag& tag, double pixelScale) {
  if (!tag.HasParam("WIDTH")) return;
  int value = 0;
  bool percent = false;
  if (tag.GetParamAsIntOrPercent("WIDTH", &value, &percent)) {
    // A percentage is relative and stays unscaled, while pixels are scaled: "100" at scale 1.5
    // becomes 150. An unreadable width keeps the one set before.
    if (percent) {
      m_widthValue = value;
      m_widthUnits = kWispUnitsPercent;
    } else {
      m_widthValue = scaled(value, pixelScale);
      m_widthUnits = kWispUnitsPixels;
    }
  }
  m_lastLayoutWidth = -1;
}

void WispHtmlContainerCell::SetHeight(const WispHtmlTag& tag, double pixelScale) {
  if (!tag.HasParam("HEIGHT")) return;
  int value = 0;
  if (tag.GetParamAsInt("HEIGHT", &value)) m_fixedHeight = scaled(value, pixelScale);
  m_lastLayoutWidth = -1;
}

// Each indent is the margin plus the padding of its side, and the container keeps only the sum.
// MARGIN=10 with PADDING_LEFT=5 gives 15 on the left and 10 on the other sides. The order top,
// right, bottom, left holds for both arrays.
void WispHtmlContainerCell::SetIndents(const std::string& elementName, const WispHtmlTag& tag,
                                       wxString& styleText, int defaultTopMargin) {
  int margin[4];  // top, right, bottom, left
  // MARGIN sets all four sides, and the single-side parameters are then not read. PADDING works
  // the same way.
  if (tag.HasParam("MARGIN")) {
    const int all = readLength(tag, "MARGIN", "margin", styleText);
    std::fill(margin, margin + 4, all);
  } else {
    // The default applies only when MARGIN_TOP is absent. A value of 0, or an unreadable one,
    // still replaces it.
    margin[0] = tag.HasParam("MARGIN_TOP") ? readLength(tag, "MARGIN_TOP", "margin-top", styleText)
                : isBlockWithTopMargin(elementName) ? defaultTopMargin
                                                    : 0;
    margin[1] = readLength(tag, "MARGIN_RIGHT", "margin-right", styleText);
    margin[2] = tag.HasParam("MARGIN_BOTTOM")
                    ? readLength(tag, "MARGIN_BOTTOM", "margin-bottom", styleText)
                : isHeading(elementName) ? 12
                                         : 0;
    margin[3] = readLength(tag, "MARGIN_LEFT", "margin-left", styleText);
  }
  int padding[4];
  if (tag.HasParam("PADDING")) {
    const int all = readLength(tag, "PADDING", "padding", styleText);
    std::fill(padding, padding + 4, all);
  } else {
    padding[0] = readLength(tag, "PADDING_TOP", "padding-top", styleText);
    padding[1] = readLength(tag, "PADDING_RIGHT", "padding-right", styleText);
    padding[2] = readLength(tag, "PADDING_BOTTOM", "padding-bottom", styleText);
    padding[3] = readLength(tag, "PADDING_LEFT", "padding-left", styleText);
  }
  // Adds in 64 bits, so two huge lengths stop at the largest int.
  const auto sum = [](int a, int b) { return clampToInt(int64_t{a} + b); };
  m_indentTop = sum(margin[0], padding[0]);
  m_indentRight = sum(margin[1], padding[1]);
  m_indentBottom = sum(margin[2], padding[2]);
  m_indentLeft = sum(margin[3], padding[3]);
  m_lastLayoutWidth = -1;
  m_firstLineIndent = readLength(tag, "TEXT_INDENT", "text-indent", styleText);
}

// ---- Splitting and borders ----

void splitOnAny(const std::string& text, const std::string& delimiters,
                std::vector<std::string>& pieces) {
  // pieces may already hold entries, and new ones are appended. Runs of delimiters give no empty
  // pieces: "a,,b" split on "," adds "a" and "b". Text without any piece is added whole, so each
  // call adds at least one entry, which HandleFontTag relies on when it takes the front.
  const size_t before = pieces.size();
  size_t start = text.find_first_not_of(delimiters);
  while (start != std::string::npos) {
    const size_t end = text.find_first_of(delimiters, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(delimiters, end);
  }
  if (pieces.size() == before) pieces.push_back(text);
}

// Reads blank-separated tokens in any order: "2px solid red" gives width 2, style 1 and red for
// both colours. The outputs are reset first, so they hold no border in black when the attribute is
// absent. The result tells whether there was a token to read, not whether it was understood.
bool parseBorderSpec(const std::string& name, const WispAttributes& attributes, int& style,
                     int& width, wxColour& first, wxColour& second, double pixelScale) {
  width = 0;
  style = 0;
  first = second = wxColour(0, 0, 0);
  const auto found = attributes.find(name);
  if (found == attributes.end()) return false;
  std::vector<std::string> tokens;
  splitOnAny(found->second, " ", tokens);
  bool looked = false;
  for (const std::string& token : tokens) {
    // An empty attribute comes back from splitOnAny as one empty piece. Skipping it makes the
    // result false.
    if (token.empty()) continue;
    looked = true;
    // The token must be longer than the unit, so a bare "px" is not taken as a length.
    const bool hasUnit = token.size() > 2;
    const std::string unit = hasUnit ? token.substr(token.size() - 2) : std::string();
    const std::string number = hasUnit ? token.substr(0, token.size() - 2) : std::string();
    if (unit == "px") {
      // strtol stops at the first character that is not part of a whole number, so "1.5px" gives
      // 1.
      width = scaled(std::strtol(number.c_str(), nullptr, 10), pixelScale);
      continue;
    }
    double inches = 0;
    if (unit == "in" && WispFromUTF8(number).ToDouble(&inches)) {
      width = scaled(inches, pixelScale * kPixelsPerInch);
      continue;
    }
    if (IsAllDigits(token)) {
      width = stringToLong(token);
      // A plain non-zero number also makes the border solid, unless a style came before it. A
      // style word after it still replaces this one.
      if (width != 0 && style == 0) style = 1;
      continue;
    }
    wxColour colour;
    if (token == "solid") {
      style = 1;
    } else if (token == "outset") {
      style = 2;
    } else if (GetStringAsColour(WispFromUTF8(token), &colour)) {
      first = second = colour;
    }
  }
  return looked;
}

// ---- The handler's readers ----

void WispQDHTMLHandler::SetBorders(const std::string&, const WispAttributes& attributes,
                                   const WispHtmlTag&, wxString&,
                                   WispHtmlContainerCell* container) {
  // The order gives the side numbers for SetBorder, 0 for top to 3 for left, as in the indent
  // arrays.
  static const char* const kSides[] = {"border_top", "border_right", "border_bottom",
                                       "border_left"};
  for (int side = 0; side < 4; ++side) {
    int style = 0;
    int width = 0;
    wxColour first;
    wxColour second;
    // A side without a usable attribute is skipped, so a border it already has stays.
    if (!parseBorderSpec(kSides[side], attributes, style, width, first, second, 1.0)) continue;
    // Two equal colours are passed on as the first and an invalid second.
    if (second == first) second = wxColour();
    container->SetBorder(side, style, width, first, second);
  }
}

void WispQDHTMLHandler::SetBackgroundImage(const std::string&, const WispAttributes& attributes,
                                           const WispHtmlTag& tag, wxString& styleText,
                                           WispHtmlContainerCell* container) {
  if (!tag.HasParam("BACKGROUND_IMAGE")) return;
  // Bit 1 repeats across and bit 2 down, so 3 is both and 0 neither. An unknown word keeps 3.
  int repeat = 3;
  wxString repeatText;
  if (tag.HasParam("BACKGROUND_REPEAT")) {
    const wxString value = tag.GetParam("BACKGROUND_REPEAT");
    if (value == "REPEAT-X") {
      repeat = 1;
      repeatText = "repeat-x";
    } else if (value == "REPEAT-Y") {
      repeat = 2;
      repeatText = "repeat-y";
    } else if (value == "NO-REPEAT") {
      repeat = 0;
      repeatText = "no-repeat";
    } else {
      repeatText = "repeat";
    }
  }
  const wxString location = WispFromUTF8(getAttribute(attributes, "background_image"));
  wxImage picture;
  // A picture that cannot be opened changes neither the container nor styleText.
  if (!OpenPicture(location, picture)) return;
  // The bitmap needs a window, but the style text below is written without one too.
  if (picture.IsOk() && m_context->GetWindow()) {
    container->SetBackgroundImage(wxBitmap(picture), repeat);
  }
  styleText += " background_image=\"" + location + "\";";
  styleText += " background_repeat = " + repeatText + ";";
}

// Works on a scale where 13 points are size 100. The text is needed beside the number because "+2"
// and "2" both read as 2. At size 100, "+2" is 2 + 13 = 15 points, giving 115, while a plain "2"
// is raised to 7 points, giving 53. Points stay within 7 to 32.
int WispQDHTMLHandler::SizeOfPoints(int points, const wxString& value, int size) {
  int64_t pt = points;
  if (value.StartsWith("+") || value.StartsWith("-")) pt += int64_t{size} * 13 / 100;
  pt = std::max<int64_t>(7, std::min<int64_t>(32, pt));
  return static_cast<int>(pt * 100 / 13);
}

int WispQDHTMLHandler::GetWhiteSpaceMode(const WispHtmlTag& tag) const {
  // The stack must not be empty. Callers push the result even when it repeats the mode in force,
  // so that each end tag has one entry to pop.
  if (!tag.HasParam("WHITE_SPACE")) return m_whiteSpaceStack.back();
  const wxString value = tag.GetParam("WHITE_SPACE");
  if (value == "NOWRAP") return kWispWhiteSpaceNowrap;
  if (value == "PRE-LINE") return kWispWhiteSpacePreLine;
  if (value == "PRE") return kWispWhiteSpacePre;
  if (value == "PRE-WRAP") return kWispWhiteSpacePreWrap;
  if (value == "INHERIT") return m_whiteSpaceStack.back();
  return kWispWhiteSpaceNormal;
}

void WispQDHTMLHandler::HandleFontTag(const std::string& name, const WispAttributes& attributes) {
  const WispHtmlTag tag(WispFromUTF8(name), attributes);
  // Changes a copy of the current style, so what the tag does not set is mostly inherited. Bold is
  // the exception: see the weight below.
  WispHtmlTextStyle style = GetCurrentStyle();

  wxColour colour;
  if (tag.GetParamAsColour("COLOR", &colour)) style.m_colour = colour;
  wxColour background;
  if (!tag.GetParamAsColour("BGCOLOR", &background)) background = wxColour();

  if (!tag.HasParam("SIZE")) {
    // Headings grow in proportion to the text around them: from size 100, "h1" gives 150 and "h2"
    // 110. The 64-bit factor keeps the product from overflowing. A SIZE parameter replaces this
    // step, and an unreadable one leaves the size as it was.
    const int64_t factor = name == "h1" ? 15000 : name == "h2" ? 11000 : 10000;
    style.m_size = clampToInt(style.m_size * factor / 10000);
  } else {
    int points = 0;
    if (tag.GetParamAsInt("SIZE", &points)) {
      style.m_size = SizeOfPoints(points, tag.GetParam("SIZE"), style.m_size);
    }
  }

  const auto face = attributes.find("face");
  if (face != attributes.end()) {
    std::vector<std::string> faces;
    splitOnAny(face->second, ",", faces);
    // Only the first name of the list is used.
    style.SetFace(WispFromUTF8(faces.front()));
  }

  const auto weight = attributes.find("font_weight");
  if (weight == attributes.end()) {
    // Without font_weight, bold depends on the element alone, so other tags inside a heading
    // switch it off. Only "inherit" keeps the surrounding weight. Numbers count from 700: "700" is
    // bold, "600" and "normal" are not.
    style.m_bold = isHeading(name);
  } else if (weight->second == "bold" || weight->second == "bolder") {
    style.m_bold = true;
  } else if (weight->second != "inherit") {
    style.m_bold = IsAllDigits(weight->second) && stringToLong(weight->second) >= 700;
  }

  // The style is pushed before the cells are added, since the colour and font cells take the style
  // then in force. The background is not part of the style and gets a cell only when it was
  // readable.
  m_styleStack.push_back(style);
  AddColourCell(GetCurrentColour(), WispHtmlColourCell::kTextColour);
  if (background.IsOk()) AddColourCell(background, WispHtmlColourCell::kTextBackground);
  AddFontCell();
}
