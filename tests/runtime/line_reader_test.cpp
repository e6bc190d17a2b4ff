/*
 * Reads short texts through the line reader until it is exhausted, and checks the lines and the
 * error that follows.
 */
#include "runtime/line_reader.hpp"

#include <gtest/gtest.h>

#include "support/console_capture.hpp"

namespace vantorix::runtime {
namespace {

TEST(LineReader, EveryKindOfLineEndReadsAlike) {
  // CR LF is one end, but LF CR is two, hence the empty line in the last text, whose final line
  // has no end.
  for (const char* text : {"a\n\nb\n", "a\r\n\r\nb\r\n", "a\r\rb\r", "a\n\rb"}) {
    std::istringstream stream(text);
    LineReader reader(stream, "text");
    test::Lines lines;
    while (const auto line = reader.next()) lines.push_back(*line);
    EXPECT_EQ(lines, (test::Lines{"a", "", "b"}));
    EXPECT_THROW(reader.require_next(), RunError);
  }
}

}  // namespace
}  // namespace vantorix::runtime
