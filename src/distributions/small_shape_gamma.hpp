// The incomplete gamma ratios P(a, x) and Q(a, x) for a <= 1, on which both incomplete ratios draw.
#pragma once

#include "distributions/tails.hpp"

namespace vantorix::distributions {

/// P and Q for 0 <= a <= 1 and x >= 0 to the tolerance `eps`, given r = exp(-x) x^a/Γ(a).
/// P is 0 at x = 0, and otherwise 1 at a = 0.
[[nodiscard]] Tails gamma_rat1(double a, double x, double r, double eps);

/// P and Q for a = 1/2, from the error function.
[[nodiscard]] Tails gamma_ratio_of_half(double x);

/// P and Q for 0 < a <= 1 and 0 < x < 1.1, from the Taylor series of P/x^a.
/// The series ends with the first term of at most `tolerance`/(a + 1).
[[nodiscard]] Tails gamma_ratio_near_zero(double a, double x, double tolerance);

/// Q/r by Legendre's continued fraction, for x >= 1.1 and x > a, to the relative `tolerance`.
[[nodiscard]] double gamma_continued_fraction(double a, double x, double tolerance);

}  // namespace vantorix::distributions
