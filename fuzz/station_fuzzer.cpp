// Takes any bytes through both input files to the report and the CSV file. `station_of_case` says how they
// are split between the two.
//
// A case may end in a fatal stop or a run error. Any other exception is a finding, and so is a report
// of numbers that cannot be right.

#include <cstdint>
#include <stdexcept>

#include "driver/report/csv.hpp"
#include "driver/report/report.hpp"
#include "estimation/probfun/pearson3.hpp"
#include "numerics/error_messages.hpp"
#include "support/console_capture.hpp"
#include "support/in_memory.hpp"

namespace vantorix {
namespace {

void require(bool holds, const char* rule) {
  if (!holds) throw std::logic_error(rule);
}

void require_sound_results(const driver::Station& station) {
  const estimation::Analysis& analysis = station.analysis;
  for (const estimation::Moments& m : {analysis.cmoms, analysis.cmomsl, analysis.cmomsb17b}) {
    require(std::isfinite(m.mean + m.sd() + m.skew), "the moments are finite");
    for (const estimation::Quantile& row : analysis.quantiles) {
      require(std::isfinite(estimation::discharge(qp3(row.pq, m))), "the quantiles are finite");
    }
  }
  for (const estimation::Quantile& row : analysis.quantiles) {
    require(row.ci_low < row.yp + 0.02 && row.ci_high > row.yp - 0.02, "the limits enclose their quantile");
  }
  const auto [of_mean, of_variance, of_skew] = analysis.mse;
  require(of_mean > 0 && of_variance > 0 && of_skew > 0, "the mean square errors are positive");
  for (const driver::PlottedPeak& peak : station.sorted_peaks) {
    require(0 <= peak.pp && peak.pp <= 1 && !std::isnan(peak.fitted),
            "every peak has its place on the curve");
  }
}

void run_case(const std::string& bytes) {
  const test::ConsoleCapture console;
  numerics::reset_error_messages();
  const driver::Station station = test::station_of_case(bytes);
  runtime::StringWriter report;
  driver::write_report(report, station, [] { return std::nullopt; });
  driver::write_csv(report, station);
  require_sound_results(station);
}

}  // namespace
}  // namespace vantorix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    vantorix::run_case(std::string(data, data + size));
  } catch (const vantorix::runtime::FatalStop&) {
  } catch (const vantorix::runtime::RunError&) {
  }
  return 0;
}
