#include <gtest/gtest.h>

#include <iterator>
#include <map>

#include "program/files.hpp"
#include "support/console_capture.hpp"
#include "support/in_memory.hpp"

namespace vantorix::driver {
namespace {

using Values = std::map<std::string, std::vector<double>>;

Values read_values(const std::string& text) {
  Values values;
  std::istringstream lines(text);
  for (std::string name, line; lines >> name && std::getline(lines, line);) {
    std::istringstream numbers(line);
    values[name].assign(std::istream_iterator<double>(numbers), {});
  }
  return values;
}

Values results_of(const Station& station) {
  const estimation::Analysis& analysis = station.analysis;
  const auto as_printed = [](const estimation::Moments& m) { return std::vector{m.mean, m.sd(), m.skew}; };
  Values values{{"n", {1.0 * std::ssize(analysis.observations)}},
                {"nlow", {1.0 * analysis.low_outliers.passes[0].nlow}},
                {"nzero", {1.0 * analysis.low_outliers.nzero}},
                {"at_site", as_printed(analysis.cmomsl)},
                {"b17b", as_printed(analysis.cmomsb17b)},
                {"final", as_printed(analysis.cmoms)},
                {"mse", {analysis.mse.as_m_mse, analysis.mse.as_s2_mse, analysis.mse.as_g_mse}},
                {"pvalues", analysis.low_outliers.pvaluew}};
  for (const estimation::Quantile& quantile : analysis.quantiles) {
    values["log_q"].push_back(quantile.yp);
    values["log_low"].push_back(quantile.ci_low);
    values["log_high"].push_back(quantile.ci_high);
  }
  for (const PlottedPeak& peak : station.sorted_peaks) values["plotting"].push_back(1 - peak.pp);
  return values;
}

class ReferenceStation : public testing::TestWithParam<const char*> {};

TEST_P(ReferenceStation, MatchesAnIndependentComputation) {
  const test::ConsoleCapture console;
  const auto file = [](const char* extension) {
    return test::contents(test::stations / GetParam() += extension);
  };
  const Values got = results_of(test::station_of(file(".spc"), file(".dat")));
  const Values want = read_values(file(".values"));
  ASSERT_EQ(want.size(), got.size());
  for (const auto& [name, values] : want) {
    // A p-value is an integral asked for 1e-5, and a limit rests on differences.
    const double tolerance = name == "pvalues" || name == "log_low" || name == "log_high" ? 5e-5 : 1e-6;
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_NEAR(got.at(name).at(i), values[i], tolerance) << name << ' ' << i;
    }
  }
}

// 106 fixes both deviation and skew; 132 has a long history at a skew near zero; 37 has an upper threshold,
// and 24 a gage base. Of the slow ones, 6 has limits that are not monotone at the row of the mean annual
// flood, and 29 takes thousands of steps over its 10000 historical years.
INSTANTIATE_TEST_SUITE_P(Made, ReferenceStation,
                         testing::Values("made1x24", "made1x37", "made1x39", "made1x90", "made1x102",
                                         "made1x106", "made1x116", "made1x132", "slow1x6", "slow1x29"),
                         [](const auto& station) { return station.param; });

}  // namespace
}  // namespace vantorix::driver
