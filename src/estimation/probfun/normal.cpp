/*
 * Evaluates the normal density, distribution function, quantile and moments. Near the centre sp_z
 * relies on the numerics routine, far out on an asymptotic tail series, and in between on a
 * weighted mean of both, which avoids a jump. The functions with mu and sigma standardise their
 * argument or rescale the result of the standard ones.
 */
#include "estimation/probfun/normal.hpp"

#include <cmath>

#include "numerics/normal_distribution.hpp"
#include "runtime/failure.hpp"

namespace vantorix::estimation {
namespace {

// Both are single precision on purpose.
constexpr float one_over_root_two_pi = 0.39894228f;
constexpr float pi = 3.14159f;

/// The tail series starts to count beyond `limiti`, and counts alone from `limit`.
constexpr double limiti = 6.0;
constexpr double limit = 6.5;

NormalValues direct_values(double xsi) {
  const double f = fp_z_pdf(xsi);
  const double phi = numerics::dnordf(xsi);
  return {f, phi, std::log(phi), f / phi, f / (1 - phi)};
}

/// (1 - Φ(|xsi|))/φ(xsi). The series diverges; halving its last term takes the mean of two partial sums.
double mills_ratio(double xsi) {
  // The last coefficient is 25, halved to 12.5; the loop then nests the odd factors from 23 down
  // to 1.
  const double u = 1 / (xsi * xsi);
  double sum = 1 - 12.5 * u;
  for (int odd = 23; odd >= 1; odd -= 2) sum = 1 - odd * u * sum;
  return sum / std::abs(xsi);
}

NormalValues tail_values(double xsi) {
  const double f = fp_z_pdf(xsi);
  const double ratio = mills_ratio(xsi);
  const double tail = f * ratio;
  // The small upper tail comes straight from the series, so g is 1/ratio and needs no division by
  // a rounded 1 - phi.
  if (xsi > 0) return {f, 1 - tail, std::log(1 - tail), f / (1 - tail), 1 / ratio};
  // Adding logarithms keeps logphi finite where the density underflows: at -40 tail is 0, but
  // logphi is about -804.6.
  return {f, tail, std::log(one_over_root_two_pi * ratio) - xsi * xsi / 2, 1 / ratio, f / (1 - tail)};
}

}  // namespace

NormalValues sp_z(double xsi) {
  const double distance = std::abs(xsi);
  if (distance <= limiti) return direct_values(xsi);
  const NormalValues tail = tail_values(xsi);
  if (distance >= limit) return tail;
  const NormalValues direct = direct_values(xsi);
  // Half a sine wave: the weight of the tail series is about 0 at 6, 0.5 at 6.25 and about 1 at
  // 6.5.
  const double w = (std::sin((distance - (limit + limiti) / 2) / (limit - limiti) * pi) + 1) / 2;
  return {tail.f, std::lerp(direct.phi, tail.phi, w), std::lerp(direct.logphi, tail.logphi, w),
          std::lerp(direct.a, tail.a, w), std::lerp(direct.g, tail.g, w)};
}

double fp_z_pdf(double x) { return one_over_root_two_pi * std::exp(-x * x / 2); }

double fp_z_cdf(double x) { return std::abs(x) <= limiti ? numerics::dnordf(x) : sp_z(x).phi; }

double fp_z_icdf(double p) { return numerics::dnorin(p); }

double fp_z_mom(int k) {
  runtime::check_bounds("res", k, 1, 1000);
  if (k % 2 == 1) return 0;
  double moment = 1;
  // Even moments are the product of the odd numbers below k, so k = 6 gives 1·3·5 = 15.
  for (int odd = 1; odd < k; odd += 2) moment *= odd;
  return moment;
}

double fp_n2_pdf(double x, const NormalParameters& parms) {
  return fp_z_pdf((x - parms.mu) / parms.sigma) / parms.sigma;
}

double fp_n2_cdf(double x, const NormalParameters& parms) { return fp_z_cdf((x - parms.mu) / parms.sigma); }

double fp_n2_icdf(double p, const NormalParameters& parms) { return fp_z_icdf(p) * parms.sigma + parms.mu; }

}  // namespace vantorix::estimation
