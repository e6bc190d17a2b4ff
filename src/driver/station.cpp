/*
 * Carries one station from its settings and peaks to the results that the report and the CSV file
 * print. The year table is built first, the estimator then fits it, and the fitted observations
 * get plotting positions. Observations, labels and positions share one index throughout, so none
 * may be reordered alone.
 */
#include "driver/station.hpp"

#include <algorithm>

#include "estimation/probfun/pearson3.hpp"
#include "runtime/console.hpp"

namespace vantorix::driver {
namespace {

using estimation::Analysis;
using estimation::discharge;

// The regional values pass through as they are, but the low-outlier threshold is a discharge and
// must become a log10 value like the observations.
Analysis fit(const YearTable& table, const Settings& settings) {
  return estimation::emafitpr(table.observations,
                              {.reg_m = settings.mean_gen,
                               .reg_m_mse = settings.mean_mse,
                               .reg_sd = settings.sd_gen,
                               .reg_sd_mse = settings.sd_mse,
                               .r_g = settings.skew_gen,
                               .r_g_mse = settings.skew_mse},
                              {.gbtype = settings.gbtype,
                               .gbthrsh0 = log_discharge(settings.gbthresh0),
                               .at_site_std = settings.at_site_std});
}

}  // namespace

Station analyse_station(std::string specfile, Settings settings, std::span<const Peak> peaks,
                        runtime::TextWriter& report) {
  YearTable table = build_year_table(settings, peaks, report);
  Analysis analysis = fit(table, settings);

  std::vector<double> flows;
  std::vector<estimation::ThresholdedValue> values;
  for (const estimation::Observation& observation : analysis.observations) {
    flows.push_back(observation.ql);
    values.push_back({observation.ql, observation.tl});
  }
  estimation::PlottingPositions positions = estimation::ppfit2(values, settings.ppalpha);

  std::vector<PlottedPeak> sorted_peaks;
  for (const std::size_t k : estimation::porder(flows)) {
    // Intervals still took part in computing the positions; they are only left out of the list.
    if (!analysis.observations[k].is_exact()) continue;
    const double pp = positions.ppall[k];
    // Written as a negated range so that a NaN, which fails both comparisons, is stopped too.
    if (!(0 <= pp && pp <= 1)) {
      runtime::fatal_stop("A plotting position is no probability: lower PP_ALPHA to 0.5");
    }
    sorted_peaks.push_back(
        {table.labels[k].wy, pp, discharge(flows[k]), discharge(estimation::qp3(pp, analysis.cmoms))});
  }
  std::ranges::reverse(sorted_peaks);
  // The moves come last because the loop above still reads the table and the analysis.
  return {std::move(specfile), std::move(settings),        std::move(table),
          std::move(analysis), std::move(positions.bands), std::move(sorted_peaks)};
}

}  // namespace vantorix::driver
