// The pieces that every quiz page is built from: the page text itself (UTF-8 pieces
// decoded one at a time), the fixed head and foot, escaping of outside text, the
// running score table with its coloured bars, the descent of word pictures and the
// expansion of lemma markup ("<lemmaimg amo>") in catalogue texts.
#ifndef PAGE_FRAGMENTS_H_
#define PAGE_FRAGMENTS_H_

#include <wx/string.h>

#include <cstdint>
#include <list>
#include <set>
#include <string>

// The page head, the padding block that follows it, and the foot that closes both.
extern const char kQuizPageHead[];
extern const char kQuizPaddingBlock[];
extern const char kQuizPageFoot[];

// A page under construction, in valid UTF-8 only: in each piece, every byte that is
// not part of a well-formed sequence (overlong forms, surrogates and code points
// above U+10FFFF included) becomes U+FFFD, and the rest of the piece stays. Outside
// text goes in through appendText, as a piece of its own.
class QuizPageText {
 public:
  QuizPageText& append(const std::string& utf8);
  // A piece decoded before.
  QuizPageText& appendDecoded(const wxString& text) {
    m_utf8 += text.utf8_string();
    return *this;
  }
  // Outside text (from a URL or the database), escaped for element content and
  // attribute values alike.
  QuizPageText& appendText(const std::string& utf8);
  // The page, decoded once.
  wxString text() const { return wxString::FromUTF8(m_utf8.data(), m_utf8.size()); }

 private:
  std::string m_utf8;  // valid UTF-8 pieces only
};

// Whether text is well-formed UTF-8: shortest forms only, no surrogates, nothing
// above U+10FFFF.
bool isValidUtf8(const std::string& text);
// text with each byte that is not part of a well-formed sequence replaced by U+FFFD.
std::string withValidUtf8(const std::string& text);
// The characters of text read as withValidUtf8 reads it (and HarfBuzz too): each
// well-formed sequence is one, and so is each byte that is part of none. Counting
// stops past limit: a result above limit only says that there are more.
size_t countUtf8Characters(const std::string& text, size_t limit = SIZE_MAX);

// "&", "<", ">" and '"' as references. Control bytes that XML cannot carry (below
// 0x20 except tab, line feed and carriage return) and the UTF-8 forms of U+FFFE and
// U+FFFF are left out, so that no outside text can break a page.
std::string xmlEscape(const std::string& text);

// Each byte that is a digit or not below "A" stays; every other becomes "_".
std::string sanitizeQuizName(const std::string& text);

// The descent (pixels below the baseline, as text) of a word picture of language.
std::string getDescent(const std::string& language, bool large);

// One bar of the score table in the colours of colourIndex (0 green, 1 yellow,
// 2 orange, 3 red; any other: no colours). label and value are page markup.
std::string makeColourBar(const std::string& label, const std::string& value, int colourIndex);

// The running score table (score, percentage right, remaining questions, wrong
// answers) from the registered scoreboard, zeros without one. good colours the score
// bar green, else red.
std::string makeScoreTable(bool good, int32_t remaining);

// The pages are built with a placeholder where their score table stands, so that a
// page shown again (back, forward) shows the running score as it is then and not as
// it was when the page was built. The placeholder is a processing instruction, so a
// page that holds it is still well-formed.
std::string scoreTablePlaceholder(bool good, int32_t remaining);
// page with each placeholder replaced by makeScoreTable of its values, read from the
// scoreboard now.
wxString fillScoreTables(const wxString& page);

// Cuts text into the occurrences of markers and the runs between them, in order;
// text without any marker gives the one piece text.
void splitAtMarkers(const std::string& text, const std::set<std::string>& markers,
                    std::list<std::string>& out);

// Catalogue text for element content: each "<lemmaimg " lemma ">" becomes the small
// picture of that lemma; the text around the markup is escaped. Unknown lemmas and
// broken markup are reported on standard error.
std::string expandLemmaImages(const std::string& language, const std::string& text);
// Catalogue text for an attribute value: each lemma markup becomes the lemma text,
// and the whole is escaped.
std::string lemmaMarkupAsText(const std::string& text);

#endif  // PAGE_FRAGMENTS_H_
