// The calendar: day numbers, day counts, dates and their texts.
#include "shell/calendar.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(Calendar, DayNumbersAndCounts) {
  // Day 1 is the first of January of year 1, with the Gregorian rules carried back to it.
  EXPECT_EQ(DayNumber(1, 1, 1), 1);
  EXPECT_EQ(DayNumber(1970, 1, 1), 719163);
  EXPECT_EQ(DayNumber(2000, 1, 1), 730120);
  // This count starts at 0 on 2000-1-1, so 29 February is 31 + 28 = 59. From 1900 to 2000 there
  // are 36524 days; less the 59 before 1 March 1900, which had no leap day, that is 36465 below
  // zero.
  EXPECT_EQ(DaysSince2000(2000, 2, 29), 59);
  EXPECT_EQ(DaysSince2000(2000, 3, 1), 60);
  EXPECT_EQ(DaysSince2000(1900, 3, 1), -36465);
  EXPECT_EQ(DayNumber(2023, 3, 1) - DayNumber(2023, 1, 1), 59);
  EXPECT_EQ(DayNumber(2023, 12, 1) - DayNumber(2023, 1, 1), 334);
  // Months and days are written without leading zeros, and a negative count goes back before 2000.
  EXPECT_EQ(DateToString(6941), "2019-1-2");
  EXPECT_EQ(DateToString(0), "2000-1-1");
  EXPECT_EQ(DateToString(-1), "1999-12-31");
  for (auto [year, leap] : {std::pair{2000, true}, {1900, false}, {2024, true}, {2023, false}}) {
    EXPECT_EQ(IsLeapYear(year), leap) << year;
  }
}

TEST(Calendar, EveryDateOf1600To2400ComesBackFromItsDayNumber) {
  const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Grows by one per date, so a number skipped or given twice shows at the first date it touches.
  int32_t expected = DayNumber(1600, 1, 1);
  for (int year = 1600; year <= 2400; ++year) {
    // The leap rule is written out here so that an error in IsLeapYear cannot hide itself.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    for (int month = 1; month <= 12; ++month) {
      int last = month == 2 && leap ? 29 : kLengths[month - 1];
      for (int day = 1; day <= last; ++day) {
        int32_t number = DayNumber(year, month, day);
        // Stops at the first wrong date; carrying on could report more than 292,000 of them.
        ASSERT_EQ(number, expected) << year << "-" << month << "-" << day;
        CalendarDate date = DayNumberToDate(number);
        ASSERT_TRUE(date.year == year && date.month == month && date.day == day)
            << year << "-" << month << "-" << day;
        ++expected;
      }
    }
  }
  CalendarDate back = DayCountToDate(DaysSince2000(2400, 12, 31));
  // Year, month and day are packed into one number to compare them at once.
  EXPECT_EQ(back.year * 10000 + back.month * 100 + back.day, 24001231);
}

TEST(Calendar, TodayIsTheUtcDate) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The tm structure counts years from 1900 and months from 0.
  int32_t today = DaysSince2000(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
  int32_t counted = TodayDayNumber(0);
  EXPECT_TRUE(counted == today || counted == today + 1);  // midnight may pass between
  EXPECT_EQ(TodayDayNumber(-3), TodayDayNumber(0) - 3);
}

}  // namespace
