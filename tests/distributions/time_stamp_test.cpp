/*
 * Tests the text form of a date and time, and the clock that supplies it. The formatting functions
 * take the clock as an argument, so most tests pass one that is stopped at a chosen moment.
 */
#include "distributions/time_stamp.hpp"

#include <gtest/gtest.h>

#include <ctime>

#include "support/console_capture.hpp"

namespace vantorix::distributions {
namespace {

Clock stopped_at(DateTime time) {
  return [=] { return time; };
}

TEST(TimeStamp, WritesTheTwelveHourTime) {
  // Midnight shows hour 0 and not 12. Noon covers the whole first second after twelve, whatever
  // its milliseconds, and one second later the mark is PM.
  const std::pair<DateTime, const char*> cases[] = {
      {{2001, 5, 31, 9, 45, 54, 872}, "May 31 2001   9:45:54.872 AM"},
      {{2020, 1, 2, 0, 5, 0, 0}, "January  2 2020   0:05:00.000 AM"},
      {{2020, 9, 30, 12, 0, 0, 7}, "September 30 2020  12:00:00.007 Noon"},
      {{2020, 6, 1, 12, 0, 1, 0}, "June  1 2020  12:00:01.000 PM"},
      {{1999, 12, 31, 23, 59, 59, 999}, "December 31 1999  11:59:59.999 PM"}};
  for (const auto& [time, text] : cases) {
    const test::ConsoleCapture console;
    timestamp(stopped_at(time));
    EXPECT_EQ(console.lines(), test::Lines{text});
  }
}

TEST(TimeStamp, PadsItsTextAndRefusesToCutIt) {
  const Clock clock = stopped_at({2001, 5, 31, 9, 45, 54, 872});
  // The text has 28 characters, so a width of 30 adds two blanks and 27 is refused.
  EXPECT_EQ(timestring(30, clock), "May 31 2001   9:45:54.872 AM  ");
  EXPECT_THROW((void)timestring(27, clock), runtime::RunError);
}

TEST(TimeStamp, TheLocalClockNamesThePresentMoment) {
  const std::time_t before = std::time(nullptr);
  const DateTime now = local_clock();
  const std::time_t after = std::time(nullptr);
  // Starting from the local time of `before` supplies the daylight saving flag, which DateTime
  // does not set here and mktime reads.
  std::tm fields = *std::localtime(&before);
  std::tie(fields.tm_year, fields.tm_mon, fields.tm_mday) =
      std::tuple(now.year - 1900, now.month - 1, now.day);
  std::tie(fields.tm_hour, fields.tm_min, fields.tm_sec) = std::tuple(now.hour, now.minute, now.second);
  EXPECT_GE(std::mktime(&fields), before);
  EXPECT_LE(std::mktime(&fields), after + 1);  // std::time may lag by a tick.
}

}  // namespace

}  // namespace vantorix::distributions
