// Polynomials, as the rational approximations need them.
#pragma once

#include <array>
#include <cstddef>

namespace vantorix::numerics {

/// c[0] + c[1] x + c[2] x² + ... by Horner's rule, in double precision whatever the coefficients are.
template <class Real, std::size_t Count>
[[nodiscard]] constexpr double polynomial(const std::array<Real, Count>& c, double x) {
  double sum = c.back();
  for (std::size_t k = Count - 1; k > 0; --k) sum = sum * x + c[k - 1];
  return sum;
}

}  // namespace vantorix::numerics
