// The calendar's day numbers and dates.
#include "shell/calendar.h"

#include <ctime>
#include <sstream>

namespace {

// Turns dates into day numbers and back, with DayNumber as the one formula behind the other
// conversions. DayNumberToDate inverts it by searching first the year and then the month, and the
// functions that count from 2000 shift its result by DayNumber(2000, 1, 1).
int32_t lastDayOfMonth(int32_t year, int32_t month) {
  static const int32_t kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kMonthLengths[month - 1];
}

}  // namespace

bool IsLeapYear(int32_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t DayNumber(int32_t year, int32_t month, int32_t day) {
  int32_t day_of_year = 31 * (month - 1) + day;
  if (month > 2) {
    // Takes back the days that 31 for each earlier month gave too many: for March (4 * 3 + 23) /
    // 10 is 3, so 1 March becomes 62 + 1 - 3 = 60.
    day_of_year -= (4 * month + 23) / 10;
    if (IsLeapYear(year)) {
      day_of_year += 1;
    }
  }
  int32_t p = year - 1;
  return 365 * p + p / 4 - p / 100 + p / 400 + day_of_year;
}

CalendarDate DayNumberToDate(int32_t day_number) {
  // Dividing by 366 can guess the year too low but not too high, so the loop only counts up: day
  // 366 starts at year 1 and ends at year 2.
  CalendarDate date{day_number / 366, 1, 1};
  while (day_number >= DayNumber(date.year + 1, 1, 1)) {
    ++date.year;
  }
  while (date.month < 12 &&
         day_number > DayNumber(date.year, date.month, lastDayOfMonth(date.year, date.month))) {
    ++date.month;
  }
  date.day = day_number - DayNumber(date.year, date.month, 1) + 1;
  return date;
}

int32_t DaysSince2000(int32_t year, int32_t month, int32_t day) {
  return DayNumber(year, month, day) - DayNumber(2000, 1, 1);
}

CalendarDate DayCountToDate(int32_t day_count) {
  return DayNumberToDate(DayNumber(2000, 1, 1) + day_count);
}

int32_t TodayDayNumber(int32_t offset) {
  int64_t days = static_cast<int64_t>(std::time(nullptr)) / 86400;
  // Moves the base from 1970 to 2000 by taking off 10957 days.
  return static_cast<int32_t>(days) + DayNumber(1970, 1, 1) - DayNumber(2000, 1, 1) + offset;
}

std::string DateToString(int32_t day_count) {
  CalendarDate date = DayCountToDate(day_count);
  std::ostringstream text;
  text << date.year << "-" << date.month << "-" << date.day;
  return text.str();
}
