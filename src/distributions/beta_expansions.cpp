#include "distributions/beta_expansions.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "distributions/elementary_kernels.hpp"
#include "distributions/error_function.hpp"
#include "distributions/gamma_kernels.hpp"
#include "distributions/small_shape_gamma.hpp"

namespace vantorix::distributions {
namespace {

constexpr std::size_t most_gamma_terms = 30;

/// 1/(2n + 1)!, the series of sinh(t)/t in t².
constexpr auto sinh_series = [] {
  std::array<double, most_gamma_terms + 1> c{1};
  for (std::size_t n = 1; n < c.size(); ++n) c[n] = c[n - 1] / (2 * n * (2 * n + 1));
  return c;
}();

/// Coefficient n of `series`^`exponent`, from the n before it in `power`. Both series start with 1.
template <std::size_t size>
double next_power_coefficient(const std::array<double, size>& series, double exponent,
                              const std::array<double, size>& power, std::size_t n) {
  const double order = static_cast<int>(n);
  double weight = -order;
  double sum = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    weight += exponent + 1;
    sum += weight * series[i] * power[n - i];
  }
  return sum / order;
}

}  // namespace

ExpandedSum beta_grat(const BetaShapes& shapes, double x, double y, double w, double eps) {
  const ExpandedSum failure{w, 1};
  const double b = shapes.b();
  const double nu = shapes.a() + 0.5 * (b - 1);
  const double lnx = log_of_fraction(x, y);
  const double z = -nu * lnx;
  if (b == 0 || z == 0) return failure;

  // r = exp(-z) z^b/Γ(b), and the scale u = r Γ(a + b)/(Γ(a) nu^b).
  const double log_power = b * std::log(z) - z;
  const double r = b * (1 + gam1(b)) * std::exp(log_power);
  const double u = r * std::exp(-(algdiv(b, shapes.a()) + b * std::log(nu)));
  if (u == 0) return failure;

  std::array<double, most_gamma_terms + 1> d{1};  // The series of (sinh(t)/t)^(b - 1).
  double j = gamma_rat1(b, z, r, eps).ccum / r;
  double sum = j;
  double lnx_power = 1;
  for (std::size_t n = 1; n <= most_gamma_terms; ++n) {
    const double shape = b + 2 * (n - 1);
    j = (shape * (shape + 1) * j + (z + shape + 1) * lnx_power) * (0.25 / (nu * nu));
    lnx_power *= 0.25 * lnx * lnx;
    d[n] = next_power_coefficient(sinh_series, b - 1, d, n);
    sum += d[n] * j;
    if (sum <= 0) return failure;
    if (std::abs(d[n] * j) <= eps * (sum + w / u)) break;
  }
  return {w + u * sum, 0};
}

LargeShapeExpansion::LargeShapeExpansion(double a, double b)
    : a_(a),
      b_(b),
      scale_(2 * std::numbers::inv_sqrtpi * std::exp(-bcorr(a, b))),
      w0_(1 / std::sqrt(std::min(a, b) * (1 + std::min(a, b) / std::max(a, b)))) {
  add_order();
}

void LargeShapeExpansion::add_order() {
  const std::size_t n = ++order_;
  const double h = std::min(a_, b_) / std::max(a_, b_);
  double alternating_sum = 1;  // 1 - h + h² - ... ± h^n
  for (std::size_t i = 0; i < n; ++i) alternating_sum = 1 - h * alternating_sum;
  a0_[n] = (n % 2 == 1 && a_ > b_ ? -2 : 2) * alternating_sum / (n + 2);

  // Lagrange's inversion formula.
  Series b0{1};
  for (std::size_t m = 1; m <= n; ++m) b0[m] = next_power_coefficient(a0_, -0.5 * (n + 1), b0, m);
  c_[n] = b0[n] / (n + 1);
  d_[n] = next_power_coefficient(c_, -1, d_, n);
}

double LargeShapeExpansion::beta_asym(double lambda, double eps) {
  constexpr double e0 = 2 * std::numbers::inv_sqrtpi;
  constexpr double e1 = std::numbers::sqrt2 / 4;
  const double f = a_ * rlog1(-lambda / a_) + b_ * rlog1(lambda / b_);
  const double t = std::exp(-f);
  if (t == 0) return 0;

  // j0 and j1 are the even and odd moments of the normal tail beyond z, scaled by exp(f).
  const double root_f = std::sqrt(f);
  const double z = std::numbers::sqrt2 * root_f;
  double j0 = 0.5 / e0 * error_fc(1, root_f);
  double j1 = e1;
  double z_power = e1 * z;
  double w = w0_;
  double sum = j0 + d_[1] * w * j1;
  for (std::size_t n = 2; n <= num; n += 2) {
    while (order_ <= n) add_order();
    j0 = z_power + (n - 1) * j0;
    j1 = z_power * z + n * j1;
    z_power *= 2 * f;
    const double even_term = d_[n] * (w * w0_) * j0;
    w *= w0_ * w0_;
    const double odd_term = d_[n + 1] * w * j1;
    sum += even_term + odd_term;
    if (std::abs(even_term) + std::abs(odd_term) <= eps * sum) break;
  }
  return scale_ * t * sum;
}

}  // namespace vantorix::distributions
