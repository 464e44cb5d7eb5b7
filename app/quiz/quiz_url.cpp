// Quiz URLs: splitting, percent coding, dispatch to the page builders and the
// failure pages.
#include "quiz/quiz_url.h"

#include <string_view>
#include <vector>

#include "quiz/page_fragments.h"
#include "quiz/quiz_pages.h"
#include "quiz/quiz_utils.h"
#include "stratos/stratos.h"

namespace {

constexpr size_t kSchemeLength = 7;  // "quiz://", skipped without a test

const char kFailurePageHead[] =
    "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"10\" "
    "font-face=\"Open Sans\">";
const char kFailurePageFoot[] = "</body></html>";

// Pairs are cut before decoding, so a coded separator stays inside its value: "k=a%26b" stores
// "a&b" under "k". A key without "=" gets an empty value, and anything after a second "=" in a
// pair is dropped.
void addQueryPairs(std::string_view query, QuizParams& params) {
  for (const std::string_view pair : split_string_views(query, "&")) {
    const std::vector<std::string_view> sides = split_string_views(pair, "=");
    // keeps the first occurrence
    params.emplace(percentDecode(sides.front()),
                   sides.size() >= 2 ? percentDecode(sides[1]) : std::string());
  }
}

}  // namespace

QuizRequest parseQuizUrl(const std::string& url) {
  QuizRequest request;
  const std::string_view rest =
      url.size() > kSchemeLength ? std::string_view(url).substr(kSchemeLength) : std::string_view();
  const std::vector<std::string_view> parts =
      split_string_views(split_string_views(rest, "#").front(), "?");
  std::string_view path = parts.front();
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  const std::vector<std::string_view> names = split_string_views(path, "/");
  request.language = std::string(names.front());
  if (names.size() >= 2) request.action = std::string(names[1]);
  if (parts.size() >= 2) addQueryPairs(parts[1], request.params);
  return request;
}

// The table placeholders that page builders leave, as makeQuestionPage does, are handled here as
// the last step; buildQuizPage returns the page without it.
wxString handleQuizUrl(const std::string& url) { return fillScoreTables(buildQuizPage(url)); }

wxString buildQuizPage(const std::string& url) {
  const QuizRequest request = parseQuizUrl(url);
  return dispatchQuizAction(request.language, request.action, request.params);
}

// Judges without building a page. A wrong action, an unfit language name and any exception all end
// as kNoAnswer, so the caller needs no handling of its own.
AnswerVerdict judgeAnswerUrl(const std::string& url) {
  const QuizRequest request = parseQuizUrl(url);
  if (request.action != "answer" || !isQuizLanguageName(request.language)) {
    return AnswerVerdict::kNoAnswer;
  }
  try {
    return judgeAnswer(request.language, request.params);
  } catch (const StratosException&) {
    return AnswerVerdict::kNoAnswer;
  } catch (...) {
    return AnswerVerdict::kNoAnswer;
  }
}

// Tests the form of the name, not whether such a language exists. Allowing only a to z matters
// because makeQuestionPage puts the name unchanged into the image path and the form's action,
// where a slash or a quote would alter the markup.
bool isQuizLanguageName(const std::string& language) {
  if (language.empty()) return false;
  for (char c : language) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

// The language is tested before any builder runs, so builders can count on a name of lowercase
// letters. An action outside the table gets the same error page as an unfit language.
wxString dispatchQuizAction(const std::string& language, const std::string& action,
                            const QuizParams& params) {
  typedef wxString (*Builder)(const std::string&, const QuizParams&);
  static const struct {
    const char* action;
    Builder builder;
  } kActions[] = {{"choose", makeChoosePage},
                  {"start", makeStartPage},
                  {"question", makeQuestionPage},
                  {"answer", makeAnswerPage},
                  {"evaluate", makeEvaluationPage}};
  if (!isQuizLanguageName(language)) return quizErrorPage();
  for (const auto& entry : kActions) {
    if (action != entry.action) continue;
    // A StratosException has its text shown to the user; anything else, such as std::bad_alloc,
    // gets a page without details. Nothing thrown by a builder leaves this function.
    try {
      return entry.builder(language, params);
    } catch (const StratosException& e) {
      return quizExceptionPage(e.what());
    } catch (...) {
      return quizSystemExceptionPage();
    }
  }
  return quizErrorPage();
}

// A "%" always uses up three characters, so "%41b" gives "A" and then "b". Near the end of the
// text substr returns fewer than two digits, and the loop stops even if i has moved past the end.
// A "+" stays a plus sign.
std::string percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '%') {
      decoded += text[i++];
      continue;
    }
    decoded += static_cast<char>(hex2long(std::string(text.substr(i + 1, 2))) & 0xFF);
    i += 3;
  }
  return decoded;
}

// Bytes from '0' to '~' stay as they are and the rest are coded, so a space becomes "%20" and the
// bytes C3 A9 become "%c3%a9". The percent sign lies below '0' and is coded too, which keeps it
// from being read as the start of a code when decoded.
std::string percentEncode(const std::string& text) {
  static const char kHexDigits[] = "0123456789abcdef";
  std::string encoded;
  encoded.reserve(text.size());
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= '0' && byte <= '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHexDigits[byte >> 4];
      encoded += kHexDigits[byte & 0x0F];
    }
  }
  return encoded;
}

// Returns the piece between the first and second "#", decoded. Bytes that are not valid UTF-8 give
// an empty result, which callers cannot tell from a URL without an anchor.
wxString getUrlAnchor(const std::string& url) {
  const std::vector<std::string_view> pieces = split_string_views(url, "#");
  if (pieces.size() == 1) return wxString();
  const std::string anchor = percentDecode(pieces[1]);
  if (!isValidUtf8(anchor)) return wxString();
  return wxString::FromUTF8(anchor.data(), anchor.size());
}

// An absent key and an empty value look the same to the caller.
std::string getQueryParam(const QuizParams& params, const std::string& key) {
  const auto found = params.find(key);
  return found == params.end() ? std::string() : found->second;
}

wxString quizErrorPage() {
  return wxString::FromUTF8(std::string(kFailurePageHead) + "An error occurred." +
                            kFailurePageFoot);
}

// Unlike the other failure pages, this one carries text that is not fixed, so that text goes
// through appendText instead of being joined to the markup.
wxString quizExceptionPage(const std::string& exceptionText) {
  QuizPageText page;
  page.append(std::string(kFailurePageHead) + "An exception occurred.<br/>");
  page.appendText(exceptionText);
  page.append(kFailurePageFoot);
  return page.text();
}

wxString quizSystemExceptionPage() {
  return wxString::FromUTF8(std::string(kFailurePageHead) + "A system exception occurred." +
                            kFailurePageFoot);
}
