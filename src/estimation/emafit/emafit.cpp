/*
 * Runs the whole estimate for one station. Observations are first screened for low outliers and
 * recoded; the recoded record is fitted alone, and the errors of that fit then weight it against
 * the regional moments in a second fit. Quantiles, and limits if asked for, come from the last
 * fit. The outer entry points add fixed probabilities, monotone limits and checks that end the run
 * when a result is unusable.
 */
#include "estimation/emafit/emafit.hpp"

#include <algorithm>
#include <array>

#include "estimation/emafit/at_site_mse.hpp"
#include "estimation/emafit/confidence_limits.hpp"
#include "estimation/emafit/iteration.hpp"
#include "estimation/emafit/record_checks.hpp"
#include "estimation/probfun/pearson3.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

/// The standard probabilities, single precision on purpose.
constexpr std::array<double, 15> pqd{0.005f, 0.01f, 0.05f, 0.1f,  0.2f,  0.3333f, 0.5f,  0.5708f,
                                     0.8f,   0.9f,  0.96f, 0.98f, 0.99f, 0.995f,  0.998f};

/// The row of the mean annual flood, 0.5708, from which the limits are made monotone.
constexpr std::size_t anchor_row = 7;

/// Gives the quantiles of the final fit their limits.
void add_limits(Analysis& analysis, ThresholdPairs pairs, const RegionalMoments& regional, double eps) {
  const Moments& fit = analysis.cmoms;
  // Mean and variance stay those of the fit; the skew alone is replaced, so that the same errors
  // can be taken at either end of the band.
  const auto errors_at = [&](double skew) {
    return QuantileVariance(pairs, {fit.mean, fit.variance, skew}, regional, analysis.options);
  };
  if (std::abs(fit.skew) > skewmin) {
    const QuantileVariance errors = errors_at(fit.skew);
    for (Quantile& quantile : analysis.quantiles) {
      const Limits limits = ci_ema_m3(errors.var_ema(quantile.pq), eps);
      quantile.ci_low = limits.low;
      quantile.ci_high = limits.high;
    }
    return;
  }
  // Near zero skew the limits are interpolated from the two ends of the band.
  const QuantileVariance at_lower_end = errors_at(-skewmin);
  const QuantileVariance at_upper_end = errors_at(skewmin);
  const double wt = place_in_skew_band(fit.skew);
  for (Quantile& quantile : analysis.quantiles) {
    const Limits lower = ci_ema_m3(at_lower_end.var_ema(quantile.pq), eps);
    const Limits upper = ci_ema_m3(at_upper_end.var_ema(quantile.pq), eps);
    // The limits themselves are interpolated, not the variances: a skew of 0 gives a weight of
    // 0.5, halfway between the two ends.
    quantile.ci_low = std::lerp(lower.low, upper.low, wt);
    quantile.ci_high = std::lerp(lower.high, upper.high, wt);
  }
}

/// A limit that is not a number takes its neighbour's value.
void make_limits_monotone(std::span<Quantile> rows) {
  // Works outward from the anchor row, which is left as it is, so rows must reach beyond it. If
  // row 7 has a lower limit of 3.1 and row 6 one of 3.2, row 6 becomes 3.1. The fmin and fmax
  // calls pass over a NaN when the other value is a number; with limits switched off, all stay
  // NaN.
  for (const auto limit : {&Quantile::ci_low, &Quantile::ci_high}) {
    for (std::size_t i = anchor_row; i > 0; --i) {
      rows[i - 1].*limit = std::fmin(rows[i - 1].*limit, rows[i].*limit);
    }
    for (std::size_t i = anchor_row + 1; i < rows.size(); ++i) {
      rows[i].*limit = std::fmax(rows[i].*limit, rows[i - 1].*limit);
    }
  }
}

void require(bool holds, const char* otherwise) {
  if (holds) return;
  runtime::fatal_stop(otherwise, ": check the flows, the THRESHOLD discharges and the regional values");
}

/// Whether the limits are finite and lie on their own sides. Near zero skew they are interpolated, so those
/// of next to no width may miss by a little.
bool is_enclosed(const Quantile& quantile) {
  constexpr double slack = 0.01;
  // The difference is finite only if both limits are, so this one test catches NaN and infinity in
  // either.
  return std::isfinite(quantile.ci_high - quantile.ci_low) && quantile.ci_low <= quantile.yp + slack &&
         quantile.ci_high >= quantile.yp - slack;
}

}  // namespace

Analysis emafitpr(std::span<const Observation> observations, const RegionalInformation& regional,
                  const Options& options) {
  Analysis analysis = emafitb(observations, regional_moments(regional), options, pqd, 0.95);
  make_limits_monotone(analysis.quantiles);
  for (const Moments& fit : {analysis.cmoms, analysis.cmomsl, analysis.cmomsb17b}) {
    // The two outermost probabilities suffice, since a quantile rises with its probability and the
    // others lie between. The discharge is tested because a finite logarithm can still overflow as
    // a flow.
    for (const double q : {pqd.front(), pqd.back()}) {
      require(std::isfinite(discharge(qp3(q, fit))), "A quantile is not finite");
    }
  }
  // Without limits the rows hold NaN and would fail the test, hence the check of cirun first.
  require(!options.cirun || std::ranges::all_of(analysis.quantiles, is_enclosed),
          "The confidence limits cannot be computed");
  return analysis;
}

Analysis emafit(std::span<const Observation> observations, RegionalInformation regional,
                const Options& options) {
  // The regional values are a copy, so the caller's keep their mean error.
  regional.reg_m_mse = no_mse;
  return emafitpr(observations, regional, options);
}

Analysis emafitb(std::span<const Observation> observations, const RegionalMoments& regional, Options options,
                 std::span<const double> pq, double eps) {
  auto [low_outliers, recoded] = gbtest({observations.begin(), observations.end()}, options);
  require_fittable(recoded);
  // The test may have fallen back to another method, for example when half the flows are zero. The
  // method really used decides the next condition, and is what the analysis reports.
  options.gbtype = low_outliers.gbtype;
  if (options.gbtype == LowOutlierMethod::multiple_grubbs_beck && low_outliers.passes.back().nlow > 0) {
    options.at_site_std = SkewMseMethod::bulletin_17b;
  }

  const Sample sample(recoded);
  const std::vector<ThresholdPair> pairs = compress2(recoded);
  const Moments at_site = p3est_ema(sample, options);
  // The errors are evaluated at the at-site fit, so that fit must come before any regional
  // weighting.
  const AtSiteMse mse{mse_ema(pairs, at_site, 1), mse_ema(pairs, at_site, 2),
                      mseg_all(pairs, at_site, options.at_site_std)};
  for (const double error : {mse.as_m_mse, mse.as_s2_mse, mse.as_g_mse}) {
    require(std::isfinite(error) && error > 0, "The errors of the moments cannot be computed");
  }

  // This set differs from the one above in the skew error alone.
  const AtSiteMse b17b_mse{mse.as_m_mse, mse.as_s2_mse,
                           mseg_all(pairs, at_site, SkewMseMethod::bulletin_17b)};
  const Moments b17b = p3est_ema(sample, options, regional, b17b_mse);
  // With the bulletin's method both sets of errors are equal, so a second fit would repeat the
  // first.
  const Moments final_fit =
      options.at_site_std == SkewMseMethod::bulletin_17b ? b17b : p3est_ema(sample, options, regional, mse);

  // The recoded observations are moved away here, after the sample and the threshold pairs have
  // been built from them.
  Analysis analysis{std::move(low_outliers), std::move(recoded), options, at_site, mse, b17b, final_fit, {}};
  for (const double q : pq) analysis.quantiles.push_back({q, qp3(q, final_fit), NAN, NAN});
  // Needs the final moments, the options and the quantile rows already in place, since it reads
  // them from the analysis.
  if (options.cirun) add_limits(analysis, pairs, regional, eps);
  return analysis;
}

}  // namespace vantorix::estimation
