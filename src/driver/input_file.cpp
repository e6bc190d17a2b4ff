/*
 * Opens an input file and hands out its lines one at a time, each carrying the file name and line
 * number so that a later fault can cite it. `next` numbers and trims a line; the `InputLine`
 * methods then split its text into tokens on demand and convert them through `read_value`.
 * Failures end in a `RunError`, while a null value only returns false.
 */
#include "driver/input_file.hpp"

#include <filesystem>
#include <fstream>

#include "driver/free_format.hpp"
#include "driver/tokens.hpp"
#include "runtime/console.hpp"

namespace vantorix::driver {
namespace {

std::unique_ptr<std::istream> open(const std::string& name) {
  std::error_code ignored;
  // On some systems a stream opens on a directory without complaint, so this is tested first. If
  // the test itself fails, the name counts as no directory and the open below reports the trouble.
  if (std::filesystem::is_directory(name, ignored)) {
    throw runtime::RunError("cannot open " + name + ": it is a directory");
  }
  auto stream = std::make_unique<std::ifstream>(name, std::ios::binary);
  if (stream->is_open()) return stream;
  throw runtime::file_error("open", name);
}

}  // namespace

std::string InputLine::keyword() const { return text.empty() ? "" : cvrtupcase(token(0)); }

bool InputLine::has(std::size_t k) const { return k < readio1(text).size(); }

// Splits the text anew on each call. The view points into `text`, so it must not outlive this line
// or a change to it.
std::string_view InputLine::token(std::size_t k) const {
  const std::vector<std::string_view> alpha = readio1(text);
  if (k >= alpha.size()) reject("a value is missing");
  return alpha[k];
}

template <class T>
bool InputLine::read(std::size_t k, T& value) const {
  std::string_view source = token(k);
  // A quoted name may hold blanks, and so reach beyond its token.
  if (source.starts_with('\'') || source.starts_with('"')) {
    // The token's offset in `text` gives the start; the source then runs to the end of the line,
    // and `read_value` stops at the closing quote.
    source = std::string_view(text).substr(source.data() - text.data());
  }
  const Found found = read_value(source, value);
  if (found == Found::nothing) reject("a value is missing");
  if (found == Found::unreadable) reject("cannot read the value " + std::string(source));
  return found == Found::value;
}

// The template is defined only here, so a further type needs its own instantiation to link.
template bool InputLine::read(std::size_t, int&) const;
template bool InputLine::read(std::size_t, double&) const;
template bool InputLine::read(std::size_t, std::string&) const;

std::string InputLine::citation() const {
  return file + ", line " + std::to_string(number) + ", \"" + text + '"';
}

void InputLine::reject(const std::string& fault, runtime::SourceLocation where) const {
  throw runtime::RunError(citation() + ": " + fault, where);
}

InputFile::InputFile(const std::string& name) : InputFile(name, open(name)) {}

// `reader_` is built from `*stream_`, so `stream_` must stay declared before it.
InputFile::InputFile(const std::string& name, std::unique_ptr<std::istream> stream)
    : stream_(std::move(stream)), reader_(*stream_, name) {}

std::optional<InputLine> InputFile::next(int limit) {
  if (lines_read_ >= limit) {
    warn_of_unread_text();
    return std::nullopt;
  }
  const std::optional<std::string> line = reader_.next();
  if (!line) return std::nullopt;
  return InputLine{name(), ++lines_read_,
                   std::string(runtime::trimmed(std::string_view(*line).substr(0, columns)))};
}

void InputFile::warn_of_unread_text() {
  while (const std::optional<std::string> line = reader_.next()) {
    if (runtime::trimmed(*line).empty()) continue;
    runtime::console().write_free("Warning: only the first ", std::to_string(lines_read_), " lines of ",
                                  name(), " are read; the rest is ignored");
    return;
  }
}

}  // namespace vantorix::driver
