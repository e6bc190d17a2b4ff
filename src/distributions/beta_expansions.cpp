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

constexpr double e0 = 2 * std::numbers::inv_sqrtpi;
constexpr double e1 = std::numbers::sqrt2 / 4;

constexpr std::size_t most_gamma_terms = 30;
using GammaSeries = std::array<double, most_gamma_terms + 1>;

/// 1/(2n + 1)!, the series of sinh(t)/t in t².
constexpr auto sinh_series = [] {
  GammaSeries c{1};
  for (std::size_t n = 1; n < c.size(); ++n) c[n] = c[n - 1] / (2 * n * (2 * n + 1));
  return c;
}();

/// Coefficient n of (sinh(t)/t)^`exponent`, from the n before it in `d`.
double next_coefficient(const GammaSeries& d, double exponent, std::size_t n) {
  double sum = 0;
  for (std::size_t i = 1; i <= n; ++i) sum += (i * exponent - (n - i)) * sinh_series[i] * d[n - i];
  return sum / n;
}

}  // namespace

ExpandedSum beta_grat(const BetaShapes& shapes, double x, double y, double w, double eps) {
  const ExpandedSum failure{w, 1};
  const double b = shapes.b();
  const double nu = shapes.nu();
  const double lnx = log_of_fraction(x, y);
  const double z = -nu * lnx;
  if (b == 0 || z == 0) return failure;

  const double r = b * (1 + gam1(b)) * std::exp(b * std::log(z) - z);  // exp(-z) z^b/Γ(b)
  const double u = r * shapes.gamma_expansion_scale();
  if (u == 0) return failure;

  GammaSeries d{1};  // The series of (sinh(t)/t)^(b - 1).
  double j = gamma_rat1(b, z, r, eps).ccum / r;
  double sum = j;
  double lnx_power = 1;
  for (std::size_t n = 1; n <= most_gamma_terms; ++n) {
    const double shape = b + 2 * (n - 1);
    j = (shape * (shape + 1) * j + (z + shape + 1) * lnx_power) * (0.25 / (nu * nu));
    lnx_power *= 0.25 * lnx * lnx;
    d[n] = next_coefficient(d, b - 1, n);
    sum += d[n] * j;
    if (sum <= 0) return failure;
    if (std::abs(d[n] * j) <= eps * (sum + w / u)) break;
  }
  return {w + u * sum, 0};
}

LargeShapeExpansion::LargeShapeExpansion(double a, double b)
    : a_(a),
      b_(b),
      h_(std::min(a, b) / std::max(a, b)),
      r1_((b - a) / std::max(a, b)),
      w0_(1 / std::sqrt(std::min(a, b) * (1 + h_))),
      scale_(e0 * std::exp(-bcorr(a, b))) {
  add_order();
}

// The deviation u from the mean, as a function of the normal variable t that stands in for it, obeys
// u u' = t (1 - r1 u - h u²). With u = t c(t) that gives c² term by term, hence c, and d = 1/c.
void LargeShapeExpansion::add_order() {
  const std::size_t n = ++order_;
  c_squared_[n] = -2 * (r1_ * c_[n - 1] + (n >= 2 ? h_ * c_squared_[n - 2] : 0)) / (n + 2);
  double c_times_c = 0;
  double c_times_d = 0;
  for (std::size_t i = 1; i < n; ++i) {
    c_times_c += c_[i] * c_[n - i];
    c_times_d += c_[i] * d_[n - i];
  }
  c_[n] = (c_squared_[n] - c_times_c) / 2;
  d_[n] = -(c_times_d + c_[n]);
}

double LargeShapeExpansion::beta_asym(double lambda, double eps) {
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
