// Tail areas of the standard normal distribution that keep their relative accuracy far out.
#pragma once

namespace vantorix::numerics {

/// The area above `x` if `upper`, else below it, by Hill's continued fractions (AS 66), within 2e-8.
/// An area is 0 beyond 18.66 standard deviations, and its complement is 1 beyond 7.
[[nodiscard]] double alnorm(double x, bool upper);

/// The two areas at a point, and the density there.
struct NormalAreas {
  double p;  ///< Below the point.
  double q;  ///< Above it.
  double pdf;
};

/// The areas by Hart's rational approximation, within 1e-15. Beyond ±37 the tail and the density are 0.
[[nodiscard]] NormalAreas normp(double z);

/// The areas by Adams's continued fractions, within about 1e-11. Beyond ±12.7 the tail and the density are 0.
[[nodiscard]] NormalAreas nprob(double z);

}  // namespace vantorix::numerics
