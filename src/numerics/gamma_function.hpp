// The gamma function itself.
#pragma once

namespace vantorix::numerics {

/// Γ(x). It ends the run with a report at 0, at a negative integer or so near one that half the digits are
/// lost, and outside the range of `dgamlm`. NaN gives NaN.
[[nodiscard]] double dgamma(double x);

/// ln Γ(x) - ((x - 1/2) ln x - x + ln √(2π)). An `x` below 10, or so large that the result underflows, ends
/// the run with a report.
[[nodiscard]] double d9lgmc(double x);

/// The arguments between which Γ neither underflows nor overflows.
struct GammaRange {
  double xmin;
  double xmax;
};

/// That range, with a margin of about 0.01.
[[nodiscard]] GammaRange dgamlm();

}  // namespace vantorix::numerics
