// The two ways in which a run ends early. Only `main` turns them into an exit status.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantorix::runtime {

/// A place in the source. It stands in for std::source_location, which clang 14 lacks.
struct SourceLocation {
  const char* file;
  int line;

  /// As a default argument, the place of the call.
  [[nodiscard]] static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                                        int line = __builtin_LINE()) {
    return {file, line};
  }
};

/// The program found that it cannot go on, and has said why on the console. Exit status 1.
class FatalStop : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override { return "fatal stop"; }
};

/// Unreadable input, a file that failed, or a violated bound. Exit status 2.
/// `what()` is the line for standard error: the source location, then the failure.
class RunError : public std::runtime_error {
 public:
  explicit RunError(const std::string& failure, SourceLocation where = SourceLocation::current());
};

/// A run error unless `first` <= `index` <= `last`. It names the array, the index and the bound.
void check_bounds(const char* array, long long index, long long first, long long last,
                  SourceLocation where = SourceLocation::current());

/// The run error for a file operation that has just failed: "cannot `action` `name`", and the system's
/// reason.
[[nodiscard]] RunError file_error(std::string_view action, std::string_view name,
                                  SourceLocation where = SourceLocation::current());

}  // namespace vantorix::runtime
