/*
 * Writes the results part of the report from a finished analysis: the fitted moments, how site and
 * regional estimates were weighted, and the frequency curve. Three fits run through it side by
 * side: `cmomsl` from the site's data alone, `cmomsb17b` with the B17B error of the skew, and
 * `cmoms`, the final one. Nothing is fitted again here, though some errors and quantiles are
 * derived from the stored moments.
 */
#include <cmath>

#include "driver/report/report.hpp"
#include "estimation/emafit/at_site_mse.hpp"
#include "estimation/probfun/pearson3.hpp"

namespace vantorix::driver {
namespace {

using estimation::Analysis;
using estimation::discharge;
using estimation::Moments;
using estimation::qp3;
using runtime::padded;
using runtime::TextWriter;

/// Whether the specification file gave this standard error.
bool is_given(double standard_error) { return 0 <= standard_error && standard_error < 1e9; }

// The three numbers fill columns 45 to 74, which is where the rule of 65 dashes from column 10
// ends.
void write_fitted_moments(TextWriter& out, const Analysis& analysis) {
  const auto write_fit = [&](const runtime::Format& format, const Moments& m) {
    out.write(format, m.mean, m.sd(), m.skew);
  };
  out.write("(//,t20,'ANNUAL FREQUENCY CURVE PARAMETERS ',' -- LOG-PEARSON TYPE III',//)");
  out.write("(t10,'Fitted Log10 Moments',t50,'M',t60,'S',t70,'G')");
  out.write("(t10,65('-'))");
  write_fit("(t10,'EMA, At-Site Data, w/o Reg. Info',t45,3f10.6)", analysis.cmomsl);
  write_fit("(t10,'  EMA w/ Reg. Info & B17B MSE(G)',t45,3f10.6)", analysis.cmomsb17b);
  write_fit("(t10,'EMA w/Reg. Info & EMA MSE(G)',t45,3f10.6)", analysis.cmoms);
}

void write_mean_weighting(TextWriter& out, const Settings& settings, const Analysis& analysis) {
  out.write("(//,t15,'Estimates & MSEs Corr. to Mean')");
  out.write("(t17,'Option',t47,a12)", padded(settings.mean_opt, 12));
  out.write("(t17,'EMA Est. of M (M_atsite)',t45,f12.6)", analysis.cmomsl.mean);
  out.write("(t17,'MSE[M_atsite]',t45,f12.6)", analysis.mse.as_m_mse);
  out.write("(t17,'Regional M (M_reg)',t45,f12.6)", settings.mean_gen);
  out.write("(t17,'MSE[M_reg]',t45,f12.6)", settings.mean_mse);
  out.write("(t17,'Weighted M',t45,f12.6)", analysis.cmoms.mean);
}

// The analysis holds the error of the variance, not of S, so the other two site figures are
// derived from it. Both divide, and so need a variance and an error that are not zero.
void write_sd_weighting(TextWriter& out, const Settings& settings, const Analysis& analysis) {
  const double s2 = analysis.cmomsl.variance;
  const double as_s2_mse = analysis.mse.as_s2_mse;
  out.write("(/,t15,'Estimates & MSEs Corr. to S (std dev)')");
  out.write("(t17,'Option',t47,a12)", padded(settings.sd_opt, 12));
  out.write("(t17,'EMA Est. of S (S_atsite)',t45,f12.6)", analysis.cmomsl.sd());
  out.write("(t17,'MSE(S^2_atsite)',t45,f12.6)", as_s2_mse);
  // A small change in S changes S^2 by 2S times as much, so the squared error is divided by 4 S^2.
  // With S^2 = 0.04 and an error of 0.000064 this gives 0.000064 / 0.16 = 0.0004.
  out.write("(t17,'MSE(S_atsite)',t45,f12.6)", as_s2_mse / (4 * s2));
  // Inverts the normal-sample rule that the variance of S^2 is 2 S^4 / df: with the same numbers,
  // 2 * 0.0016 / 0.000064 = 50.
  out.write("(t17,'df(S_atsite)',t45,f12.6)", 2 * s2 * s2 / as_s2_mse);
  out.write("(t17,'Regional S (S_reg)',t45,f12.6)", settings.sd_gen);
  out.write("(t17,'MSE[S_reg]',t45,f12.6)", settings.sd_mse);
  out.write("(t17,'df(S_reg)',t45,f12.6)", settings.sd_degrees_of_freedom());
  out.write("(t17,'Weighted S',t45,f12.6)", analysis.cmoms.sd());
}

void write_skew_weighting(TextWriter& out, const Settings& settings, const Analysis& analysis) {
  const auto n_true = static_cast<int>(analysis.observations.size());
  out.write("(/,t15,'Estimates & MSEs Corr. to Skew ')");
  out.write("(t17,'Option',t47,a12)", padded(settings.skew_opt, 12));
  out.write("(t17,'EMA Est. of G_atsite',t45,f12.6)", analysis.cmomsl.skew);
  // The number overwrites the end of this label, and scripts expect it to.
  out.write("(t17,'Unadj. EMA Est. of MSE[G_atsite]',t45,f12.6)", analysis.mse.as_g_mse);
  // Computed here from the number of observations and the skew of the B17B fit, not from the
  // at-site skew printed above.
  out.write("(t17,'B17B Est. of MSE[G_atsite]',t45,f12.6)",
            estimation::mseg(n_true, analysis.cmomsb17b.skew));
  out.write("(t17,'Regional G (G_reg)',t45,f12.6)", settings.skew_gen);
  out.write("(t17,'MSE[G_reg]',t45,f12.6)", settings.skew_mse);
  out.write("(t17,'Weighted G',t45,f12.6)", analysis.cmoms.skew);
}

void write_quantiles(TextWriter& out, const Analysis& analysis) {
  out.write(
      "(//,t35,'EMA FREQUENCY ESTIMATES',//,77('-'),/,"
      "'Ann. Exc. Prob.',t18,'EMA Est.',t29,'w/B17 MSE[G]',t42,'At-Site Est.',t57,'CI-Low',t69,'CI-High',/,"
      "77('-'))");
  // The label and probability take 12 columns and the five numbers 65, which together match the
  // rule of 77 dashes.
  const runtime::Format row("('EMA-Q',1x,f6.4,3f13.2,2f13.2)");
  for (const auto& [pq, yp, ci_low, ci_high] : analysis.quantiles) {
    // The first estimate and its bounds come stored with the quantile. The two comparison columns
    // are computed now, by `qp3` at the same `pq` from the other fits' moments, and have no bounds
    // of their own.
    out.write(row, 1 - pq, discharge(yp), discharge(qp3(pq, analysis.cmomsb17b)),
              discharge(qp3(pq, analysis.cmomsl)), discharge(ci_low), discharge(ci_high));
  }
}

}  // namespace

void write_frequency_table(TextWriter& out, const Station& station) {
  const Settings& settings = station.settings;
  write_fitted_moments(out, station.analysis);
  // The mean and S blocks appear only for a standard error from 0 up to, but not including, 1e9.
  // Zero therefore counts as given, while a negative value or NaN drops the block. The skew block
  // has no such condition.
  if (is_given(settings.mean_sd)) write_mean_weighting(out, settings, station.analysis);
  if (is_given(settings.sd_sd)) write_sd_weighting(out, settings, station.analysis);
  write_skew_weighting(out, settings, station.analysis);
  write_quantiles(out, station.analysis);
}

}  // namespace vantorix::driver
