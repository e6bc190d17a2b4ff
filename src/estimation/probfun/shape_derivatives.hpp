// Derivatives of the gamma family by its parameters. The program itself uses `expmomderiv` instead.
#pragma once

#include "estimation/probfun/moments.hpp"

namespace vantorix::estimation {

/// The derivative of the gamma distribution function P(alpha, x) by alpha. It is 0 unless both are positive,
/// and is taken as 0 more than 7·√(alpha + 1) from alpha. If its series does not converge (NaN, or a shape
/// beyond 1e12) it says so, waits for a line and makes a fatal stop.
[[nodiscard]] double ddgam(double alpha, double x);

/// The derivative by alpha of the gamma quantile at `pq`.
[[nodiscard]] double d_g1_inv(double pq, double alpha);

/// Conditional raw moments with their derivatives.
struct ExpectedMoments {
  RawMoments m3;
  Matrix3 dm3;  ///< Of each moment (rows) by tau, alpha and beta (columns).
};

/// E[X], E[X²] and E[X³] on tl < X < tu. All is 0 for an empty interval or a beta of 0; an interval without
/// probability gives NaN. They are expanded about tau, and lose digits as the shape grows.
[[nodiscard]] ExpectedMoments dexpect(const Parameters& parms, double tl, double tu);

}  // namespace vantorix::estimation
