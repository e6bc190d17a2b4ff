/*
 * Tests what the report and CSV writers print for a station built from specification and data text
 * in memory. Most tests go through lines_with, which runs one writer and keeps the lines that
 * contain a given mark, so they depend on the wording of labels but not on the rest of the layout.
 */
#include "driver/report/report.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "driver/report/csv.hpp"
#include "support/console_capture.hpp"
#include "support/in_memory.hpp"

namespace vantorix::driver {
namespace {

using test::Lines;

/// The lines with `mark` in them, of what `write` writes for a station.
Lines lines_with(std::string_view mark, void (*write)(runtime::TextWriter&, const Station&),
                 const std::string& specification, const std::string& data) {
  const test::ConsoleCapture console;
  runtime::StringWriter out;
  write(out, test::station_of(specification, data));
  Lines lines = test::split_lines(out.text());
  std::erase_if(lines, [&](const std::string& line) { return !test::contains(line, mark); });
  return lines;
}

TEST(Report, SignificanceMarks) {
  // The value 0.1 gets no star and 0.05 gets one. Neither -99 nor NaN may earn stars, though -99
  // is less than every limit. The marks are four characters wide to keep the columns aligned.
  const std::pair<double, const char*> cases[] = {{0, " ***"},   {0.0099999999, " ** "}, {0.05, " *  "},
                                                  {0.1, "    "}, {-99, "    "},          {NAN, "    "}};
  for (const auto& [p, mark] : cases) EXPECT_EQ(signif(p), mark) << p;
}

TEST(Report, PValuesThatWereNotComputedAreUnmarkedAndEndWithTheSample) {
  // Seven censored years fall below the smallest of only three systematic flows.
  const Lines lines = lines_with("P-value", write_head,
                                 "BEGYEAR 1\nENDYEAR 10\nTHRESHOLD 1 7 50 1e20\nTHRESHOLD 8 10 0 1e20\n"
                                 "SKEWOPT GENERALIZED",
                                 "Q 8 100\nQ 9 200\nQ 10 400");
  ASSERT_EQ(lines.size(), 3U);
  // The listing stops at the third flow, 400. Asterisks fill the place of the number, and four
  // blanks follow as the mark.
  EXPECT_EQ(lines[2], std::string(32, ' ') + "P-value obs:  3 (Q= 0.4000E+03)  p=******    ");
}

TEST(Report, AGapInTheYearsBreaksARunOfLikeRows) {
  const Lines lines = lines_with("Cens", write_listings,
                                 "BEGYEAR 1\nENDYEAR 13\nTHRESHOLD 1 3 0 1e20\nTHRESHOLD 4 7 900 1e20\n"
                                 "THRESHOLD 9 13 900 1e20",
                                 "Q 1 100\nQ 2 200\nQ 3 400");
  std::vector<int> years;
  // The first matching line is passed over. Each of the others must begin with its year, or stoi
  // throws.
  for (const std::string& line : std::span(lines).subspan(1)) years.push_back(std::stoi(line));
  // Years 5, 6, 10 and 11 are left out as the inside of a run. Year 8 has no threshold, so 7 ends
  // one run and 9 begins the next.
  EXPECT_EQ(years, (std::vector{4, 7, 9, 12, 13}));
}

TEST(Report, ARecordWithGapsCountsItsYearsAndBeginsWithTheFirstThatIsCovered) {
  // Of the years 1 to 12, a history covers 3 to 5 and the gauge 8 to 11.
  const std::string specification =
      "BEGYEAR 1\nENDYEAR 12\nHISTPERIOD 30\nTHRESHOLD 3 5 900 1e20\nTHRESHOLD 8 11 0 1e20\nLOMETHOD NONE";
  const std::string data = "Q 4 1500\nQ 8 100\nQ 9 200\nQ 10 400\nQ 11 300\nQ 13 250";
  // The covered years 3 to 5 and 8 to 11 make 7 observations, which leaves 5 of the 12 years
  // without information. Five flows fall in covered years and that of year 13 is not used. Years 3
  // and 5 have no flow and are the 2 intervals. The period still ends with year 12, though nothing
  // covers it.
  const std::tuple<decltype(&write_head), const char*, int> cases[] = {
      {write_head, "Period Begins", 3},
      {write_head, "Period Ends", 12},
      {write_head, "Length of Historical Period", 12},
      {write_head, "Total No. of Observations", 7},
      {write_head, "Years Without Information", 5},
      {write_head, "Number of Peaks", 5},
      {write_head, "Peaks Not Used", 1},
      {write_head, "Years of Historic Record", 30},
      {write_head, "Number of Interval Peaks", 2},
      {write_csv, "Period Begins", 3},
      {write_csv, "Period Ends", 12},
  };
  for (const auto& [write, label, number] : cases) {
    // With at(0), a label that is not printed raises an exception instead of reading past the end.
    const std::string line = lines_with(label, write, specification, data).at(0);
    EXPECT_EQ(std::stoi(line.substr(line.size() - 9)), number) << line;
  }
}

TEST(Csv, NegativeMomentsKeepTheirDigits) {
  for (const auto& [skew, field] :
       {std::pair{"-0.35", "-.35000    "}, {"-0.05", "-.50000E-01"}, {"0.05", ".50000E-01"}}) {
    // The logarithms of the flows are -3, -2 and -1, so their mean is -2 and their standard
    // deviation 1. A skew below 0.1 in size takes an exponent, and otherwise four blanks fill its
    // place.
    EXPECT_EQ(
        lines_with(
            "Moments", write_csv,
            std::string("BEGYEAR 1\nENDYEAR 3\nTHRESHOLD 1 3 0 1e20\nSKEWOPT GENERALIZED\nGENSKEW ") + skew,
            "Q 1 0.001\nQ 2 0.01\nQ 3 0.1"),
        Lines{std::string("     Moments,-2.0000    ,1.0000    ,") + field});
  }
}

TEST(Banner, TheDateLineShowsTheClock) {
  std::tm moment{};
  // The year counts from 1900 and the month from 0, so this is January 2026.
  moment.tm_year = 126;
  moment.tm_mday = 4;
  moment.tm_hour = 9;
  runtime::StringWriter out;
  get_date_time(out, [&] { return moment; });
  // Without a time, the line is blank but keeps its width of 64 characters.
  get_date_time(out, [] { return std::nullopt; });
  EXPECT_EQ(test::split_lines(out.text()),
            (Lines{std::string(34, ' ') + "Sun Jan  4 09:00:00 2026      ", std::string(64, ' ')}));
}

}  // namespace
}  // namespace vantorix::driver
