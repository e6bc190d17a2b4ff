/*
 * Writes the head of a station's report: names, a summary of the record, the options in force and
 * the low-outlier test. Figures come from three places: the settings as read, the table built from
 * the peaks, and the analysis, which also tells which options it really used. Thresholds pass
 * through `discharge` before they are printed.
 */
#include <algorithm>

#include "driver/file_names.hpp"
#include "driver/method_codes.hpp"
#include "driver/report/report.hpp"

namespace vantorix::driver {
namespace {

using estimation::discharge;
using estimation::LowOutlierMethod;
using estimation::LowOutlierResult;
using estimation::Observation;
using runtime::padded;
using runtime::TextWriter;

void write_names(TextWriter& out, const Station& station) {
  out.write("(5x,a80)", station.settings.station);
  out.write_free();
  out.write("(t30,' Spec. file',t50,a80)", shown(station.specfile));
  out.write("(t30,' Data file ',t50,a80)", shown(station.settings.data_filename));
  out.write_free();
}

void write_input_summary(TextWriter& out, const Station& station) {
  const Settings& settings = station.settings;
  const PeakCounts& counts = station.table.counts;
  const std::vector<Observation>& rows = station.table.observations;
  // Counts table rows, not peaks read, so subtracting it from the period gives the years without
  // information: 100 years with 60 rows leave 40.
  const auto n_true = std::ssize(rows);
  const auto nuncens = std::ranges::count_if(rows, &Observation::is_exact);
  // A row is left censored when its `tl` lies above its `ql`.
  const auto ncensl = std::ranges::count_if(rows, [](const Observation& row) { return row.tl > row.ql; });
  const auto ncensr = std::ranges::count_if(rows, &Observation::is_right_censored);

  out.write("(t30,' Historical Period Begins',t59,i9)", station.table.labels.front().wy);
  out.write("(t30,' Historical Period Ends',t59,i9)", settings.end_year);
  out.write("(t30,' Length of Historical Period',t59,i9)", settings.n());
  out.write("(t30,' Total No. of Observations',t59,i9)", n_true);
  out.write("(t30,' Years Without Information',t59,i9)", settings.n() - n_true);
  out.write("(t30,' Number of Peaks',t59,i9)", counts.n_peaks);
  out.write("(t30,' Peaks Not Used',t59,i9)", counts.n_not_used);
  out.write("(t30,' Systematic Peaks',t59,i9)", counts.n_sys);
  out.write("(t30,' Historic Peaks',t59,i9)", counts.n_historic);
  out.write("(t30,' Years of Historic Record',t59,i9)", settings.hist_period);
  out.write("(t30,' Number of Uncensored Peaks',t59,i9)", nuncens);
  // This is the remainder after the exact rows, not a class apart from the two censored counts
  // below.
  out.write("(t30,' Number of Interval Peaks',t59,i9)", n_true - nuncens);
  out.write("(t30,' Number Left Censored Peaks',t59,i9)", ncensl);
  out.write("(t30,' Number Right Censored ',t59,i9)", ncensr);
  out.write("(t30,' Number Zero Flows ',t59,i9)", station.analysis.low_outliers.nzero);
}

void write_options(TextWriter& out, const Station& station) {
  const Settings& settings = station.settings;
  const estimation::Options& used = station.analysis.options;

  out.write("(t30,' Mean Option',t61,a11)", padded(settings.mean_opt, 11));
  // With the STATION option the regional figures are left out. The skew figures further down are
  // written under any option.
  if (settings.mean_opt != "STATION") {
    out.write("(t30,' Generalized Mean (mean_gen)',t60,g12.4)", settings.mean_gen);
    out.write("(t30,' MSE[M_gen]',t60,g12.4)", settings.mean_mse);
  }
  out.write("(t30,' Std. Dev. Option',t61,a11)", padded(settings.sd_opt, 11));
  if (settings.sd_opt != "STATION") {
    out.write("(t30,' -S2 Weighting Option',t57,a11)", code(used.vars2opt));
    out.write("(t30,' Generalized Std Dev (Sd_gen)',t60,g12.4)", settings.sd_gen);
    out.write("(t30,' Standard Error SD[Sd_gen]',t60,g12.4)", settings.sd_sd);
    out.write("(t30,' MSE[Sd_gen]',t60,g12.4)", settings.sd_mse);
    out.write("(t30,' df[Sd_gen]',t60,g12.4)", settings.sd_degrees_of_freedom());
  }
  // If the analysis kept the method that was set, the word from the settings is shown; if it used
  // another, the code of that one appears instead.
  out.write("(t30,' At-Site Skew Method ',t59,5x,a4)",
            used.at_site_std == settings.at_site_std ? settings.at_site_word : code(used.at_site_std));
  out.write("(t30,' Skew Option',t61,a11)", padded(settings.skew_opt, 11));
  out.write("(t30,' Generalized Skew',t59,f9.2)", settings.skew_gen);
  out.write("(t30,' Standard Error',t59,f9.4)", settings.skew_sd);
  out.write("(t30,' (Pseudo)-MSE Employed',t60,g12.4)", settings.skew_mse);
  out.write("(t30,' Gage Base Discharge',t59,f9.1)", settings.gage_base_q);
  if (settings.clt) {
    out.write("(t30,' Cens. Left Tail Pct',t59,f9.1)", settings.pctclt);
    out.write("(t30,' Cens. Threshold (Q)',t59,f9.1)", discharge(station.table.lqclt));
  }
}

// Each pass gets its own block, numbered from 1; the labels have room for two digits.
void write_grubbs_beck_passes(TextWriter& out, const LowOutlierResult& result) {
  out.write("(t30,' Low-Outlier Bound',t57,'Grubbs-Beck Test')");
  int j = 0;
  for (const estimation::LowOutlierPass& pass : result.passes) {
    out.write("(t30,' Iteration',t59,i9)", ++j);
    out.write("(t30,' - No. LOs in Iter.',i2,t59,i9)", j, pass.nlow);
    out.write("(t30,' - Crit. Val. Iter.',i2,t59,f9.2)", j, discharge(pass.gbcrit));
    out.write("(t30,' - Thresh. Val. Iter.',i2,t59,f9.2)", j, discharge(pass.gbthresh));
  }
}

// Takes its threshold and count from the first pass, so `passes` must not be empty.
void write_multiple_test(TextWriter& out, const LowOutlierResult& result) {
  const estimation::LowOutlierPass& pass = result.passes.front();
  out.write("(t30,' Low-Outlier Bound',t56,'Multiple G-B')");
  out.write("(t30,' MGB L-O Threshold',t59,f9.1)", discharge(pass.gbthresh));
  out.write("(t30,' Number of Low Outliers',t59,i9)", pass.nlow);
  // The count includes historic and censored years, so it may exceed the systematic sample.
  for (int j = 0; j <= pass.nlow && j < std::ssize(result.qs); ++j) {
    // `qs` is printed as it stands, without `discharge`, unlike the threshold above.
    out.write("(t32,' P-value obs:',i3,' (Q=',e11.4,')  p=',f6.4,a4)", j + 1, result.qs[j], result.pvaluew[j],
              signif(result.pvaluew[j]));
  }
}

// The type line is always written, and at most one detail block follows. For `none` and the
// iterated method the type line stands alone.
void write_low_outliers(TextWriter& out, const LowOutlierResult& result) {
  out.write("(t30,' Low-Outlier Type',t64,a4)", code(result.gbtype));
  if (result.gbtype == LowOutlierMethod::grubbs_beck) write_grubbs_beck_passes(out, result);
  if (result.gbtype == LowOutlierMethod::multiple_grubbs_beck) write_multiple_test(out, result);
  if (result.gbtype == LowOutlierMethod::fixed) {
    out.write("(t30,' Low-Outlier Bound',t55,'User Supplied')");
    out.write("(t30,' User supplied LO Bound',t59,f9.1)", discharge(result.passes.front().gbthresh));
  }
}

}  // namespace

// Marks are four characters wide to fill the a4 field after the p-value. The limits are exclusive:
// 0.05 gets one star and 0.1 none.
std::string_view signif(double p) {
  // As a double this is slightly less than 0.01, so a `p` of exactly 0.01 gets two stars, not
  // three.
  constexpr float one_percent = 0.01f;  // Single precision on purpose.
  // Written as a negated range so that NaN, which fails both comparisons, also gives blanks.
  if (!(0 <= p && p < 0.1)) return "    ";
  if (p < one_percent) return " ***";
  return p < 0.05 ? " ** " : " *  ";
}

void write_head(TextWriter& out, const Station& station) {
  write_names(out, station);
  write_input_summary(out, station);
  write_options(out, station);
  write_low_outliers(out, station.analysis.low_outliers);
}

}  // namespace vantorix::driver
