// Takes any bytes through both input files to the report and the CSV file. The bytes before the first '@'
// are the specification file and those after it the data file; without one, they serve as both.
//
// A case may end in a fatal stop or a run error. Any other exception, and a report with a moment or a
// quantile that is not finite, is a finding.

#include <cstdint>
#include <cstdlib>

#include "driver/report/csv.hpp"
#include "driver/report/report.hpp"
#include "numerics/error_messages.hpp"
#include "support/console_capture.hpp"
#include "support/in_memory.hpp"

namespace vantorix {
namespace {

void require_finite_results(const std::string& report) {
  for (const std::string& line : test::split_lines(report)) {
    const bool is_moments = line.size() == 74 && test::contains(line, "Reg. Info");
    const bool is_quantiles = line.starts_with("EMA-Q");
    if (!is_moments && !is_quantiles) continue;
    // A confidence limit, from column 52 on, may be too large for a discharge.
    if (test::contains(line, "NaN") || line.find("Infinity") < 51) std::abort();
  }
}

void run_case(const std::string& bytes) {
  const test::ConsoleCapture console;
  numerics::reset_error_messages();
  const std::size_t mark = bytes.find('@');
  const driver::Station station = test::station_of(bytes.substr(0, mark), bytes.substr(mark + 1));
  runtime::StringWriter report;
  driver::write_report(report, station, [] { return std::nullopt; });
  driver::write_csv(report, station);
  require_finite_results(report.text());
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
