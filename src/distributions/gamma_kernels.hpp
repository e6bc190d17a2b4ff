// Logarithms and reciprocals of the gamma function, and of the beta function built from it.
#pragma once

namespace vantorix::distributions {

/// ln Γ(1 + a), for -0.2 <= a <= 1.25.
[[nodiscard]] double gamma_ln1(double a);

/// ln Γ(a), for a > 0.
[[nodiscard]] double gamma_log(double a);

/// 1/Γ(1 + a) - 1, for -0.5 <= a <= 1.5. Exactly 0 at 0 and 1.
[[nodiscard]] double gam1(double a);

/// ln Γ(a + b), for `a` and `b` in [1, 2].
[[nodiscard]] double gsumln(double a, double b);

/// ln(Γ(b)/Γ(a + b)), for b >= 8.
[[nodiscard]] double algdiv(double a, double b);

/// del(a0) + del(b0) - del(a0 + b0), for a0, b0 >= 8, where del(a) = ln Γ(a) - (a - 0.5) ln a + a - ln √(2π).
[[nodiscard]] double bcorr(double a0, double b0);

/// ln B(a0, b0), for positive arguments.
[[nodiscard]] double beta_log(double a0, double b0);

/// The beta function B(a, b), for positive arguments.
[[nodiscard]] double beta(double a, double b);

}  // namespace vantorix::distributions
