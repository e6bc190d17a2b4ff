/*
 * Converts between parameters, central moments and raw moments, and differentiates those
 * conversions. Mean, variance and skew are the hub: the routes between parameters and raw moments
 * pass through them, and the Jacobian of the parameters is chained through them likewise.
 */
#include "estimation/probfun/moments.hpp"

#include "numerics/matrix_algebra.hpp"

namespace vantorix::estimation {

Moments p2m(const Parameters& p) {
  return {.mean = p.alpha * p.beta + p.tau,
          .variance = p.alpha * p.beta * p.beta,
          .skew = (p.beta < 0 ? -2 : 2) / std::sqrt(p.alpha)};
}

Parameters m2p(const Moments& m) {
  // Inverts skew = 2/sqrt(alpha). Mean 3, variance 0.25 and skew -0.5 give alpha 16, beta -0.125
  // and tau 5, here an upper bound.
  const double alpha = 4 / (m.skew * m.skew);
  const double beta = (m.skew < 0 ? -1 : 1) * std::sqrt(m.variance / alpha);
  return {.tau = m.mean - alpha * beta, .alpha = alpha, .beta = beta};
}

RawMoments m2mn(const Moments& m) {
  const double r2 = m.mean * m.mean + m.variance;
  // E[X³] is skew·sd³ + 3·mean·variance + mean³; r2 already holds one variance, so two are added.
  return {m.mean, r2, m.skew * m.variance * m.sd() + m.mean * (r2 + 2 * m.variance)};
}

Moments mn2m(const RawMoments& mn) {
  const double variance = mn.r2 - mn.r1 * mn.r1;
  const double third = mn.r3 - mn.r1 * (mn.r2 + 2 * variance);
  return {mn.r1, variance, third / (variance * std::sqrt(variance))};
}

RawMoments p2mn(const Parameters& p) { return m2mn(p2m(p)); }

Parameters mn2p(const RawMoments& mn) { return m2p(mn2m(mn)); }

Matrix3 moments_by_raw_moments(const Moments& m) {
  const auto [mean, v, g] = m;
  const double sd3 = v * m.sd();
  return {{1, 0, 0},
          {-2 * mean, 1, 0},
          {3 * (mean * mean - v) / sd3 + 3 * mean * g / v, -3 * mean / sd3 - 1.5 * g / v, 1 / sd3}};
}

Matrix3 dpdm(const Parameters& parms) {
  const Moments m = p2m(parms);
  const double sd = m.sd();
  const double g = m.skew;
  // tau = mean - 2 sd/g, alpha = 4/g², beta = sd·g/2.
  const Matrix3 by_moments{{1, -1 / (sd * g), 2 * sd / (g * g)},  //
                           {0, 0, -8 / (g * g * g)},
                           {0, g / (4 * sd), sd / 2}};
  // Chain rule: parameters by moments, times moments by raw moments. The order of the factors
  // matters.
  return numerics::dmrrrr(by_moments, moments_by_raw_moments(m));
}

}  // namespace vantorix::estimation
