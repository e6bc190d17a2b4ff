// The place of an integrator for end-point singularities, which the program does not have.
#pragma once

#include "numerics/quadrature.hpp"

namespace vantorix::numerics {

/// Computes nothing: it prints three lines and makes a fatal stop.
Integral dqdags(RealFunction f, double a, double b, double errabs, double errel);

}  // namespace vantorix::numerics
