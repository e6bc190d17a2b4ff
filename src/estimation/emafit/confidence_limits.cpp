#include "estimation/emafit/confidence_limits.hpp"

#include <algorithm>

#include "estimation/probfun/student_t.hpp"
#include "numerics/machine_constants.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

constexpr double nu_min = 0.5;
constexpr double c_min = 0.5;

double degrees_of_freedom(double c11, double c12, double c22) {
  // What is left of the variance of the standard error after regressing it on the quantile. With only one
  // moment to estimate that is nothing, but for rounding.
  const double var_xsi_d = c22 - c12 * c12 / c11;
  if (std::abs(var_xsi_d) <= 1e-12 * c22) return numerics::infinity;
  const double nu = 0.5 * c11 / var_xsi_d;
  if (!(nu <= nu_min)) return nu;
  runtime::console().write_free("warning: ci_ema_m3");
  runtime::console().write_free("  estimated nu too small", nu);
  runtime::console().write_free("  value replaced with   ", nu_min);
  return nu_min;
}

}  // namespace

Limits ci_ema_m3(const QuantileCovariance& quantile, double eps) {
  const auto& [yp, c] = quantile;
  const double nu = degrees_of_freedom(c(0, 0), c(0, 1), c(1, 1));
  if (std::isnan(nu)) return {nu, nu};
  const double t = fp_tnc_icdf((eps + 1) / 2, nu, 0);
  const double beta1 = c(0, 1) / c(0, 0);
  const double half_width = std::sqrt(c(0, 0)) * t;
  return {yp - half_width / std::max(c_min, 1 + beta1 * t), yp + half_width / std::max(c_min, 1 - beta1 * t)};
}

}  // namespace vantorix::estimation
