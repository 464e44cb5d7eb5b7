// The statistics page: its four rows under one header, counts as plain decimals, and
// a counter that fails.
#include "shell/statistics_page.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "quiz/quiz_utils.h"
#include "xml_checking.h"

namespace {

// Builds a counter that gives the same two numbers on each call and checks the language it is
// asked for. The capture copies the pointer, not the integer, so the variable behind calls must
// outlive the counter, and several counters may add to the same one.
StatisticsCounter fixed(int32_t first, int32_t second, int* calls = nullptr) {
  return [=](const std::string& language, int32_t& a, int32_t& b) {
    EXPECT_EQ(language, "latin");
    if (calls != nullptr) ++*calls;
    a = first;
    b = second;
  };
}

TEST(StatisticsPage, FourRowsUnderOneHeader) {
  std::string errors;
  // The first counter fills the two rows of known forms and lemmas, the second the two quiz rows.
  // 2147483647 is the largest int32_t and must come out without grouping marks or a sign.
  EXPECT_EQ(buildStatisticsTable(fixed(2322, 0), fixed(2147483647, 17), errors),
            "<h3>Statistics</h3><table border=\"1\" align=\"center\">"
            "<tr><th align=\"left\"><b>What</b></th><th><b>Latin</b></th></tr>"
            "<tr><td align=\"left\">Total forms known</td><td>2322</td></tr>"
            "<tr><td align=\"left\">Total lemmas known</td><td>0</td></tr>"
            "<tr><td align=\"left\">Total quizzes available</td><td>2147483647</td></tr>"
            "<tr><td align=\"left\">Quizzable forms</td><td>17</td></tr></table>");
  EXPECT_EQ(errors, "");
}

TEST(StatisticsPage, PageAroundTheTable) {
  int calls = 0;
  std::string page = makeStatisticsPage(fixed(5, 6, &calls), fixed(7, 8, &calls));
  // Both counters add to the same variable, so 2 means that the page asked each of them once and
  // did not count again for a second use of the numbers.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(xmlWellFormedError(page), "");
  // Any "{{" left over would be a template placeholder that was not filled in.
  EXPECT_EQ(page.find("{{"), std::string::npos);
  EXPECT_NE(page.find("<h1><font size=\"+16\" color=\"#24356a\">Inflecta Information</font></h1>\n"
                      "\n<p><br/></p><h3>Statistics</h3>"),
            std::string::npos);
  EXPECT_NE(page.find("</table><p>Back to the <a href=\"home:\">front page</a>.</p><p><br/></p>\n"
                      "</div>\n</div>\n</body>\n</html>\n"),
            std::string::npos);
  EXPECT_EQ(page.find("could not be counted"), std::string::npos);
}

TEST(StatisticsPage, FailingCounterGivesZeroAndAnErrorLine) {
  // Writes 99 before it throws. The row must still show 0, so a value from a counter that failed
  // halfway is dropped and does not reach the page.
  StatisticsCounter failing = [](const std::string&, int32_t& a, int32_t&) {
    a = 99;
    throw TagsException("TagsException:content:12:no <imagelist>");
  };
  // An exception of another type, thrown before anything is written, must be caught as well, and
  // its what() text goes into the error line.
  StatisticsCounter failingToo = [](const std::string&, int32_t&, int32_t&) {
    throw std::runtime_error("out of range");
  };
  // Only the first counter fails here, so its two rows show 0 while the third row keeps the 3 of
  // the working counter.
  std::string page = makeStatisticsPage(failing, fixed(3, 4));
  EXPECT_NE(makeStatisticsPage(fixed(1, 2), failingToo)
                .find("Quizzable forms</td><td>0</td></tr></table><p>Not everything could be "
                      "counted: out of range</p>"),
            std::string::npos);
  EXPECT_EQ(xmlWellFormedError(page), "");
  EXPECT_NE(page.find("Total forms known</td><td>0</td>"), std::string::npos);
  EXPECT_NE(page.find("Total lemmas known</td><td>0</td>"), std::string::npos);
  EXPECT_NE(page.find("Total quizzes available</td><td>3</td>"), std::string::npos);
  // The exception text holds "<imagelist>", which must be escaped; taken as it is, it would open
  // an element that is not closed and the page would no longer be well formed.
  EXPECT_NE(page.find("<p>Not everything could be counted: "
                      "TagsException:content:12:no &lt;imagelist&gt;</p>"),
            std::string::npos);
}

}  // namespace
