// The normal distribution, to about seven digits.
#pragma once

namespace vantorix::estimation {

/// The standard normal functions at one point.
struct NormalValues {
  double f;       ///< The density φ.
  double phi;     ///< The distribution function Φ.
  double logphi;  ///< ln Φ.
  double a;       ///< φ/Φ.
  double g;       ///< φ/(1 - Φ).
};

/// All of them at `xsi`; between 6 and 6.5 from the mean an asymptotic series takes over. NaN gives NaNs.
[[nodiscard]] NormalValues sp_z(double xsi);

/// The standard normal density.
[[nodiscard]] double fp_z_pdf(double x);

/// The standard normal distribution function.
[[nodiscard]] double fp_z_cdf(double x);

/// The standard normal quantile. A `p` outside (0, 1) prints two lines and gives an infinity.
[[nodiscard]] double fp_z_icdf(double p);

/// E[Z^k]; a `k` outside 1 to 1000 is a run error.
[[nodiscard]] double fp_z_mom(int k);

/// X = mu + sigma·Z.
struct NormalParameters {
  double mu;
  double sigma;
};

/// The density of X.
[[nodiscard]] double fp_n2_pdf(double x, const NormalParameters& parms);

/// The distribution function of X.
[[nodiscard]] double fp_n2_cdf(double x, const NormalParameters& parms);

/// The quantile of X.
[[nodiscard]] double fp_n2_icdf(double p, const NormalParameters& parms);

}  // namespace vantorix::estimation
