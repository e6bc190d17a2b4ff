// The four-character codes by which the input and the report name the estimator's enumerations.
#pragma once

#include <optional>
#include <string_view>

#include "estimation/emafit/observation.hpp"
#include "estimation/emafit/options.hpp"

namespace vantorix::driver {

/// "Syst", "Hist" or "Cens".
[[nodiscard]] std::string_view code(estimation::ObservationType type);

/// "MGBT", "GBT ", "FIXE", "NONE" or "GBit".
[[nodiscard]] std::string_view code(estimation::LowOutlierMethod method);

/// "ADJE", "B17B" or "EMA ".
[[nodiscard]] std::string_view code(estimation::SkewMseMethod method);

/// "DF  " or "S2  ".
[[nodiscard]] std::string_view code(estimation::VarianceWeighting weighting);

/// The method with this code, if a specification file may choose it.
[[nodiscard]] std::optional<estimation::LowOutlierMethod> low_outlier_method(std::string_view word);

/// The method with this code; any word that begins with "EMA" counts as that one.
[[nodiscard]] std::optional<estimation::SkewMseMethod> skew_mse_method(std::string_view word);

}  // namespace vantorix::driver
