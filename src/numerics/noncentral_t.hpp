// The non-central t distribution function, and the incomplete beta ratio from which its series starts.
#pragma once

namespace vantorix::numerics {

/// A probability that counts only if `ifault` is 0.
struct CheckedProbability {
  double value;
  int ifault;
};

/// P(T <= t) with `df` degrees of freedom and non-centrality `delta`, by Lenth's twin series (AS 243), within
/// about 3e-8. `ifault` is 2 for df <= 0. It is 1 where the series cannot give the value: it needs 10000
/// terms, it underflows at the start (|delta| above 37.6, or above 26 with a large `t` and `df`), t²/df
/// overflows at a `df` below 0.1, or an argument is NaN. The limit on the terms of `betain` can make it
/// refuse from a `df` of some millions, and below 1e-6; above 1e7 it refuses every `t` but 0.
[[nodiscard]] CheckedProbability tnc(double t, double df, double delta);

/// The incomplete beta ratio I_x(p, q), given `beta` = ln B(p, q), by Soper's reduction (AS 63). `ifault` is
/// 1 unless `p` and `q` are positive and finite, and 2 unless `x` lies in [0, 1]; the value is then `x`.
/// It is 3 where the series gives no number within ten million terms.
[[nodiscard]] CheckedProbability betain(double x, double p, double q, double beta);

}  // namespace vantorix::numerics
