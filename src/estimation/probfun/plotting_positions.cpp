/*
 * Gives each value of a sample with several perception thresholds a plotting position, and fits a
 * line through the exact ones. `ppfit2` runs the steps in order: `arrange2` sorts and counts,
 * `pplot2` turns the counts into probabilities, `ppsolve` fits the line, and `plpos` carries the
 * results back to the rows. Positions travel as bare lists without row numbers, so the steps rely
 * on one shared order: exact values ascending, censored ones by ascending threshold.
 */
#include "estimation/probfun/plotting_positions.hpp"

#include <algorithm>
#include <cmath>

#include "estimation/probfun/normal.hpp"
#include "numerics/sorting.hpp"

namespace vantorix::estimation {
namespace {

using Rows = std::span<const ThresholdedValue>;

/// The rows in ascending order of one of their members.
std::vector<std::size_t> order_by(Rows rows, double ThresholdedValue::*member) {
  std::vector<double> keys;
  for (const ThresholdedValue& row : rows) keys.push_back(row.*member);
  return porder(keys);
}

/// The bands with their counts, and the exact values in ascending order.
struct Arrangement {
  std::vector<ThresholdBand> bands;
  std::vector<double> y;
};

Arrangement arrange2(Rows rows) {
  std::vector<ThresholdBand> bands;
  std::vector<double> y;
  for (const std::size_t i : order_by(rows, &ThresholdedValue::xd)) {
    if (bands.empty() || rows[i].xd != bands.back().thr) bands.push_back({.thr = rows[i].xd});
    if (rows[i].is_censored()) {
      ++bands.back().nbt;
    } else {
      y.push_back(rows[i].x);
    }
  }
  shellsort(y);

  // `j` never has to go back, as `y` ascends. Each exact value is at least its own threshold, so
  // none lies below the first band.
  std::size_t j = 0;
  for (const double value : y) {
    while (j + 1 < bands.size() && value >= bands[j + 1].thr) ++j;
    ++bands[j].nd;
  }
  // Bands with `nbt` 1 and 2 and `nd` 3 and 2 get `nb` 1 and 1 + 3 + 2 = 6.
  int below = 0;
  for (ThresholdBand& band : bands) {
    band.nb = below + band.nbt;
    below = band.nb + band.nd;
  }
  return {std::move(bands), std::move(y)};
}

/// The positions of the exact values in ascending order, and of the censored ones by their thresholds.
struct GroupPositions {
  std::vector<double> pp;
  std::vector<double> ppc;
};

/// Appends the positions of `count` values that share the probabilities from `low` to `high`.
void spread(int count, double low, double high, double alpha, std::vector<double>& positions) {
  for (int i = 1; i <= count; ++i) {
    positions.push_back(low + (high - low) * (i - alpha) / (count + 1 - 2 * alpha));
  }
}

/// Also gives each band its exceedance probability.
GroupPositions pplot2(std::vector<ThresholdBand>& bands, double alpha) {
  double pe = 0;
  for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
    // Each band builds on the probability of the one above, hence the reverse order. With `nb` 1
    // and 6 and `nd` 3 and 2, the upper `pe` is 2/8 = 0.25 and the lower 0.25 + 0.75·3/4 = 0.8125.
    // The `max` keeps an empty band from dividing 0 by 0.
    pe += (1 - pe) * (static_cast<double>(band->nd) / (band->nb + std::max(1, band->nd)));
    band->pe = pe;
  }
  GroupPositions positions;
  for (std::size_t j = 0; j < bands.size(); ++j) {
    const double next_pe = j + 1 < bands.size() ? bands[j + 1].pe : 0;
    spread(bands[j].nd, 1 - bands[j].pe, 1 - next_pe, alpha, positions.pp);
    spread(bands[j].nbt, 0, 1 - bands[j].pe, alpha, positions.ppc);
  }
  return positions;
}

LogNormalLine ppsolve(std::span<const double> y, std::span<const double> pp) {
  double sum_z = 0;
  double sum_log = 0;
  double sum_zz = 0;
  double sum_z_log = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double psig = fp_z_icdf(pp[i]);
    const double logy = std::log(y[i]);
    sum_z += psig;
    sum_log += logy;
    sum_zz += psig * psig;
    sum_z_log += psig * logy;
  }
  const auto nval = static_cast<double>(y.size());
  // The slope needs two exact values at different positions; with one, both differences vanish.
  const double sigma = (sum_z_log - sum_z * sum_log / nval) / (sum_zz - sum_z * sum_z / nval);
  return {(sum_log - sigma * sum_z) / nval, sigma};
}

/// Hands the positions back to the rows.
PlottingPositions plpos(Rows rows, const GroupPositions& positions, std::vector<ThresholdBand> bands,
                        LogNormalLine line) {
  std::vector<double> ppall(rows.size());
  std::vector<double> xsynth(rows.size());
  auto exact = positions.pp.begin();
  for (const std::size_t i : order_by(rows, &ThresholdedValue::x)) {
    if (rows[i].is_censored()) continue;
    ppall[i] = *exact++;
    xsynth[i] = rows[i].x;
  }
  auto censored = positions.ppc.begin();
  for (const std::size_t i : order_by(rows, &ThresholdedValue::xd)) {
    if (!rows[i].is_censored()) continue;
    // Censored rows with the same threshold are interchangeable, so their order in `rows` decides
    // which takes the lower position.
    ppall[i] = *censored++;
    xsynth[i] = std::exp(line.mu + fp_z_icdf(ppall[i]) * line.sigma);
  }
  return {std::move(ppall), std::move(xsynth), std::move(bands), line};
}

}  // namespace

PlottingPositions ppfit2(Rows rows, double alpha) {
  auto [bands, y] = arrange2(rows);
  // `pplot2` also writes `pe` into `bands`, so it has to run before they are moved out.
  const GroupPositions positions = pplot2(bands, alpha);
  return plpos(rows, positions, std::move(bands), ppsolve(y, positions.pp));
}

std::vector<std::size_t> porder(std::span<const double> x) { return numerics::dporder(x); }

void shellsort(std::vector<double>& x) { x = numerics::dsvrgn(std::move(x)); }

double value_at_rank(std::span<const double> ascending, double rank) {
  if (ascending.empty() || std::isnan(rank)) return NAN;
  if (rank <= 1) return ascending.front();
  if (rank >= ascending.size()) return ascending.back();
  const auto below = static_cast<std::size_t>(rank);
  // Rank 2.25 in {10, 20, 40} gives 20 + 0.25·20 = 25. The clamps above keep both indices inside
  // the sample.
  return std::lerp(ascending[below - 1], ascending[below], rank - below);
}

}  // namespace vantorix::estimation
