// The one writer of every line that the program puts on the console or into a file. Lines end in CR LF.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/format.hpp"

namespace vantorix::runtime {

/// One value of a write. A text is referred to, not copied.
struct Item {
  Item(std::string_view text) : value(text) {}
  Item(const char* text) : value(std::string_view(text)) {}
  Item(const std::string& text) : value(std::string_view(text)) {}
  Item(std::integral auto integer) : value(static_cast<long long>(integer)) {}
  Item(double real) : value(real) {}
  Item(float real) : value(real) {}
  Item(bool logical) : value(logical) {}

  std::variant<std::string_view, long long, double, float, bool> value;
};

/// A destination for lines.
class TextWriter {
 public:
  TextWriter() = default;
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;
  virtual ~TextWriter() = default;

  /// Writes one free-format line: a blank, then the items with a blank between any two but two texts.
  /// An integer takes 11 columns, a double 25, a float 15. Without items the line is empty.
  template <class... Items>
  void write_free(const Items&... items) {
    write_free_items(std::array<Item, sizeof...(Items)>{Item(items)...});
  }
  void write_free_items(std::span<const Item> items);

  /// Writes the items as `format` lays them out. Writing stops at the first field without an item;
  /// items left at the end of the format start a new line at its last group.
  template <class... Items>
  void write(const Format& format, const Items&... items) {
    write_items(format, std::array<Item, sizeof...(Items)>{Item(items)...});
  }
  void write_items(const Format& format, std::span<const Item> items);

  /// Hands on whatever is buffered. A failure, here or in a write, is a run error.
  virtual void flush() {}

 private:
  virtual void put(std::string_view lines) = 0;
};

/// Collects its lines in memory.
class StringWriter final : public TextWriter {
 public:
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  void put(std::string_view lines) override { text_ += lines; }

  std::string text_;
};

/// `text` cut or padded with blanks to exactly `length` characters.
[[nodiscard]] std::string padded(std::string_view text, std::size_t length);

/// `text` without its trailing blanks.
[[nodiscard]] std::string_view trimmed(std::string_view text);

/// The one line that `format` makes of the items, padded with blanks to `length` characters.
/// More than one line, or a longer one, is a run error.
[[nodiscard]] std::string items_to_text(std::size_t length, const Format& format,
                                        std::span<const Item> items);

template <class... Items>
[[nodiscard]] std::string to_text(std::size_t length, const Format& format, const Items&... items) {
  return items_to_text(length, format, std::array<Item, sizeof...(Items)>{Item(items)...});
}

}  // namespace vantorix::runtime
