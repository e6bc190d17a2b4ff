// The series for the incomplete beta ratio I_x(a, b), with y = 1 - x and the tolerance `eps`.
#pragma once

#include "distributions/beta_prefactor.hpp"

namespace vantorix::distributions {

/// 1 - I_x(a, b), for a <= min(eps, eps b), b x <= 1 and x <= 0.5.
[[nodiscard]] double apser(double a, double b, double x, double eps);

/// I_x(a, b), for b < min(eps, eps a) and x <= 0.5. It is 0 where x^a underflows.
[[nodiscard]] double fpser(double a, double b, double x, double eps);

/// I_x(a, b) by its power series, for b <= 1 or b x <= 0.7. It is 0 at x = 0.
[[nodiscard]] double beta_pser(const BetaShapes& shapes, double x, double eps);

/// I_x(a, b) - I_x(a + n, b), a sum of n >= 1 terms.
[[nodiscard]] double beta_up(const BetaShapes& shapes, double x, double y, int n, double eps);

}  // namespace vantorix::distributions
