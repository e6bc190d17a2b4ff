// Plotting positions under several perception thresholds, by Hirsch and Stedinger. Each threshold gets an
// exceedance probability from the counts above and below it, and the values share out the bands between.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace vantorix::estimation {

/// A value and its lower perception threshold.
struct ThresholdedValue {
  double x;
  double xd;

  /// A value at its threshold is still exact.
  [[nodiscard]] bool is_censored() const { return x < xd; }
};

/// One of the distinct thresholds, and the values from it up to the next.
struct ThresholdBand {
  double thr;
  int nd = 0;     ///< The exact values in the band, whatever their own thresholds.
  int nb = 0;     ///< All values known to lie below `thr`.
  int nbt = 0;    ///< The censored values whose own threshold this is.
  double pe = 0;  ///< The probability of exceeding `thr`.
};

/// The line ln x = mu + sigma·z through the exact values, z being the normal score of their positions.
/// It is not finite if one of them is not positive.
struct LogNormalLine {
  double mu;
  double sigma;
};

/// What `ppfit2` finds.
struct PlottingPositions {
  std::vector<double> ppall;         ///< For each row, its non-exceedance probability.
  std::vector<double> xsynth;        ///< For each row, its value; that of the line if it is censored.
  std::vector<ThresholdBand> bands;  ///< Ascending.
  LogNormalLine line;
};

/// The positions of `rows`, with the constant `alpha`: 0 gives Weibull's positions, 0.5 Hazen's.
/// From 1 on they leave the interval (0, 1).
[[nodiscard]] PlottingPositions ppfit2(std::span<const ThresholdedValue> rows, double alpha);

/// The positions in `x` of its smallest value, its next smallest, and so on; ties keep their order.
[[nodiscard]] std::vector<std::size_t> porder(std::span<const double> x);

/// Sorts `x` ascending, with any NaN last.
void shellsort(std::vector<double>& x);

/// The value at a fractional `rank`, counted from 1 and kept within the sample. NaN for an empty sample.
[[nodiscard]] double value_at_rank(std::span<const double> ascending, double rank);

}  // namespace vantorix::estimation
