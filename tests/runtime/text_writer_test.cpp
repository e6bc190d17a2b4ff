/*
 * Checks how formats and items become text, by writing into memory and comparing whole lines. The
 * cases go from single fields to the layout of several lines, then to formats that must be
 * refused. Since the lines are split at CR LF and any remainder is marked, a missing line end
 * fails a test too.
 */
#include "runtime/text_writer.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/console_capture.hpp"

namespace vantorix::runtime {
namespace {

using test::Lines;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

std::string blanks(std::size_t count) { return std::string(count, ' '); }

Lines written(const char* format, const std::vector<Item>& items) {
  StringWriter writer;
  writer.write_items(format, items);
  return test::split_lines(writer.text());
}

// Integers take 12 columns. Doubles take 26 and turn to an exponent when very small or large,
// though zero does not. Neighbouring texts are joined without a blank, while a text after a number
// gets one.
TEST(TextWriter, FreeFormatLines) {
  const std::pair<std::vector<Item>, std::string> cases[] = {
      {{}, ""},
      {{42}, "          42"},
      {{1.0}, "   1.0000000000000000     "},
      {{0.1}, "  0.10000000000000001     "},
      {{-2.5}, "  -2.5000000000000000     "},
      {{1.0e-5}, "  1.00000000000000008E-005"},
      {{1e17}, "  1.00000000000000000E+017"},
      {{0.0}, "   0.0000000000000000     "},
      {{-0.0}, "  -0.0000000000000000     "},
      {{0.1f}, "  0.10000000    "},
      {{"Processed ", 3}, " Processed            3"},
      {{"a", "b", -7, "c", true, false}, " ab          -7 c T F"},
  };
  for (const auto& [items, line] : cases) {
    StringWriter writer;
    writer.write_free_items(items);
    EXPECT_EQ(writer.text(), line + "\r\n");
  }
}

TEST(TextWriter, Fields) {
  const std::tuple<const char*, Item, std::string> cases[] = {
      {"(a)", "ab ", "ab "},
      {"(a4)", "ab", "  ab"},
      {"(a3)", "abc", "abc"},
      {"(a11)", "GENERALIZED  ", "GENERALIZED"},
      {"(i2)", 100, "**"},
      {"(i9)", -5, "       -5"},
      {"(i2.2)", 7, "07"},
      {"(i4.2)", -7, " -07"},
      {"(f6.4)", 0.995, "0.9950"},
      {"(f6.4)", 0.5, "0.5000"},
      {"(f5.4)", 0.5, ".5000"},
      {"(f6.4)", -0.5, "-.5000"},
      {"(f6.3)", 0.971f, " 0.971"},
      {"(f9.2)", -0.004, "    -0.00"},
      {"(f5.2)", 0.006, " 0.01"},
      {"(f5.2)", 0.0006, " 0.00"},
      {"(f5.1)", 9.96, " 10.0"},
      {"(f9.1)", 1e10, "*********"},
      // 0.125 is an exact half; 2.675 lies just below one.
      {"(f5.2)", 0.125, " 0.13"},
      {"(f5.2)", 2.675, " 2.67"},
      {"(e9.2)", 0.125, " 0.12E+00"},
      {"(1p,e9.1)", 0.125, "  1.3E-01"},
      {"(e11.4)", 12345.678, " 0.1235E+05"},
      {"(e11.4)", 1e99, " 0.1000+100"},
      {"(e11.4)", 0.0, " 0.0000E+00"},
      {"(1p,e11.5)", 1e50, "1.00000E+50"},
      {"(e11.3e1)", 1e50, "***********"},
      {"(d15.5)", 1e-99, "    0.10000D-98"},
      {"(g12.4)", 0.0, "   0.000    "},
      {"(g12.4)", 1.0, "   1.000    "},
      {"(g12.4)", 0.099996, "  0.1000    "},
      {"(g12.4)", 0.099994, "  0.9999E-01"},
      {"(g12.4)", 9999.4, "   9999.    "},
      {"(g12.4)", 9999.5, "  0.1000E+05"},
      {"(g12.4)", 1e10, "  0.1000E+11"},
      {"(g12.4)", 1e99, "  0.1000+100"},
      {"(1p,g12.5)", 1234.5, "  1234.5    "},
      {"(1p,g12.5)", 1e-99, " 1.00000E-99"},
      {"(g10.5)", 0.25, ".25000    "},
      {"(g10.5)", -0.35, "******    "},
      {"(g10.5)", -0.05, "**********"},
      {"(g12.4)", infinity, "   +Infinity"},
      {"(f8.1)", -infinity, "    -Inf"},
      {"(f3.1)", infinity, "Inf"},
      {"(f3.1)", -infinity, "***"},
      {"(e9.2)", not_a_number, "      NaN"},
      {"(f2.1)", not_a_number, "**"},
  };
  for (const auto& [format, item, field] : cases) EXPECT_EQ(written(format, {item}), Lines{field}) << format;
}

// A t position may go back and overwrite: the text from column 17 keeps 28 characters before the
// number takes over at column 45. Output runs on after the last item up to the next field that
// needs one, which leaves the final comma in the g9.2 case. With items left over, a new line
// starts at the last group, not at the beginning: 'x' is not repeated, but 1p stays in force. A
// move with nothing after it, as in (1X), writes no blanks.
TEST(TextWriter, PositionsBreaksAndRepeats) {
  const std::string name = padded("site.spc", 80);
  const std::tuple<const char*, std::vector<Item>, Lines> cases[] = {
      {"(a12,3(',',g10.5),//)",
       {"Moments", 3.4567, 0.25, 0.5},
       {"     Moments,3.4567    ,.25000    ,.50000    ", "", ""}},
      {"('Processed ',i3,' specification files',/)", {3}, {"Processed   3 specification files", ""}},
      {"(///,80('*'),//,'1')", {}, {"", "", "", std::string(80, '*'), "", "1"}},
      {"(t11,a3,t21,i4,t30,i4,t45,1p,g12.5,3x,g12.5)",
       {"CLT", 1950, 2000, 1234.5},
       {"          CLT       1950     2000             1234.5    "}},
      {"(t17,'Unadj. EMA Est. of MSE[G_atsite]',t45,f12.6)",
       {0.5},
       {blanks(16) + "Unadj. EMA Est. of MSE[G_ats    0.500000"}},
      {"(t30,' Spec. file',t50,a80)", {name}, {blanks(29) + " Spec. file" + blanks(9) + name}},
      {"    (T20,37('-'),//)", {}, {blanks(19) + std::string(37, '-'), "", ""}},
      {"(g9.2,5(','g9.2))", {1.0, 2.0}, {"  1.0    ,  2.0    ,"}},
      {"(1H ,4Ha,b),i 2)", {1}, {" a,b) 1"}},
      {"(1X)", {}, {""}},
      {"(2i2)", {1, 2, 3}, {" 1 2", " 3"}},
      {"('x',1p,2(e8.1),'y')", {1.0, 2.0, 3.0}, {"x 1.0E+00 2.0E+00y", " 3.0E+00"}},
  };
  for (const auto& [format, items, lines] : cases) EXPECT_EQ(written(format, items), lines) << format;
}

// Covers broken syntax, unknown or incomplete fields, items of the wrong type and an item for
// which the format has no field at all. The message must begin with the path of the file that made
// the write, here this one, so that a bad format can be found.
TEST(TextWriter, RejectsWhatItCannotInterpretAndNamesTheWrite) {
  const std::pair<const char*, Item> cases[] = {
      {"(a 0)", "x"}, {"(i2", 1},   {"i2)", 1},   {"(z2)", 1},     {"('x)", 1},        {"(f5)", 1.0},
      {"(i2)", "x"},  {"(a)", 1.0}, {"('x')", 1}, {"(e9.0)", 1.0}, {"(4p,e9.2)", 1.0},
  };
  for (const auto& bad : cases) {
    const std::string message = test::run_error_message([&] { written(bad.first, {bad.second}); });
    EXPECT_TRUE(message.starts_with("tests/runtime/text_writer_test.cpp:")) << bad.first << ": " << message;
  }
}

// The five characters of "site1" are padded to 8, but a width of 4 is an error rather than a cut
// text.
TEST(TextWriter, WritesIntoATextOnlyWhatFits) {
  EXPECT_EQ(to_text(8, "(a,i1)", "site", 1), "site1   ");
  EXPECT_THROW(std::ignore = to_text(4, "(a,i1)", "site", 1), RunError);
}

}  // namespace
}  // namespace vantorix::runtime
