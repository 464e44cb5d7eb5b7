// The start page: one quiz before a run. Its form offers every exercise of the quiz
// (each with its forms shuffled now, in the order the run will ask them), the quiz
// kind and the most questions to ask, and leads to the first question page.
#include "quiz/answer_options.h"
#include "quiz/content_document.h"
#include "quiz/page_fragments.h"
#include "quiz/quiz_catalogue.h"
#include "quiz/quiz_pages.h"
#include "stratos/stratos.h"

namespace {

// Answers a start-page request with markup put together from top to bottom in one QuizPageText.
// makeStartPage looks the slug up in the catalogue and settles the requests that name no quiz
// before it writes anything. Otherwise it opens one form, and the two append helpers fill the
// form's lists in place, so their calls must stay between the opening and closing tags around
// them. Nothing is kept between requests: the shuffled questions, the zeroed counters and the quiz
// name all travel in the form's own fields.
const char kQuizType[] = "exercise_container";

// Returned whole, without kQuizPageHead or kQuizPageFoot, so it has to be a complete document by
// itself.
const char kSorryPage[] =
    "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"10\" font-face=\"Open "
    "Sans\"><h1>Sorry!</h1><p>An error occurred.</p></body></html>";

void appendExerciseOptions(QuizPageText& page, const std::string& language,
                           const JSONValue* quiz) {
  bool first = true;
  for (const JSONValue* exercise : memberList(quiz, "content")) {
    // The shuffled array becomes the option's value, so the order is fixed when this page is
    // built, and building the page again shuffles again.
    const std::vector<std::string> questions = makeQuestionArray(
        language, memberText(exercise, "pattern"), memberText(exercise, "exercise"));
    page.append("<option value=\"");
    page.appendText(questionArrayValue(questions));
    page.append("\" label=\"");
    page.append(lemmaMarkupAsText(memberText(exercise, "description")));
    // One entry of the array is left out of the count shown: an array of 13 entries is labelled
    // "(12)".
    page.append(" (" + long2string(static_cast<int32_t>(questions.size()) - 1) + ")\"");
    // Only the first exercise is preselected, so the form has a question_array to send even if the
    // user picks nothing.
    page.append(first ? " selected=\"true\"/>" : "/>");
    first = false;
  }
}

// The same text serves as value and label: "10" gives value="10" and the label "Up to 10". The
// "all" choice does not fit this pattern, so the caller writes it.
void appendLimitOptions(QuizPageText& page, std::initializer_list<const char*> limits) {
  for (const char* limit : limits) {
    page.append(std::string("         <option value=\"") + limit + "\" label=\"Up to " + limit +
                "\"/>\n");
  }
}

}  // namespace

wxString makeStartPage(const std::string& language, const QuizParams& params) {
  const std::string slug = getQueryParam(params, "slug");
  // An empty slug skips the lookup and ends like an unknown one, with a null quiz. That test must
  // come before the type is read from the node.
  const JSONValue* quiz = slug.empty() ? nullptr : findNodeBySlug(slug, getQuizCategories(language));
  if (quiz == nullptr) return wxString::FromUTF8(kSorryPage);
  // A slug of a grouping node names no quiz: its own catalogue page shows what it holds.
  if (memberText(quiz, "type") != kQuizType) return makeChoosePage(language, params);

  QuizPageText page;
  page.append(kQuizPageHead).append(std::string(kQuizPaddingBlock) + "\n");
  page.append("<div margin_left=\"20px\"><h1><font size=\"+8\" color=\"#24356a\">Choose ");
  page.appendDecoded(getLanguageDisplayName(language));
  page.append(" quiz</font></h1>\n<h2 margin_bottom=\"30px\">");
  page.append(expandLemmaImages(language, memberText(quiz, "accumulated_description")));
  page.append("</h2>");
  // With GET, the browser side puts the fields below into the query of the question address, and
  // the language is carried as its host part.
  page.append("<form method=\"GET\" action=\"quiz://" + language + "/question\">");
  page.append(
      "     <input type=\"hidden\" name=\"right_answers\" value=\"0\"/>\n"
      "     <input type=\"hidden\" name=\"no_of_answers\" value=\"0\"/>\n"
      "     <input type=\"hidden\" name=\"quiz_name\" value=\"");
  // The form carries the short description as the quiz name, while the heading above shows the
  // accumulated one.
  page.appendText(sanitizeQuizName(memberText(quiz, "description")));
  page.append("\"/>\n");
  page.append(
      "     <table width=\"780\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n"
      "     <tr>\n     <td valign=\"top\">\n"
      "Choose forms to quiz:<br/>\n"
      "<radiobox name=\"question_array\">\n");
  appendExerciseOptions(page, language, quiz);
  page.append(
      "</radiobox>"
      "     </td>\n"
      "\n"
      "     <td valign=\"top\" margin_left=\"40px\">\n"
      "     Choose quiz kind:<br/>\n"
      "     <radiobox name=\"quiz_kind\">\n"
      "        <option value=\"multiplechoice\" selected=\"true\" label=\"Multiple choice "
      "(single answer)\"/>\n"
      "        <option value=\"fullparse\" label=\"Full parsing\"/>\n"
      "     </radiobox><br/><br/><hr width=\"80%\" size=\"1\" noshade=\"true\" /><br/><br/>\n"
      "     Maximum number of questions:<br/>\n"
      "     <select name=\"question_limit\" size=\"1\">\n"
      "\n"
      "         <option value=\"all\" selected=\"true\" label=\"All\"/>\n");
  appendLimitOptions(page, {"10", "15", "20", "25", "30"});
  page.append("\n");
  appendLimitOptions(page, {"40", "50", "75", "100", "150", "200", "300", "400", "500"});
  page.append(
      "     </select>\n"
      "     </td>\n"
      "     </tr>\n"
      "\n"
      "     </table>\n"
      "<p>     <input type=\"submit\" value=\"Start the quiz\"/></p>\n"
      "     </form>\n");
  page.append("</div>").append(kQuizPageFoot);
  return page.text();
}
