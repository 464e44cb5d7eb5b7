// Quiz URLs: every step of a quiz is a "quiz://language/action?key=value&..." URL.
// This file splits such a URL into its language, action and parameters, hands them
// to the builder of the action's page and turns any failure into one of the three
// failure pages. The quiz keeps no state between pages: the parameters carry it.
#ifndef QUIZ_URL_H_
#define QUIZ_URL_H_

#include <wx/string.h>

#include <map>
#include <string>
#include <string_view>

// The parameters of one URL, keys and values percent-decoded; the first occurrence
// of a key wins.
using QuizParams = std::map<std::string, std::string>;

// A quiz URL taken apart.
struct QuizRequest {
  std::string language;
  std::string action;  // "" when the path names none
  QuizParams params;
};

// Splits url (UTF-8) into language, action and parameters; the anchor is dropped.
QuizRequest parseQuizUrl(const std::string& url);

// The page of url; never throws (a failure is one of the failure pages). It changes
// nothing outside the page: counting an answer is the caller's (judgeAnswerUrl).
wxString handleQuizUrl(const std::string& url);
// The same page with its score table left as a placeholder, for a caller that keeps
// the page and writes the table (fillScoreTables) each time it shows it.
wxString buildQuizPage(const std::string& url);

// What the answer carried by url is worth to the running score: kNoAnswer for a URL
// of any other page and for an answer that cannot be judged (its page is a failure
// page). Never throws.
enum class AnswerVerdict { kNoAnswer, kWrong, kRight };
AnswerVerdict judgeAnswerUrl(const std::string& url);

// The page of action for language, its score table left as a placeholder; never
// throws. A language that is not made of lower-case letters only, and an unknown
// action, give the error page.
wxString dispatchQuizAction(const std::string& language, const std::string& action,
                            const QuizParams& params);

// "%" and two hexadecimal digits become one byte (fewer digits at the end of the
// text are read as they are; "%" alone at the end gives a zero byte).
std::string percentDecode(std::string_view text);
// Every byte outside "0".."~" becomes "%" and two lower-case hexadecimal digits.
std::string percentEncode(const std::string& text);
// The decoded part of url after its first "#" (up to a second one); "" without one.
wxString getUrlAnchor(const std::string& url);
// The value of key, "" when absent.
std::string getQueryParam(const QuizParams& params, const std::string& key);

// True for a non-empty text of lower-case ASCII letters only: the languages that a
// URL may name (they reach page markup and lookups).
bool isQuizLanguageName(const std::string& language);

// The failure pages. The exception text is escaped for the page.
wxString quizErrorPage();
wxString quizExceptionPage(const std::string& exceptionText);
wxString quizSystemExceptionPage();

#endif  // QUIZ_URL_H_
