/*
 * Checks the error reporting routines: what xerror and its relatives print, when they stop the
 * program, how repeated messages are counted, and the machine constants. The message table and the
 * control record read and set through j4save are shared by all calls. The order of calls within a
 * test therefore matters, and each expected count includes the calls before it.
 */
#include "numerics/error_messages.hpp"

#include "numerics/checks.hpp"
#include "numerics/machine_constants.hpp"

namespace vantorix::numerics {
namespace {

using enum ErrorLevel;

// Resetting on both sides keeps counts and changed settings from leaking in from earlier tests or
// out to later ones.
class ErrorMessages : public testing::Test {
  void SetUp() override { reset_error_messages(); }
  void TearDown() override { reset_error_messages(); }
};

TEST_F(ErrorMessages, WarningsFallSilentButAreCountedInTheSummary) {
  const Lines warned{"  ", " WARNING IN...", " twenty characters ok, then more", " ERROR NUMBER =         3"};
  for (int time = 1; time <= 12; ++time) {
    // A warning is printed ten times; the eleventh and twelfth calls are only counted.
    EXPECT_EQ(printed_by([] { xerror("twenty characters ok, then more", 3, warning); }),
              time <= 10 ? warned : Lines{});
  }
  // A message is recognized by its first twenty characters with its number and level. This text
  // differs only after them, so it is the thirteenth occurrence and stays silent, while the number
  // 4 on the next line opens a new row and prints.
  EXPECT_EQ(printed_by([] { xerror("twenty characters ok; another end", 3, warning); }), Lines{});
  EXPECT_EQ(printed_by([] { xerror("twenty characters ok", 4, warning); }).size(), 4U);
  const auto once = [] { xerror("once", -7, warning_once); };
  EXPECT_EQ(printed_by(once), (Lines{"  ", " WARNING MESSAGE...THIS MESSAGE WILL ONLY BE PRINTED ONCE.",
                                     " once", " ERROR NUMBER =        -7"}));
  EXPECT_EQ(printed_by(once), Lines{});
  // Entry 1 holds the number of the latest error, and a silent call sets it too.
  EXPECT_EQ(j4save(1), -7);

  // By default a recoverable error also ends the run, and the summary comes with it. Its counts
  // include silent calls: 12 + 1 = 13 for the first row and 2 for the message printed once.
  EXPECT_EQ(test::fatal_stop_lines([] { xerror("the end", 1, recoverable); }),
            (Lines{
                "  ",
                " RECOVERABLE ERROR IN...",
                " the end",
                " ERROR NUMBER =         1",
                " JOB ABORT DUE TO UNRECOVERED ERROR.",
                "0          ERROR MESSAGE SUMMARY",
                " MESSAGE START             NERR     LEVEL     COUNT",
                " twenty characters ok         3         0        13",
                " twenty characters ok         4         0         1",
                " once                        -7        -1         2",
                " the end                      1         1         1",
                "",
            }));
}

TEST_F(ErrorMessages, AnEleventhMessageIsAlwaysPrintedAndCountedApart) {
  // The table has ten rows. Calling xersav directly fills them without printing.
  for (int nerr = 1; nerr <= 10; ++nerr) xersav("filler", nerr, warning);
  // A message without a row has no count of its own, so the limit of ten cannot silence it, even
  // at the twelfth time.
  for (int time = 0; time < 12; ++time) EXPECT_EQ(printed_by([] { xerror("late", 1, warning); }).size(), 4U);
  const Lines summary = printed_by([] { xersav(AfterSummary::keep); });
  // Two heading lines, ten rows, the line for the others and a closing blank make 14.
  ASSERT_EQ(summary.size(), 14U);
  EXPECT_EQ(summary[12], "0OTHER ERRORS NOT INDIVIDUALLY TABULATED=        12");
  // Clearing prints the summary first and empties the table afterwards, so only the next call
  // finds nothing to print.
  EXPECT_EQ(printed_by([] { xersav(AfterSummary::clear); }), summary);
  EXPECT_EQ(printed_by([] { xersav(AfterSummary::keep); }), Lines{});
}

TEST_F(ErrorMessages, PrintsLongTextsInPiecesAndTwoValuesOfEachKind) {
  // Text is cut into lines of 72 characters, which pushes the y onto a second one. Of the three
  // integers only two are printed.
  const std::string line(72, 'x');
  EXPECT_EQ(printed_by([&] {
              xerrwv(line + "y", 2, warning, std::array{5, -6, 7}, std::array{0.25f});
            }),
            (Lines{"  ", " WARNING IN...", " " + line, " y", "           IN ABOVE MESSAGE, I1=         5",
                   "           IN ABOVE MESSAGE, I2=        -6",
                   "           IN ABOVE MESSAGE, R1=    0.25000000E+00", " ERROR NUMBER =         2"}));
}

TEST_F(ErrorMessages, AnInvalidReportIsFatal) {
  // An empty text, the number zero or a level beyond fatal is refused with these lines and no
  // summary.
  const Lines refusal{" FATAL ERROR IN...", " XERROR -- INVALID INPUT", " JOB ABORT DUE TO FATAL ERROR."};
  EXPECT_EQ(test::fatal_stop_lines([] { xerror("", 1, warning); }), refusal);
  EXPECT_EQ(test::fatal_stop_lines([] { xerror("text", 0, warning); }), refusal);
  EXPECT_EQ(test::fatal_stop_lines([] { xerror("text", 1, ErrorLevel{3}); }), refusal);
}

TEST_F(ErrorMessages, TheControlRecordGovernsPrintingAndStopping) {
  const auto error = [] { xerror("text", 1, recoverable); };
  // Setting an entry returns its previous value. For entry 2 zero silences the report, and a
  // negative value leaves only the bare text. The size decides on stopping: a recoverable error
  // ends the run at 2 but not at 1.
  EXPECT_EQ(j4save(2, 0, true), 2);
  EXPECT_EQ(printed_by(error), Lines{});
  j4save(2, -1, true);
  EXPECT_EQ(printed_by(error), Lines{" text"});
  j4save(2, -2, true);
  EXPECT_EQ(test::fatal_stop_lines(error), Lines{" text"});

  // Entry 5 is the number of output units and entry 6 the second of them. Units 0 and 6 both reach
  // the console, so the text appears twice.
  j4save(5, 2, true);
  j4save(6, 6, true);
  EXPECT_EQ(xgetua(), (std::vector{0, 6}));
  EXPECT_EQ(printed_by([] { xerprt("twice"); }), Lines(2, " twice"));
  j4save(6, 7, true);
  EXPECT_TRUE(test::contains(test::run_error_message([] { xerprt("text"); }), "unit 7 is not open"));
  EXPECT_THROW(j4save(10), runtime::RunError);
}

TEST_F(ErrorMessages, MachineConstantsAndTheirBounds) {
  int i = 0;
  for (const int value : {5, 6, 7, 6, 32, 4, 2, 31, 2147483647, 2, 24, -125, 128, 53, -1021, 1024}) {
    EXPECT_EQ(i1mach(++i), value);
  }
  i = 0;
  // In order: the smallest normal and the largest double, the spacing of doubles just below and
  // just above 1, and log10(2).
  for (const double value : {0x1p-1022, 0x1.fffffffffffffp1023, 0x1p-53, 0x1p-52, 0.3010299956639812}) {
    EXPECT_EQ(d1mach(++i), value);
  }
  EXPECT_EQ(test::fatal_stop_lines([] { return d1mach(6); }),
            Lines{"1ERROR    1 IN D1MACH - I OUT OF BOUNDS"});
  // This check reports through the message table, so the run ends with a summary, which cuts the
  // text to twenty characters. The one in d1mach above prints a single line of its own.
  EXPECT_EQ(test::fatal_stop_lines([] { return i1mach(17); }),
            (Lines{"  ", " FATAL ERROR IN...", " I1MACH -- I OUT OF BOUNDS", " ERROR NUMBER =         1",
                   " JOB ABORT DUE TO FATAL ERROR.", "0          ERROR MESSAGE SUMMARY",
                   " MESSAGE START             NERR     LEVEL     COUNT",
                   " I1MACH -- I OUT OF B         1         2         1", ""}));
}

}  // namespace
}  // namespace vantorix::numerics
