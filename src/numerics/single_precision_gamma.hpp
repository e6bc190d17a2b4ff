// The gamma distribution of unit scale with single-precision arguments and results.
#pragma once

namespace vantorix::numerics {

/// The distribution function of shape `gamma`. An argument that is not positive prints two lines and gives 0;
/// a series of more than 10000 terms prints four and gives 1.
[[nodiscard]] float gamcdf(float x, float gamma);

/// The quantile, by bisection to an absolute 1e-10. A `p` outside (0, 1), a shape that is not positive and a
/// series of more than 10000 terms print their lines and give 0.
[[nodiscard]] float gamppf(float p, float gamma);

}  // namespace vantorix::numerics
