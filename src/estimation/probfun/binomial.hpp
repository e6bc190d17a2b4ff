// Binomial coefficients, and the expansion that moves moments to another origin and scale.
#pragma once

#include <vector>

namespace vantorix::estimation {

/// The binomial coefficient C(n, k), for 0 <= k <= n; -99 where it exceeds e^500.
/// An `n` below `k` or below 0 is a fatal stop.
[[nodiscard]] double choose(int n, int k);

/// E[(shift + scale·Z)^k] for k = 0, 1, ..., from `moments`, whose element k is E[Z^k].
[[nodiscard]] std::vector<double> transformed_moments(std::vector<double> moments, double shift,
                                                      double scale);

/// The moments of the point `x`: its powers 0 to `n`.
[[nodiscard]] std::vector<double> powers(double x, int n);

}  // namespace vantorix::estimation
