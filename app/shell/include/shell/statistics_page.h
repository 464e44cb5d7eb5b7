// The statistics page: how many word forms, lemmas, quizzes and quizzable forms the
// Latin database holds, as a table in a fixed page that links back to the home page.
#ifndef SHELL_STATISTICS_PAGE_H_
#define SHELL_STATISTICS_PAGE_H_

#include <cstdint>
#include <functional>
#include <string>

// Fills two counts of a language (the application's cached counts).
using StatisticsCounter =
    std::function<void(const std::string& language, int32_t& first, int32_t& second)>;

// The statistics table for "latin": forms and lemmas from tagStats, quizzes and
// quizzable forms from quizStats. A counter that throws leaves its counts at 0; its
// error text is appended to errors, one line each.
std::string buildStatisticsTable(const StatisticsCounter& tagStats,
                                 const StatisticsCounter& quizStats, std::string& errors);

// The whole page: the template with the table, a line for each counting error, and
// the link back to the home page.
std::string makeStatisticsPage(const StatisticsCounter& tagStats,
                               const StatisticsCounter& quizStats);

#endif  // SHELL_STATISTICS_PAGE_H_
