// Asymptotic series for the far normal tail and for the remainder of Stirling's formula.
#pragma once

namespace vantorix::distributions {

/// The natural logarithm of the standard normal tail beyond |x|, for |x| >= 5, where it is good to 2e-7 and
/// improves fast. A smaller |x| is reported on the console, and gets the value of the series all the same.
[[nodiscard]] double dlanor(double x);

/// ln Γ(z) - ((z - 0.5) ln z - z + ln √(2π)). A z of 0 or less is a fatal stop.
[[nodiscard]] double dstrem(double z);

/// The Stirling remainder of ln B(a, b): dstrem(a) + dstrem(b) - dstrem(a + b).
[[nodiscard]] double dbetrm(double a, double b);

}  // namespace vantorix::distributions
