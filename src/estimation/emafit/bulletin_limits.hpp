// Confidence limits in the manner of Bulletin 17B, which takes the record as complete and the skew as known.
// The program itself does not use them.
#pragma once

#include "estimation/emafit/confidence_limits.hpp"

namespace vantorix::estimation {

/// The frequency factor: the standardised Pearson type III quantile at non-exceedance probability `prob`.
[[nodiscard]] double kfxx(double skew, double prob);

/// The limits of the frequency factor at `p` for `n` years, each at the one-sided level `c`.
[[nodiscard]] Limits b17ci(int n, double skew, double p, double c);

/// The log10 limits of the quantile at `pq`, at the two-sided level `peps`.
[[nodiscard]] Limits b17cip(int n, const Moments& moms, double pq, double peps);

}  // namespace vantorix::estimation
