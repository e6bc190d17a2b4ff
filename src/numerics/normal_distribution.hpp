// The standard normal distribution, to about seven digits. The estimator's last digits rest on these very
// approximations, so their single-precision constants are part of their definition.
#pragma once

namespace vantorix::numerics {

/// The distribution function Φ(x), within 1e-7. Φ(0) is 0.49999997; beyond ±21.22 it is exactly 0 or 1.
[[nodiscard]] double dnordf(double x);

/// The complementary error function, with a relative error below 2e-7. Beyond ±15 it is exactly 0 or 2.
[[nodiscard]] double erfcc(double x);

/// The quantile Φ⁻¹(p) of `p` rounded to single precision; where that would be 0 or 1, of `p` itself.
/// Outside (0, 1) it fails as `norppf` does.
[[nodiscard]] double dnorin(double p);

/// The quantile in single precision, by Odeh and Evans (AS 70). Outside (0, 1) it prints two lines and gives
/// minus infinity for p <= 0, plus infinity for p >= 1, and NaN for NaN.
[[nodiscard]] float norppf(float p);

}  // namespace vantorix::numerics
