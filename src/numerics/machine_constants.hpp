// The properties of the arithmetic.
#pragma once

#include <limits>

namespace vantorix::numerics {

/// The smallest positive normal number, `d1mach(1)`.
inline constexpr double uflow = std::numeric_limits<double>::min();

/// The largest finite number, `d1mach(2)`.
inline constexpr double oflow = std::numeric_limits<double>::max();

/// The largest relative spacing of numbers, `d1mach(4)`.
inline constexpr double epmach = std::numeric_limits<double>::epsilon();

/// Positive infinity.
inline constexpr double infinity = std::numeric_limits<double>::infinity();

/// The result where there is none.
inline constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

/// Integer constant `i`. 1 to 4: the file handles of input, output, punch and error messages. 5, 6: bits and
/// characters of an integer. 7 to 9: base, digits and largest value of integers. 10: base of reals.
/// 11 to 13 and 14 to 16: digits, least and greatest exponent in single and in double precision.
/// Any other `i` is a fatal report.
[[nodiscard]] int i1mach(int i);

/// Real constant `i`. 1: `uflow`. 2: `oflow`. 3: the smallest relative spacing. 4: `epmach`. 5: log10(2).
/// Any other `i` is a fatal stop.
[[nodiscard]] double d1mach(int i);

}  // namespace vantorix::numerics
