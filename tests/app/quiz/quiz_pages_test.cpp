// The five quiz pages on a small language database: what each page shows and the
// forms it writes, the run's counts, the question limit, judging answers, grading,
// and outside text (URLs, content) that must never change a page's markup.
#include "quiz/quiz_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "language_db_testing.h"
#include "quiz/page_fragments.h"
#include "quiz/quiz_input.h"
#include "quiz/quiz_regex.h"
#include "quiz/quiz_url.h"
#include "quiz/quiz_utils.h"
#include "quiz_page_testing.h"
#include "stratos/storage/string_func.h"
#include "xml_checking.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Replaces the first occurrence only, in a by-value copy. When the wanted text is absent, the test
// is marked failed and the text comes back unedited, so a fixture edit that stopped matching the
// base document shows up by name instead of leaving a test to run on the wrong content.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
  const size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// The test document with lemma markup in catalogue texts, and outside text that
// would break a page if it went in unescaped.
std::string pagesDocument() {
  // The edits run one after another on the same string, and each must find its text exactly as
  // testContentDocument() spells it, spaces included. An edit that also produced a later edit's
  // search text would change what that later one hits.
  std::string document = testContentDocument();
  document = replaced(document, R"("description": "singular")",
                      R"("description": "singular of <lemmaimg rosa>")");
  // Adds a second, longer text beside the plain description. The headings for rosa are then
  // expected to show the accumulated one with its lemma image, while the link in the list above it
  // still reads just "rosa".
  document = replaced(document, R"("type": "exercise_container", "description": "rosa")",
                      R"("type": "exercise_container", "description": "rosa", )"
                      R"("accumulated_description": "Nouns: <lemmaimg rosa> & co")");
  // The backslashes here belong to the JSON, as the literal is raw. Once parsed, the title is
  // Nouns "<i>" & more and the anchor is no"uns<&>, so both a text and a slug carry characters
  // that XML reserves.
  document = replaced(document, R"("description": "Nouns", "anchor": "nouns")",
                      R"("description": "Nouns \"<i>\" & more", "anchor": "no\"uns<&>")");
  document = replaced(document, R"("gloss": "to love")", R"("gloss": "to <love> & \"be\"")");
  return document;
}

// Shares one database among the tests, while each test gets a fixture object of its own and so a
// fresh score keeper. Tests that need other content put an OwnContent in their body.
class QuizPagesTest : public ContentTest {
 protected:
  // Runs once, before the first test of the suite, so the tests must treat this database as
  // read-only. It is built from pagesDocument(), which is why expected texts here differ from
  // those of the plain test document.
  static void SetUpTestSuite() {
    s_folder = new TempFolder();
    buildLanguageDatabase(s_folder->file("db/latin"), testDatabaseKey(), "latin",
                          pagesDocument(), {});
  }
  void SetUp() override {
    ContentTest::SetUp();
    // A constant source makes shuffling repeatable: two builds of the same URL give the same
    // order, which the tests that compare whole pages depend on. The tests still avoid relying on
    // which order that is.
    setRandomSource([] { return 0; });
  }
  void TearDown() override {
    // Puts an empty function back before the base class tears down, so the constant source does
    // not reach tests that run afterwards in the same process.
    setRandomSource({});
    ContentTest::TearDown();
  }

  // The page of url, which must be well-formed.
  std::string page(const std::string& url) {
    // Only builds the page; the keeper is not touched, so a test may call this as often as it
    // likes without moving the score. The check is an EXPECT, so the text is returned even when it
    // is malformed and the caller's own checks still run.
    const std::string text = utf8(handleQuizUrl(url));
    EXPECT_EQ(xmlWellFormedError(text), "") << url << "\n" << text;
    return text;
  }

  // The page of an answer URL as the dispatcher shows it: the answer counted first,
  // so that the page's score bar shows it.
  std::string answered(const std::string& url) {
    // The verdict and the page are worked out separately from the same URL. With kNoAnswer the
    // keeper stays as it was, so a URL that names an unknown form, for instance, adds neither an
    // answer nor a point.
    const AnswerVerdict verdict = judgeAnswerUrl(url);
    if (verdict != AnswerVerdict::kNoAnswer) m_keeper.AddScore(verdict == AnswerVerdict::kRight);
    return page(url);
  }

  // Registers itself as the score keeper when the fixture is constructed, before SetUp(), and
  // unregisters when the fixture is destroyed. Its counts therefore start at 0 in each test.
  RecordingScoreKeeper m_keeper;
};

// The opening shared by pages with the normal layout. It leaves the body and one div open, so an
// expected page that starts with it has to end with one more closing div than its own part opened.
const char kHead[] =
    "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"0\" font-face=\"Open Sans\">"
    "<div padding=\"10\"><p><font size=\"-5\">&#160;</font></p>";

TEST_F(QuizPagesTest, ChooseShowsOneLevelOfTheCatalogue) {
  // The whole page is compared, so stray markup anywhere would show. The anchor no"uns<&> has to
  // appear in the link as no&quot;uns&lt;&amp;&gt;, and the <i> of the title has to be visible
  // text rather than an element.
  EXPECT_EQ(page("quiz://latin/choose/"),
            std::string(kHead) +
                "<div margin_left=\"20px\"><h1><font size=\"+8\" color=\"#24356a\">Choose Latin "
                "quiz</font></h1>\n<h2><font size=\"+4\" color=\"#24356a\">Overview</font></h2>\n"
                "<ul>\n<li><a href=\"quiz://latin/choose?slug=verbs\">Verbs</a>\n</li>\n"
                "<li><a href=\"quiz://latin/choose?slug=no&quot;uns&lt;&amp;&gt;\">Nouns "
                "&quot;&lt;i&gt;&quot; &amp; more</a>\n</li>\n</ul>\n</div></div></body></html>");
  // An empty slug means the same as none: the top level. The trailing slash used above is optional
  // too.
  EXPECT_EQ(page("quiz://latin/choose?slug="), page("quiz://latin/choose"));
  // A grouping node lists its children; a quiz node links to its start page.
  EXPECT_THAT(page("quiz://latin/choose?slug=amo"),
              HasSubstr("<h2><font size=\"+4\" color=\"#24356a\"></font></h2>\n<ul>\n"
                        "<li><a href=\"quiz://latin/start?slug=amo-present\">Present of "
                        "amo</a></li>\n</ul>\n"));
  // The slug as the page wrote it comes back percent-encoded by the page window.
  EXPECT_THAT(page("quiz://latin/choose?slug=" + percentEncode("no\"uns<&>")),
              HasSubstr("<h2><font size=\"+4\" color=\"#24356a\"></font></h2>\n<ul>\n"
                        "<li><a href=\"quiz://latin/start?slug=rosa\">rosa</a></li>\n</ul>"));
  // A quiz node asked for directly becomes the heading. Its text mixes lemma markup with a plain
  // ampersand, so the markup has to turn into an image of lemma 10001 while the "&" beside it is
  // escaped.
  EXPECT_THAT(page("quiz://latin/choose?slug=rosa"),
              HasSubstr("<h2><font size=\"+4\" color=\"#24356a\">Nouns: <img "
                        "src=\"imgfs:latin/10001/small\" descent=\"8\"/> &amp; co</font></h2>\n"));
  // On this page an unknown slug is no error: it gives the Overview heading over an empty list.
  // The start page answers the same slug with its "Sorry!" page.
  EXPECT_THAT(page("quiz://latin/choose?slug=nowhere"),
              HasSubstr("Overview</font></h2>\n<ul>\n</ul>\n"));
}

TEST_F(QuizPagesTest, StartOffersEveryExerciseWithItsShuffledForms) {
  // The slug is given twice and the first one counts: the rest of the page is about rosa, and
  // amo-present is ignored.
  const std::string start = page("quiz://latin/start?slug=rosa&slug=amo-present");
  EXPECT_THAT(start, StartsWith(std::string(kHead) + "\n<div margin_left=\"20px\">"));
  EXPECT_THAT(start, HasSubstr("<h2 margin_bottom=\"30px\">Nouns: <img "
                               "src=\"imgfs:latin/10001/small\" descent=\"8\"/> &amp; co</h2>"
                               "<form method=\"GET\" action=\"quiz://latin/question\">"));
  // The exercise's name travels in a hidden field, since the run's state is passed from page to
  // page in the URL.
  EXPECT_THAT(start, HasSubstr("     <input type=\"hidden\" name=\"quiz_name\" value=\"rosa\"/>\n"));
  // Lemma markup in a label (an attribute) becomes the lemma's text.
  const bool sixFirst = start.find("value=\"6 7 N-S.\"") != std::string::npos;
  // An option's value is the ids of its forms followed by the pattern they were chosen by, and the
  // number in the label counts those ids: "6 7 N-S." gives (2), "6 N-SN" gives (1). Both orders of
  // 6 and 7 are accepted because the ids are shuffled; the pattern has to stay last, as the
  // question page reads it from there. The first option is the selected one.
  EXPECT_THAT(start, HasSubstr(std::string("<radiobox name=\"question_array\">\n<option value=\"") +
                               (sixFirst ? "6 7" : "7 6") +
                               " N-S.\" label=\"singular of rosa (2)\" selected=\"true\"/>"
                               "<option value=\"6 N-SN\" label=\"nominative (1)\"/></radiobox>"));
  EXPECT_THAT(start, HasSubstr("         <option value=\"30\" label=\"Up to 30\"/>\n\n"
                               "         <option value=\"40\" label=\"Up to 40\"/>\n"));
  EXPECT_THAT(start, HasSubstr("<p>     <input type=\"submit\" value=\"Start the quiz\"/></p>\n"
                               "     </form>\n</div></div></body></html>"));

  const std::string amo = page("quiz://latin/start?slug=amo-present");
  // 15 is the length of the searched text, so value points at the first character of the
  // attribute, and the text up to the next quote is the option's full list.
  const size_t value = amo.find("<option value=\"") + 15;
  std::vector<std::string> ids;
  split_string(amo.substr(value, amo.find('"', value) - value), " ", ids);
  // An ASSERT rather than an EXPECT, because the lines below take the last element and step back
  // from the end, which needs a list that is not empty. Five parts are the four form ids and the
  // pattern.
  ASSERT_EQ(ids.size(), 5U);
  // An exercise may join several patterns with "|". The two together form one word at the end of
  // the list and are not shuffled in with the ids.
  EXPECT_EQ(ids.back(), "V.SPIA|V.PPIA");
  // Compared as a set since the order is random. Together with the size check above this also
  // rules out duplicates: four list entries that make a set of four must all differ.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end() - 1),
            (std::set<std::string>{"1", "2", "3", "4"}));
  EXPECT_THAT(amo, HasSubstr("label=\"present (4)\" selected=\"true\"/></radiobox>"));

  // Written out in full instead of calling the page's own builder, so that a change of wording or
  // markup is noticed. A missing slug and an unknown one give the same page.
  const std::string sorry =
      "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"10\" font-face=\"Open "
      "Sans\"><h1>Sorry!</h1><p>An error occurred.</p></body></html>";
  EXPECT_EQ(page("quiz://latin/start"), sorry);
  EXPECT_EQ(page("quiz://latin/start?slug=nowhere"), sorry);
}

TEST_F(QuizPagesTest, QuestionTakesTheNextFormAndAppliesTheLimitOnce) {
  // Three forms are left and the pattern stands last. The page asks form 1, the first id, and
  // hands the rest on in its hidden question_array.
  const std::string base =
      "quiz://latin/question?right_answers=2&no_of_answers=3&quiz_name=Present_of_amo&"
      "quiz_kind=multiplechoice&question_array=" + percentEncode("1 2 3 V.SPIA|V.PPIA");
  // The limit counts the question being asked. With 2, form 1 is asked and only form 2 is carried,
  // so one remains; with 0001, read as 1, nothing but the pattern is carried and 0 remain. A limit
  // at or above the three forms changes nothing, and neither does one that is no plain number in
  // range: "all", empty, "2x" or twenty digits.
  const struct {
    std::string limit;
    std::string carried;
    std::string remaining;
  } limits[] = {{"&question_limit=2", "2 V.SPIA|V.PPIA", "1"},
                {"&question_limit=all", "2 3 V.SPIA|V.PPIA", "2"},
                {"&question_limit=10", "2 3 V.SPIA|V.PPIA", "2"},
                {"&question_limit=3", "2 3 V.SPIA|V.PPIA", "2"},
                {"&question_limit=", "2 3 V.SPIA|V.PPIA", "2"},
                {"&question_limit=2x", "2 3 V.SPIA|V.PPIA", "2"},
                {"&question_limit=99999999999999999999", "2 3 V.SPIA|V.PPIA", "2"},
                {"&question_limit=0001", "V.SPIA|V.PPIA", "0"},
                {"", "2 3 V.SPIA|V.PPIA", "2"}};
  for (const auto& c : limits) {
    const std::string question = page(base + c.limit);
    // The bar shows what is left after this question, so it has to agree with the number of ids in
    // the carried list.
    EXPECT_THAT(question, HasSubstr(makeColourBar("Remaining", c.remaining, 0))) << c.limit;
    // The hidden fields are matched as one unbroken run, so a question_limit among them would fail
    // the test: the shortened list is what passes the limit on. The counts 2 and 3 go through
    // unchanged, as only the answer page advances them. The match stops before the first option's
    // value because the order of the options is not fixed.
    EXPECT_THAT(question,
                HasSubstr("<p margin_top=\"10px\"><img src=\"imgfs:latin/1\"/></p>"
                          "<form method=\"GET\" action=\"quiz://latin/answer\">\n"
                          "  <input type=\"hidden\" name=\"right_answers\" value=\"2\"/>"
                          "  <input type=\"hidden\" name=\"no_of_answers\" value=\"3\"/>"
                          "  <input type=\"hidden\" name=\"question_image_number\" value=\"1\"/>"
                          "  <input type=\"hidden\" name=\"quiz_name\" value=\"Present_of_amo\"/>"
                          "  <input type=\"hidden\" name=\"quiz_kind\" value=\"multiplechoice\"/>"
                          "  <input type=\"hidden\" name=\"question_array\" value=\"" +
                          c.carried + "\"/>  <table border=\"0\">\n    <tr>\n<td valign=\"top\">\n"
                          "<radiobox name=\"choice\">\n  <option value=\""))
        << c.limit;
  }
  const std::string multiple = page(base);
  // The right analysis of form 1 has to be among the choices, wherever the shuffle put it.
  EXPECT_THAT(multiple, HasSubstr("\" label=\"verb, first person, singular, present, indicative, "
                                  "active\""));
  EXPECT_THAT(multiple, HasSubstr("</radiobox>\n</td>\n    </tr>\n  </table><p><input "
                                  "type=\"submit\" value=\"Check answer\"/>\n</p></form></div>"
                                  "</td></tr></table></div></body></html>"));

  // Full parse: one group per field; a field the pattern fixes is disabled and set.
  const std::string full = page(replaced(base, "multiplechoice", "fullparse"));
  // Each group begins with an entry whose value is "nothing", which stands for a field left open.
  // In V.SPIA|V.PPIA the person is a "." in both alternatives, so this group is offered freely,
  // without a selected entry.
  EXPECT_THAT(full, HasSubstr("<td valign=\"top\">\n  <radiobox name=\"person\"><option "
                              "value=\"nothing\" label=\"Person?\"/>\n  <option value=\"1\" "
                              "label=\"first person\"/>  <option value=\"2\" label=\"second "
                              "person\"/>  <option value=\"3\" label=\"third person\"/>"
                              "  </radiobox>\n</td>\n"));
  // The number is S in one alternative and P in the other. The pattern as a whole does not settle
  // it, so the group must not be disabled.
  EXPECT_THAT(full, HasSubstr("<radiobox name=\"number\"><option"));
  // Both alternatives have P as the tense, so the answer is given away by the exercise itself: the
  // group is disabled with "present" selected, though the other tense is still listed.
  EXPECT_THAT(full, HasSubstr("<radiobox name=\"tense\" disabled=\"true\"><option "
                              "value=\"nothing\" label=\"Tense?\"/>\n  <option value=\"P\" "
                              "label=\"present\" selected=\"true\"/>  <option value=\"I\" "
                              "label=\"imperfect\"/>  </radiobox>"));
}

TEST_F(QuizPagesTest, QuestionWithOnlyThePatternLeftEndsTheRun) {
  // The list holds a pattern but no id, so there is no form to ask and the evaluation is shown
  // from the counts in the URL: 1 of 2 is 50.00%.
  const std::string end = page("quiz://latin/question?right_answers=1&no_of_answers=2&"
                               "question_array=V.SPIA");
  EXPECT_THAT(end, HasSubstr("<p>Percentage right: 50.00%<br/>Right answers: 1<br/>"
                             "Total answers: 2</p>"));
  // Without any parameters the counts are read as 0 and 0, and the percentage must come out as
  // 0.00% rather than as a division by zero.
  EXPECT_THAT(page("quiz://latin/question"), HasSubstr("Percentage right: 0.00%"));
}

TEST_F(QuizPagesTest, AnswerJudgesAndAdvancesTheRunsCounts) {
  // A run with 3 right of 5, now answering form 1, with forms 2 and 3 to come. The tests below
  // append the choice; %3A is the ":" that opens and closes a tag.
  const std::string base =
      "quiz://latin/answer?right_answers=3&no_of_answers=5&question_image_number=1&"
      "quiz_name=Present_of_amo&quiz_kind=multiplechoice&question_array=2%203%20V.SPIA";
  // Building the page counts nothing, however often it is built.
  page(base + "&choice=%3AV1SPIA%3A");
  // Counting belongs to the caller that shows the page. If building it counted too, a page built
  // again for the same URL would add the same answer twice.
  EXPECT_EQ(m_keeper.answers, 0);
  EXPECT_EQ(judgeAnswerUrl(base + "&choice=%3AV1SPIA%3A"), AnswerVerdict::kRight);
  EXPECT_EQ(judgeAnswerUrl(base + "&choice=%3AV2SPIA%3A"), AnswerVerdict::kWrong);
  // URLs that must leave the score alone: another action than answer, a form that does not exist,
  // a language in the wrong case, and a run with impossible counts. Each carries a choice, and
  // three of them carry the right one, so the choice alone must not be enough.
  for (const char* other : {"quiz://latin/question?question_image_number=1&choice=%3AV1SPIA%3A",
                            "quiz://latin/answer?question_image_number=99&choice=x",
                            "quiz://Latin/answer?question_image_number=1&choice=%3AV1SPIA%3A",
                            // a run the page refuses: more right answers than answers
                            "quiz://latin/answer?right_answers=3&no_of_answers=2&question_image_"
                            "number=1&question_array=2%20V.SPIA&choice=%3AV1SPIA%3A"}) {
    EXPECT_EQ(judgeAnswerUrl(other), AnswerVerdict::kNoAnswer) << other;
  }

  const std::string right = answered(base + "&choice=%3AV1SPIA%3A");
  // The score bar comes from the keeper, not from the URL: one right answer is worth 3 points,
  // although the URL speaks of five earlier answers.
  EXPECT_THAT(right, HasSubstr(makeColourBar("Score", "3", 0)));
  // Form 1 is already off the list, so the two ids in question_array are what remains.
  EXPECT_THAT(right, HasSubstr(makeColourBar("Remaining", "2", 0)));
  EXPECT_THAT(right, HasSubstr(">Answer is correct</font>"));
  // The gloss is content text and appears inside a paragraph, so its angle brackets, ampersand and
  // quotes have to arrive escaped.
  EXPECT_THAT(right, HasSubstr("Lexical form: <img src=\"imgfs:latin/10000\" descent=\"23\"/>"
                               "<br/>meaning 'to &lt;love&gt; &amp; &quot;be&quot;'</p>"));
  // The answer page advances the run for the next request: 3 right of 5 becomes 4 of 6. The new
  // counts exist only in these hidden fields.
  EXPECT_THAT(right, HasSubstr("<form method=\"GET\" action=\"quiz://latin/question\">"
                               "<input type=\"hidden\" name=\"right_answers\" value=\"4\"/>\n"
                               "<input type=\"hidden\" name=\"no_of_answers\" value=\"6\"/>\n"
                               "<input type=\"hidden\" name=\"question_image_number\" "
                               "value=\"1\"/>\n"));
  // The list goes on unshortened. Taking the next id off is left to the question page; doing it
  // here as well would skip a form.
  EXPECT_THAT(right, HasSubstr("value=\"2 3 V.SPIA\"/>\n<p></p>"));
  EXPECT_THAT(right, HasSubstr("<ul>\n  <li>verb, first person, singular, present, indicative, "
                               "active</li>\n</ul>\n\n</td>"));
  // Form 1 has a single analysis, so after a right answer there is nothing more to list.
  EXPECT_THAT(right, HasSubstr("<p>No other answers would have been correct as well.</p>"));
  EXPECT_THAT(right, HasSubstr("value=\"Next question\""));
  EXPECT_EQ(m_keeper.answers, 1);
  EXPECT_EQ(m_keeper.rightAnswers, 1);

  // Wrong: the forms of the same lemma that the answer fits are shown.
  const std::string wrong = answered(base + "&choice=%3AV2SPIA%3A");
  // The keeper had 3 points and a wrong answer takes one away, which leaves 2. The bar's last
  // argument is 3 here, against 0 after a right answer.
  EXPECT_THAT(wrong, HasSubstr(makeColourBar("Score", "2", 3)));
  EXPECT_THAT(wrong, HasSubstr(">Answer is not correct</font>"));
  // Only the number of answers rises, from 5 to 6. It is not 7, because the URL starts from the
  // same base as before and knows nothing of the answer the keeper has already counted.
  EXPECT_THAT(wrong, HasSubstr("name=\"right_answers\" value=\"3\"/>\n<input type=\"hidden\" "
                               "name=\"no_of_answers\" value=\"6\"/>"));
  // The chosen tag :V2SPIA: belongs to form 2 of the same lemma, so the learner is shown which
  // word the answer would have fitted. With exactly one such form the sentence is in the singular;
  // the test with several forms below expects the other wording.
  EXPECT_THAT(wrong, HasSubstr("<p>Your answer corresponds to the following form:</p>\n"
                               "<table border=\"0\">\n<tr><td><img "
                               "src=\"imgfs:latin/2/small\" descent=\"8\"/></td><td> of the "
                               "lemma </td><td><img src=\"imgfs:latin/10000/small\" "
                               "descent=\"8\"/></td></tr>\n</table>\n"));
  EXPECT_THAT(wrong, HasSubstr("<p>All correct answers:</p>\n\n<ul>\n  <li>verb, first person, "
                               "singular, present, indicative, active</li>\n</ul>\n"));
  // Only the two calls of answered() count: 3 - 1 gives a score of 2. The calls of page() in
  // between add nothing.
  EXPECT_EQ(m_keeper.answers, 2);
  EXPECT_EQ(m_keeper.score, 2);

  // An answer that is no tag is wrong and shown as it came.
  EXPECT_THAT(page(base + "&choice=%3AV1SPIA%3A("), HasSubstr(">Answer is not correct<"));
  // One that fits several forms of the lemma lists them: a full-parse answer has no
  // closing ":", so it fits "N-SG" and "N-SGX" alike.
  const std::string several =
      page("quiz://latin/answer?question_image_number=6&quiz_kind=fullparse&question_array=" +
           percentEncode("7 N-S.") + "&gender=nothing&number=S&case=G");
  // The gender group was left at "nothing" and is dropped from the answer and from its
  // description, which then names just the code, the number and the case.
  EXPECT_THAT(several, HasSubstr("<li>noun, singular, genitive</li>"));
  // Forms 7 and 8 both fit, so the wording changes to the plural and each form gets a table row.
  EXPECT_THAT(several, HasSubstr("corresponds to one of the following forms:</p>\n<table "
                                 "border=\"0\">\n<tr><td><img src=\"imgfs:latin/7/small\""));
  EXPECT_THAT(several, HasSubstr("</td></tr>\n<tr><td><img src=\"imgfs:latin/8/small\""));
}

// What the URL says about a run is checked before it is used: the counts, the
// exercise's pattern, the form asked and the answer. A refused request gets a page
// that says why; an answer that is no tag is judged wrong and never compiled.
TEST_F(QuizPagesTest, RunStateAndAnswersFromTheUrlAreChecked) {
  // A valid run to start from: 1 right of 2, form 1 asked, form 2 still to come. Most cases change
  // one part of it with replaced(), so that part alone decides the outcome.
  const std::string run = "right_answers=1&no_of_answers=2&question_image_number=1&"
                          "quiz_kind=multiplechoice&question_array=2%20V.SPIA";
  // The URLs lack the common start, which the loop adds. An answer such as ":V.SPIA:" would match
  // form 1 if it were used as an expression, yet it must be wrong. The count 2147483647 is refused
  // on the answer page, which has to write the count plus one, while the evaluation accepts it. A
  // form also is not the run's if it still stands in the list of those to come, as in "2 1 V.SPIA"
  // with form 1 asked.
  const struct {
    std::string url;
    std::string reason;  // "" when the page is the answer page, judged wrong
  } cases[] = {
      // Answers that are expressions or patterns rather than the asked-for tag.
      {"answer?" + run + "&choice=" + percentEncode(":V2SPIA:|."), ""},
      {"answer?" + run + "&choice=" + percentEncode(":V.SPIA:"), ""},
      {"answer?" + run + "&choice=" + percentEncode(":V[1]SPIA:"), ""},
      {"answer?" + run + "&choice=" + percentEncode("V1SPIA"), ""},
      {"answer?" + run + "&choice=" + percentEncode(":V1SPIA:x"), ""},
      {"answer?" + replaced(run, "multiplechoice", "fullparse") +
           "&person=.&number=S&tense=P&mood=I&voice=A", ""},
      {"answer?" + replaced(run, "multiplechoice", "fullparse") +
           "&person=1%7C2&number=S&tense=P&mood=I&voice=A", ""},
      // Counts out of order.
      {"evaluate?right_answers=3&no_of_answers=2", kInvalidCountsReason},
      {"evaluate?right_answers=1&no_of_answers=-4", kInvalidCountsReason},
      {"evaluate?right_answers=-1&no_of_answers=0", kInvalidCountsReason},
      {"evaluate?right_answers=5", kInvalidCountsReason},
      {"answer?" + replaced(run, "right_answers=1", "right_answers=3") + "&choice=%3AV1SPIA%3A",
       kInvalidCountsReason},
      {"answer?" + replaced(run, "no_of_answers=2", "no_of_answers=2147483647") +
           "&choice=%3AV1SPIA%3A", kInvalidCountsReason},
      {"question?right_answers=4&no_of_answers=3&question_array=1%20V.SPIA",
       kInvalidCountsReason},
      // Counts beyond 32 bits, which read modulo 2^32 would be 0 and 0.
      {"evaluate?right_answers=4294967296&no_of_answers=4294967296", kInvalidCountsReason},
      {"question?right_answers=4294967296&no_of_answers=4294967296&question_array=1%20V.SPIA",
       kInvalidCountsReason},
      {"answer?" + replaced(run, "right_answers=1&no_of_answers=2",
                            "right_answers=4294967297&no_of_answers=4294967298") +
           "&choice=%3AV1SPIA%3A", kInvalidCountsReason},
      // Counts beyond int32 that fit 32 bits unsigned, which would read as negative.
      {"evaluate?right_answers=2147483648&no_of_answers=2147483649", kInvalidCountsReason},
      {"question?right_answers=2147483648&no_of_answers=2147483649&question_array=1%20V.SPIA",
       kInvalidCountsReason},
      {"answer?" + replaced(run, "right_answers=1&no_of_answers=2",
                            "right_answers=2147483648&no_of_answers=2147483649") +
           "&choice=%3AV1SPIA%3A", kInvalidCountsReason},
      // Patterns no exercise holds nor could hold.
      {"question?question_array=" + percentEncode("1 a|((.*)*)*y"), kUnknownExerciseReason},
      {"question?question_array=" + percentEncode("1 V.S(P|X)IA"), kUnknownExerciseReason},
      {"question?question_array=" + percentEncode("1 V.SPIA|"), kUnknownExerciseReason},
      {"question?question_array=" + percentEncode("1 .*"), kUnknownExerciseReason},
      {"answer?" + replaced(run, "V.SPIA", "V.SPI%5BA%5D") + "&choice=%3AV1SPIA%3A",
       kUnknownExerciseReason},
      {"answer?question_image_number=1&choice=%3AV1SPIA%3A", kUnknownExerciseReason},
      // Alternatives shorter than the asked form's tags, whose fields a full parse reads.
      {"question?quiz_kind=fullparse&question_array=" + percentEncode("1 V.SPIA|."),
       kUnknownExerciseReason},
      {"question?question_array=" + percentEncode("1 V.SPIA|V.SP"), kUnknownExerciseReason},
      {"answer?" + replaced(run, "V.SPIA", "V.SPIA%7C.") + "&choice=%3AV1SPIA%3A",
       kUnknownExerciseReason},
      // Forms that are not the run's.
      {"question?question_array=" + percentEncode("1 N-S."), kFormNotInRunReason},
      {"question?quiz_kind=fullparse&question_array=" + percentEncode("1 N-S."),
       kFormNotInRunReason},
      {"answer?" + replaced(run, "question_image_number=1", "question_image_number=7") +
           "&choice=%3AN-SG%3A", kFormNotInRunReason},
      {"answer?" + replaced(run, "2%20V.SPIA", "2%201%20V.SPIA") +
           "&choice=%3AV1SPIA%3A", kFormNotInRunReason},
      // Ids that are not written as the pages write them name no form of the run.
      {"question?question_array=" + percentEncode("01 V.SPIA"), kFormNotInRunReason},
      {"question?question_array=" + percentEncode("4294967297 V.SPIA"), kFormNotInRunReason},
      {"answer?" + replaced(run, "question_image_number=1", "question_image_number=01") +
           "&choice=%3AV1SPIA%3A", kFormNotInRunReason},
  };
  for (const auto& c : cases) {
    const std::string text = page("quiz://latin/" + c.url);
    // An empty reason means the request itself is acceptable and only the answer is bad. The page
    // then has to be the normal answer page, with right_answers still at 1.
    if (c.reason.empty()) {
      EXPECT_THAT(text, HasSubstr(">Answer is not correct<")) << c.url;
      EXPECT_THAT(text, HasSubstr("name=\"right_answers\" value=\"1\"")) << c.url;
    } else {
      // Comparing with the complete refusal page shows that nothing else of the request, such as a
      // partly built question, gets out.
      EXPECT_EQ(text, utf8(makeRefusalPage(c.reason))) << c.url;
    }
  }
  EXPECT_EQ(m_keeper.rightAnswers, 0);
  // The loop above compares the refusal pages with the output of their own builder, so the wording
  // is checked once against a literal here.
  EXPECT_THAT(makeRefusalPage(kUnknownExerciseReason),
              HasSubstr("<h1>Sorry!</h1><p>This exercise is unknown.</p>"));
  // What the program's own pages send still holds.
  EXPECT_THAT(page("quiz://latin/answer?" + run + "&choice=%3AV1SPIA%3A"),
              HasSubstr(">Answer is correct<"));
  // No answers at all is a valid run: the refusal starts with negative counts or with more right
  // answers than answers, not at 0 of 0.
  EXPECT_THAT(page("quiz://latin/evaluate?right_answers=0&no_of_answers=0"),
              HasSubstr("Percentage right: 0.00%"));
}

// An answer is a whole tag. A part of one (also what a full parse of empty groups
// builds), or one with a field that has no value, is wrong in the count as on the
// page.
TEST_F(QuizPagesTest, APartOfATagIsAWrongAnswer) {
  // Without a quiz_kind, which each case supplies, so that multiple choice and full parse are
  // judged for the same form and pattern.
  const std::string run =
      "quiz://latin/answer?right_answers=0&no_of_answers=0&question_image_number=1&quiz_name=x&"
      "question_array=2%20V.SPIA";
  const std::string multipleChoice = "&quiz_kind=multiplechoice&choice=";
  const std::string fullParse = "&quiz_kind=fullparse";
  const struct {
    std::string answer;
    AnswerVerdict verdict;
  } cases[] = {
      {multipleChoice + "%3AV", AnswerVerdict::kWrong},
      {multipleChoice + "%3AV1", AnswerVerdict::kWrong},
      {multipleChoice + "%3AV1SPI%3A", AnswerVerdict::kWrong},
      {multipleChoice + "%3AV1SPAA%3A", AnswerVerdict::kWrong},  // a mood without a name
      {fullParse + "&person=&number=&tense=&mood=&voice=", AnswerVerdict::kWrong},
      {fullParse + "&person=1&number=S&tense=P&mood=I&voice=", AnswerVerdict::kWrong},
      {multipleChoice + "%3AV1SPIA%3A", AnswerVerdict::kRight},
      {fullParse + "&person=1&number=S&tense=P&mood=I&voice=A", AnswerVerdict::kRight},
  };
  // The verdict decides what is counted and the page decides what the learner reads. Both are
  // checked for each case, so that the score can never say something else than the text.
  for (const auto& c : cases) {
    EXPECT_EQ(judgeAnswerUrl(run + c.answer), c.verdict) << c.answer;
    EXPECT_THAT(page(run + c.answer), HasSubstr(c.verdict == AnswerVerdict::kRight
                                                    ? ">Answer is correct<"
                                                    : ">Answer is not correct<"))
        << c.answer;
  }
}

// Under a code with a "." (the Greek noun classes), a form's stored tag holds
// another character in its place: that tag is the form's, and a right answer.
TEST_F(QuizPagesTest, AFormsOwnTagUnderACodeWithAWildcardIsRight) {
  // The code N-2.- contains a "." of its own, and the stored tag has an A in that place. The
  // fields come after the code, in the order of tag_sequence: N for the case, S for the number, M
  // for the gender. The "." is therefore part of the code's name and not a field left open.
  OwnContent content(R"({"greek": {
    "imagelist": {"images": {"1": {"form": "logos", "tags": ":N-2A-NSM:", "lemma": "10000",
                                   "quiz_name": "logos"}},
                  "lemmas": {"10000": "logos"}},
    "strings": {"N-2.-": "noun", "case-N": "nominative", "number-S": "singular",
                "gender-M": "masculine"},
    "tag_structure": {"tag_sequence": {"N-2.-": ["case", "number", "gender"]},
                      "tag_options": {"case": ["N"], "number": ["S"], "gender": ["M"]}},
    "quizzes": {"greek": []}}})");
  // Both spellings are right: the tag as the form stores it and the one written with the code. A
  // plain text comparison with either of them would reject the other.
  for (const char* answer : {":N-2A-NSM:", ":N-2.-NSM:"}) {
    const std::string url = "quiz://greek/answer?question_image_number=1&question_array=" +
                            percentEncode("N-2.-NSM") + "&choice=" + percentEncode(answer);
    EXPECT_EQ(judgeAnswerUrl(url), AnswerVerdict::kRight) << answer;
    // The description has to find the entry for N-2.- from the stored spelling too, since the
    // strings and the tag sequence are listed under the code alone.
    EXPECT_THAT(page(url), HasSubstr("<li>noun, nominative, singular, masculine</li>")) << answer;
  }
}

// A byte that is no UTF-8 in a gloss or a display text becomes U+FFFD; the rest of
// the text stays.
TEST_F(QuizPagesTest, ABadByteInAContentTextLosesOnlyItself) {
  // 0xFF never occurs in UTF-8. The escapes need an ordinary literal here, as a raw one would keep
  // the backslash as text.
  std::string document =
      replaced(testContentDocument(), R"("gloss": "to love")", "\"gloss\": \"to l\xffove\"");
  // 0xC3 opens a two-byte sequence, but the "s" after it cannot continue one. Only the first byte
  // may be replaced; a decoder that skipped two would lose the "s" as well.
  document = replaced(document, R"("tense-P": "present")", "\"tense-P\": \"pre\xc3sent\"");
  OwnContent content(document);
  // The bytes EF BF BD are U+FFFD in UTF-8. The expected text keeps the letters on both sides of
  // it.
  const std::string described =
      "verb, first person, singular, pre\xef\xbf\xbdsent, indicative, active";
  const std::string answer = page(
      "quiz://latin/answer?question_image_number=1&question_array=V.SPIA&choice=%3AV1SPIA%3A");
  EXPECT_THAT(answer, HasSubstr("meaning 'to l\xef\xbf\xbdove'"));
  EXPECT_THAT(answer, HasSubstr("<li>" + described + "</li>"));
  // The description also goes into an attribute on the question page, so the replacement is
  // checked there as well as in the answer page's text.
  EXPECT_THAT(page("quiz://latin/question?question_array=1%20V.SPIA"),
              HasSubstr("label=\"" + described + "\""));
}

TEST_F(QuizPagesTest, AQuestionWithoutAnythingToChooseIsRefused) {
  // Adverbs have no fields here: a full-parse question would have no group.
  std::string document = testContentDocument();
  // Three additions make the adverb complete: its empty list of fields, its display name, and form
  // 11 that uses it. Each is inserted next to an existing entry so that the document stays valid
  // JSON.
  document = replaced(document, R"("A": ["degree", "number"])",
                      R"("A": ["degree", "number"], "D": [])");
  document = replaced(document, R"("V": "verb",)", R"("V": "verb", "D": "adverb",)");
  document = replaced(document, R"("10": {)", R"("11": {"form": "bene", "tags": ":D:", )"
                                              R"("lemma": "10002", "quiz_name": "bene"}, "10": {)");
  OwnContent content(document);
  // A full-parse form has one group per field. With no fields it would hold just a button, and the
  // learner could not give an answer.
  EXPECT_EQ(page("quiz://latin/question?quiz_kind=fullparse&question_array=11%20D"),
            utf8(makeRefusalPage(kNoOptionsReason)));
  // As multiple choice the same form can still be asked, because the bare tag :D: is itself a
  // choice.
  EXPECT_THAT(page("quiz://latin/question?question_array=11%20D"), HasSubstr("value=\":D:\""));
}

// An expression of the catalogue that backtracks without end stops at the match
// limit: the page says so rather than taking minutes or counting no form.
TEST_F(QuizPagesTest, AnExpressionThatRunsAwayGivesAnErrorPage) {
  std::string document = testContentDocument();
  // The exercise's expression is matched against the quiz names of the forms. (a+)+ can divide a
  // row of a's in a great many ways, and a failing match tries them one after another.
  document = replaced(document, R"("exercise": "rosa", "description": "singular")",
                      R"("exercise": "(a+)+", "description": "singular")");
  // Forty a's can be divided in 2^39 ways, and the "!" at the end makes each of them fail when the
  // whole name has to match. Without the "!" the first attempt would succeed and the limit would
  // not be reached.
  document = replaced(document, R"("quiz_name": "rosa")",
                      R"("quiz_name": ")" + std::string(40, 'a') + R"(!")");
  OwnContent content(document);
  // The complete error page is expected, so the start page must give up altogether instead of
  // offering the exercise with a count of 0.
  EXPECT_EQ(page("quiz://latin/start?slug=rosa"), utf8(quizExceptionPage(QuizRegex::kLimitMessage)));
}

TEST_F(QuizPagesTest, ACategoryOnTheStartPageShowsItsCataloguePage) {
  // A start link may name a node that groups others and has no exercise itself. Both levels are
  // tried: the top category verbs and amo below it.
  EXPECT_EQ(page("quiz://latin/start?slug=verbs"), page("quiz://latin/choose?slug=verbs"));
  EXPECT_EQ(page("quiz://latin/start?slug=amo"), page("quiz://latin/choose?slug=amo"));
}

TEST_F(QuizPagesTest, AnAbsentOrEmptyChoiceIsNeverRight) {
  // The three ways of not choosing: no parameter, an empty one, and the "nothing" value that the
  // groups of a full parse send for an untouched entry.
  for (const char* choice : {"", "&choice=", "&choice=nothing"}) {
    // Goes through answered(), so each of them is judged and counted as well as shown. The list
    // holds only the pattern, which makes this the last question of a run.
    const std::string answer = answered(
        std::string("quiz://latin/answer?question_image_number=1&question_array=V.SPIA") + choice);
    EXPECT_THAT(answer, HasSubstr(">Answer is not correct<")) << choice;
    EXPECT_THAT(answer, Not(HasSubstr("Answer is correct"))) << choice;
    EXPECT_EQ(m_keeper.rightAnswers, 0);
  }
  // With no tag to describe, the answer is listed as the plain text that came in.
  EXPECT_THAT(page("quiz://latin/answer?question_image_number=1&question_array=V.SPIA&"
                   "choice=nothing"),
              HasSubstr("<li>nothing</li>"));
}

TEST_F(QuizPagesTest, AnswerOfAFullParse) {
  // Form 7 is the last of its run, as the list has no id before the pattern. It has several
  // analyses, and its own tags have no gender.
  const std::string base =
      "quiz://latin/answer?right_answers=0&no_of_answers=0&question_image_number=7&"
      "quiz_kind=fullparse&question_array=N-S.";
  // The untouched gender is left out of the answer, and number S with case D matches the dative
  // among the form's analyses. One matching analysis is enough to be right.
  const std::string right = page(base + "&gender=nothing&number=S&case=D");
  EXPECT_THAT(right, HasSubstr(">Answer is correct<"));
  EXPECT_THAT(right, HasSubstr("<li>noun, singular, dative</li>"));
  // Several analyses: all are listed, even after a right answer.
  EXPECT_THAT(right, HasSubstr("<p>All correct answers:</p>\n\n<ul>\n  <li>noun, singular, "
                               "genitive</li>\n  <li>noun, singular, dative</li>\n  <li>noun, "
                               "plural, nominative</li>\n"));
  // With nothing left to ask, the form leads to the evaluation instead of the next question, and
  // the button's text changes with it.
  EXPECT_THAT(right, HasSubstr("<form method=\"GET\" action=\"quiz://latin/evaluate\">"));
  EXPECT_THAT(right, HasSubstr("value=\"On to evaluation\""));
  // The gloss line is left out entirely for this form, rather than shown with empty quotes.
  EXPECT_THAT(right, Not(HasSubstr("meaning")));
  // Groups left at their first entry, or missing, are fields without a value.
  const std::string partial = page(base + "&gender=F&number=nothing");
  EXPECT_THAT(partial, HasSubstr(">Answer is not correct<"));
  EXPECT_THAT(partial, HasSubstr("<li>noun, feminine</li>"));
}

TEST_F(QuizPagesTest, AnUnknownFormIsAnExceptionPage) {
  // The message names the language and the id, which tells whoever maintains the content where to
  // look. The layout differs from the normal pages, hence no kHead.
  EXPECT_EQ(answered("quiz://latin/answer?question_image_number=99&choice=x"),
            "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"10\" font-face=\"Open "
            "Sans\">An exception occurred.<br/>imagelist['latin']['images'] does not have id "
            "'99'</body></html>");
  // There was no form to judge the answer against, so it does not count as wrong either.
  EXPECT_EQ(m_keeper.answers, 0);
}

TEST_F(QuizPagesTest, EvaluationShowsThePercentageAndTheGrade) {
  // 24 of 25 is exactly 96%, the lowest percentage that earns an A+ and the trophy. The page is
  // compared as a whole, including the way back to the catalogue.
  EXPECT_EQ(page("quiz://latin/evaluate?right_answers=24&no_of_answers=25"),
            std::string(kHead) + makeScoreTable(true, 0) +
                "<table border=\"0\" width=\"100%\"><tr><td valign=\"top\"><div "
                "margin_right=\"20px\" margin_left=\"20px\"><h1><font size=\"+8\" "
                "color=\"#24356a\">Evaluation</font></h1>\n\n<table border=\"0\" "
                "cellspacing=\"0\" cellpadding=\"10\">\n<tr><th width=\"50%\" "
                "bgcolor=\"#24356a\" border_right=\"1px solid #cacaca\"><font "
                "color=\"#ffffff\">Your score on this quiz</font></th><th bgcolor=\"#40a033\">"
                "<font color=\"#ffffff\">Your grade for this quiz</font></th></tr>"
                "<tr><td valign=\"top\" border_right=\"1px solid #cacaca\"><p>Percentage right: "
                "96.00%<br/>Right answers: 24<br/>Total answers: 25</p>\n\n</td><td "
                "valign=\"top\"><p align=\"center\"><font size=\"32\">A+</font></p><p "
                "align=\"center\"><img src=\"imgfs:trophy.png\" alt=\"Trophy of victory\"/><br/>"
                "Excellent!</p></td></tr>\n</table>\n</div></td></tr></table><form "
                "method=\"GET\" action=\"quiz://latin/choose\"><input type=\"submit\" "
                "value=\"Choose another Latin quiz\"/>\n</form><p></p></div></body></html>");
  // 19 of 20 is 95%, just short of an A+. 2 of 3 shows that the percentage is rounded to two
  // decimals. The last case has counts at the top of int32, where multiplying by 100 in 32 bits
  // would overflow before the division.
  const struct {
    const char* query;
    const char* shown;
    const char* grade;
  } cases[] = {{"right_answers=19&no_of_answers=20", "95.00%", "A"},
               {"right_answers=2&no_of_answers=3", "66.67%", "D"},
               {"", "0.00%", "F"},
               {"right_answers=2147483647&no_of_answers=2147483647", "100.00%", "A+"}};
  for (const auto& c : cases) {
    const std::string evaluation = page(std::string("quiz://latin/evaluate?") + c.query);
    EXPECT_THAT(evaluation, HasSubstr(std::string("Percentage right: ") + c.shown + "<br/>"));
    EXPECT_THAT(evaluation, HasSubstr(std::string("<font size=\"32\">") + c.grade + "</font>"));
  }
  // The trophy belongs to the A+ alone; an empty run gets an F without it.
  EXPECT_THAT(page("quiz://latin/evaluate"), Not(HasSubstr("trophy")));
}

TEST_F(QuizPagesTest, APageBuiltOnceShowsTheScoreAsItStandsWhenItIsShown) {
  // good and remaining are the arguments the score table is expected to be made with. The question
  // takes form 1 of three, which leaves 2; the answer is wrong and leaves forms 2 and 3; the
  // evaluation has none left.
  const struct {
    std::string url;
    bool good;
    int32_t remaining;
  } cases[] = {
      {"quiz://latin/question?question_array=" + percentEncode("1 2 3 V.SPIA"), true, 2},
      {"quiz://latin/answer?question_image_number=1&question_array=2%203%20V.SPIA&"
       "choice=%3AV2SPIA%3A", false, 2},
      {"quiz://latin/evaluate?right_answers=1&no_of_answers=2", true, 0},
  };
  for (const auto& c : cases) {
    // Showing a page takes two steps: buildQuizPage() makes a text that can be kept, and
    // fillScoreTables() puts the current score into it. Keeping the filled text instead would
    // freeze the score of the first showing.
    const wxString built = buildQuizPage(c.url);
    // The page as kept is well-formed, and holds no score of its own.
    EXPECT_EQ(xmlWellFormedError(utf8(built)), "") << c.url;
    EXPECT_THAT(utf8(built), Not(HasSubstr("Score"))) << c.url;
    // The score moves before each showing, up by 3 and then down by 1, and the same kept text has
    // to show both values.
    for (int shown = 0; shown < 2; ++shown) {
      m_keeper.AddScore(shown == 0);
      const std::string page = utf8(fillScoreTables(built));
      // handleQuizUrl(), reached through page(), has to give the same text as the two steps
      // together. The this-> is needed because the local string hides the method of that name.
      EXPECT_EQ(page, this->page(c.url)) << c.url;
      EXPECT_THAT(page, HasSubstr(makeScoreTable(c.good, c.remaining))) << c.url;
    }
  }
  // Three URLs shown twice make 6, all from the direct calls of AddScore() above. Building and
  // filling added none.
  EXPECT_EQ(m_keeper.answers, 6);
}

// Calls the grading function directly, without the fixture, as it needs neither the database nor a
// score keeper.
TEST(Grading, TheGradeTableAtItsBoundaries) {
  // Pairs on either side of each border: 96 is an A+ and 95 an A, 89 a B, 80 a B and 79 a C, 70 a
  // C and 69 a D, 60 a D and 59 an F. 0 of 0 is an F and must not divide by zero. The two rows
  // with extreme counts are far outside 0 to 100% and still get the highest and the lowest grade.
  const struct {
    int32_t right;
    int32_t answers;
    const char* grade;
    bool best;
    const char* message;
  } cases[] = {
      {0, 0, "F", false, "Practice makes perfect. Why not try again? You know you can do it!"},
      {24, 25, "A+", true, "Excellent!"},
      {96, 100, "A+", true, "Excellent!"},
      {95, 100, "A", false, "Excellent!"},
      {19, 20, "A", false, "Excellent!"},
      {9, 10, "A", false, "Excellent!"},
      {89, 100, "B", false, "Well done!"},
      {80, 100, "B", false, "Well done!"},
      {79, 100, "C", false, "Practice makes perfect. Why not try again?"},
      {70, 100, "C", false, "Practice makes perfect. Why not try again?"},
      {69, 100, "D", false, "Practice makes perfect. Why not try again?"},
      {2, 3, "D", false, "Practice makes perfect. Why not try again?"},
      {60, 100, "D", false, "Practice makes perfect. Why not try again?"},
      {59, 100, "F", false, "Practice makes perfect. Why not try again? You know you can do it!"},
      {INT32_MAX, 1, "A+", true, "Excellent!"},
      {INT32_MIN, 1, "F", false, "Practice makes perfect. Why not try again? You know you can do it!"},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of what is expected, so the check fails if gradeScore() leaves the
    // flag unwritten in either direction.
    bool best = !c.best;
    wxString message;
    EXPECT_EQ(utf8(gradeScore(c.right, c.answers, best, message)), c.grade)
        << c.right << " of " << c.answers;
    EXPECT_EQ(best, c.best) << c.right << " of " << c.answers;
    EXPECT_EQ(utf8(message), c.message) << c.right << " of " << c.answers;
  }
}

// Outside text in every place a URL can put it: each page is well-formed, and what
// the URL carried comes back escaped or not at all.
TEST_F(QuizPagesTest, HostileUrlsNeverBreakThePage) {
  const std::string big(100 * 1024, 'x');
  // Each quote grows to the six characters of &quot; when escaped, so this value makes a page
  // several times its own size.
  const std::string bigQuotes(100 * 1024, '"');
  // Raw markup characters, their percent-encoded forms, and bytes that XML cannot hold: a NUL, the
  // noncharacter U+FFFF, half of a surrogate pair, overlong encodings of NUL, and a code point
  // beyond U+10FFFF. The value a%26b%3Dc decodes to a&b=c and must stay one value instead of
  // becoming a second parameter.
  const std::string hostile[] = {
      "\"", "<", "&", "%22", "%00", "%ff", "%3Cb%3E", "%ef%bf%bf", "%ed%a0%80", "a%26b%3Dc",
      "]]%3E", "%27", "%c0%80", "%e0%80%80", "%f4%90%80%80", big, bigQuotes};
  // Each entry ends where the tested value is appended, so the value lands in the last parameter.
  // The ones before it are valid, which lets the request get far enough to use that last one.
  const std::string actions[] = {
      "choose?slug=", "start?slug=", "evaluate?right_answers=",
      "question?quiz_kind=multiplechoice&question_array=1%20V.SPIA&quiz_name=",
      "question?quiz_kind=fullparse&question_array=1%20V.SPIA&quiz_name=",
      "question?question_array=1%20V.SPIA&question_limit=",
      "question?question_array=1%20",
      "question?quiz_kind=",
      "answer?question_image_number=1&question_array=V.SPIA&quiz_name=",
      "answer?question_image_number=1&quiz_kind=fullparse&question_array=V.SPIA&person=",
      "answer?question_image_number=1&question_array=2%20V.SPIA&choice=%3AV1SPIA%3A&quiz_kind=",
      "answer?question_image_number=1&question_array=V.SPIA&choice=",
  };
  for (const std::string& action : actions) {
    for (const std::string& value : hostile) {
      const std::string url = "quiz://latin/" + action + value;
      // Calls the dispatcher directly instead of page(), whose failure message would print the URL
      // and the page in full, here hundreds of kilobytes. The message below cuts both short.
      const std::string text = utf8(handleQuizUrl(url));
      EXPECT_EQ(xmlWellFormedError(text), "") << url.substr(0, 200) << "\n" << text.substr(0, 2000);
    }
  }
  // Repeated keys: the first wins, here the hostile one.
  const std::string twice =
      page("quiz://latin/question?question_array=1%20V.SPIA&quiz_name=%22%3E%3Cx&quiz_name=ok");
  // Decoded, the value is "><x, which would end the attribute and open an element if written as it
  // came. The later, harmless value must not replace it.
  EXPECT_THAT(twice, HasSubstr("name=\"quiz_name\" value=\"&quot;&gt;&lt;x\"/>"));
  // The language has to be the exact name of a known one. Wrong case, a trailing encoded space, a
  // path and markup all end in the same general error page, which repeats nothing of the input.
  for (const char* language : {"../x", "<b>", "Latin", "latin%20"}) {
    EXPECT_EQ(page(std::string("quiz://") + language + "/choose"), utf8(quizErrorPage()));
  }
}

}  // namespace
