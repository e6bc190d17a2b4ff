#include "estimation/emafit/iteration.hpp"

#include <algorithm>
#include <map>

#include "estimation/probfun/binomial.hpp"
#include "estimation/probfun/pearson3.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

using runtime::console;

constexpr double tol = 1e-10;
constexpr double rounding_level = 1e-20;  ///< Below this distance a step's direction may be mere noise.
constexpr std::size_t nsize = 20001;      ///< The most iterates, the start included.
constexpr std::size_t undamped = 1000;

/// An iterate, and its distance from the one before.
struct Iterate {
  Moments moms;
  double d11;
};

Moments weighted(const Moments& m, const RegionalMoments& regional, const AtSiteMse& mse,
                 VarianceWeighting vars2opt) {
  const double variance_mse = regional.variance_mse(m.variance, vars2opt);
  return {std::lerp(regional.r_m, m.mean, at_site_weight(mse.as_m_mse, regional.mean_mse())),
          std::lerp(regional.r_s2, m.variance, at_site_weight(mse.as_s2_mse, variance_mse)),
          std::lerp(regional.r_g, m.skew, at_site_weight(mse.as_g_mse, regional.skew_mse()))};
}

void require_usable(const Moments& m) {
  if (m.variance > 0 && std::isfinite(m.mean + m.variance + m.skew)) return;
  runtime::fatal_stop(
      "The fit has no finite moments with a positive variance: check the flows, and the regional values "
      "GENMEAN, SDGEN and GENSKEW");
}

/// The product of two steps, in the weights that make it free of units at this variance.
double product(const Moments& a, const Moments& b, double variance) {
  return a.mean * b.mean / variance + (a.variance / variance) * (b.variance / variance) / 10 +
         a.skew * b.skew / 100;
}

Moments step(const Moments& from, const Moments& to) {
  return {to.mean - from.mean, to.variance - from.variance, to.skew - from.skew};
}

/// Whether the step to `next` gains nothing in the direction of the step before it.
bool turns_back(const Moments& next, std::span<const Iterate> table) {
  if (table.size() < 2) return false;
  const Moments& last = table.back().moms;
  return product(step(table[table.size() - 2].moms, last), step(last, next), next.variance) <= 0;
}

/// Replaces each moment of `next` by its mean over `next` and the five iterates before it.
Moments damped(Moments next, std::span<const Iterate> table) {
  for (const auto moment : {&Moments::mean, &Moments::variance, &Moments::skew}) {
    console().write_free("(EMA): Convergence criteria not met, i = ", table.size() + 1);
    console().write_free(" -- Cycling likely: Correction implemented");
    for (int line = 0; line < 2; ++line) {
      console().write("(a10,3f10.3)", " -- M_{i}  ", table.back().moms.mean);
    }
    for (const Iterate& earlier : table.last(5)) next.*moment += earlier.moms.*moment;
    next.*moment /= 6;
  }
  return next;
}

[[noreturn]] void stop_unconverged(std::span<const Iterate> table) {
  console().write_free(" failure to converge in p3_mom");
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& [m, d11] = table[i];
    if (i < 10 || i + 11 >= table.size()) console().write_free(i + 1, m.mean, m.variance, m.skew, d11);
  }
  throw runtime::FatalStop{};
}

}  // namespace

Sample::Sample(std::span<const Observation> observations) : n(static_cast<double>(observations.size())) {
  std::map<std::pair<double, double>, int> counts;
  for (const Observation& row : observations) {
    xmax = std::max(xmax, row.ql);
    if (row.is_exact()) {
      exact_mean += (row.ql - exact_mean) / ++exact_count;
    } else {
      ++counts[{row.ql, row.qu}];
    }
  }
  for (const Observation& row : observations) {
    const double deviation = row.is_exact() ? row.ql - exact_mean : 0;
    exact_squares += deviation * deviation;
    exact_cubes += deviation * deviation * deviation;
  }
  for (const auto& [ends, count] : counts) intervals.push_back({ends.first, ends.second, 1.0 * count});
}

Moments p3est_ema(const Sample& sample, const Options& options, const RegionalMoments& regional,
                  const AtSiteMse& mse) {
  std::vector<Iterate> table{{.moms = {0, 1, 0}, .d11 = 0}};
  bool cycling = false;
  while (table.size() < nsize) {
    const Iterate last = table.back();
    Moments next = weighted(moms_p3(sample, last.moms, options.bcf), regional, mse, options.vars2opt);
    require_usable(next);
    next.skew = momsadj(sample.xmax, next, options.lskewxmax);

    // A fit that is merely slow keeps its direction, and damping would only hold it up.
    const bool turned = turns_back(next, table);
    if (table.size() >= undamped && turned && dist_p3(last.moms, next) > tol) cycling = true;
    if (cycling) next = damped(next, table);

    // Small steps are not enough, since convergence can be slow: they must also have stopped shrinking.
    // They do that at a slow stretch too, but there they go on in one direction.
    const double d11 = dist_p3(last.moms, next);
    const bool under_way = !cycling && !turned && d11 > rounding_level;
    if (d11 <= tol && d11 >= last.d11 && !under_way) return next;
    table.push_back({next, d11});
  }
  stop_unconverged(table);
}

Moments moms_p3(const Sample& sample, const Moments& mc_old, BiasCorrection bcf) {
  // The sums over the intervals are taken about the old mean, which spares the skew from cancellation.
  const double origin = mc_old.mean;
  std::vector<double> sums(4);
  for (const auto& [ql, qu, count] : sample.intervals) {
    const std::vector<double> expected = mp3(ql - origin, qu - origin, {0, mc_old.variance, mc_old.skew}, 3);
    for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += count * expected[k];
  }
  const double interval_count = sums[0];
  const double mean =
      sample.exact_mean + (sums[1] + interval_count * (origin - sample.exact_mean)) / sample.n;

  const std::vector<double> s_c = transformed_moments(std::move(sums), origin - mean, 1);
  const std::vector<double> s_e = transformed_moments(
      {sample.exact_count, 0, sample.exact_squares, sample.exact_cubes}, sample.exact_mean - mean, 1);

  const double m = bcf == BiasCorrection::exact_observations ? sample.exact_count : sample.n;
  const double c2 = bcf == BiasCorrection::none ? 1 : m / (m - 1);
  const double c3 = bcf == BiasCorrection::none ? 1 : m * m / ((m - 1) * (m - 2));
  const double variance = (c2 * s_e[2] + s_c[2]) / sample.n;
  return {mean, variance, (c3 * s_e[3] + s_c[3]) / (sample.n * variance * std::sqrt(variance))};
}

double dist_p3(const Moments& m1, const Moments& m2) {
  const Moments change = step(m1, m2);
  return product(change, change, m2.variance);
}

double momsadj(double xmax, const Moments& m, bool lskewxmax) {
  constexpr double sk141 = -1.41;
  const double skxmax = lskewxmax ? 2 * m.sd() / (m.mean - xmax) : sk141;
  return std::fmax(m.skew, std::fmax(sk141, skxmax));
}

}  // namespace vantorix::estimation
