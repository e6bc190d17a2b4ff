// The gamma family: G of shape alpha and unit scale (g1), beta·G (g2) and tau + beta·G (g3).
// A negative beta reflects the distribution, and a beta of 0 makes it a point mass.
#pragma once

#include "distributions/tails.hpp"
#include "estimation/probfun/moments.hpp"

namespace vantorix::estimation {

/// X = beta·G.
struct GammaParameters {
  double alpha;
  double beta;
};

/// The density of G; 0 unless `x` and `alpha` are positive.
[[nodiscard]] double fp_g1_pdf(double x, double alpha);

/// The distribution function of G, to about nine decimals.
[[nodiscard]] double fp_g1_cdf(double x, double alpha);

/// The quantile of G: 0 for p below 1e-9, 5e98 for p = 1, 9e99 above.
[[nodiscard]] double fp_g1_icdf(double p, double alpha);

/// The density of beta·G.
[[nodiscard]] double fp_g2_pdf(double x, const GammaParameters& parms);

/// The distribution function of beta·G.
[[nodiscard]] double fp_g2_cdf(double x, const GammaParameters& parms);

/// The quantile of beta·G. A beta of 0 prints a line and gives 0.
[[nodiscard]] double fp_g2_icdf(double p, const GammaParameters& parms);

/// The Pearson type III density.
[[nodiscard]] double fp_g3_pdf(double x, const Parameters& parms);

/// The Pearson type III distribution function.
[[nodiscard]] double fp_g3_cdf(double x, const Parameters& parms);

/// The Pearson type III quantile.
[[nodiscard]] double fp_g3_icdf(double p, const Parameters& parms);

/// Whether `beta` is neither positive nor negative. If so, it says so on the console.
[[nodiscard]] bool report_point_mass(double beta);

/// Both tails of G at any `x`, each to nearly full relative precision however small it is.
[[nodiscard]] distributions::Tails gamma_tails(double alpha, double x);

/// The probability between two points, from whichever pair of their tails cancels less.
[[nodiscard]] double probability_between(distributions::Tails lower, distributions::Tails upper);

}  // namespace vantorix::estimation
