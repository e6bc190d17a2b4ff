// The gamma function of any real argument.
#pragma once

namespace vantorix::distributions {

/// Γ(a). It is 0 at the poles, for |a| >= 1000, and where Γ(|a|) or the result would overflow.
[[nodiscard]] double gamma(double a);

}  // namespace vantorix::distributions
