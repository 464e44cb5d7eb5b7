// The builders of the five quiz pages (choose, start, question, answer, evaluate),
// the catalogue walk they share and the grading of a finished run. Each builder
// takes the language and the URL's parameters and returns the page, its score table
// left as a placeholder (fillScoreTables); a failed content lookup throws
// (TagsException), which the URL dispatcher shows.
#ifndef QUIZ_PAGES_H_
#define QUIZ_PAGES_H_

#include <wx/string.h>

#include <cstdint>

#include "quiz/quiz_url.h"
#include "stratos/stratos.h"

wxString makeChoosePage(const std::string& language, const QuizParams& params);
wxString makeStartPage(const std::string& language, const QuizParams& params);
wxString makeQuestionPage(const std::string& language, const QuizParams& params);
wxString makeAnswerPage(const std::string& language, const QuizParams& params);
// The verdict on the answer that the parameters of an answer page carry, judged as
// that page judges it: kNoAnswer when the page refuses the run; throws as that page
// does for a failed lookup.
AnswerVerdict judgeAnswer(const std::string& language, const QuizParams& params);
wxString makeEvaluationPage(const std::string& language, const QuizParams& params);

// The text of value's member key; "" when it is absent or no string. Catalogue
// nodes and the choice lists of the question page are read with it.
std::string memberText(const JSONValue* value, const char* key);
// The elements of value's member key; none when it is absent or no list.
const JSONValue::List& memberList(const JSONValue* value, const char* key);

// The first node, depth first, whose "anchor" is slug (grouping nodes and quizzes
// alike); null for an empty slug or when none is. The node belongs to the document.
const JSONValue* findNodeBySlug(const std::string& slug, const JSONValue* nodes);
// The "content" of that node; nodes itself for an empty slug; null when none is.
const JSONValue* findNodeContentBySlug(const std::string& slug, const JSONValue* nodes);
// A bulleted list of links: grouping nodes to their choose page, quizzes to their
// start page.
wxString makeQuizListHtml(const std::string& language, const JSONValue* nodes);

// The grade of right out of answers by the whole percentage (0 when answers is 0);
// best is set for the top grade, message always.
wxString gradeScore(int32_t right, int32_t answers, bool& best, wxString& message);

#endif  // QUIZ_PAGES_H_
