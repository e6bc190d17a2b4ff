// Where a station's time goes. The records are drawn from one log-normal distribution with a fixed seed.

#include <benchmark/benchmark.h>

#include <cmath>

#include "driver/report/report.hpp"
#include "estimation/emafit/confidence_limits.hpp"
#include "estimation/emafit/iteration.hpp"
#include "estimation/probfun/multiple_grubbs_beck.hpp"
#include "estimation/probfun/pearson3.hpp"
#include "numerics/uniform_generator.hpp"
#include "support/console_capture.hpp"
#include "support/in_memory.hpp"

namespace vantorix {
namespace {

using benchmark::DoNotOptimize;
using benchmark::State;

/// The two files of a station whose last `gauged` years are gauged, after a history in which only floods
/// above 5000 were noted.
struct StationFiles {
  StationFiles(long years, long gauged) {
    // The second THRESHOLD line starts where the gauged years do: at year 101 for 200 years with
    // 100 gauged, and at year 1 when all are gauged. Both lines run to year 20000, the longest
    // period benchmarked here.
    specification = "BEGYEAR 1\nENDYEAR " + std::to_string(years) +
                    "\nTHRESHOLD 1 20000 5000 1e20\nTHRESHOLD " + std::to_string(years - gauged + 1) +
                    " 20000 0 1e20\nSKEWOPT WEIGHTED\nSKEWMSE 0.3\n";
    // Seeding in each construction makes the peaks depend on the arguments alone, not on which
    // benchmarks ran before.
    numerics::seed_uniform(1);
    for (long year = 1; year <= years; ++year) {
      // A peak is drawn even for a year that is then left out, so the flood of a given year does
      // not depend on `gauged`.
      const double peak = estimation::discharge(estimation::rp3({3, 0.09, 0}));
      if (year > years - gauged || peak > 5000)
        data += "Q " + std::to_string(year) + ' ' + std::to_string(peak) + '\n';
    }
  }

  // Goes no further than the year table, for benchmarks that time a stage of the fit themselves.
  [[nodiscard]] std::vector<estimation::Observation> observations() const {
    const test::ConsoleCapture console;
    runtime::StringWriter warnings;
    const std::vector<driver::Peak> peaks = driver::read_peaks(test::in_memory("site.dat", data));
    return driver::build_year_table(test::settings_of(specification), peaks, warnings).observations;
  }

  [[nodiscard]] driver::Station station() const {
    const test::ConsoleCapture console;
    return test::station_of(specification, data);
  }

  std::string specification;
  std::string data;
};

// The report goes to memory, so no file output is timed, and its length gives the benchmarks a
// result to keep.
std::size_t report_length(const driver::Station& station) {
  runtime::StringWriter report;
  driver::write_report(report, station, [] { return std::nullopt; });
  return report.text().size();
}

void one_p_value(State& state) {
  const auto n = static_cast<int>(state.range());
  // The second argument is a fifth of the first in whole numbers: 6 of 30, 20 of 100, 2000 of
  // 10000.
  for (auto _ : state) DoNotOptimize(estimation::ggbcritp(n, n / 5, -1.6));
}
BENCHMARK(one_p_value)->Arg(30)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// 100 gauged years in a period of so many.
void one_step(State& state) {
  // Built before the loop, so that only the step is timed. Of 20000 years, 19900 are history.
  const estimation::Sample sample(StationFiles(state.range(), 100).observations());
  for (auto _ : state) {
    DoNotOptimize(moms_p3(sample, {3, 0.09, 0.2}, estimation::BiasCorrection::all_observations));
  }
}
BENCHMARK(one_step)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

void one_fit(State& state) {
  const std::vector<estimation::Observation> observations = StationFiles(200, 100).observations();
  // The Sample is built inside the loop, so its construction counts towards the fit, unlike in
  // `one_step`.
  for (auto _ : state) DoNotOptimize(p3est_ema(estimation::Sample(observations), {}));
}
BENCHMARK(one_fit)->Unit(benchmark::kMicrosecond);

void confidence_limits(State& state) {
  const estimation::Analysis analysis = StationFiles(200, 100).station().analysis;
  const std::vector<estimation::ThresholdPair> pairs = compress2(analysis.observations);
  for (auto _ : state) {
    // Built anew in each pass, so the time covers this set-up and the limits of all the quantiles
    // together, but neither the fit nor `compress2`.
    const estimation::QuantileVariance errors(pairs, {3, 0.09, 0.2}, {.r_g_mse = 0.3}, {});
    for (const auto& quantile : analysis.quantiles)
      DoNotOptimize(ci_ema_m3(errors.var_ema(quantile.pq), 0.95));
  }
}
BENCHMARK(confidence_limits)->Unit(benchmark::kMicrosecond);

void writing_a_report(State& state) {
  const driver::Station station = StationFiles(100, 100).station();
  for (auto _ : state) DoNotOptimize(report_length(station));
}
BENCHMARK(writing_a_report)->Unit(benchmark::kMicrosecond);

/// From the text of the input files to the text of the report, for so many gauged years.
void whole_station(State& state) {
  const StationFiles files(state.range(), state.range());
  // Only the writing of the input texts stays outside the loop. The station is read and analysed
  // again in each pass.
  for (auto _ : state) DoNotOptimize(report_length(files.station()));
}
BENCHMARK(whole_station)->Arg(30)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorix
