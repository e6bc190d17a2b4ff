// The command, specification and data files, read line by line.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/failure.hpp"
#include "runtime/line_reader.hpp"

namespace vantorix::driver {

/// Only this many columns of a line count, and a file name has at most this many characters.
inline constexpr std::size_t columns = 80;

/// One line of an input file, which can say where it came from. Token 0 is its keyword.
struct InputLine {
  std::string file;
  int number = 0;
  std::string text;  ///< Its first 80 columns, without trailing blanks.

  /// The first token in upper case; empty for a blank line.
  [[nodiscard]] std::string keyword() const;

  /// Whether the line has token `k`.
  [[nodiscard]] bool has(std::size_t k) const;

  /// Token `k` as typed. A missing one is a run error.
  [[nodiscard]] std::string_view token(std::size_t k) const;

  /// Reads token `k` into an int, a double or a file name. A null value leaves `value` as it is and gives
  /// false; a missing or unreadable one is a run error.
  template <class T>
  bool read(std::size_t k, T& value) const;

  /// The int or double of token `k`, where a null value is a run error too.
  template <class T>
  [[nodiscard]] T require(std::size_t k) const {
    T value{};
    if (!read(k, value)) reject("a value is missing");
    return value;
  }

  /// The file, the line number and the text, for a message.
  [[nodiscard]] std::string citation() const;

  /// Ends the run with a run error that cites this line.
  [[noreturn]] void reject(const std::string& fault,
                           runtime::SourceLocation where = runtime::SourceLocation::current()) const;
};

/// An input file that is open for reading.
class InputFile {
 public:
  /// Opens the file of that name. Failure is a run error.
  explicit InputFile(const std::string& name);

  /// Reads `stream` as if it were the file `name`.
  InputFile(const std::string& name, std::unique_ptr<std::istream> stream);

  /// The next line; nothing at the end of the file, or once `limit` lines have been read.
  /// In that case a warning goes to the console if anything but blanks is left.
  [[nodiscard]] std::optional<InputLine> next(int limit);

  /// How many lines `next` has given.
  [[nodiscard]] int lines_read() const { return lines_read_; }

  [[nodiscard]] const std::string& name() const { return reader_.name(); }

 private:
  void warn_of_unread_text();

  std::unique_ptr<std::istream> stream_;
  runtime::LineReader reader_;
  int lines_read_ = 0;
};

}  // namespace vantorix::driver
