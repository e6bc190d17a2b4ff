/*
 * Numbers a day by adding 365 per year, the days of the earlier months and the leap days so far;
 * differences of such numbers count days.
 */
#include "numerics/calendar.hpp"

#include <array>

#include "runtime/console.hpp"

namespace vantorix::numerics {

long long ndays0(int iday, int imonth, int iyear) {
  constexpr std::array dm{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  if (iyear <= 1582) runtime::fatal_stop(" NDAYS FAILS FOR YEARS PRIOR TO 1583");
  runtime::check_bounds("dm", imonth, 1, std::ssize(dm));
  // A year's own leap day counts only from March.
  const int leap_year = imonth <= 2 ? iyear - 1 : iyear;
  // For 1 January 1900, `leap_year` is 1899: 693500 + 0 + 1 + 474 - 18 + 4 = 693961.
  return 365LL * iyear + dm[imonth - 1] + iday + leap_year / 4 - leap_year / 100 + leap_year / 400;
}

long long ndays(int iday, int imonth, int iyear) { return ndays0(iday, imonth, iyear) - ndays0(1, 1, 1900); }

}  // namespace vantorix::numerics
