// Moments and quantiles of censored samples, by way of their plotting positions.
// The program itself uses none of these.
#pragma once

#include <span>
#include <vector>

#include "estimation/probfun/plotting_positions.hpp"

namespace vantorix::estimation {

/// `ppfit2` with Weibull's positions.
[[nodiscard]] PlottingPositions ppfit(std::span<const ThresholdedValue> rows);

/// A value known to lie between two bounds, and its lower perception threshold.
struct BoundedValue {
  double ql;
  double qu;
  double tl;
};

/// What `plotposhs` finds.
struct ExceedancePositions {
  std::vector<double> q;    ///< For each row, the midpoint of its bounds.
  std::vector<double> pex;  ///< For each row, its exceedance probability; -99 if it was left out.
  std::vector<ThresholdBand> bands;
};

/// Plots each row at the midpoint of its bounds. Rows with a threshold of 1e12 or more are left out.
[[nodiscard]] ExceedancePositions plotposhs(std::span<const BoundedValue> rows, double alpha);

/// The statistics of a sample whose censored values were filled in from its log-normal line.
struct FilledSample {
  PlottingPositions positions;
  double mean;
  double variance;
  std::vector<double> quants;  ///< At 0.1, 0.25, 0.5, 0.75 and 0.9.
};

/// Fills in the censored values of `rows`, and describes the whole. It needs two exact values.
[[nodiscard]] FilledSample mdl_mr(std::span<const ThresholdedValue> rows);

/// The quantiles of the sample `x` at the probabilities `p`, by the ranks p·(n + 1).
[[nodiscard]] std::vector<double> qtl(std::vector<double> x, std::span<const double> p);

}  // namespace vantorix::estimation
