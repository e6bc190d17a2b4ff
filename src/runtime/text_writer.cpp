/*
 * Turns a list of items into finished lines, either in free format with a default layout for each
 * type or by walking a format's descriptors. The formatted path builds a Composer for one write,
 * which takes items from the front of its span as fields come up, places their text at a movable
 * position and returns the lines with their line ends. Both ways of writing end in one call of
 * `put`; `items_to_text` instead strips the line end and returns the single line to its caller.
 */
#include "runtime/text_writer.hpp"

#include <algorithm>

#include "runtime/number_fields.hpp"

namespace vantorix::runtime {
namespace {

using Kind = Descriptor::Kind;

constexpr std::string_view line_end = "\r\n";

bool is_text(const Item& item) { return std::holds_alternative<std::string_view>(item.value); }

/// The default layout of each kind of item.
struct FreeField {
  std::string operator()(std::string_view text) const { return std::string(text); }
  std::string operator()(long long integer) const { return integer_field(integer, 11); }
  std::string operator()(double real) const {
    return general_field(real, {.width = 25, .decimals = 17, .exponent_digits = 3, .scale = 1});
  }
  std::string operator()(float real) const {
    return general_field(real, {.width = 15, .decimals = 8, .exponent_digits = 2, .scale = 1});
  }
  std::string operator()(bool logical) const { return logical ? "T" : "F"; }
};

/// Lays out the lines of one fixed-format write.
class Composer {
 public:
  Composer(const Format& format, std::span<const Item> items) : format_(format), items_(items) {}

  // Callable only on an rvalue, because the text is moved out: a Composer serves one write.
  std::string lines() && {
    const std::span<const Descriptor> all = format_.descriptors();
    follow(all);
    // The backward search gives the number of descriptors after the last group. For field, group,
    // field that is 1, so the last 2 are repeated; without a group the whole format is.
    const auto last_group =
        std::find_if(all.rbegin(), all.rend(), [](const Descriptor& d) { return d.kind == Kind::group; });
    const auto repeated = last_group == all.rend() ? all : all.last(last_group - all.rbegin() + 1);
    while (!items_.empty()) {
      const std::size_t waiting = items_.size();
      end_line();
      follow(repeated);
      // A round that takes no item, as with a format of literals alone, would otherwise repeat
      // forever.
      if (items_.size() == waiting) format_.reject("no field for an item");
    }
    end_line();
    return std::move(text_);
  }

 private:
  /// False once a field has found no item, which ends the write.
  bool follow(std::span<const Descriptor> descriptors) {
    // `all_of` stops at the first false, so a field without an item also ends the groups around
    // it.
    return std::ranges::all_of(descriptors, [this](const Descriptor& d) { return follow(d); });
  }

  bool follow(const Descriptor& descriptor) {
    switch (descriptor.kind) {
      case Kind::literal: place(descriptor.text); break;
      // Columns count from 1, so column 5 of the first line is position 4. Moving writes nothing
      // by itself: blanks appear only once something is placed further on.
      case Kind::column: position_ = line_start_ + descriptor.count - 1; break;
      case Kind::skip: position_ += descriptor.count; break;
      case Kind::line_break: end_line(); break;
      case Kind::scale: scale_ = descriptor.count; break;
      case Kind::group:
      case Kind::field:
        for (int i = 0; i < descriptor.count; ++i) {
          const bool more = descriptor.kind == Kind::group ? follow(descriptor.members) : fill(descriptor);
          if (!more) return false;
        }
    }
    return true;
  }

  // The check comes before anything is placed, so literals behind the last filled field still come
  // out, up to the next field.
  bool fill(const Descriptor& field) {
    if (items_.empty()) return false;
    place(field_text(field, items_.front()));
    items_ = items_.subspan(1);
    return true;
  }

  [[nodiscard]] std::string field_text(const Descriptor& field, const Item& item) const {
    if (field.letter == 'I') return integer_field(held<long long>(item), field.width, field.decimals);
    if (field.letter == 'A') {
      const auto text = held<std::string_view>(item);
      // Width 0 takes the text's own length. In width 5, AB gets three blanks in front; in width
      // 2, ABC is cut to AB.
      const std::size_t width = field.width > 0 ? field.width : text.size();
      return std::string(width - std::min(width, text.size()), ' ').append(text.substr(0, width));
    }
    const double real = std::holds_alternative<float>(item.value) ? held<float>(item) : held<double>(item);
    if (field.letter == 'F') return fixed_field(real, field.width, field.decimals);
    // F fields have returned by now, so the scale leaves them alone. With 1 decimal the largest
    // scale let through is 2.
    if (scale_ > field.decimals + 1 || scale_ + field.decimals == 0) {
      format_.reject("the scale factor does not suit the decimals");
    }
    const RealLayout layout{field.width, field.decimals, field.exponent_digits, scale_};
    return field.letter == 'G' ? general_field(real, layout) : exponent_field(real, layout, field.letter);
  }

  template <class T>
  [[nodiscard]] T held(const Item& item) const {
    if (!std::holds_alternative<T>(item.value)) format_.reject("an item does not suit its field");
    return std::get<T>(item.value);
  }

  /// Columns passed over become blanks; characters already there are overwritten.
  void place(std::string_view characters) {
    if (characters.empty()) return;
    if (text_.size() < position_) text_.resize(position_, ' ');
    // `replace` clips its count at the end of the string, so it overwrites and extends in one
    // step: XYZ at position 1 of ABC gives AXYZ. The position must not lie past the end, which the
    // resize ensures.
    text_.replace(position_, characters.size(), characters);
    position_ += characters.size();
  }

  void end_line() {
    text_ += line_end;
    position_ = line_start_ = text_.size();
  }

  const Format& format_;
  std::span<const Item> items_;  ///< Those not yet written.
  std::string text_;
  std::size_t line_start_ = 0;
  std::size_t position_ = 0;
  // Stays in force over line ends and repeated groups until the next scale descriptor.
  int scale_ = 0;
};

}  // namespace

void TextWriter::write_free_items(std::span<const Item> items) {
  std::string line;
  bool after_text = false;
  for (const Item& item : items) {
    if (!after_text || !is_text(item)) line += ' ';
    line += std::visit(FreeField{}, item.value);
    after_text = is_text(item);
  }
  put(line += line_end);
}

void TextWriter::write_items(const Format& format, std::span<const Item> items) {
  put(Composer(format, items).lines());
}

std::string padded(std::string_view text, std::size_t length) {
  std::string result(text.substr(0, length));
  result.resize(length, ' ');
  return result;
}

// For a text of blanks only, `find_last_not_of` returns npos; adding 1 wraps to 0 and gives an
// empty view.
std::string_view trimmed(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::string items_to_text(std::size_t length, const Format& format, std::span<const Item> items) {
  std::string line = Composer(format, items).lines();
  // `lines` closes with a line end even when nothing was placed, so the size cannot drop below
  // zero. A line end still found afterwards means a second line.
  line.resize(line.size() - line_end.size());
  if (line.size() > length || line.find(line_end) != std::string::npos) {
    format.reject("\"" + line + "\" does not fit in " + std::to_string(length) + " characters");
  }
  return padded(line, length);
}

}  // namespace vantorix::runtime
