// How much noise the values of a function carry, which limits how small a difference's step may be.
#pragma once

#include "numerics/real_function.hpp"

namespace vantorix::numerics {

/// The smallest step that the differentiation takes.
inline constexpr double twoinf = 0x1p-123;

/// The noise near one point, and where it was taken.
struct NoiseProbe {
  double h0;    ///< The point's offset from x0.
  double h1;    ///< Half the spacing of the samples, which run from the point against the sign of `h1`.
  double facc;  ///< Twice their largest departure from a fitted straight line.
};

/// The absolute noise of `f` near x0 + `h0`, where its value is `f1`. Unless `h0` is 0, `h1` is first
/// adjusted to a few times the least step that changes `f`, and a point that falls on 0 is moved an eighth
/// toward x0.
[[nodiscard]] NoiseProbe faccur(double h0, double h1, double x0, RealFunction f, double f1);

}  // namespace vantorix::numerics
