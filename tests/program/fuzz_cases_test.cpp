#include <gtest/gtest.h>

#include <cstdint>

#include "program/files.hpp"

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
  EXPECT_GT(cases, 0);
}

}  // namespace
}  // namespace vantorix
