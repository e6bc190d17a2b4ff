// The Pearson type III distribution of log10 flows, from its moments.
//
// The shape 4/skew² overflows as the skew nears zero, so between |skew| = 0.001 and 0.0007 every function
// here passes over to the Wilson-Hilferty form: a cubic transform of a normal variable.
#pragma once

#include <vector>

#include "estimation/probfun/moments.hpp"

namespace vantorix::estimation {

/// E[X^k | tl < X < tu] for k = 0 to `n`. For an exact value, or an interval too far out to hold any
/// probability, they are the powers of the end nearer the mean. Otherwise an `n` above 12 is a fatal stop.
[[nodiscard]] std::vector<double> mp3(double tl, double tu, const Moments& m, int n);

/// P(X <= x).
[[nodiscard]] double pp3(double x, const Moments& m);

/// Pearson type III quantile at non-exceedance probability `q`.
/// At q <= 0 and q >= 1 it is the distribution's bound, or -1e31 and 1e31 for an unbounded tail.
[[nodiscard]] double qp3(double q, const Moments& m);

/// The density at `x`.
[[nodiscard]] double dp3(double x, const Moments& m);

/// A random value, from the program's uniform generator.
[[nodiscard]] double rp3(const Moments& m);

/// The normal deviate of the standardised value `x` at skew `g`, by Wilson and Hilferty.
/// It is constant beyond the distribution's bound.
[[nodiscard]] double whlp2z(double x, double g);

/// The standardised value of the normal deviate `z` at skew `g`: the inverse of `whlp2z`.
[[nodiscard]] double whz2lp(double z, double g);

}  // namespace vantorix::estimation
