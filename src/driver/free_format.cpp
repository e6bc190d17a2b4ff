#include "driver/free_format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vantorix::driver {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view digits = "0123456789";

void skip(std::string_view& text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

/// Moves `text` to the start of its value, past blanks and a repeat count.
Found find_value(std::string_view& text, std::string_view null_marks) {
  skip(text, " \t");
  if (text.empty()) return Found::nothing;
  if (null_marks.find(text.front()) != npos) return Found::null;
  const std::size_t star = text.find_first_not_of(digits);
  if (star != npos && text[star] == '*' && text.find_first_not_of('0') < star) text.remove_prefix(star + 1);
  return Found::value;
}

/// Narrows `text` to its number, without a plus sign. Only digits and `other_characters` may occur in it.
Found find_number(std::string_view& text, std::string_view other_characters) {
  if (const Found found = find_value(text, ",/"); found != Found::value) return found;
  text = text.substr(0, text.find_first_of(" \t,/;"));
  if (text.starts_with('+') && text.find_first_of("+-", 1) != 1) text.remove_prefix(1);
  const auto allowed = [&](char c) { return digits.find(c) != npos || other_characters.find(c) != npos; };
  return !text.empty() && std::ranges::all_of(text, allowed) ? Found::value : Found::unreadable;
}

Found read_quoted(std::string_view text, std::string& value) {
  const char quote = text.front();
  std::string word;
  while (text.starts_with(quote)) {
    const std::size_t closing = text.find(quote, 1);
    if (closing == npos) return Found::unreadable;
    // Each piece keeps its opening quote, which after the first piece is the second of a doubled pair.
    word += text.substr(0, closing);
    text.remove_prefix(closing + 1);
  }
  value = word.substr(1);
  return Found::value;
}

}  // namespace

Found read_value(std::string_view text, int& value) {
  if (const Found found = find_number(text, "-"); found != Found::value) return found;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return Found::unreadable;
  value = number;
  return Found::value;
}

Found read_value(std::string_view text, double& value) {
  if (const Found found = find_number(text, "+-.eEdD"); found != Found::value) return found;
  std::string spelling(text);
  std::ranges::replace_if(
      spelling, [](char c) { return c == 'd' || c == 'D'; }, 'e');
  // Unlike from_chars, strtod tells an underflow, which reads as 0, from an overflow.
  char* end = nullptr;
  const double number = std::strtod(spelling.c_str(), &end);
  if (*end != '\0' || !std::isfinite(number)) return Found::unreadable;
  value = number;
  return Found::value;
}

Found read_value(std::string_view text, std::string& value) {
  if (const Found found = find_value(text, ","); found != Found::value) return found;
  if (text.starts_with('\'') || text.starts_with('"')) return read_quoted(text, value);
  text = text.substr(0, text.find_first_of(" \t,;"));
  if (text.empty()) return Found::unreadable;
  value = text;
  return Found::value;
}

}  // namespace vantorix::driver
