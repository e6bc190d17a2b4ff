/*
 * Turns a format text into a tree of descriptors. The constructor of `Format` runs a parser once
 * over the text; a group holds descriptors, and a descriptor may open a further group, so nesting
 * is handled by recursion. Literals are views into the text, not copies. Faults go through
 * `reject`, which throws, so no half-parsed `Format` comes into being.
 */
#include "runtime/format.hpp"

#include <cctype>
#include <optional>

namespace vantorix::runtime {
namespace {

using Kind = Descriptor::Kind;

/// Recursive descent over one format text.
class Parser {
 public:
  Parser(std::string_view text, const Format& format) : rest_(text), format_(format) {}

  std::vector<Descriptor> whole_text() {
    if (!accept('(')) format_.reject("no opening parenthesis");
    std::vector<Descriptor> descriptors = group_members();
    if (peek() != end) format_.reject("text after the closing parenthesis");
    return descriptors;
  }

 private:
  static constexpr char end = '\0';
  static constexpr int largest_number = 99999;

  /// The next character that is not a blank, in upper case.
  char peek() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    return rest_.empty() ? end : static_cast<char>(std::toupper(static_cast<unsigned char>(rest_.front())));
  }

  bool accept(char wanted) {
    if (peek() != wanted) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::optional<int> number() {
    std::optional<int> value;
    // `peek` also skips blanks between digits, so `1 2` reads as 12. Testing the limit after each
    // digit keeps the value below 1000000, far from overflow.
    for (char c = peek(); '0' <= c && c <= '9'; c = peek()) {
      value = 10 * value.value_or(0) + (c - '0');
      if (*value > largest_number) format_.reject("a number is too large");
      rest_.remove_prefix(1);
    }
    return value;
  }

  [[nodiscard]] int at_least(int least, std::optional<int> value) const {
    if (!value || *value < least) format_.reject("a count or width is missing or zero");
    return *value;
  }

  Descriptor literal(std::size_t length) {
    // A missing closing quote arrives here as `npos`, which exceeds any remaining length.
    if (length > rest_.size()) format_.reject("a text does not end");
    const std::string_view text = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return {.kind = Kind::literal, .text = text};
  }

  std::vector<Descriptor> group_members() {
    std::vector<Descriptor> members;
    // The end of the text needs no test here: `descriptor` then reaches `field`, which rejects it.
    while (!accept(')')) {
      if (!accept(',')) members.push_back(descriptor());
    }
    return members;
  }

  Descriptor descriptor() {
    if (accept('/')) return {.kind = Kind::line_break};
    if (accept('T')) return {.kind = Kind::column, .count = at_least(1, number())};
    if (accept('\'')) {
      Descriptor quoted = literal(rest_.find('\''));
      accept('\'');
      return quoted;
    }
    // The count precedes its letter, so it is read before the kind is known; in `5HHello` it is
    // the length of the text.
    const std::optional<int> count = number();
    if (accept('H')) return literal(at_least(1, count));
    if (accept('X')) return {.kind = Kind::skip, .count = at_least(1, count)};
    if (accept('P')) return {.kind = Kind::scale, .count = at_least(0, count)};
    // A missing count means 1, but a written 0 is rejected.
    const int repeats = at_least(1, count.value_or(1));
    if (accept('(')) return {.kind = Kind::group, .count = repeats, .members = group_members()};
    return field(repeats);
  }

  Descriptor field(int repeats) {
    const char letter = peek();
    if (letter == end) format_.reject("no closing parenthesis");
    if (std::string_view("AIFEDG").find(letter) == std::string_view::npos) {
      format_.reject(std::string("unknown descriptor ") + letter);
    }
    accept(letter);
    Descriptor result{.kind = Kind::field, .count = repeats, .letter = letter};
    const std::optional<int> width = number();
    // Only A may omit its width; a written 0 is rejected, which leaves 0 free to mean none.
    if (width || letter != 'A') result.width = at_least(1, width);
    if (letter == 'A') return result;
    if (accept('.')) {
      result.decimals = at_least(0, number());
    } else if (letter != 'I') {
      format_.reject("a real field has no decimals");
    }
    // `E12.4E3` gives width 12, 4 decimals and 3 exponent digits. An E field that follows an E or
    // G field therefore needs a comma before it, or its letter is taken here.
    if ((letter == 'E' || letter == 'G') && accept('E')) result.exponent_digits = at_least(1, number());
    return result;
  }

  std::string_view rest_;
  const Format& format_;
};

}  // namespace

Format::Format(const char* text, SourceLocation where) : text_(text), where_(where) {
  // `text_` and `where_` are already set at this point, as `reject` needs both during parsing.
  descriptors_ = Parser(text_, *this).whole_text();
}

void Format::reject(const std::string& fault) const {
  throw RunError("format \"" + std::string(text_) + "\": " + fault, where_);
}

}  // namespace vantorix::runtime
