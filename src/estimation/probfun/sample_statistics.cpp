/*
 * Adapts samples to `ppfit2` and sums up its results: `plotposhs` for values known by their
 * bounds, `mdl_mr` for censored ones, whose completed sample then goes through `qtl`.
 */
#include "estimation/probfun/sample_statistics.hpp"

#include <array>
#include <numeric>

namespace vantorix::estimation {

PlottingPositions ppfit(std::span<const ThresholdedValue> rows) { return ppfit2(rows, 0); }

ExceedancePositions plotposhs(std::span<const BoundedValue> rows, double alpha) {
  constexpr double infty = 1e12;
  ExceedancePositions result;
  std::vector<ThresholdedValue> taken;
  for (const BoundedValue& row : rows) {
    result.q.push_back((row.ql + row.qu) / 2);
    if (row.tl < infty) taken.push_back({result.q.back(), row.tl});
  }
  PlottingPositions positions = ppfit2(taken, alpha);
  // `taken` holds the kept rows in their old order, so one iterator matches them as long as both
  // tests on `tl` agree.
  auto position = positions.ppall.begin();
  for (const BoundedValue& row : rows) result.pex.push_back(row.tl < infty ? 1 - *position++ : -99);
  result.bands = std::move(positions.bands);
  return result;
}

FilledSample mdl_mr(std::span<const ThresholdedValue> rows) {
  constexpr std::array<double, 5> p{0.1f, 0.25, 0.5, 0.75,
                                    0.9f};  // The ends are single precision on purpose.
  PlottingPositions positions = ppfit(rows);
  const std::vector<double>& x = positions.xsynth;
  const auto n = static_cast<double>(x.size());
  const double mean = std::accumulate(x.begin(), x.end(), 0.0) / n;
  double squares = 0;
  for (const double value : x) squares += (value - mean) * (value - mean);
  // `x` refers into `positions`, so all that depends on it comes before the move below.
  std::vector<double> quants = qtl(x, p);
  return {std::move(positions), mean, squares / (n - 1), std::move(quants)};
}

std::vector<double> qtl(std::vector<double> x, std::span<const double> p) {
  shellsort(x);
  std::vector<double> q;
  // Nine values and p = 0.25 give rank 2.5, halfway between the second and the third.
  for (const double probability : p) q.push_back(value_at_rank(x, probability * (x.size() + 1.0)));
  return q;
}

}  // namespace vantorix::estimation
