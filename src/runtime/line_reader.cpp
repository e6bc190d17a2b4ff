#include "runtime/line_reader.hpp"

#include <utility>

#include "runtime/failure.hpp"

namespace vantorix::runtime {
namespace {

/// No text file has such a line, but a device may have one that never ends.
constexpr std::size_t longest_line = std::size_t{1} << 24;

}  // namespace

std::optional<std::string> LineReader::next() {
  std::string line;
  for (char c = 0; stream_.get(c);) {
    if (std::exchange(after_carriage_return_, c == '\r') && c == '\n') continue;
    if (c == '\r' || c == '\n') break;
    if (line.size() == longest_line) throw RunError("cannot read " + name_ + ": it is not a text file");
    line += c;
  }
  if (stream_.bad()) throw file_error("read", name_);
  if (stream_.eof() && line.empty()) return std::nullopt;
  return line;
}

std::string LineReader::require_next() {
  std::optional<std::string> line = next();
  if (!line) throw RunError(name_ + " ended while a line was awaited");
  return std::move(*line);
}

}  // namespace vantorix::runtime
