/*
 * Builds the yearly table that the estimator fits. Every year of the period starts as missing and
 * uncovered; thresholds are laid over the years first, then peaks, because a peak is classed by
 * the threshold already in its year. A last pass warns of doubtful rows, censors, drops uncovered
 * years and checks the order of the bounds in use. Flows and thresholds are log10 values from the
 * moment they enter a year.
 */
#include "driver/year_table.hpp"

#include <algorithm>
#include <cmath>

#include "estimation/probfun/plotting_positions.hpp"
#include "numerics/sorting.hpp"
#include "runtime/console.hpp"

namespace vantorix::driver {
namespace {

using estimation::discharge;
using estimation::lmissing;
using estimation::Observation;
using estimation::ObservationType;
using runtime::console;

/// The log10 thresholds of a year that nothing covers. A lower threshold this high drops its year.
constexpr double lthresh_inf = 99;

/// One year of the analysis period, with the lines that have had the last word on it.
struct Year {
  YearLabel label{};
  Observation observation{lmissing, lmissing, lthresh_inf, lthresh_inf, ObservationType::censored};
  // This and the peak below point into the caller's settings and peaks, which outlive the years.
  // Null means that no line reached the year.
  const Threshold* threshold = nullptr;
  const Peak* peak = nullptr;
};

void check_period(const Settings& settings) {
  if (settings.n() >= 1 && settings.thresholds.empty()) {
    console().write_free(" ** Error in Specification File:   **");
    runtime::fatal_stop(" ** Observation thresholds minQ **");
  }
  // The default years -10000 to 10000 make 20001, one more than the table holds, so a file has to
  // narrow the period.
  if (settings.n() > p_nq) {
    throw runtime::RunError("BEGYEAR " + std::to_string(settings.beg_year) + " to ENDYEAR " +
                            std::to_string(settings.end_year) + " is " + std::to_string(settings.n()) +
                            " years, and the year table holds " + std::to_string(p_nq));
  }
}

std::vector<Year> years_under_thresholds(const Settings& settings) {
  // A period that ends before it begins has a negative length, which would turn into a huge size
  // without the floor at 0.
  std::vector<Year> years(std::max(settings.n(), 0LL));
  for (int i = 0; i < std::ssize(years); ++i) years[i].label.wy = settings.beg_year + i;
  for (const Threshold& threshold : settings.thresholds) {
    const double ltl = log_discharge(threshold.tl_in);
    const double ltu = log_discharge(threshold.tu_in);
    for (Year& year : years) {
      if (year.label.wy < threshold.tyr_beg || year.label.wy > threshold.tyr_end) continue;
      if (settings.gage_base_q >= threshold.tl_in) year.observation.dtype = ObservationType::systematic;
      year.observation.tl = ltl;
      year.observation.tu = ltu;
      year.threshold = &threshold;
    }
  }
  return years;
}

/// Enters the peaks into their years, and returns the log10 upper bounds of the systematic ones.
std::vector<double> enter_peaks(const Settings& settings, std::span<const Peak> peaks, std::span<Year> years,
                                PeakCounts& counts) {
  const double gage_base = log_discharge(settings.gage_base_q);
  std::vector<double> lq_sys;
  for (const Peak& peak : peaks) {
    // This test must come before the indexing below. With a first year of 1950, a peak of 1953
    // goes to index 3, but one of 1949 would fall outside the vector.
    if (peak.wy_in < settings.beg_year || peak.wy_in > settings.end_year) {
      ++counts.n_not_used;
      continue;
    }
    ++counts.n_peaks;
    Year& year = years[peak.wy_in - settings.beg_year];
    // The label keeps the first line's flow, so this has to run before the peak pointer is set.
    // The flows below are overwritten by each later line.
    if (year.peak == nullptr) year.label.q_obs = peak.ql_in;
    year.peak = &peak;
    Observation& observation = year.observation;
    observation.ql = log_discharge(peak.ql_in);
    observation.qu = log_discharge(peak.qu_in);
    // A second line for the same year finds the threshold already equal to the gage base, so it
    // counts as systematic again and adds another flow to the percentile.
    if (gage_base >= observation.tl) {
      ++counts.n_sys;
      lq_sys.push_back(observation.qu);
      observation.tl = gage_base;
    } else {
      ++counts.n_historic;
      observation.dtype = ObservationType::historic;
    }
  }
  return lq_sys;
}

/// The `pctclt` percentile of the systematic flows, if at least four of them lie above it.
double left_tail_threshold(std::vector<double> lq_sys, double pctclt) {
  lq_sys = numerics::dsvrgn(std::move(lq_sys));
  const auto n_sys = static_cast<double>(lq_sys.size());
  const double rank = (n_sys + 1) * pctclt / 100;
  // With 19 flows the 50th percentile has rank 10 and is used; the 80th has rank 16, leaving three
  // above, and is refused. At 50 percent it takes at least eight flows. An empty record has rank
  // 0.5 and is refused as well.
  if (rank < 1 || rank >= n_sys - 3) return estimation::log_zero;
  return estimation::value_at_rank(lq_sys, rank);
}

void warn_of_zero_or_missing_flow(const Year& year, runtime::TextWriter& report) {
  const Observation& row = year.observation;
  for (runtime::TextWriter* const out : {&console(), &report}) {
    out->write(
        "(78('*'),//,"
        "' *** Check for error in input data ***',/,"
        "'  Zero flow or missing data in systematic record',/,"
        "'==> (WY,Ql,Qu,Tl,Tu)',i8,2f15.2,2d15.5)",
        year.label.wy, discharge(row.ql), discharge(row.qu), discharge(row.tl), discharge(row.tu));
  }
  // The extra lines go to the console only, and only for a year whose upper flow is still the
  // missing mark.
  if (row.qu != lmissing) return;
  console().write_free(" There is is likely an error in the");
  console().write_free(" input data value for WY, Q or Threshold");
  console().write_free(" Vantorix (line 485) ");
}

void check_order(double lower, double upper, const InputLine& line) {
  // A lower bound at or below minq stands for zero and passes whatever the upper one is.
  if (lower > upper && lower > minq) {
    runtime::fatal_stop(line.citation(), ": the lower discharge exceeds the upper one");
  }
}

}  // namespace

YearTable build_year_table(const Settings& settings, std::span<const Peak> peaks,
                           runtime::TextWriter& report) {
  // The length is checked before any year is allocated.
  check_period(settings);
  YearTable table;
  std::vector<Year> years = years_under_thresholds(settings);
  std::vector<double> lq_sys = enter_peaks(settings, peaks, years, table.counts);
  if (settings.clt) table.lqclt = left_tail_threshold(std::move(lq_sys), settings.pctclt);

  for (Year& year : years) {
    Observation& row = year.observation;
    // This has to precede the changes below. Afterwards a flow censored by CLT would have an upper
    // bound equal to its threshold and be warned of as well.
    if (row.dtype == ObservationType::systematic && row.tl >= row.qu) {
      warn_of_zero_or_missing_flow(year, report);
    }
    if (settings.clt) row.tl = std::max(row.tl, table.lqclt);
    // A flow of 80 under a threshold of 100 becomes the interval 80 to 100. A year without a peak
    // runs from the missing mark up to its threshold.
    row.qu = std::max(row.qu, row.tl);
    // Uncovered years still carry 99 and leave here, which keeps their null threshold pointer from
    // being followed below. It also means that a line is checked only if a kept year uses it.
    if (row.tl >= lthresh_inf) continue;

    check_order(year.threshold->tl_in, year.threshold->tu_in, year.threshold->line);
    if (year.peak != nullptr) check_order(year.peak->ql_in, year.peak->qu_in, year.peak->line);
    // Row and label are added together, so that one index serves both.
    table.observations.push_back(row);
    table.labels.push_back(year.label);
  }
  return table;
}

}  // namespace vantorix::driver
