/*
 * Prints the last tables of the report: perception thresholds, threshold probabilities, yearly
 * observations and sorted peaks. The entry point calls one writer per table, and the tables appear
 * in the order of those calls. They read a finished Station and leave it unchanged. The fit's
 * flows and thresholds are log10 values, turned back into discharges as they are printed; settings
 * and sorted peaks hold discharges already.
 */
#include <algorithm>

#include "driver/method_codes.hpp"
#include "driver/report/report.hpp"

namespace vantorix::driver {
namespace {

using estimation::discharge;
using estimation::Observation;
using runtime::Format;
using runtime::TextWriter;

void write_perception_thresholds(TextWriter& out, const Station& station) {
  const Settings& settings = station.settings;
  out.write("(//,t33,'PERCEPTION THRESHOLDS FOR EMA',/,t33,29('-'),/)");
  out.write(
      "(t11,61('-'),/,t11,' T',t16,'Beg. Year',t26,'End Year',t48,'T_lower',t63,'T_upper',/,t11,61('-'))");
  int j = 0;
  for (const Threshold& threshold : settings.thresholds) {
    // The cap at 1e50 touches only the printed figure: an upper threshold of 1e99 shows as 1e50,
    // and the setting keeps its value.
    out.write("(t11,i2,t21,i4,t30,i4,t45,1p,g12.5,3x,g12.5)", ++j, threshold.tyr_beg, threshold.tyr_end,
              threshold.tl_in, std::min(threshold.tu_in, 1e50));
  }
  // Where the percentile could not be used, lqclt is still log_zero, and this row shows the
  // discharge of that.
  if (settings.clt) {
    out.write("(t11,a3,t21,i4,t30,i4,t45,1p,g12.5)", "CLT", settings.beg_year, settings.end_year,
              discharge(station.table.lqclt));
  }
}

void write_threshold_probabilities(TextWriter& out, const Station& station) {
  out.write("(///,t28,'THRESHOLD EXCEED. PROBS & CENSORED OBS',/,t28,38('-'),/)");
  out.write(
      "(t11,61('-'),/,t11,'Sorted(T)',t23,'T_lower',t36,'Non-Exc. Prob.',t54,'Cens. Obs. below T',/,"
      "t11,61('-'))");
  int j = 0;
  for (const estimation::ThresholdBand& band : station.bands) {
    // The 0p cancels the 1p before it, under which an f field prints ten times its value. A pe of
    // 0.25 thus shows as 0.75000, not 7.50000.
    out.write("(t11,i2,t21,1p,g12.4,t40,0p,f8.5,t60,i6)", ++j, discharge(band.thr), 1 - band.pe, band.nbt);
  }
}

/// Whether row `i` is an interval that only repeats the year before. The last row never counts as one.
bool is_repeat(const Station& station, std::size_t i) {
  const std::vector<Observation>& rows = station.analysis.observations;
  if (i == 0 || i + 1 >= rows.size() || rows[i].is_exact()) return false;
  const Observation& row = rows[i];
  const Observation& before = rows[i - 1];
  // The year table leaves out uncovered years, so neighbouring rows can be years apart. Such a gap
  // ends a run.
  return row.ql == before.ql && row.qu == before.qu && row.tl == before.tl && row.tu == before.tu &&
         station.table.labels[i].wy == station.table.labels[i - 1].wy + 1;
}

void write_observations(TextWriter& out, const Station& station) {
  out.write("(////,t35,'EMA REPRESENTATION OF DATA',/,t35,26('-'))");
  out.write("(/,5x,a80,/)", station.settings.station);
  out.write(
      "(80('-'),/,t3,'Year',t13,'Q_obs.',t24,'Q_lower',t36,'Q_upper',t47,'T_lower',t63,'T_upper',"
      "t75,'Q_type',/,80('-'))");
  const Format format("(1x,i5,t9,f10.1,2(1x,f12.1),2(1x,1p,g13.3),0p,a8)");
  for (std::size_t i = 0; i < station.analysis.observations.size(); ++i) {
    // A run of like years shows its first and its last, and one line of dots for those between.
    if (is_repeat(station, i) && is_repeat(station, i + 1)) {
      // For like rows 4 to 9 with more rows after them, row 4 is printed, row 5 writes the dots,
      // rows 6 to 8 write nothing and row 9 is printed. Row i is a repeat here, so i - 1 is a
      // valid index.
      if (!is_repeat(station, i - 1)) out.write("(t35,'  . . .')");
      continue;
    }
    const Observation& row = station.analysis.observations[i];
    // Labels are found by the observation's index, so the analysis must keep its rows in step with
    // the year table.
    const auto [wy, q_obs] = station.table.labels[i];
    out.write(format, wy, q_obs, discharge(row.ql), discharge(row.qu), discharge(row.tl),
              std::min(discharge(row.tu), 1e10), code(row.dtype));
  }
}

void write_sorted_peaks(TextWriter& out, const Station& station) {
  out.write("(///,t20,'        SORTED OBSERVATIONS          ')");
  out.write("(t20,'(Hirsch/Stedinger Plotting Positions)')");
  out.write("(t22,'Alpha for Plotting Postions:',f5.2)", station.settings.ppalpha);
  out.write("(t20,37('-'),//)");
  out.write(
      "(t13,53('-'),/,t13,'Year',t18,'Plot Pos',t31,'Obs. Q',t43,'Fit Value Q',t60,'% Diff',/,t13,53('-'))");
  const Format format("(1x,i15,f9.4,2(g14.5,1x),f10.2)");
  for (const auto& [wy, pp, observed, fitted] : station.sorted_peaks) {
    // The list holds non-exceedance probabilities and the column shows the complement. An observed
    // 80 against a fitted 100 gives a difference of 20, positive where the curve lies above the
    // peak.
    out.write(format, wy, 1 - pp, observed, fitted, 100 * (1 - observed / fitted));
  }
}

}  // namespace

void write_listings(TextWriter& out, const Station& station) {
  out.write("(///,80('*'),//,'1')");
  write_perception_thresholds(out, station);
  write_threshold_probabilities(out, station);
  write_observations(out, station);
  write_sorted_peaks(out, station);
}

}  // namespace vantorix::driver
