/*
 * Tests the recoded observations for records that would defeat the fit, and stops at the first
 * test that fails. The count comes first, since the search for extremes at the end needs a record
 * that is not empty.
 */
#include "estimation/emafit/record_checks.hpp"

#include <algorithm>

#include "estimation/emafit/low_outliers.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

bool is_censored_from_below(const Observation& row) {
  // Either the peak stayed below what could be perceived, or its lower bound is that of a recoded
  // low outlier.
  return !row.is_exact() && (row.qu <= row.tl || row.ql <= gbtmin);
}

}  // namespace

void require_fittable(std::span<const Observation> observations) {
  using runtime::fatal_stop;
  if (observations.size() < 3) {
    fatal_stop(
        "Fewer than three observations: BEGYEAR to ENDYEAR and the THRESHOLD lines must cover more years");
  }
  if (std::ranges::any_of(observations, &Observation::is_exact_zero)) {
    fatal_stop(
        "A zero or missing flow cannot be fitted as an exact value: censor it with LOMETHOD MGBT, GBT or "
        "FIXED with a LOTHRESH, or leave its year out of the THRESHOLD lines");
  }
  if (std::ranges::all_of(observations, is_censored_from_below)) {
    fatal_stop(
        "Every observation is censored from below: check the data file, or lower LOTHRESH, GAGEBASE or the "
        "THRESHOLD discharges");
  }
  if (std::ranges::all_of(observations, &Observation::is_right_censored)) {
    fatal_stop(
        "Every flow lies above its upper threshold: raise it in the THRESHOLD lines, to 1e20 if there is "
        "none");
  }
  // If the highest lower bound does not pass the lowest upper bound, one flow fits every interval:
  // 2.1 exact, 2.1 exact and -6 to 2.5 all admit 2.1.
  if (std::ranges::max(observations, {}, &Observation::ql).ql <=
      std::ranges::min(observations, {}, &Observation::qu).qu) {
    fatal_stop(
        "The flows do not vary, once low outliers are censored: check the data file, or choose another "
        "LOMETHOD");
  }
}

}  // namespace vantorix::estimation
