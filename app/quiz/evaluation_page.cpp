// The evaluation page: the end of a run, with its percentage of right answers, the
// counts, the grade with its message (and a trophy for the best grade) and a button
// back to the catalogue.
#include <cstdio>

#include "quiz/page_fragments.h"
#include "quiz/quiz_catalogue.h"
#include "quiz/quiz_input.h"
#include "quiz/quiz_pages.h"
#include "stratos/stratos.h"

namespace {

// Turns the two counts of a finished run, received as query parameters, into the HTML of a result
// page. The counts are parsed first, and a failure there returns a refusal page before any
// grading. gradeScore then picks a row of the grade table, and its grade, message and best flag
// feed the markup, while percentageText separately formats the same ratio for display.
struct Grade {
  int64_t lowest;  // whole percentage
  const char* grade;
  const char* message;
};
const char kTryAgain[] = "Practice makes perfect. Why not try again?";
// Rows must stay in descending order of lowest, because gradeScore takes the first row that the
// percentage reaches. The first row also has to be the top grade, since it is the one that sets
// best.
const Grade kGrades[] = {{96, "A+", "Excellent!"},
                         {90, "A", "Excellent!"},
                         {80, "B", "Well done!"},
                         {70, "C", kTryAgain},
                         {60, "D", kTryAgain}};
const char kFailingGrade[] = "F";
const char kFailingMessage[] =
    "Practice makes perfect. Why not try again? You know you can do it!";

// "%.2f%%" of right out of answers, rounded to single precision first.
std::string percentageText(int32_t right, int32_t answers) {
  // No answers gives 0.00% instead of a division by zero. For 2 right out of 3 the value is
  // 66.666..., shown as 66.67%.
  const float percent =
      answers == 0 ? 0.0F : static_cast<float>(static_cast<double>(right) * 100.0 / answers);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(percent));
  return text;
}

}  // namespace

// Grades on the whole percentage, with the fraction cut off: 23 of 24 is 95.83%, which counts as
// 95 and earns an A, not an A+. Zero answers count as 0 percent and so get the failing grade.
wxString gradeScore(int32_t right, int32_t answers, bool& best, wxString& message) {
  // 64 bits: right * 100 must not overflow for any count a URL can carry.
  const int64_t percent = answers == 0 ? 0 : static_cast<int64_t>(right) * 100 / answers;
  best = false;
  for (const Grade& grade : kGrades) {
    if (percent >= grade.lowest) {
      // The address comparison works because grade is a reference into kGrades; with a loop over
      // copies it would never be true.
      best = &grade == &kGrades[0];
      message = grade.message;
      return grade.grade;
    }
  }
  // Reached only below the last row's limit, so at 59 percent or less.
  message = kFailingMessage;
  return kFailingGrade;
}

wxString makeEvaluationPage(const std::string& language, const QuizParams& params) {
  int32_t right = 0;
  int32_t answers = 0;
  // right and answers are used only after this succeeds; on failure the run is neither graded nor
  // shown.
  if (!readRunCounts(getQueryParam(params, "right_answers"), getQueryParam(params, "no_of_answers"),
                     right, answers)) {
    return makeRefusalPage(kInvalidCountsReason);
  }
  bool best = false;
  wxString message;
  const wxString grade = gradeScore(right, answers, best, message);

  QuizPageText page;
  page.append(kQuizPageHead).append(kQuizPaddingBlock).append(scoreTablePlaceholder(true, 0));
  page.append(
      "<table border=\"0\" width=\"100%\"><tr><td valign=\"top\"><div margin_right=\"20px\" "
      "margin_left=\"20px\"><h1><font size=\"+8\" color=\"#24356a\">Evaluation</font></h1>\n\n"
      "<table border=\"0\" cellspacing=\"0\" cellpadding=\"10\">\n"
      "<tr><th width=\"50%\" bgcolor=\"#24356a\" border_right=\"1px solid #cacaca\"><font "
      "color=\"#ffffff\">Your score on this quiz</font></th><th bgcolor=\"#40a033\"><font "
      "color=\"#ffffff\">Your grade for this quiz</font></th></tr>");
  page.append("<tr><td valign=\"top\" border_right=\"1px solid #cacaca\"><p>Percentage right: " +
              percentageText(right, answers) + "<br/>Right answers: " + long2string(right) +
              "<br/>Total answers: " + long2string(answers) + "</p>\n\n");
  page.append("</td><td valign=\"top\"><p align=\"center\"><font size=\"32\">");
  page.appendDecoded(grade);
  page.append("</font></p><p align=\"center\">");
  // The trophy depends on the best flag, not on the message, because the A row carries the same
  // "Excellent!" as the A+ row.
  if (best) page.append("<img src=\"imgfs:trophy.png\" alt=\"Trophy of victory\"/><br/>");
  page.appendDecoded(message);
  page.append("</p></td></tr>\n</table>\n</div></td></tr></table>");
  page.append("<form method=\"GET\" action=\"quiz://" + language +
              "/choose\"><input type=\"submit\" value=\"Choose another ");
  page.appendDecoded(getLanguageDisplayName(language));
  page.append(" quiz\"/>\n</form><p></p>").append(kQuizPageFoot);
  return page.text();
}
