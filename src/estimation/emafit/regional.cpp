/*
 * Translates the user's regional values into variance terms and turns the codes hidden in their
 * mean square errors into plain numbers, infinity for ignored and 0 for fixed, which
 * `at_site_weight` handles without further cases.
 */
#include "estimation/emafit/regional.hpp"

#include <algorithm>

#include "numerics/machine_constants.hpp"

namespace vantorix::estimation {
namespace {

bool is_ignored(double mse) { return mse < 0 || mse >= 1e10; }

}  // namespace

double RegionalMoments::mean_mse() const {
  if (is_ignored(r_m_mse)) return numerics::infinity;
  return r_m_mse;
}

double RegionalMoments::variance_mse(double variance, VarianceWeighting vars2opt) const {
  if (is_ignored(r_s2_mse)) return numerics::infinity;
  // A regional deviation of 0 makes both `r_s2` and its MSE 0, so returning here also avoids a
  // division by zero.
  if (r_s2_mse == 0 || vars2opt == VarianceWeighting::as_given) return r_s2_mse;
  const double ratio = variance / r_s2;
  return ratio * ratio * r_s2_mse;
}

double RegionalMoments::skew_mse() const {
  if (r_g_mse <= -98) return numerics::infinity;
  return std::max(r_g_mse, 0.0);
}

RegionalMoments regional_moments(const RegionalInformation& given) {
  RegionalMoments regional{.r_g = given.r_g, .r_g_mse = given.r_g_mse};
  if (given.reg_m_mse > 0) {
    regional.r_m = given.reg_m;
    regional.r_m_mse = given.reg_m_mse;
  }
  // Judged before it is scaled, since a small deviation would scale "ignored" down to "weighted" or "fixed".
  if (!is_ignored(given.reg_sd_mse)) {
    regional.r_s2 = given.reg_sd * given.reg_sd;
    // The derivative of sd² is 2·sd, squared here: a deviation of 0.2 with MSE 0.01 gives
    // 4·0.04·0.01 = 0.0016.
    regional.r_s2_mse = 4 * regional.r_s2 * given.reg_sd_mse;
  }
  return regional;
}

double at_site_weight(double at_site_mse, double regional_mse) {
  // The case of 0 is separate because two zero errors would give 0/0.
  return regional_mse == 0 ? 0 : 1 / (1 + at_site_mse / regional_mse);
}

}  // namespace vantorix::estimation
