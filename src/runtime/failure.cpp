/*
 * Builds the messages of run errors, each headed by the source location that the caller hands
 * down.
 */
#include "runtime/failure.hpp"

#include <cerrno>
#include <system_error>

namespace vantorix::runtime {

RunError::RunError(const std::string& failure, SourceLocation where)
    : std::runtime_error(std::string(where.file) + ':' + std::to_string(where.line) + ": " + failure) {}

void check_bounds(const char* array, long long index, long long first, long long last, SourceLocation where) {
  // When `last` is below `first`, as with the bounds 0 to -1 of an empty vector, no index passes.
  if (first <= index && index <= last) return;
  // Passing `where` on makes the error name the checked call instead of this line.
  throw RunError("index " + std::to_string(index) + " of " + array + " is outside its bounds " +
                     std::to_string(first) + " to " + std::to_string(last),
                 where);
}

RunError file_error(std::string_view action, std::string_view name, SourceLocation where) {
  // Read first, since building the message may change errno.
  const std::string reason = std::generic_category().message(errno);
  return RunError("cannot " + std::string(action) + ' ' + std::string(name) + ": " + reason, where);
}

}  // namespace vantorix::runtime
