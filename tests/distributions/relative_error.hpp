// The measure of accuracy that these tests share.
#pragma once

#include <cmath>

namespace vantorix::distributions {

/// |value/exact - 1|, which is 0 for equal values and NaN if `value` is.
inline double relative_error(double value, double exact) {
  return value == exact ? 0 : std::abs(value / exact - 1);
}

}  // namespace vantorix::distributions
