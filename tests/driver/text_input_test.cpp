/*
 * Tests the layers that turn raw text into values: list-directed reading of single numbers and
 * names, splitting into tokens, and an input file that cuts long lines and limits their number.
 */
#include <gtest/gtest.h>

#include "driver/file_names.hpp"
#include "driver/free_format.hpp"
#include "driver/tokens.hpp"
#include "support/console_capture.hpp"
#include "support/in_memory.hpp"

namespace vantorix::driver {
namespace {

using enum Found;

template <class T>
void expect_reads(T before, std::initializer_list<std::tuple<const char*, Found, T>> cases) {
  for (const auto& [text, found, after] : cases) {
    // Each case starts from the same old value, so the cases of null, nothing and unreadable also
    // prove that the variable is left alone.
    T variable = before;
    EXPECT_EQ(read_value(text, variable), found) << text;
    EXPECT_EQ(variable, after) << text;
  }
}

TEST(FreeFormat, Integers) {
  // In "3*5" the 3 is a repeat count, which may not be 0 or stand alone. A separator with no
  // number before it is a null value, while blanks alone are nothing.
  expect_reads<int>(7, {{" +1955,x", value, 1955},
                        {"-2147483648", value, INT32_MIN},
                        {"3*5", value, 5},
                        {",3", null, 7},
                        {"/", null, 7},
                        {" \t", nothing, 7},
                        {"2147483648", unreadable, 7},
                        {"1955.", unreadable, 7},
                        {"+-1", unreadable, 7},
                        {"0*5", unreadable, 7},
                        {"3*", unreadable, 7}});
}

TEST(FreeFormat, Reals) {
  // Underflow gives 0, but overflow is unreadable. The words and hexadecimal forms that strtod
  // accepts are refused.
  expect_reads<double>(7, {{"1.5E3", value, 1500},
                           {"+2.0d-1;", value, 0.2},
                           {"-.5/2", value, -0.5},
                           {"12\tnote", value, 12},
                           {"1e-999", value, 0},
                           {"1e999", unreadable, 7},
                           {"1e", unreadable, 7},
                           {"1-2", unreadable, 7},
                           {".", unreadable, 7},
                           {";", unreadable, 7},
                           {"nan", unreadable, 7},
                           {"0x10", unreadable, 7}});
}

TEST(FreeFormat, FileNames) {
  // A slash ends a number but belongs to a name. Inside quotes, a doubled quote stands for one.
  expect_reads<std::string>("old", {{"data/site.txt more", value, "data/site.txt"},
                                    {"/data/site.txt", value, "/data/site.txt"},
                                    {"a,b", value, "a"},
                                    {"'it''s, here' x", value, "it's, here"},
                                    {"\"a b\"", value, "a b"},
                                    {",", null, "old"},
                                    {"'open", unreadable, "old"}});
}

TEST(Tokens, OnlyBlanksSeparateAndOnlyTenCount) {
  EXPECT_EQ(readio1("  Q\t1 x  y"), (std::vector<std::string_view>{"Q\t1", "x", "y"}));
  EXPECT_EQ(readio1("1 2 3 4 5 6 7 8 9 10 11").back(), "10");
  // The characters next to a and z, and bytes beyond ASCII, stay as they are.
  EXPECT_EQ(cvrtupcase("az{`\xe9"), "AZ{`\xe9");
  // The blank counts: "b " occurs in "ab c", but "c " does not because c ends the text.
  EXPECT_TRUE(ifany("b ", "ab c"));
  EXPECT_FALSE(ifany("c ", "ab c"));
  // Trailing blanks are dropped before the last four characters are taken, and a shorter name is
  // padded.
  EXPECT_EQ(filext("all.cmd  "), ".cmd");
  EXPECT_EQ(filext("ab"), "ab  ");
}

TEST(InputFile, CutsAtColumn80AndWarnsOnlyOfDroppedText) {
  // Blank lines beyond the limit cause no warning, and several lines of text cause just one.
  for (const auto& [rest, warnings] : {std::pair{"  \n\n", 0U}, {"\nQ 1 2\nQ 3 4\n", 1U}}) {
    const test::ConsoleCapture console;
    InputFile file = test::in_memory("long.dat", std::string(90, 'x') + "\nsecond\n" + rest);
    EXPECT_EQ(file.next(2)->text, std::string(80, 'x'));
    EXPECT_EQ(file.next(2)->text, "second");
    // The limit of 2 is reached here, so the call yields nothing.
    EXPECT_FALSE(file.next(2));
    EXPECT_EQ(
        console.lines(),
        test::Lines(warnings, " Warning: only the first 2 lines of long.dat are read; the rest is ignored"));
  }
}

}  // namespace
}  // namespace vantorix::driver
