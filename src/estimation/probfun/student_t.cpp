/*
 * Computes t probabilities and quantiles, central and non-central. `fp_tnc_cdf` chooses between a
 * series and a normal approximation, and `fp_tnc_icdf` searches for the point where it reaches
 * `p`; `fp_noncentral_t_cdf` gets its probability by quadrature, without either. The central pair
 * shares `student`. After a printed failure a number still comes back.
 */
#include "estimation/probfun/student_t.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "distributions/elementary_kernels.hpp"
#include "distributions/incomplete_gamma.hpp"
#include "distributions/student_t_distribution.hpp"
#include "estimation/probfun/normal.hpp"
#include "numerics/infinite_quadrature.hpp"
#include "numerics/noncentral_t.hpp"
#include "numerics/zero_finders.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

using numerics::ZeroOutcome;
using runtime::console;

double normal_approximation(double tp, double nu, double delta) {
  // T <= tp means Z - tp·S <= -delta, with S taken as normal of mean 1 - 1/(4·nu) and variance
  // 1/(2·nu). For an infinite `nu` this leaves the normal probability of tp - delta.
  return fp_z_cdf((tp * (1 - 1 / (4 * nu)) - delta) / std::sqrt(1 + tp * tp / (2 * nu)));
}

distributions::StudentQuantities student(int which, const distributions::StudentQuantities& given) {
  const auto solved = distributions::cdft(which, given);
  if (solved.status != 0) console().write_free(" ERROR IN CDFT/FP_T_CDF2", solved.status);
  return solved;
}

}  // namespace

double fp_tnc_cdf(double tp, double nu, double delta) {
  if (nu > tnc_series_limit) return normal_approximation(tp, nu, delta);
  const auto [value, ifault] = numerics::tnc(tp, nu, delta);
  if (ifault == 0) return value;
  console().write_free("TROUBLE IN FP_TNC_CDF:TP,NU,DELTA", tp, nu, delta);
  return normal_approximation(tp, nu, delta);
}

double fp_tnc_icdf(double p, double nu, double delta) {
  constexpr double re = 1e-8;
  constexpr double ae = 1e-8;
  // Further out the tails are so flat that a change of sign might only be the error of the series.
  constexpr double widest = 1e6;
  const auto ftncinv = [&](double tp) { return fp_tnc_cdf(tp, nu, delta) - p; };

  // Each step outward makes the old outer end the new inner one: for a quantile of 250 the bracket
  // goes from (-10, 10) to (10, 100) and then (100, 1000).
  double b = -10;
  double c = 10;
  while (c < widest && ftncinv(c) < 0) b = std::exchange(c, 10 * c);
  while (b > -widest && ftncinv(b) > 0) c = std::exchange(b, 10 * b);
  numerics::Zero zero = numerics::dzeroin(ftncinv, b, c, re, ae);
  // These have no quantile, though a tail that rounds to nothing seems to meet them.
  if (p == 0 || p == 1) zero.iflag = ZeroOutcome::no_sign_change;
  if (zero.iflag == ZeroOutcome::converged || zero.iflag == ZeroOutcome::exact_zero) return zero.b;
  console().write_free("ERROR IN FP_TNC_ICDF", static_cast<int>(zero.iflag), p, nu, delta);
  return 0;
}

double fp_tnc_icdf_old(double p, double nu, double delta) {
  if (nu <= tnc_series_limit) return fp_tnc_icdf(p, nu, delta);
  const double x = fp_z_icdf(p);
  const double c = 16 * nu * nu + 1;
  // Setting the argument of the normal approximation equal to `x` and squaring gives a quadratic
  // in tp. The sign of `x` before the root picks the solution on the right side.
  return 4 * nu * (delta * (4 * nu - 1) + x * std::sqrt(c + 8 * nu * (delta * delta - 1 - x * x))) /
         (c - 8 * nu * (x * x + 1));
}

double fp_noncentral_t_cdf(double x, double df, double ncp) {
  // The density of s² = χ²/df narrows to a spike as df grows. That of z = √alpha·ln s² keeps its width.
  const double alpha = std::min(df, 1e300) / 2;
  const double peak = distributions::rcomp(alpha, alpha) / std::sqrt(alpha);
  // Given s = exp(u/2), T <= x has the normal probability of s·x - ncp, which is averaged here
  // over z.
  const auto fnct01 = [&](double z) {
    const double u = z / std::sqrt(alpha);
    // Both forms are e^u - 1 - u. Near 0 the plain difference cancels, and a large `alpha` would
    // magnify the error.
    const double fall = std::abs(u) < 1 ? distributions::rlog1(std::expm1(u)) : std::expm1(u) - u;
    const double density = peak * std::exp(-alpha * fall);
    // A zero density ends it here, since an infinite exp(u/2) times an `x` of 0 would be NaN.
    return density == 0 ? 0 : density * fp_z_cdf(std::exp(u / 2) * x - ncp);
  };
  return numerics::dqagi(fnct01, 0, numerics::InfiniteRange::whole_line, 1e-10, 1e-10, 40000).result;
}

double fp_t_cdf(double t, double df) { return student(1, {.t = t, .df = df}).p; }

double fp_t_icdf(double p, double df) { return student(2, {.p = p, .q = 1 - p, .df = df}).t; }

}  // namespace vantorix::estimation
