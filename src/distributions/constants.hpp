// The machine's limits, and the mathematical constants that the standard library lacks.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "runtime/failure.hpp"

namespace vantorix::distributions {

/// 2^-52, the spacing of doubles just above 1.
inline constexpr double machine_epsilon = std::numeric_limits<double>::epsilon();

/// 1/√(2π).
inline constexpr double rt2pin = 0.3989422804014327;

/// ln √(2π).
inline constexpr double hln2pi = 0.9189385332046728;

/// Integer machine constant `i`; any but 1 to 10 is a run error.
/// 1 to 3: base, digits and largest value of an integer. 4: the floating-point base.
/// 5 to 7: digits, smallest and largest exponent in single precision. 8 to 10: in double precision.
[[nodiscard]] constexpr int ipmpar(int i) {
  constexpr std::array imach{2, 31, 2147483647, 2, 24, -125, 128, 53, -1021, 1024};
  if (!std::is_constant_evaluated()) runtime::check_bounds("imach", i, 1, imach.size());
  return imach[static_cast<std::size_t>(i - 1)];
}

/// With a small margin: for `l` = 0 the largest w for which exp(w) is finite, otherwise the most negative w
/// for which it is a normal number.
[[nodiscard]] constexpr double exparg(int l) {
  static_assert(ipmpar(4) == 2);
  constexpr double lnb = 0.69314718055995;
  constexpr int largest = ipmpar(10);
  constexpr int smallest = ipmpar(9) - 1;
  return 0.99999 * ((l == 0 ? largest : smallest) * lnb);
}

}  // namespace vantorix::distributions
