// The pieces shared by the quiz pages: escaping, the score table, descents and the
// expansion of lemma markup.
#include "quiz/page_fragments.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <string_view>
#include <vector>

#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "stratos/stratos.h"

// Turns text and score figures into the markup pieces that quiz pages are assembled from. Content
// text is escaped by xmlEscape and enters a page through QuizPageText, which lets only well-formed
// UTF-8 in; lemma markup is first cut at its markers and then expanded to pictures or reduced to
// plain text. The score table takes two steps: a page under construction gets a placeholder, and
// fillScoreTables later replaces it with a table drawn from the score keeper, the one piece of
// changing state read here.
const char kQuizPageHead[] =
    "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"0\" font-face=\"Open Sans\">";
// The div stays open here and kQuizPageFoot closes it, so a page needs the head, this block and
// the foot in that order.
const char kQuizPaddingBlock[] = "<div padding=\"10\"><p><font size=\"-5\">&#160;</font></p>";
const char kQuizPageFoot[] = "</div></body></html>";

namespace {

// The trailing blank belongs to the marker, so the lemma text starts right after it: "<lemmaimg
// amo>" is cut into "<lemmaimg ", "amo" and ">".
const char kLemmaMarker[] = "<lemmaimg ";
const char kLemmaEnd[] = ">";
// The picture shown for a lemma that the content does not know.
const char kUnknownLemmaId[] = "10000";
// A score table's placeholder: the opener, "1" or "0" for good, a blank, the
// remaining questions in decimal, and the closer.
const char kScorePlaceholderOpen[] = "<?score-table ";
const char kScorePlaceholderClose[] = "?>";

struct BarColours {
  const char* background;
  const char* text;
};
// The position is the colour index of makeColourBar. percentColour returns these positions from
// the best result to the worst, so the order matters.
const BarColours kBarColours[] = {
    {"#40a033", "#ffffff"}, {"#ffffa0", "#24356a"}, {"#f07033", "#24356a"}, {"#a04033", "#ffffff"}};

// Declared apart from its definition because GCC takes the attribute only on a declaration; with
// it the compiler checks the arguments against the format.
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char* format, ...) {
  char buffer[128];
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  // vsnprintf returns the length the whole text would have had, or a negative number on failure.
  // The result is therefore cut to the 127 characters that fit, or empty.
  return std::string(buffer, length < 0 ? 0 : std::min<size_t>(length, sizeof buffer - 1));
}

std::string scoreCell(const std::string& label, const std::string& value, int colourIndex) {
  return "<td valign=\"top\">" + makeColourBar(label, value, colourIndex) + "</td>";
}

// Before the first answer the colour is the best one, whatever the percentage. The bounds are
// inclusive: 75.0 gives 1, 74.9 gives 2.
int percentColour(int32_t answers, double percent) {
  if (answers == 0 || percent >= 90.0) return 0;
  if (percent >= 75.0) return 1;
  if (percent >= 50.0) return 2;
  return 3;
}

// The lemma markup of text walked piece by piece: plain pieces go to plain, each
// well-formed markup to lemma with its lemma text, and broken markup is reported.
template <class Plain, class Lemma>
void walkLemmaMarkup(const std::string& text, Plain plain, Lemma lemma, bool report) {
  std::list<std::string> pieceList;
  splitAtMarkers(text, {kLemmaMarker, kLemmaEnd}, pieceList);
  const std::vector<std::string> pieces(pieceList.begin(), pieceList.end());
  for (size_t i = 0; i < pieces.size();) {
    if (pieces[i] != kLemmaMarker) {
      // A ">" outside lemma markup is a piece of its own too and comes through here as plain text.
      plain(pieces[i++]);
      continue;
    }
    const std::string lemmaText = i + 1 < pieces.size() ? pieces[i + 1] : std::string();
    const std::string bracket = i + 2 < pieces.size() ? pieces[i + 2] : std::string();
    if (bracket == kLemmaEnd) {
      lemma(lemmaText);
    } else if (report) {
      std::cerr << "QX300: For the instring below, could not find lemma!\n"
                << text << "\n"
                << "QX302: lemma = '" << lemmaText << "', end_bracket = '" << bracket << "'"
                << std::endl;
    }
    // Steps over marker, lemma text and bracket, also when the markup is broken, so none of those
    // pieces reaches plain. The step may pass the end, which the loop's "<" allows for.
    i += 3;
  }
}

}  // namespace

namespace {

// The length of the well-formed UTF-8 sequence that starts at text[i]; 0 when none
// does (a stray continuation byte, a cut sequence, an overlong form, a surrogate or
// a code point above U+10FFFF).
size_t sequenceLength(const std::string& text, size_t i) {
  // REQUIRES: i < text.size(). The lead byte's high bits give the length, its low bits the start
  // of the code point.
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return 1;
  size_t length;
  uint32_t code;
  uint32_t lowest;
  if ((lead & 0xE0) == 0xC0) {
    // lowest is the smallest code point that needs this many bytes; anything below it is an
    // overlong form.
    length = 2, code = lead & 0x1F, lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, lowest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 = 0xE9.
    code = (code << 6) | (next & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

const char kReplacementCharacter[] = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

QuizPageText& QuizPageText::append(const std::string& utf8) {
  // The toolkit's converter lets surrogates, overlong forms and code points above
  // U+10FFFF through, and drops a whole text for one bad byte elsewhere.
  if (isValidUtf8(utf8)) {
    m_utf8 += utf8;
  } else {
    m_utf8 += withValidUtf8(utf8);
  }
  return *this;
}

// For plain text; append takes its argument as markup. Escaping leaves ill-formed bytes in place,
// and append then replaces them.
QuizPageText& QuizPageText::appendText(const std::string& utf8) { return append(xmlEscape(utf8)); }

bool isValidUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = sequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string withValidUtf8(const std::string& text) {
  std::string valid;
  valid.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t length = sequenceLength(text, i);
    if (length == 0) {
      valid += kReplacementCharacter;
      // Only one byte is skipped, so a good character right after a bad byte survives. A cut
      // sequence E2 82 at the end gives two replacement characters.
      ++i;
    } else {
      valid.append(text, i, length);
      i += length;
    }
  }
  return valid;
}

// Stops once the count passes limit, so a long text is not walked to its end: ten characters with
// limit 3 give 4, which means "more than 3". An ill-formed byte counts as one character, as
// withValidUtf8 would write it.
size_t countUtf8Characters(const std::string& text, size_t limit) {
  size_t count = 0;
  for (size_t i = 0; i < text.size() && count <= limit; ++count) {
    i += std::max<size_t>(sequenceLength(text, i), 1);
  }
  return count;
}

// Must be applied once only: a second pass would turn "&amp;" into "&amp;amp;".
std::string xmlEscape(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, since a signed char would make bytes from 128 up negative and the test for control
    // characters below would drop them.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '&': escaped += "&amp;"; continue;
      case '<': escaped += "&lt;"; continue;
      case '>': escaped += "&gt;"; continue;
      case '"': escaped += "&quot;"; continue;
      case '\t': case '\n': case '\r': escaped += static_cast<char>(c); continue;
      default: break;
    }
    // Other control characters are dropped because XML 1.0 has no way to write them, not even as a
    // reference.
    if (c < 0x20) continue;
    // U+FFFE and U+FFFF are valid UTF-8 but no XML character.
    if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE) {
      // Together with the loop's own step this passes all three bytes.
      i += 2;
      continue;
    }
    escaped += static_cast<char>(c);
  }
  return escaped;
}

// Keeps digits and every byte from "A" up, which includes "_", "|" and all bytes of non-ASCII
// characters; "ch. 1" becomes "ch__1". Different names can end up equal: "a b" and "a-b" both give
// "a_b".
std::string sanitizeQuizName(const std::string& text) {
  std::string name = text;
  for (char& c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (!((byte >= '0' && byte <= '9') || byte >= 'A')) c = '_';
  }
  return name;
}

// Each pair holds the large picture's descent first, then the small one's. Other languages get
// "10" for both sizes.
std::string getDescent(const std::string& language, bool large) {
  static const std::map<std::string, std::pair<const char*, const char*>> kDescents = {
      {"hebrew", {"26", "11"}},  {"greek", {"18", "7"}},   {"spanish", {"23", "8"}},
      {"italian", {"23", "8"}},  {"latin", {"23", "8"}},  {"aramaic", {"26", "11"}}};
  const auto found = kDescents.find(language);
  if (found == kDescents.end()) return "10";
  return large ? found->second.first : found->second.second;
}

// label and value go in as markup, which makeScoreTable needs for its "&#160;"; plain text must be
// escaped by the caller. An index outside 0 to 3 leaves the colour attributes empty.
std::string makeColourBar(const std::string& label, const std::string& value, int colourIndex) {
  std::string background;
  std::string foreground;
  if (colourIndex >= 0 && colourIndex < 4) {
    background = kBarColours[colourIndex].background;
    foreground = kBarColours[colourIndex].text;
  }
  const std::string edge = "<td width=\"10\" bgcolor=\"" + background +
                           "\" cellspacing=\"0\" cellpadding=\"0\"><font color=\"" + foreground +
                           "\" size=\"-2\">&#160;</font></td>";
  return "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" align=\"center\"><tr>" + edge +
         "<td bgcolor=\"" + background + "\" cellspacing=\"0\" cellpadding=\"0\"><font color=\"" +
         foreground + "\" size=\"-2\">" + label + "</font>&#160;<font color=\"" + foreground +
         "\" size=\"-2\">" + value + "</font></td>" + edge + "</tr></table>";
}

// The figures are those of the score keeper at the time of the call. good only colours the score
// cell, and remaining comes from the caller.
std::string makeScoreTable(bool good, int32_t remaining) {
  const ScoreKeeper& board = getScoreKeeper();
  const int32_t score = board.GetScore();
  const double percent = board.GetPercentRight();
  const int32_t answers = board.GetNoOfAnswers();
  const int32_t right = board.GetNoOfRightAnswers();
  // Subtracted as unsigned numbers, because overflow of signed ones is undefined.
  const int32_t wrong = static_cast<int32_t>(static_cast<uint32_t>(answers) -
                                             static_cast<uint32_t>(right));
  return "<p margin_top=\"0\" padding_bottom=\"10px\" margin_bottom=\"10px\" align=\"right\">"
         "<table border=\"0\" cellspacing=\"5px\" cellpadding=\"10px\" inline=\"true\">"
         "<tr border_left=\"1px solid #24356a\" border_bottom=\"1px solid #24356a\" >" +
         scoreCell("Score", printed("%d", score), good ? 0 : 3) +
         scoreCell("Correct",
                   printed("%.1f%%&#160;(%d&#160;of&#160;%d)", percent, right, answers),
                   percentColour(answers, percent)) +
         scoreCell("Remaining", printed("%d", remaining), 0) +
         scoreCell("Incorrect", printed("%d", wrong), 0) + "</tr></table></p>";
}

// makes "<?score-table 1 12?>" for good and 12 remaining. readScorePlaceholder must accept what is
// written here, so the two change together.
std::string scoreTablePlaceholder(bool good, int32_t remaining) {
  return std::string(kScorePlaceholderOpen) + (good ? "1 " : "0 ") + long2string(remaining) +
         kScorePlaceholderClose;
}

namespace {

// The values of a placeholder's body (between opener and closer); false when it is
// not one that scoreTablePlaceholder writes.
bool readScorePlaceholder(std::wstring_view body, bool& good, int32_t& remaining) {
  // The shortest body is "1 5". This length check also ensures that number below is not empty when
  // its first character is read.
  if (body.length() < 3 || (body[0] != L'0' && body[0] != L'1') || body[1] != L' ') return false;
  const std::wstring_view number = body.substr(2);
  const size_t first = number[0] == L'-' ? 1 : 0;
  // A "-" without digits is refused. On any refusal good and remaining keep their values.
  if (number.length() == first) return false;
  if (number.find_first_not_of(L"0123456789", first) != std::wstring_view::npos) return false;
  good = body[0] == L'1';
  std::string digits;  // ASCII only, as checked
  for (const wchar_t c : number) digits += static_cast<char>(c);
  remaining = string2long(digits);
  return true;
}

// An ASCII marker as wide text.
std::wstring widened(const char* marker) {
  return std::wstring(marker, marker + std::strlen(marker));
}

}  // namespace

wxString fillScoreTables(const wxString& page) {
  static const std::wstring open = widened(kScorePlaceholderOpen);
  static const std::wstring close = widened(kScorePlaceholderClose);
  // One pass over the page, which is copied once: a page without placeholders as it
  // is, any other piece by piece around the tables.
  const std::wstring_view text(page.wc_str(), page.length());
  wxString filled;  // the one result, so that it is not copied on return
  size_t copied = 0;  // the end of what filled holds of text
  for (size_t at = text.find(open); at != std::wstring_view::npos;) {
    const size_t end = text.find(close, at + open.length());
    // Without a closer after this opener there is none for a later one either, so the search ends.
    if (end == std::wstring_view::npos) break;
    const size_t after = end + close.length();
    bool good = true;
    int32_t remaining = 0;
    if (readScorePlaceholder(text.substr(at + open.length(), end - at - open.length()), good,
                             remaining)) {
      const wxString table = wxString::FromUTF8(makeScoreTable(good, remaining));
      if (copied == 0) filled.reserve(text.length() + table.length());
      filled.append(text.data() + copied, at - copied);
      filled += table;
      // Moves only when a table was written. A body that is refused stays in the page, copied with
      // the next stretch of text.
      copied = after;
    }
    at = text.find(open, after);
  }
  // after is never 0, so 0 here means that no table was written.
  if (copied == 0) {
    filled = page;
  } else {
    filled.append(text.data() + copied, text.length() - copied);
  }
  return filled;
}

// Appends to out without clearing it. The pieces, markers included, give text again when joined; a
// text without markers, even an empty one, is one piece.
void splitAtMarkers(const std::string& text, const std::set<std::string>& markers,
                    std::list<std::string>& out) {
  // Ordered by position, so the cutting below runs from left to right whichever marker was
  // searched first.
  std::map<size_t, const std::string*> occurrences;
  for (const std::string& marker : markers) {
    if (marker.empty()) continue;
    for (size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + marker.size())) {
      // The set is sorted, so of "ab" and "abc" at one place the shorter "ab" is kept.
      occurrences.emplace(at, &marker);  // a marker recorded earlier at the same place wins
    }
  }
  if (occurrences.empty()) {
    out.push_back(text);
    return;
  }
  size_t cursor = 0;
  for (const auto& [at, marker] : occurrences) {
    // With markers "ab" and "bc", the text "abc" is cut into "ab" and "c".
    if (at < cursor) continue;  // overlaps the one before
    if (at > cursor) out.push_back(text.substr(cursor, at - cursor));
    out.push_back(*marker);
    cursor = at + marker->size();
  }
  if (cursor < text.size()) out.push_back(text.substr(cursor));
}

// The result is finished markup and must not be escaped again: plain pieces are escaped one by
// one, while the picture tags go in as they are.
std::string expandLemmaImages(const std::string& language, const std::string& text) {
  std::string expanded;
  walkLemmaMarkup(
      text, [&](const std::string& piece) { expanded += xmlEscape(piece); },
      [&](const std::string& lemma) {
        std::string id = findLemmaIdByText(language, lemma);
        if (id.empty()) {
          std::cerr << "QX301: Could not find lemma '" << lemma << "'" << std::endl;
          // An unknown lemma still gets a picture, so the page is built all the same and only the
          // log tells.
          id = kUnknownLemmaId;
        }
        expanded += "<img src=\"imgfs:" + xmlEscape(language + "/" + id) + "/small\" descent=\"" +
                    getDescent(language, false) + "\"/>";
      },
      true);
  return expanded;
}

// "see <lemmaimg amo>" becomes "see amo". Escaping comes last, over the joined text, and broken
// markup is left out without a report.
std::string lemmaMarkupAsText(const std::string& text) {
  std::string plain;
  walkLemmaMarkup(
      text, [&](const std::string& piece) { plain += piece; },
      [&](const std::string& lemma) { plain += lemma; }, false);
  return xmlEscape(plain);
}
