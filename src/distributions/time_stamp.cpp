/*
 * Turns a clock reading into a fixed layout of text. The clock is a parameter, so `timestring` and
 * `timestamp` work with any source of time, and `local_clock` is the one that reads the system.
 */
#include "distributions/time_stamp.hpp"

#include <array>
#include <chrono>
#include <ctime>

#include "runtime/console.hpp"

namespace vantorix::distributions {
namespace {

// Only hour, minute and second count: 12:00:00.999 is still "Noon", 12:00:01 is "PM", and the hour
// after midnight is "AM".
const char* half_of_day(const DateTime& time) {
  if (time.hour < 12) return "AM";
  return time.hour == 12 && time.minute == 0 && time.second == 0 ? "Noon" : "PM";
}

}  // namespace

DateTime local_clock() {
  using std::chrono::system_clock;
  const auto now = system_clock::now();
  // Rounding down, not towards zero, keeps the milliseconds within 0 to 999 even for times before
  // the epoch.
  const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(now);
  const auto fraction = std::chrono::floor<std::chrono::milliseconds>(now - whole_seconds);
  const std::time_t seconds = system_clock::to_time_t(whole_seconds);
  const std::tm* local = std::localtime(&seconds);
  if (local == nullptr) throw runtime::RunError("the local time is not available");
  // `tm` counts years from 1900 and months from 0.
  return {local->tm_year + 1900,
          local->tm_mon + 1,
          local->tm_mday,
          local->tm_hour,
          local->tm_min,
          local->tm_sec,
          static_cast<int>(fraction.count())};
}

std::string timestring(std::size_t length, const Clock& clock) {
  constexpr std::array months{"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
  const DateTime time = clock();
  // The month comes from the caller's clock and serves as an index below.
  runtime::check_bounds("month", time.month, 1, months.size());
  // Hour 13 is shown as 1, while hour 0 stays 0.
  return runtime::to_text(length, "(a,1x,i2,1x,i4,2x,i2,a1,i2.2,a1,i2.2,a1,i3.3,1x,a)",
                          months[static_cast<std::size_t>(time.month - 1)], time.day, time.year,
                          time.hour > 12 ? time.hour - 12 : time.hour, ":", time.minute, ":", time.second,
                          ".", time.millisecond, half_of_day(time));
}

void timestamp(const Clock& clock) {
  // The longest text, with "September" and "Noon", takes 36 characters, so 40 suffice.
  runtime::console().write("(a)", runtime::trimmed(timestring(40, clock)));
}

}  // namespace vantorix::distributions
