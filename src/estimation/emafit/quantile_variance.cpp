/*
 * Carries the sampling errors of the fitted moments over to a quantile and to its standard error,
 * by first-order propagation. The constructor calls `regmoms` at the fit and at two neighbours for
 * each moment, and keeps the covariances. For each probability `var_ema` then needs only
 * gradients: `jacq2` gives that of the quantile, and `jacs2` differences `sypf` between the kept
 * neighbours. All this is measured from the fitted mean; only the returned quantile uses the
 * moments as given.
 */
#include "estimation/emafit/quantile_variance.hpp"

#include <algorithm>

#include "estimation/emafit/at_site_mse.hpp"
#include "estimation/emafit/covariance.hpp"
#include "estimation/probfun/pearson3.hpp"
#include "estimation/probfun/standard_pearson.hpp"
#include "numerics/matrix_algebra.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

using numerics::dmrrrr;
using numerics::dmxtyf;

/// Turns moment `i` of the covariance `s` into the mix of `w` of the at-site estimate and 1 - w of an
/// independent regional one.
void weight_moment(Matrix3& s, int i, double w, double regional_mse) {
  // An ignored regional value has an infinite MSE and so a weight of exactly 1. Going on would
  // multiply zero by infinity and store NaN.
  if (w == 1) return;
  // Row and column both pass the diagonal, which thus gets w². For an at-site 0.04 against a
  // regional 0.12, w is 0.75 and the diagonal becomes 0.0225 + 0.0075 = 0.03.
  for (int j = 0; j < 3; ++j) {
    s(i, j) *= w;
    s(j, i) *= w;
  }
  s(i, i) += (1 - w) * (1 - w) * regional_mse;
}

/// The standardised quantile. It will be differenced twice, so a Newton step takes it from the seven digits
/// of `qp3` to nearly all.
double fjac(double q, double skew) {
  const double k = qp3(q, {0, 1, skew});
  const StandardPearson standard(skew);
  const double density = standard.density(k);
  // Where the density is zero the step would divide by it, so the first value stands.
  return density > 0 ? k - (standard.tails(k).cum - q) / density : k;
}

/// `m` with moment `i` changed by `d`.
Moments mcadj(Moments m, int i, double d) {
  constexpr std::array moments{&Moments::mean, &Moments::variance, &Moments::skew};
  m.*moments[i] += d;
  return m;
}

}  // namespace

Matrix3 regmoms(ThresholdPairs pairs, const Moments& mc, const RegionalMoments& regional,
                const Options& options) {
  Matrix3 s = at_site_covariance(pairs, mc);
  const double mean_mse = regional.mean_mse();
  weight_moment(s, 0, at_site_weight(s(0, 0), mean_mse), mean_mse);
  const double rs2mse = regional.variance_mse(mc.variance, options.vars2opt);
  weight_moment(s, 1, at_site_weight(s(1, 1), rs2mse), rs2mse);

  // Unlike in the fit, an MSE of exactly -98 still fixes the skew here.
  const double r_g_mse = regional.r_g_mse;
  if (r_g_mse < -98) return s;
  // A negative MSE fixes the skew: at -0.3 the weight is 0, which clears its covariances with mean
  // and variance, and 0.3 becomes its own variance.
  const double wg = r_g_mse > 0 ? at_site_weight(mseg_all(pairs, mc, options.at_site_std), r_g_mse) : 0;
  weight_moment(s, 2, wg, std::abs(r_g_mse));
  return s;
}

FrequencyFactor::FrequencyFactor(double probability, double skew) : q(probability) {
  const SkewDifference skews(skew);
  const double below = fjac(q, skews.below);
  const double above = fjac(q, skews.above);
  k_by_skew = skews.slope(below, above);
  // The average of both values is moved along the slope, so that `k` belongs to `skew` even where
  // the difference is centred elsewhere.
  k = (below + above) / 2 + k_by_skew * (skew - skews.centre);
}

Gradient jacq2(const FrequencyFactor& factor, double variance) {
  const double sd = std::sqrt(variance);
  return {{1}, {factor.k / (2 * sd)}, {sd * factor.k_by_skew}};
}

QuantileVariance::QuantileVariance(ThresholdPairs pairs, const Moments& mc_in,
                                   const RegionalMoments& regional, const Options& options)
    : fit_(mc_in), pairs_(centred(pairs, mc_in.mean)), r_g_mse_(regional.r_g_mse) {
  const auto point = [&](const Moments& m) { return Point{m, regmoms(pairs_, m, regional, options)}; };
  // The sign survives the floor: -0.004 becomes -0.01.
  const Moments mc{0, mc_in.variance, std::copysign(std::max(std::abs(mc_in.skew), 0.01), mc_in.skew)};
  centre_ = point(mc);

  constexpr std::array dgv{1, 2, 6};
  for (int i = 0; i < 3; ++i) {
    // For the mean this is a twentieth of its standard error: a variance of 0.04 over 50 years
    // gives 0.05·√0.0008, about 0.0014. The pairs must hold at least one year.
    double step = 0.05 * std::sqrt(dgv[i] * mc.variance / record_length(pairs));
    // A small variance must not be stepped below zero.
    if (i == 1) step = std::min(step, mc.variance / 2);
    neighbours_[i] = {point(mcadj(mc, i, -step)), point(mcadj(mc, i, step)), step};
  }
}

QuantileCovariance QuantileVariance::var_ema(double pq) const {
  const FrequencyFactor factor(pq, centre_.mc.skew);
  const Gradient of_yp = jacq2(factor, centre_.mc.variance);
  const Gradient of_syp = jacs2(factor);
  numerics::Matrix<3, 2> jac;
  for (int i = 0; i < 3; ++i) {
    // Column 0 belongs to the quantile and column 1 to its standard error, which sets the order of
    // the 2×2 result.
    jac(i, 0) = of_yp(i, 0);
    jac(i, 1) = of_syp(i, 0);
  }
  return {qp3(pq, fit_), dmrrrr(dmxtyf(jac, centre_.s_mc), jac)};
}

double QuantileVariance::sypf(const Point& point, const FrequencyFactor& factor) const {
  const Gradient j = jacq2(factor, point.mc.variance);
  const double variance = dmrrrr(dmxtyf(j, point.s_mc), j)(0, 0);
  // Printing does not end the calculation: a zero goes on as 0, a negative variance as NaN.
  if (variance <= 0) print_terms(variance, point, factor);
  return std::sqrt(variance);
}

Gradient QuantileVariance::jacs2(const FrequencyFactor& factor) const {
  const auto syp = [&](const Point& point) {
    // `mcadj` leaves the skew untouched in the neighbours by mean and variance, so exact equality
    // holds there and only the two by skew need a new factor.
    return sypf(point, point.mc.skew == centre_.mc.skew ? factor : FrequencyFactor(factor.q, point.mc.skew));
  };
  Gradient jacss;
  for (int i = 0; i < 3; ++i) {
    const auto& [mcl, mcu, step] = neighbours_[i];
    const double above = syp(mcu);
    jacss(i, 0) = (above - syp(mcl)) / (2 * step);
  }
  return jacss;
}

void QuantileVariance::print_terms(double variance, const Point& point, const FrequencyFactor& factor) const {
  const auto& [mc, s] = point;
  // With a single pair, the second prints as zeros.
  const ThresholdPair second = pairs_.size() > 1 ? pairs_[1] : ThresholdPair{};
  const Gradient j = jacq2(factor, mc.variance);
  runtime::TextWriter& out = runtime::console();
  out.write_free("============");
  out.write_free("sypf:", variance, std::sqrt(variance));
  out.write_free("mc", mc.mean, mc.variance, mc.skew);
  out.write_free("tl", pairs_[0].tl, second.tl);
  out.write_free("tu", pairs_[0].tu, second.tu);
  out.write_free("rGmse", r_g_mse_);
  out.write_free("q", factor.q);
  out.write_free("jacq2", j(0, 0), j(1, 0), j(2, 0));
  for (int i = 0; i < 3; ++i) out.write_free("s_mc ", s(i, 0), s(i, 1), s(i, 2));
  out.write_free("============");
}

}  // namespace vantorix::estimation
