/*
 * Computes how uncertain the at-site mean, variance and skew are. One path reads a diagonal
 * element of the asymptotic covariance; the other is a closed formula in record length and skew.
 * For the skew, the option picks one of them or combines both.
 */
#include "estimation/emafit/at_site_mse.hpp"

#include <algorithm>
#include <array>

#include "estimation/emafit/covariance.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {

double mse_ema(ThresholdPairs pairs, const Moments& mc, int kmom) {
  if (kmom < 1 || kmom > 3) runtime::fatal_stop("kmom error ", kmom, " (mse_ema)");
  const std::vector<ThresholdPair> about_mean = centred(pairs, mc.mean);
  const auto mse_at = [&](double skew) {
    return at_site_covariance(about_mean, {0, mc.variance, skew})(kmom - 1, kmom - 1);
  };
  if (std::abs(mc.skew) > skewmin) return mse_at(mc.skew);
  // At zero skew the place in the band is 0.5, so the result is the average of the errors at the
  // two ends.
  return std::lerp(mse_at(-skewmin), mse_at(skewmin), place_in_skew_band(mc.skew));
}

double mseg(int n, double g) {
  // The coefficients are single precision on purpose. The limits are not, so that a skew given as 0.9 falls
  // on the bulletin's side of the step.
  const double size = std::abs(g);
  const double a = size <= 0.9 ? 0.08f * size - 0.33f : 0.3f * size - 0.52f;
  const double b = size <= 1.5 ? 0.94f - 0.26f * size : 0.55f;
  return std::pow(10.0, a - b * std::log10(n / 10.0));
}

double mseg_all(ThresholdPairs pairs, const Moments& mc, SkewMseMethod at_site_option) {
  const int n = record_length(pairs);
  if (at_site_option == SkewMseMethod::bulletin_17b) return mseg(n, mc.skew);
  const double asymptotic = mse_ema(pairs, mc, 3);
  if (at_site_option == SkewMseMethod::ema) return asymptotic;

  constexpr double inf = 99;
  const int n_adj = std::min(n, 150);
  const std::array complete_record{ThresholdPair{1.0 * n_adj, -inf, inf}};
  // The ratio of formula to asymptotic error for a complete record corrects the asymptotic error
  // of the real one; 200 years are compared as 150.
  const double bias_adj = mseg(n_adj, mc.skew) / mse_ema(complete_record, mc, 3);
  return asymptotic * bias_adj;
}

}  // namespace vantorix::estimation
