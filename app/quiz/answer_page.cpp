// The answer page: judges the answer to the question just asked and shows the
// verdict with the form's lemma, the forms of that lemma the answer would fit and
// every correct analysis, and advances the run's counts in a form that leads to the
// next question or, after the last one, to the evaluation. Building the page changes
// nothing: the URL dispatcher counts the answer (judgeAnswer) before it asks for the
// page, so that the page's score bar already shows it.
#include <cstdint>
#include <list>
#include <vector>

#include "quiz/answer_options.h"
#include "quiz/content_document.h"
#include "quiz/page_fragments.h"
#include "quiz/quiz_input.h"
#include "quiz/quiz_pages.h"
#include "quiz/quiz_regex.h"
#include "quiz/tag_rules.h"
#include "stratos/stratos.h"

namespace {

const char kNothing[] = "nothing";

// count + 1, wrapping as the 32-bit counts of the URL do.
int32_t nextCount(int32_t count) {
  return static_cast<int32_t>(static_cast<uint32_t>(count) + 1U);
}

// The learner's answer: the "choice", or the tag that the full-parse groups build
// (a group missing from the parameters counts as left at its first entry).
std::string submittedAnswer(const std::string& language, const QuizParams& params,
                            const std::string& code) {
  if (getQueryParam(params, "quiz_kind") != "fullparse") return getQueryParam(params, "choice");
  return assembleFullParseAnswer(language, params, code);
}

// True at the first correct tag in which the answer's expression matches, searched
// anywhere in it with neither end of the tag taken as a line end.
bool judge(const std::string& expressionText, const std::vector<std::string>& correctTags) {
  const QuizRegex expression(expressionText);
  for (const std::string& tag : correctTags) {
    if (expression.matches(tag, QuizRegex::kMatchNotLineEnds)) return true;
  }
  return false;
}

void appendHidden(QuizPageText& page, const char* key, const std::string& value) {
  page.append(std::string("<input type=\"hidden\" name=\"") + key + "\" value=\"");
  page.appendText(value);
  page.append("\"/>\n");
}

void appendFittingForms(QuizPageText& page, const std::string& language,
                        const std::string& expression, int32_t lemmaId) {
  const std::list<std::string> forms = findFormsOfLemma(language, expression, lemmaId);
  if (forms.empty()) return;
  page.append(forms.size() == 1
                  ? "<p>Your answer corresponds to the following form:</p>\n"
                  : "<p>Your answer corresponds to one of the following forms:</p>\n");
  page.append("<table border=\"0\">\n");
  const std::string descent = getDescent(language, false);
  for (const std::string& form : forms) {
    page.append("<tr><td><img src=\"imgfs:" + language + "/");
    page.appendText(form);
    page.append("/small\" descent=\"" + descent + "\"/></td><td> of the lemma </td><td>" +
                "<img src=\"imgfs:" + language + "/");
    page.appendText(getLemmaIdOfForm(language, string2long(form)));
    page.append("/small\" descent=\"" + descent + "\"/></td></tr>\n");
  }
  page.append("</table>\n");
}

// The run's question list: the forms still to come, then the pattern.
std::vector<std::string> questionList(const QuizParams& params) {
  return splitQuestionArray(getQueryParam(params, "question_array"));
}

// Why the page refuses the run that params carry (its question list in questions);
// null when it takes it. Only an answer to the form just asked in a run that can be is
// taken: its counts in order, its exercise known and shaped for the form's tags
// (code), the form one of the exercise's and not still to come. The counts are read
// into right and received.
const char* refusedRun(const std::string& language, const QuizParams& params,
                       const std::vector<std::string>& questions, const std::string& formText,
                       const std::string& code, int32_t& right, int32_t& received) {
  if (!readRunCounts(getQueryParam(params, "right_answers"), getQueryParam(params, "no_of_answers"),
                     right, received) ||
      received == INT32_MAX) {
    return kInvalidCountsReason;
  }
  const std::string pattern = questions.empty() ? std::string() : questions.back();
  if (!isKnownPattern(language, pattern)) return kUnknownExerciseReason;
  for (size_t i = 0; i + 1 < questions.size(); ++i) {
    if (questions[i] == formText) return kFormNotInRunReason;
  }
  if (!formFitsPattern(language, formText, pattern)) return kFormNotInRunReason;
  if (!patternCoversTags(language, code, pattern)) return kUnknownExerciseReason;
  return nullptr;
}

}  // namespace

AnswerVerdict judgeAnswer(const std::string& language, const QuizParams& params) {
  int32_t formId = 0;
  if (!readFormId(getQueryParam(params, "question_image_number"), formId)) {
    return AnswerVerdict::kNoAnswer;
  }
  const std::string formText = long2string(formId);
  getLemmaIdOfForm(language, formId);  // the page's lookups, which may fail
  const std::string code = getPosFromTags(language, getFormTags(language, formText));
  int32_t right = 0;
  int32_t received = 0;
  if (refusedRun(language, params, questionList(params), formText, code, right, received) !=
      nullptr) {
    return AnswerVerdict::kNoAnswer;
  }
  const std::string expression = answerExpression(language, submittedAnswer(language, params, code));
  return judge(expression, getCorrectTags(language, formText)) ? AnswerVerdict::kRight
                                                               : AnswerVerdict::kWrong;
}

wxString makeAnswerPage(const std::string& language, const QuizParams& params) {
  int32_t formId = 0;
  if (!readFormId(getQueryParam(params, "question_image_number"), formId)) {
    return makeRefusalPage(kFormNotInRunReason);
  }
  const std::string formText = long2string(formId);
  const std::string lemmaId = getLemmaIdOfForm(language, formId);
  const std::string code = getPosFromTags(language, getFormTags(language, formText));
  const std::vector<std::string> questions = questionList(params);
  const int32_t remaining = static_cast<int32_t>(questions.size()) - 1;

  int32_t right = 0;
  int32_t received = 0;
  if (const char* reason =
          refusedRun(language, params, questions, formText, code, right, received)) {
    return makeRefusalPage(reason);
  }
  const int32_t answers = nextCount(received);

  const std::string answer = submittedAnswer(language, params, code);
  std::string described;
  const std::string expression = answerExpression(language, answer, &described);
  // An answer that is no tag is shown as it came; it is judged wrong.
  const std::string answerShown = answer == kNothing || expression.empty() ? answer : described;
  const std::vector<std::string> correctTags = getCorrectTags(language, formText);

  const bool correct = judge(expression, correctTags);
  if (correct) right = nextCount(right);

  QuizPageText page;
  page.append(kQuizPageHead).append(kQuizPaddingBlock);
  page.append(scoreTablePlaceholder(correct, remaining));
  page.append(
      "<table border=\"0\" width=\"100%\"><tr><td valign=\"top\"><div margin_left=\"20px\">"
      "<h1 margin_top=\"10px\"><font size=\"+8\" color=\"#24356a\">Answer</font></h1>\n\n"
      "<table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>"
      "<td width=\"50%\" align=\"left\" valign=\"top\" border_right=\"1px solid #24356a\">");
  page.append(correct ? "<p margin_top=\"10px\"><b><font size=\"+5\" color=\"#40a033\">Answer is "
                        "correct</font></b></p>\n\n"
                      : "<p margin_top=\"10px\"><b><font size=\"+5\" color=\"#a04033\">Answer is "
                        "not correct</font></b></p>\n\n");
  page.append("<p margin_top=\"10px\"><img src=\"imgfs:" + language + "/" + formText +
              "\"/></p></td>");
  page.append(
      "<td width=\"50%\" align=\"right\" valign=\"top\"><p margin_top=\"0\" "
      "margin_left=\"20px\">Lexical form: <img src=\"imgfs:" + language + "/");
  page.appendText(lemmaId);
  page.append("\" descent=\"" + getDescent(language, true) + "\"/>");
  const std::string gloss = getLemmaGloss(language, lemmaId);
  if (!gloss.empty()) {
    page.append("<br/>meaning '");
    page.appendText(gloss);
    page.append("'");
  }
  page.append("</p></td></tr></table>");

  page.append("<form method=\"GET\" action=\"quiz://" + language +
              (remaining != 0 ? "/question\">" : "/evaluate\">"));
  appendHidden(page, "right_answers", long2string(right));
  appendHidden(page, "no_of_answers", long2string(answers));
  appendHidden(page, "question_image_number", formText);
  appendHidden(page, "quiz_name", getQueryParam(params, "quiz_name"));
  appendHidden(page, "quiz_kind", getQueryParam(params, "quiz_kind"));
  appendHidden(page, "question_array", getQueryParam(params, "question_array"));

  page.append(std::string("<p></p><table border=\"0\" cellpadding=\"20\" width=\"100%\" "
                          "cellspacing=\"0\">\n<tr><th width=\"50%\" bgcolor=\"") +
              (correct ? "#40a033" : "#a04033") +
              "\" border_right=\"1px solid #ffffff\"><font color=\"#ffffff\">Your answer</font>"
              "</th><th bgcolor=\"#40a033\"><font color=\"#ffffff\">Correct answers</font></th>"
              "</tr>");
  page.append(
      "<tr><td valign=\"top\" border_right=\"1px solid #24356a\" border_bottom=\"1px solid "
      "#24356a\"><p>You answered:</p>\n\n<ul>\n  <li>");
  page.appendText(answerShown);
  page.append("</li>\n</ul>\n\n");
  if (!correct) appendFittingForms(page, language, expression, string2long(lemmaId));
  page.append("</td><td valign=\"top\" border_bottom=\"1px solid #24356a\">");
  if (correct && correctTags.size() == 1) {
    page.append("<p>No other answers would have been correct as well.</p>");
  } else {
    page.append("<p>All correct answers:</p>\n\n<ul>\n");
    for (const std::string& tag : correctTags) {
      page.append("  <li>");
      page.appendText(describeTag(language, tag));
      page.append("</li>\n");
    }
    page.append("</ul>\n");
  }
  page.append("</td></tr></table>");
  page.append(remaining != 0 ? "<p><input type=\"submit\" value=\"Next question\"/></p>\n"
                             : "<p><input type=\"submit\" value=\"On to evaluation\"/></p>\n");
  page.append("</form></div></td></tr></table>").append(kQuizPageFoot);
  return page.text();
}
