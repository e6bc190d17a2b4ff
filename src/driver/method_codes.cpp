/*
 * Translates between the estimator's enumerations and the words in files and reports. Output goes
 * through the `code` overloads, which pad to four characters; the two lookups compare a word with
 * those same codes, so a changed code changes the accepted input as well.
 */
#include "driver/method_codes.hpp"

#include "runtime/text_writer.hpp"

namespace vantorix::driver {

using estimation::LowOutlierMethod;
using estimation::ObservationType;
using estimation::SkewMseMethod;
using estimation::VarianceWeighting;

std::string_view code(ObservationType type) {
  if (type == ObservationType::systematic) return "Syst";
  return type == ObservationType::historic ? "Hist" : "Cens";
}

std::string_view code(LowOutlierMethod method) {
  switch (method) {
    case LowOutlierMethod::multiple_grubbs_beck: return "MGBT";
    case LowOutlierMethod::grubbs_beck: return "GBT ";
    case LowOutlierMethod::iterated_grubbs_beck: return "GBit";
    case LowOutlierMethod::fixed: return "FIXE";
    case LowOutlierMethod::none: break;
  }
  return "NONE";
}

std::string_view code(SkewMseMethod method) {
  if (method == SkewMseMethod::adjusted_ema) return "ADJE";
  return method == SkewMseMethod::bulletin_17b ? "B17B" : "EMA ";
}

std::string_view code(VarianceWeighting weighting) {
  return weighting == VarianceWeighting::degrees_of_freedom ? "DF  " : "S2  ";
}

std::optional<LowOutlierMethod> low_outlier_method(std::string_view word) {
  using enum LowOutlierMethod;
  // The iterated method is left out, so "GBit" can be reported but not chosen. The match is exact:
  // "GBT" without its trailing blank finds nothing.
  for (const LowOutlierMethod method : {multiple_grubbs_beck, grubbs_beck, fixed, none}) {
    if (word == code(method)) return method;
  }
  return std::nullopt;
}

std::optional<SkewMseMethod> skew_mse_method(std::string_view word) {
  using enum SkewMseMethod;
  for (const SkewMseMethod method : {adjusted_ema, bulletin_17b, ema}) {
    // Trimming turns "EMA " into "EMA", so that "EMAX" matches too.
    if (word.starts_with(runtime::trimmed(code(method)))) return method;
  }
  return std::nullopt;
}

}  // namespace vantorix::driver
