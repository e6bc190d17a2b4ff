// Day numbers in the Gregorian calendar.
#pragma once

namespace vantorix::numerics {

/// The number of a day, counted so that 1 January 1900 is 693961. The day of the month is not checked.
/// A year before 1583 is a fatal stop, and a month outside 1 to 12 a run error.
[[nodiscard]] long long ndays0(int iday, int imonth, int iyear);

/// Days since 1 January 1900. It fails as `ndays0` does.
[[nodiscard]] long long ndays(int iday, int imonth, int iyear);

}  // namespace vantorix::numerics
