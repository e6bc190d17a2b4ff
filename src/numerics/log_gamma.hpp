// ln Γ, in the approximations that the different callers rest on, and the factorials.
#pragma once

namespace vantorix::numerics {

/// ln Γ(xx) for xx > 0 by a six-term Lanczos series, within about 3e-10. The argument is not checked.
/// It works from xx - 1, so a tiny `xx` loses digits, and at 1e-17 the result is infinite.
[[nodiscard]] double dlngam(double xx);

/// `dlngam`, under the name by which the incomplete gamma ratio knows it.
[[nodiscard]] inline double gammln(double xx) { return dlngam(xx); }

/// n!. An `n` outside 0 to 170 is a run error.
[[nodiscard]] double dfac(int n);

/// ln Γ, and whether the argument was refused.
struct LogGamma {
  double value;
  int ierr;  ///< 0: success. 1: the argument is not positive. 2: it is too large.
};

/// ln Γ(z) to full precision, from a table and Stirling's series. A `z` within single-precision rounding
/// below an integer up to 100 counts as that integer. A `z` that is not positive gives NaN and `ierr` 1.
[[nodiscard]] LogGamma dgamln(double z);

/// ln Γ(xvalue) by Macleod's rational approximations (AS 245), to nine digits. The value is 0 for an
/// argument that is not positive (`ierr` 1) or is 1e305 or more (`ierr` 2).
[[nodiscard]] LogGamma alngam(double xvalue);

/// ln Γ(z) by a nine-term Lanczos series, within about 1e-13. A `z` that is not positive gives 0 and
/// `ierr` 1.
[[nodiscard]] LogGamma lngamma(double z);

/// ln √(2π), the constant of Stirling's formula.
inline constexpr double sq2pil = 0.9189385332046728;

/// ln Γ(z) for z >= 7 by Stirling's series, summed until its terms no longer count.
[[nodiscard]] double stirling_log_gamma(double z);

}  // namespace vantorix::numerics
