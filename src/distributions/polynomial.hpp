// Polynomials and their quotients, with coefficients lowest power first.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace vantorix::distributions {

/// a[0] + a[1] x + ... by Horner's rule. There must be at least one coefficient.
[[nodiscard]] constexpr double eval_pol(std::span<const double> a, double x) {
  double sum = a.back();
  for (std::size_t i = a.size() - 1; i > 0; --i) sum = sum * x + a[i - 1];
  return sum;
}

/// A polynomial of degree M over one of degree N.
template <std::size_t M, std::size_t N>
struct Rational {
  std::array<double, M + 1> numerator;
  std::array<double, N + 1> denominator;

  /// The quotient at `x`.
  [[nodiscard]] constexpr double operator()(double x) const {
    return eval_pol(numerator, x) / eval_pol(denominator, x);
  }
};

}  // namespace vantorix::distributions
