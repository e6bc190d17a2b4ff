// The gamma distribution, and the chi-square and Poisson distributions that reduce to it.
#pragma once

#include "distributions/driver_convention.hpp"
#include "distributions/tails.hpp"

namespace vantorix::distributions {

/// The quantities of a gamma distribution.
struct GammaQuantities {
  double p = 0;      ///< The probability of at most `x`.
  double q = 0;      ///< 1 - p.
  double x = 0;      ///< The value, 0 or more.
  double shape = 0;  ///< Above 0.
  double scale = 0;  ///< Above 0. It acts as a rate: the density falls as exp(-scale x).
};

/// The tails at `x` for the shape `a` and the scale 1: 0 and 1 for x <= 0, else those of `gamma_inc`.
[[nodiscard]] Tails cumgam(double x, double a);

/// Computes by `which`: 1 P and Q; 2 X; 3 SHAPE, in [0, 1e300]; 4 SCALE. The status is 10 when an evaluation
/// or the inverse fails, and where no one positive, finite SCALE fits.
[[nodiscard]] Solved<GammaQuantities> cdfgam(int which, GammaQuantities v);

/// The quantities of a chi-square distribution.
struct ChiSquareQuantities {
  double p = 0;   ///< The probability of at most `x`.
  double q = 0;   ///< 1 - p.
  double x = 0;   ///< The value, 0 or more.
  double df = 0;  ///< The degrees of freedom, above 0.
};

/// The chi-square tails at `x`, with the edges of `cumgam`.
[[nodiscard]] Tails cumchi(double x, double df);

/// Computes by `which`: 1 P and Q; 2 X; 3 DF; both in [0, 1e300]. The status is 10 when an evaluation fails.
[[nodiscard]] Solved<ChiSquareQuantities> cdfchi(int which, ChiSquareQuantities v);

/// The quantities of a Poisson distribution.
struct PoissonQuantities {
  double p = 0;     ///< The probability of at most `s` occurrences.
  double q = 0;     ///< 1 - p.
  double s = 0;     ///< 0 or more, and not necessarily whole.
  double xlam = 0;  ///< The mean, 0 or more.
};

/// The Poisson tails at `s`: 1 and 0 for xlam <= 0, and `error_value` where `gamma_inc` fails.
[[nodiscard]] Tails cumpoi(double s, double xlam);

/// Computes by `which`: 1 P and Q; 2 S; 3 XLAM; both in [0, 1e300]. The status is 10 when an evaluation
/// fails.
[[nodiscard]] Solved<PoissonQuantities> cdfpoi(int which, PoissonQuantities v);

}  // namespace vantorix::distributions
