// How the conditional moments on an interval respond to the distribution's own moments.
#pragma once

#include "estimation/probfun/moments.hpp"

namespace vantorix::estimation {

/// The derivatives of E[X], E[X²] and E[X³] on xmin < X < xmax (rows) by the raw moments of the whole
/// Pearson type III distribution `m` (columns). All are 0 for an interval without probability.
[[nodiscard]] Matrix3 expmomderiv(const Moments& m, double xmin, double xmax);

}  // namespace vantorix::estimation
