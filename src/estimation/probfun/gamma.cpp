/*
 * Computes the density, distribution function and quantile of a unit-scale gamma variable and
 * derives the scaled and shifted forms from them. Each shifted function subtracts or adds tau and
 * hands over to its scaled counterpart, which rescales by beta and uses the unit-scale one. The
 * tail functions at the end go another way and carry both tails.
 */
#include "estimation/probfun/gamma.hpp"

#include "distributions/incomplete_gamma.hpp"
#include "numerics/gamma_distribution.hpp"
#include "numerics/log_gamma.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {

using distributions::Tails;

double fp_g1_pdf(double x, double alpha) {
  if (!(x > 0 && alpha > 0)) return 0;
  // The direct form is kept to small arguments, as tgamma overflows a double beyond about 171; the
  // logarithmic form has no such limit.
  if (alpha + x < 100) return std::pow(x, alpha - 1) * std::exp(-x) / std::tgamma(alpha);
  return std::exp((alpha - 1) * std::log(x) - x - numerics::dlngam(alpha));
}

double fp_g1_cdf(double x, double alpha) { return numerics::dgamdf(x, alpha); }

double fp_g1_icdf(double p, double alpha) {
  constexpr float smallest_p = 1e-9f;  // Single precision on purpose.
  if (p > 1) return 9e99;
  if (p < smallest_p) return 0;
  // Twice G is chi-square with 2·alpha degrees of freedom.
  return numerics::dchiin(p, 2 * alpha) / 2;
}

double fp_g2_pdf(double x, const GammaParameters& parms) {
  return fp_g1_pdf(x / parms.beta, parms.alpha) / std::abs(parms.beta);
}

double fp_g2_cdf(double x, const GammaParameters& parms) {
  if (parms.beta > 0) return fp_g1_cdf(x / parms.beta, parms.alpha);
  // Dividing by a negative beta turns X <= x into G >= x/beta, hence the complement.
  if (parms.beta < 0) return 1 - fp_g1_cdf(x / parms.beta, parms.alpha);
  return x > 0 ? 1 : 0;
}

double fp_g2_icdf(double p, const GammaParameters& parms) {
  if (report_point_mass(parms.beta)) return 0;
  return parms.beta * fp_g1_icdf(parms.beta > 0 ? p : 1 - p, parms.alpha);
}

double fp_g3_pdf(double x, const Parameters& parms) {
  return fp_g2_pdf(x - parms.tau, {parms.alpha, parms.beta});
}

double fp_g3_cdf(double x, const Parameters& parms) {
  return fp_g2_cdf(x - parms.tau, {parms.alpha, parms.beta});
}

double fp_g3_icdf(double p, const Parameters& parms) {
  return fp_g2_icdf(p, {parms.alpha, parms.beta}) + parms.tau;
}

bool report_point_mass(double beta) {
  // Two comparisons rather than a test for 0, so that a NaN is reported too.
  if (beta > 0 || beta < 0) return false;
  runtime::console().write_free(" INVALID PARAMETERS;  BETA = 0");
  return true;
}

Tails gamma_tails(double alpha, double x) {
  if (x <= 0) return {0, 1};
  if (std::isinf(x)) return {1, 0};
  const Tails tails = distributions::gamma_inc(alpha, x, 0);
  return distributions::evaluation_failed(tails) ? Tails{NAN, NAN} : tails;
}

double probability_between(Tails lower, Tails upper) {
  // Far out in the upper tail both cum round to 1, while ccum of 3e-20 and 1e-20 still give 2e-20.
  return upper.cum < lower.ccum ? upper.cum - lower.cum : lower.ccum - upper.ccum;
}

}  // namespace vantorix::estimation
