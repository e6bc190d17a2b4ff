// The empirical distribution of one sample, which holds for the whole process.
// The program itself does not use it. Any use before `edfinit` is a fatal stop.
#pragma once

#include <vector>

namespace vantorix::estimation {

/// Takes the sample, and restarts the uniform generator. None or over a million values are a fatal stop.
void edfinit(std::vector<double> x);

/// The share of the sample at or below `x0`. Between two of its values, `x0` counts as one more value.
[[nodiscard]] double pedf(double x0);

/// The quantile, interpolated between the ranks p0·n and kept within the sample.
[[nodiscard]] double qedf(double p0);

/// One value of the sample, drawn at random.
[[nodiscard]] double redf();

/// Forgets the sample, as at the start of a run.
void reset_empirical_distribution();

}  // namespace vantorix::estimation
