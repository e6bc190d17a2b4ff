// The incomplete gamma ratios P(a, x) and Q(a, x), by the choice of methods of DiDonato and Morris (1986).
#pragma once

#include "distributions/tails.hpp"

namespace vantorix::distributions {

/// exp(-x) x^a/Γ(a), for a > 0 and x >= 0.
[[nodiscard]] double rcomp(double a, double x);

/// P(a, x) and Q(a, x): to about 14 digits for `ind` = 0, to 6 for `ind` = 1, and otherwise to 3.
/// P is 0 at x = 0 and 1 at a = 0. The result is `error_value` for an argument that is negative or NaN, for
/// a = x = 0, and where a is so large (above 6e28) that an x next to it does not determine the ratios.
[[nodiscard]] Tails gamma_inc(double a, double x, int ind);

}  // namespace vantorix::distributions
