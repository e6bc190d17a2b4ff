// The multiple Grubbs-Beck test: how many of the smallest peaks are too small for a log-normal sample.
// The statistic `eta` of the r-th smallest of n values is its distance from the mean of all larger ones, in
// their standard deviations.
#pragma once

#include <span>
#include <vector>

namespace vantorix::estimation {

/// Stands for a p-value that was not computed.
inline constexpr double no_p_value = -99;

/// The outcome of the test.
struct MultipleGrubbsBeck {
  int klow;                     ///< The number of low outliers.
  std::vector<double> pvaluew;  ///< By rank, from the smallest value; `no_p_value` in the upper half.
};

/// Tests the discharges `x` (not their logarithms), in any order. A zero counts as 1e-88.
/// Where all larger values are tied, the p-value is 0 for a value below them and 1 for a tie.
[[nodiscard]] MultipleGrubbsBeck mgbtp(std::span<const double> x);

/// The number of low outliers alone.
[[nodiscard]] int mgbt(std::span<const double> x);

/// The largest rank with a p-value below 0.01, extended through the ranks that follow it directly with
/// p-values below 0.1. Such a run from the first rank counts too.
[[nodiscard]] int count_low_outliers(std::span<const double> p_values);

/// The probability, within about 1e-5, that the statistic of rank `r` is below `eta`, which may be infinite.
/// With n < 10 or r > n/2 it prints a line and gives 0.5.
[[nodiscard]] double ggbcritp(int n, int r, double eta);

/// That probability, given that the r-th smallest value lies at its own quantile `pzr`.
[[nodiscard]] double fggb(double pzr, int n, int r, double eta);

/// The statistic whose p-value is `p`. A rank outside 1 to n - 1 is a fatal stop; a failed search is printed.
[[nodiscard]] double ggbcritk(int n, int r, double p);

}  // namespace vantorix::estimation
