// The digamma function.
#pragma once

namespace vantorix::distributions {

/// ψ(xx) = Γ'(xx)/Γ(xx). It is 0 at the poles 0, -1, -2, ... and for xx <= -2147483647.
[[nodiscard]] double psi(double xx);

}  // namespace vantorix::distributions
