// Input lines, whichever of LF, CR LF and CR ends them.
#pragma once

#include <istream>
#include <optional>
#include <string>

namespace vantorix::runtime {

/// Reads the lines of a stream, which must outlive it.
class LineReader {
 public:
  /// `name` is what a message calls the stream.
  LineReader(std::istream& stream, std::string name) : stream_(stream), name_(std::move(name)) {}

  /// The next line without its end, or nothing after the last. A failed read is a run error.
  [[nodiscard]] std::optional<std::string> next();

  /// The next line, where the end of the stream is a run error too.
  std::string require_next();

  [[nodiscard]] const std::string& name() const { return name_; }

 private:
  std::istream& stream_;
  std::string name_;
  bool after_carriage_return_ = false;  ///< Looking ahead for the LF instead would block at a terminal.
};

}  // namespace vantorix::runtime
