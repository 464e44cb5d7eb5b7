// The question page: takes the next form of the run off the question list, shows
// its picture and offers the answers (four options, or one choice group per field
// of the form's part of speech for full parsing) in a form that leads to the answer
// page. The question limit of a run is applied here, on its first question.
#include <memory>
#include <vector>

#include "quiz/answer_options.h"
#include "quiz/content_document.h"
#include "quiz/page_fragments.h"
#include "quiz/quiz_input.h"
#include "quiz/quiz_pages.h"
#include "quiz/tag_rules.h"
#include "stratos/stratos.h"

namespace {

constexpr int32_t kMultipleChoiceOptions = 4;

// Empty text is refused too, so an empty question_limit leaves the run at its full length.
bool IsAllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// True when the digits of limit name a number below count.
bool limitBelow(const std::string& limit, size_t count) {
  // Leading zeros are passed over so that the length test below counts only digits that matter:
  // "0012" is judged as "12".
  const size_t first = limit.find_first_not_of('0');
  if (first == std::string::npos) return count > 0;
  // At most nine digits reach std::stoul, whose result then stays below 1000000000 and fits even a
  // 32-bit unsigned long, so the conversion cannot throw out_of_range.
  if (limit.size() - first > 9) return false;  // beyond any list a URL can carry
  return std::stoul(limit.substr(first)) < count;
}

// The last entry of the list is the pattern, not a question, so the limit is compared with size()
// - 1 and the list must hold at least that entry. With {"4", "9", "12", P}, a limit of 2 gives
// {"4", "9", P}, while 3 is not below 3 and changes nothing. A limit of 0 leaves only P, which
// makeQuestionPage takes as a finished run.
void applyQuestionLimit(const QuizParams& params, std::vector<std::string>& questions) {
  const auto limit = params.find("question_limit");
  if (limit == params.end() || limit->second == "all" || !IsAllDigits(limit->second)) return;
  if (!limitBelow(limit->second, questions.size() - 1)) return;
  // Copied before resize cuts it off along with the surplus questions; it has to become the last
  // entry again.
  const std::string pattern = questions.back();
  questions.resize(std::stoul(limit->second));
  questions.push_back(pattern);
}

// The value goes in through appendText, but the key is appended as it stands, like the markup
// around it, so pass only literals as keys.
void appendHidden(QuizPageText& page, const char* key, const std::string& value) {
  page.append(std::string("  <input type=\"hidden\" name=\"") + key + "\" value=\"");
  page.appendText(value);
  page.append("\"/>");
}

bool memberIsTrue(const JSONValue* value, const char* key) {
  return memberText(value, key) == "true";
}

void appendOption(QuizPageText& page, const JSONValue* option) {
  page.append("  <option value=\"");
  page.appendText(memberText(option, "value"));
  page.append("\" label=\"");
  page.appendText(memberText(option, "description"));
  page.append(memberIsTrue(option, "checked") ? "\" selected=\"true\"/>" : "\"/>");
}

// Each group becomes one table cell with a radiobox named after the group, and its first option,
// with the value "nothing", is labelled with the group's description. The row and the table stay
// open on return; makeQuestionPage closes them after the last cell.
void appendFullParseGroups(QuizPageText& page, const JSONValue* groups) {
  page.append("  <table border=\"0\" inline=\"true\" valign=\"top\">\n    <tr>\n");
  for (const JSONValue* group : groups->getList()) {
    page.append("<td valign=\"top\">\n  <radiobox name=\"");
    page.appendText(memberText(group, "name"));
    page.append(memberIsTrue(group, "disabled") ? "\" disabled=\"true\">" : "\">");
    page.append("<option value=\"nothing\" label=\"");
    page.appendText(memberText(group, "description"));
    page.append("\"/>\n");
    for (const JSONValue* choice : memberList(group, "choices")) appendOption(page, choice);
    page.append("  </radiobox>\n</td>\n");
  }
}

// All options share one radiobox named "choice". As in appendFullParseGroups, the row and the
// table are left open for the caller to close.
void appendMultipleChoice(QuizPageText& page, const JSONValue* options) {
  page.append("  <table border=\"0\">\n    <tr>\n<td valign=\"top\">\n<radiobox name=\"choice\">\n");
  for (const JSONValue* option : options->getList()) appendOption(page, option);
  page.append("</radiobox>\n</td>\n");
}

}  // namespace

// Each check relies on those before it: the pattern must be known before a form is matched against
// it, and the form must fit before choices are built for it. Exceptions are not caught here;
// dispatchQuizAction turns them into failure pages.
wxString makeQuestionPage(const std::string& language, const QuizParams& params) {
  int32_t right = 0;
  int32_t answers = 0;
  // The result is only tested after the end-of-run check, so a list without questions goes to the
  // evaluation page whatever the counts are.
  const bool countsRead = readRunCounts(getQueryParam(params, "right_answers"),
                                        getQueryParam(params, "no_of_answers"), right, answers);
  const std::string quizKind = getQueryParam(params, "quiz_kind");
  std::vector<std::string> questions = splitQuestionArray(getQueryParam(params, "question_array"));
  applyQuestionLimit(params, questions);
  // Only the pattern left: the run is over (the answer page normally sees to that).
  if (questions.size() < 2) return makeEvaluationPage(language, params);
  const std::string pattern = questions.back();
  if (!countsRead) return makeRefusalPage(kInvalidCountsReason);
  if (!isKnownPattern(language, pattern)) return makeRefusalPage(kUnknownExerciseReason);

  int32_t id = 0;
  if (!readFormId(questions.front(), id)) return makeRefusalPage(kFormNotInRunReason);
  // The form shown now leaves the list, so the hidden question_array starts with the next form and
  // still ends with the pattern.
  questions.erase(questions.begin());
  // Written back from the parsed number, so the tag lookups, the image path and the hidden field
  // all use the same spelling of the id.
  const std::string formText = long2string(id);
  if (!formFitsPattern(language, formText, pattern)) return makeRefusalPage(kFormNotInRunReason);
  if (!patternCoversTags(language, getPosFromTags(language, getFormTags(language, formText)),
                         pattern)) {
    return makeRefusalPage(kUnknownExerciseReason);
  }
  // Null and an empty list are different outcomes: an empty list is refused at once, while null
  // still gives a page with the score table and an apology.
  const std::unique_ptr<JSONValue> choices =
      quizKind == "fullparse"
          ? makeFullParseChoices(language, id, pattern)
          : makeMultipleChoiceOptions(language, id, pattern, kMultipleChoiceOptions);
  // A question without anything to choose could not be answered.
  if (choices != nullptr && choices->getList().empty()) return makeRefusalPage(kNoOptionsReason);

  QuizPageText page;
  page.append(kQuizPageHead).append(kQuizPaddingBlock);
  // One entry is taken off for the pattern. The current form is already gone, so a run of "4", "9"
  // and a pattern reports 1 while "4" is shown.
  page.append(scoreTablePlaceholder(true, static_cast<int32_t>(questions.size() - 1)));
  if (choices == nullptr) {
    page.append("<h1>Sorry!</h1>\n<p>An error occurred.</p>\n").append(kQuizPageFoot);
    return page.text();
  }
  page.append(
      "<table border=\"0\" width=\"100%\"><tr><td valign=\"top\"><div margin_left=\"20px\">"
      "<h1 margin_top=\"10px\"><font size=\"+8\" color=\"#24356a\">Question</font></h1>"
      "<p margin_top=\"10px\"><font size=\"+5\">What is this form?</font></p><br/>"
      "<p margin_top=\"10px\"><img src=\"imgfs:" + language + "/" + formText +
      "\"/></p>");
  page.append("<form method=\"GET\" action=\"quiz://" + language + "/answer\">\n");
  // The counts are written from the parsed numbers, so a count absent from the URL travels on as
  // 0. This page does not change them.
  appendHidden(page, "right_answers", long2string(right));
  appendHidden(page, "no_of_answers", long2string(answers));
  appendHidden(page, "question_image_number", formText);
  appendHidden(page, "quiz_name", getQueryParam(params, "quiz_name"));
  appendHidden(page, "quiz_kind", quizKind);
  appendHidden(page, "question_array", questionArrayValue(questions));
  if (quizKind == "fullparse") {
    appendFullParseGroups(page, choices.get());
  } else {
    appendMultipleChoice(page, choices.get());
  }
  page.append(
      "    </tr>\n  </table><p><input type=\"submit\" value=\"Check answer\"/>\n</p></form>"
      "</div></td></tr></table>");
  page.append(kQuizPageFoot);
  return page.text();
}
