// Day counting in the proleptic Gregorian calendar. The absolute day number counts
// 1 January of the year 1 as day 1; the day count counts days since 1 January 2000
// (day count 0). All arithmetic is on signed 32-bit integers; meant for dates from
// the year 1 on.
#ifndef CALENDAR_H_
#define CALENDAR_H_

#include <cstdint>
#include <string>

struct CalendarDate {
  int32_t year;
  int32_t month;  // 1 to 12
  int32_t day;    // 1 to 31
};

bool IsLeapYear(int32_t year);
int32_t DayNumber(int32_t year, int32_t month, int32_t day);
CalendarDate DayNumberToDate(int32_t day_number);
int32_t DaysSince2000(int32_t year, int32_t month, int32_t day);
CalendarDate DayCountToDate(int32_t day_count);
// Today's day count (the UTC date) plus offset days.
int32_t TodayDayNumber(int32_t offset);
// The date of the day count as "year-month-day", without padding ("2019-1-2").
std::string DateToString(int32_t day_count);

#endif  // CALENDAR_H_
