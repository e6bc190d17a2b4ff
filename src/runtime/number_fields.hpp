// Numbers laid out in fields of a given width. Every field is right-aligned and exactly as wide as asked;
// a number that does not fit gives asterisks.
#pragma once

#include <string>

namespace vantorix::runtime {

/// The layout of a real field.
struct RealLayout {
  int width;
  int decimals;
  int exponent_digits = 0;  ///< 0: a letter and two digits, or three digits without the letter.
  int scale = 0;            ///< Digits before the point in the exponent form.
};

/// Iw.m: the integer with at least `least_digits` digits.
[[nodiscard]] std::string integer_field(long long value, int width, int least_digits = 1);

/// Fw.d: fixed point, halves rounded away from zero. A negative value keeps its sign when it rounds to 0.
[[nodiscard]] std::string fixed_field(double value, int width, int decimals);

/// Ew.d and Dw.d, told apart by `letter`. Under scale 0 an exact half goes to the even digit.
/// Needs `scale` < `decimals` + 2, and a decimal under scale 0.
[[nodiscard]] std::string exponent_field(double value, const RealLayout& layout, char letter);

/// Gw.d: `decimals` significant digits, in fixed point from 0.1 up to 10^decimals, else in exponent form.
[[nodiscard]] std::string general_field(double value, const RealLayout& layout);

}  // namespace vantorix::runtime
