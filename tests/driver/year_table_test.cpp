/*
 * Tests the step that joins settings and peak flows into one observation per covered year, with
 * its bounds and thresholds as base-10 logarithms. The helper table_of runs the whole path from
 * text in memory, through the settings and the peaks, to the table. The tests then look at single
 * rows, the counts, the censoring of the left tail and the errors.
 */
#include "driver/year_table.hpp"

#include <gtest/gtest.h>

#include "driver/method_codes.hpp"
#include "support/console_capture.hpp"
#include "support/in_memory.hpp"

namespace vantorix::driver {
namespace {

using test::Lines;

YearTable table_of(const std::string& specification, const std::string& data,
                   runtime::TextWriter&& report = runtime::StringWriter()) {
  return build_year_table(test::settings_of("BEGYEAR 1950\nENDYEAR 1950\n" + specification),
                          read_peaks(test::in_memory("site.dat", data)), report);
}

TEST(YearTable, AYearGetsItsBoundsThresholdAndType) {
  struct Case {
    const char* specification;
    const char* data;
    double ql, qu, tl;
    const char* type;
    std::size_t warning_lines;
  };
  // A flow of 100 gives 2, and the upper threshold 1e20 gives 20. A year without a flow has -80 as
  // its lower bound, and a negative flow gives -99. Below a threshold of 1000, the upper bound is
  // the threshold's 3. When two thresholds cover the year, the later one holds.
  const Case cases[] = {
      {"THRESHOLD 1950 1950 0 1e20", "q 1950 100", 2, 2, -99, "Syst", 0},
      {"THRESHOLD 1950 1950 0 1e20", "QINT 1950 10 100\nQI 1950 1\n\nnote", 1, 2, -99, "Syst", 0},
      {"THRESHOLD 1950 1950 0 1e20", "", -80, -80, -99, "Syst", 0},
      {"THRESHOLD 1950 1950 0 1e20", "Q 1950 -5", -99, -99, -99, "Syst", 5},
      {"THRESHOLD 1950 1950 1000 1e20", "", -80, 3, 3, "Cens", 0},
      {"THRESHOLD 1950 1950 1000 1e20", "Q 1950 100", 2, 3, 3, "Hist", 0},
      {"THRESHOLD 1950 1950 0 1e20\nGAGEBASE 10", "Q 1950 0", -99, 1, 1, "Syst", 5},
      {"THRESHOLD 1950 1950 100 1e20\nGAGEBASE 100", "", -80, 2, 2, "Syst", 8},
      {"THRESHOLD 1950 1950 0 1e20\nTHRESHOLD 1900 2000 10 1e20", "", -80, 1, 1, "Syst", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    const test::ConsoleCapture console;
    runtime::StringWriter report;
    const estimation::Observation row =
        table_of(c.specification, c.data, std::move(report)).observations.at(0);
    EXPECT_EQ(std::tuple(row.ql, row.qu, row.tl, row.tu), std::tuple(c.ql, c.qu, c.tl, 20));
    EXPECT_EQ(code(row.dtype), c.type);
    // Two lines reach the console in every case, before any warnings are counted.
    EXPECT_EQ(console.lines().size(), 2 + c.warning_lines);
    // The report repeats at most five of the warning lines.
    EXPECT_EQ(test::split_lines(report.text()).size(), std::min<std::size_t>(c.warning_lines, 5));
  }
}

TEST(YearTable, CountsEveryLineAndDropsUncoveredYears) {
  const test::ConsoleCapture console;
  const YearTable table = table_of("ENDYEAR 1953\nTHRESHOLD 1951 1953 0 1e20\nTHRESHOLD 1952 1952 1e99 1e99",
                                   "Q 1890 1\nQ 1950 5\nQ 1951 10\nQ 1951 100\nQ 1953 7\nQ 1954 9");
  const auto [n_peaks, n_not_used, n_sys, n_historic] = table.counts;
  // The flows of 1890 and 1954 lie outside the period and are the 2 not used. The other 4 count as
  // peaks, even that of the uncovered 1950 and both of 1951.
  EXPECT_EQ(std::tuple(n_peaks, n_not_used, n_sys, n_historic), std::tuple(4, 2, 3, 1));
  ASSERT_EQ(table.labels.size(), 2U);
  EXPECT_EQ(table.labels[1].wy, 1953);
  // Of the two flows for 1951, the label keeps the first, 10, but the bounds come from the last,
  // 100.
  EXPECT_EQ(table.labels[0].q_obs, 10);
  EXPECT_EQ(table.observations[0].ql, 2);
}

TEST(YearTable, TheLeftTailIsCensoredOnlyWithFourFlowsAboveIt) {
  const test::ConsoleCapture console;
  // The flows have the logarithms 1 to 20, and a percentage of 10 acts as 50, so the limit is
  // their median, 10.5. With 6 flows the median is 3.5 and only three lie above it, so no limit is
  // set and lqclt is -99.
  for (const auto& [years, percent, lqclt] :
       {std::tuple{20, "10", 10.5}, {6, "50", -99}, {20, "1e300", -99}}) {
    std::string data;
    for (int i = 1; i <= years; ++i)
      data += "Q " + std::to_string(1971 - i) + " 1e" + std::to_string(i) + '\n';
    const YearTable table =
        table_of(std::string("ENDYEAR 1970\nTHRESHOLD 1950 1970 0 1e30\nCLT ") + percent, data);
    EXPECT_EQ(table.lqclt, lqclt);
    // The last year, 1970, holds the smallest flow, 10, so its upper bound rises from 1 to the
    // limit when there is one.
    EXPECT_EQ(table.observations.back().qu, std::max(lqclt, 1.0));
  }
}

TEST(YearTable, AnIntervalRanksInTheLeftTailByItsUpperBound) {
  const test::ConsoleCapture console;
  // The median of the nine upper bounds is 1e5; that of the lower bounds would be 1e4.
  const YearTable table = table_of("ENDYEAR 1958\nTHRESHOLD 1950 1958 0 1e20\nCLT 50",
                                   "QINT 1950 1 1e9\nQ 1951 1e1\nQ 1952 1e2\nQ 1953 1e3\nQ 1954 1e4\n"
                                   "Q 1955 1e5\nQ 1956 1e6\nQ 1957 1e7\nQ 1958 1e8");
  EXPECT_EQ(table.lqclt, 5);
  const estimation::Observation row = table.observations.at(0);
  // The interval spans the limit, so its own bounds stay at 0 and 9 and only the lower threshold
  // rises to 5.
  EXPECT_EQ(std::tuple(row.ql, row.qu, row.tl), std::tuple(0, 9, 5));
}

TEST(YearTable, AnInvertedPairStopsTheRunOnlyWhenItIsUsed) {
  const std::string sound = "THRESHOLD 1950 1950 0 1e20\n";
  // An inverted pair does no harm if a later line for the same year replaces it, if its years lie
  // outside the period, or if the year is left uncovered, as by a lower threshold of 1e99.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {sound, "QINT 1950 9 5",
       " site.dat, line 1, \"QINT 1950 9 5\": the lower discharge exceeds the upper one"},
      {"THRESHOLD 1950 1950 9 5", "",
       " site.spc, line 3, \"THRESHOLD 1950 1950 9 5\": the lower discharge exceeds the upper one"},
      {sound, "QINT 1950 9 5\nQ 1950 7\nQINT 1800 9 5", "<no fatal stop>"},
      {"THRESHOLD 1950 1950 9 5\n" + sound + "THRESHOLD 1800 1900 9 5", "Q 1950 7", "<no fatal stop>"},
      {"THRESHOLD 1950 1950 1e99 1e20", "QINT 1950 9 5", "<no fatal stop>"},
      {"", "", "  ** Observation thresholds minQ **"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(test::fatal_stop_lines([&] { table_of(std::get<0>(c), std::get<1>(c)); }).back(),
              std::get<2>(c));
  }
}

TEST(YearTable, BadDataLinesAndEndlessPeriodsAreRunErrors) {
  // The year 1955 is outside the period, yet its line must still be readable.
  for (const std::string line : {"Q 1955", "QINT 1955 3", "Q 1955 ,", "Q 1955 x"}) {
    const std::string message = test::run_error_message([&] { table_of("", "Q 1954 100\n" + line); });
    EXPECT_TRUE(test::contains(message, "site.dat, line 2, \"" + line + '"')) << message;
  }
  // The period has 2147483647 + 2147483648 + 1 years, a number that needs more than 32 bits to be
  // counted and reported.
  const std::string message = test::run_error_message(
      [] { table_of("BEGYEAR -2147483648\nENDYEAR 2147483647\nTHRESHOLD 1 2 3 4", ""); });
  EXPECT_TRUE(test::contains(message, "BEGYEAR -2147483648 to ENDYEAR 2147483647 is 4294967296 years"))
      << message;
}

}  // namespace
}  // namespace vantorix::driver
