// The statistics page.
#include "shell/statistics_page.h"

#include <exception>

#include "quiz/page_fragments.h"
#include "stratos/stratos.h"

namespace {

// Builds the statistics page: two counters supplied by the caller fill four numbers, the numbers
// become a table, and the table replaces the message placeholder in this template. A counter that
// throws does not stop the page; its numbers show as 0 and its text is listed below the table.
const char kStatisticsTemplate[] =
    "<?xml version='1.0' encoding='utf-8' ?>\n"
    "<html>\n"
    "<body padding=\"0\" font-face=\"Open Sans\">\n"
    "<div padding=\"10\"><p>&#160;</p>\n"
    "<div margin_left=\"20px\" margin_right=\"20px\">\n"
    "<h1><font size=\"+16\" color=\"#24356a\">Inflecta Information</font></h1>\n"
    "\n"
    "{{ message }}\n"
    "</div>\n"
    "</div>\n"
    "</body>\n"
    "</html>\n";

const char kLanguage[] = "latin";

// Runs the counter; a failure leaves both counts 0 and adds its text to errors.
void count(const StatisticsCounter& counter, int32_t& first, int32_t& second,
           std::string& errors) {
  // The counts are cleared again in each handler below, because a counter may have set one of them
  // before it threw.
  first = 0;
  second = 0;
  try {
    counter(kLanguage, first, second);
  } catch (const StratosException& e) {
    first = 0;
    second = 0;
    errors += e.what() + "\n";
  } catch (const std::exception& e) {
    first = 0;
    second = 0;
    errors += std::string(e.what()) + "\n";
  } catch (...) {
    first = 0;
    second = 0;
    errors += "Unknown error\n";
  }
}

// The label goes in unescaped, so it has to be text that is already valid markup.
std::string row(const char* label, int32_t value) {
  return std::string("<tr><td align=\"left\">") + label + "</td><td>" + long2string(value) +
         "</td></tr>";
}

}  // namespace

std::string buildStatisticsTable(const StatisticsCounter& tagStats,
                                 const StatisticsCounter& quizStats, std::string& errors) {
  int32_t forms = 0;
  int32_t lemmas = 0;
  int32_t quizzes = 0;
  int32_t quizzable = 0;
  // The counters run one after the other with separate handlers, so a failure of the first still
  // lets the second fill its rows.
  count(tagStats, forms, lemmas, errors);
  count(quizStats, quizzes, quizzable, errors);
  return std::string("<h3>Statistics</h3>") + "<table border=\"1\" align=\"center\">" +
         "<tr><th align=\"left\"><b>What</b></th><th><b>Latin</b></th></tr>" +
         row("Total forms known", forms) + row("Total lemmas known", lemmas) +
         row("Total quizzes available", quizzes) + row("Quizzable forms", quizzable) +
         "</table>";
}

std::string makeStatisticsPage(const StatisticsCounter& tagStats,
                               const StatisticsCounter& quizStats) {
  std::string errors;
  std::string message = "<p><br/></p>" + buildStatisticsTable(tagStats, quizStats, errors);
  std::size_t start = 0;
  while (start < errors.size()) {
    // count ends each text it adds with a newline, so find succeeds here; npos + 1 would be 0 and
    // start the loop over. With "a\nb\n", start goes 0, 2, 4 and the loop ends.
    std::size_t end = errors.find('\n', start);
    message += "<p>Not everything could be counted: " +
               xmlEscape(errors.substr(start, end - start)) + "</p>";
    start = end + 1;
  }
  message += "<p>Back to the <a href=\"home:\">front page</a>.</p><p><br/></p>";
  return replace_substring(kStatisticsTemplate, "{{ message }}", message);
}
