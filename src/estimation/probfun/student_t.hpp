// The non-central t distribution of `nu` degrees of freedom and non-centrality `delta`, and Student's t.
#pragma once

namespace vantorix::estimation {

/// The most degrees of freedom for which `fp_tnc_cdf` sums its series. It has a small step there.
inline constexpr double tnc_series_limit = 20;

/// P(T <= tp): by series up to 20 degrees of freedom, and by a normal approximation above, where `nu` may
/// be infinite. If the series fails, it prints a line and gives the approximation.
[[nodiscard]] double fp_tnc_cdf(double tp, double nu, double delta);

/// The quantile of `fp_tnc_cdf`, to about 1e-8. If there is none, as at p = 0 or 1, it prints a line and
/// gives 0.
[[nodiscard]] double fp_tnc_icdf(double p, double nu, double delta);

/// `fp_tnc_icdf`, but above 20 degrees of freedom by the closed inverse of the approximation.
[[nodiscard]] double fp_tnc_icdf_old(double p, double nu, double delta);

/// P(T <= x) by quadrature over the chi-square variable: slow, and good to 1e-7 at any `df` from 1e-4 up. Far
/// below that it can miss the mass unawares.
[[nodiscard]] double fp_noncentral_t_cdf(double x, double df, double ncp);

/// Student's distribution function. A failure is printed, and gives 0.
[[nodiscard]] double fp_t_cdf(double t, double df);

/// Student's quantile. A failure is printed, and gives the last point searched, or 0.
[[nodiscard]] double fp_t_icdf(double p, double df);

}  // namespace vantorix::estimation
