/*
 * Writes one analysed station as comma-separated lines: names and period, final moments, then a
 * table of quantiles and one of sorted peaks. Probabilities are stored as non-exceedance and
 * turned into exceedance on the way out.
 */
#include "driver/report/csv.hpp"

#include "driver/file_names.hpp"
#include "estimation/probfun/normal.hpp"
#include "runtime/number_fields.hpp"

namespace vantorix::driver {
namespace {

using estimation::discharge;
using estimation::fp_z_icdf;

/// Five digits in ten columns, or in eleven where a minus sign needs one more.
std::string moment_field(double value) {
  // A field that starts with an asterisk did not fit its width, and is made again one column
  // wider.
  const std::string field = runtime::general_field(value, {.width = 10, .decimals = 5});
  return field.starts_with('*') ? runtime::general_field(value, {.width = 11, .decimals = 5}) : field;
}

}  // namespace

void write_csv(runtime::TextWriter& out, const Station& station) {
  out.write("(a80)", station.settings.station);
  out.write("('Spec. file',',',a80)", shown(station.specfile));
  out.write("('Data file ',',',a80)", shown(station.settings.data_filename));
  // The table must have at least one label.
  out.write("('Historical Period Begins',',',i9)", station.table.labels.front().wy);
  out.write("('Historical Period Ends',',',i9)", station.settings.end_year);

  const estimation::Moments& m = station.analysis.cmoms;
  out.write("(a12,3(',',a),//)", "Moments", moment_field(m.mean), moment_field(m.sd()), moment_field(m.skew));

  out.write("(a12,5(',',a12))", "PP", "RetPeriod", "Z-Score", "Q_Est", "CI_L", "CI_U");
  const runtime::Format quantile_row("(g12.5,5(',',g12.5))");
  for (const auto& [pq, yp, ci_low, ci_high] : station.analysis.quantiles) {
    // For a `pq` of 0.99 the row starts with 0.01 and a return period of 100. A `pq` of 1 would
    // divide by zero.
    out.write(quantile_row, 1 - pq, 1 / (1 - pq), fp_z_icdf(pq), discharge(yp), discharge(ci_low),
              discharge(ci_high));
  }

  out.write("(//,a12,5(',',a12))", "WY", "PP", "Z-Score", "Ql", "Qu", "Q-fit");
  const runtime::Format peak_row("(i12,5(',',g12.5))");
  for (const auto& [wy, pp, observed, fitted] : station.sorted_peaks) {
    // The observed value fills both the Ql and the Qu column. Peaks are written as they stand,
    // whereas quantiles pass through `discharge` first.
    out.write(peak_row, wy, 1 - pp, fp_z_icdf(pp), observed, observed, fitted);
  }
}

}  // namespace vantorix::driver
