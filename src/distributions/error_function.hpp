// The error function and its complement.
#pragma once

namespace vantorix::distributions {

/// erf(x). Exactly ±1 from |x| = 5.8 on.
[[nodiscard]] double error_f(double x);

/// erfc(x) for `ind` = 0, which is 0 where it would underflow; exp(x²) erfc(x) for any other `ind`.
[[nodiscard]] double error_fc(int ind, double x);

}  // namespace vantorix::distributions
