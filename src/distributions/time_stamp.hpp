// The date and time as text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace vantorix::distributions {

/// A local date and time.
struct DateTime {
  int year;
  int month;  ///< 1 to 12.
  int day;
  int hour;  ///< 0 to 23.
  int minute;
  int second;
  int millisecond;
};

/// A source of the date and time.
using Clock = std::function<DateTime()>;

/// The platform's clock, in the local time zone.
[[nodiscard]] DateTime local_clock();

/// The time of `clock` as in "May 31 2001   9:45:54.872 AM", padded with blanks to `length` characters.
/// The first second after midday is "Noon". A `length` too short for the text is a run error.
[[nodiscard]] std::string timestring(std::size_t length, const Clock& clock);

/// Writes that text, without padding, on the console.
void timestamp(const Clock& clock);

}  // namespace vantorix::distributions
