// Records from which no frequency curve can be had.
#pragma once

#include <span>

#include "estimation/emafit/observation.hpp"

namespace vantorix::estimation {

/// Makes a fatal stop, with one line on what is wrong and what to change, if the recoded observations are
/// fewer than three, hold a zero or missing flow as an exact value, are all censored from below, all exceed
/// their upper thresholds, or could all be one and the same flow. The estimator would turn each of these
/// into numbers that mean nothing.
void require_fittable(std::span<const Observation> observations);

}  // namespace vantorix::estimation
