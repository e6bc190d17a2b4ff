// First and second derivatives of the gamma distribution function, as a censored likelihood needs them.
// Those by the shape are integrals, good to about 1e-5. For the second by the shape that error is absolute,
// not relative, so a small one may have no digits. The program itself uses none of these.
#pragma once

#include <array>
#include <cstddef>

#include "estimation/probfun/moments.hpp"

namespace vantorix::estimation {

/// The gradient and the Hessian of a function of `Size` variables.
template <std::size_t Size>
struct Derivatives {
  std::array<double, Size> grad{};
  numerics::Matrix<Size, Size> hess;
};

/// Of P(alpha, x), by x and alpha. All are 0 for x <= 0.
[[nodiscard]] Derivatives<2> sp_g1_cdf_hess(double x, double alpha);

/// Of ln P(alpha, x), by x and alpha. All are 0 where P is.
[[nodiscard]] Derivatives<2> sp_g1_cdf_ln_hess(double x, double alpha);

/// Of the logarithm of the Pearson type III distribution function at `x`, by tau, alpha and beta.
/// All are 0 outside the distribution's range.
[[nodiscard]] Derivatives<3> sp_g3_cdf_ln_hess(double x, const Parameters& parms);

/// -1 for a negative `arg`, and otherwise 1.
[[nodiscard]] inline double sign1(double arg) { return arg < 0 ? -1 : 1; }

}  // namespace vantorix::estimation
