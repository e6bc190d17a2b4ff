// The files that these tests read.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vantorix::test {

inline const std::filesystem::path project_root = PROJECT_ROOT;
inline const std::filesystem::path stations = project_root / "tests/program/stations";

/// The bytes of a file, or a mark if there is none.
inline std::string contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return file ? text.str() : "<no file>";
}

}  // namespace vantorix::test
