/*
 * Replays the stored fuzz cases as ordinary tests: once through the fuzz target, which checks its
 * own rules, and once for the message with which some of them stop.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "program/files.hpp"
#include "support/console_capture.hpp"
#include "support/in_memory.hpp"

// The entry point that libFuzzer expects. It is declared by hand, so the C linkage and the
// parameters must match its definition.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace vantorix {
namespace {

// The fuzz target throws when a case breaks one of its rules.
TEST(FuzzCases, EndInASoundReportOrInOneOfTheTwoFailures) {
  int cases = 0;
  for (const auto& entry : std::filesystem::directory_iterator(test::project_root / "fuzz/cases")) {
    const std::string text = test::contents(entry.path());
    EXPECT_NO_THROW(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
        << entry.path();
    ++cases;
  }
  // Without this an empty directory would pass, as the loop would check nothing.
  EXPECT_GT(cases, 0);
}

TEST(FuzzCases, StopForTheReasonThatTheyAreNamedFor) {
  const std::pair<const char*, const char*> cases[] = {
      {"errors-cannot-be-computed", "The errors of the moments cannot be computed"},
      {"intervals-all-above-the-threshold", "Every flow lies above its upper threshold"},
      {"limits-cannot-be-computed", "The confidence limits cannot be computed"},
      {"peaks-all-above-the-threshold", "Every flow lies above its upper threshold"},
      {"plotting-constant-above-one", "A plotting position is no probability"},
  };
  for (const auto& [name, message] : cases) {
    const std::string text = test::contents(test::project_root / "fuzz/cases" / name);
    const test::Lines lines = test::fatal_stop_lines([&] { test::station_of_case(text); });
    // Only the last line printed before the stop has to hold the message, and other text may
    // surround it.
    EXPECT_TRUE(test::contains(lines.back(), message)) << name << ": " << lines.back();
  }
}

}  // namespace
}  // namespace vantorix
