/*
 * Gets both directions of the beta distribution from `cdfbet`, whose first argument picks the
 * unknown: 1 for the probability, 2 for the quantile.
 */
#include "estimation/probfun/beta.hpp"

#include "distributions/beta_distribution.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {

double fp_b_cdf(double x, double a, double b) {
  // The argument goes in with its complement, 0.3 with 0.7.
  const auto solved = distributions::cdfbet(1, {.x = x, .y = 1 - x, .a = a, .b = b});
  if (solved.status != 0) runtime::console().write_free(" ERROR IN CDFBET/FP_B_CDF", solved.status);
  return solved.p;
}

double fp_b_icdf(double p, double a, double b) {
  const auto solved = distributions::cdfbet(2, {.p = p, .q = 1 - p, .a = a, .b = b});
  if (solved.status != 0) runtime::console().write_free(" ERROR IN CDFBET/FP_B_ICDF", solved.status);
  return solved.x;
}

}  // namespace vantorix::estimation
