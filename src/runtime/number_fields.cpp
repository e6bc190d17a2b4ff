#include "runtime/number_fields.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vantorix::runtime {
namespace {

/// A value is converted to this many digits before it is rounded to those of its field.
constexpr int conversion_digits = 23;

/// The magnitude of a finite number as 0.d1d2d3... times 10^exponent. Zero has the exponent 0.
class Decimal {
 public:
  /// Correctly rounded to `count` significant digits.
  explicit Decimal(double value, int count = conversion_digits) : count_(std::min(count, conversion_digits)) {
    std::array<char, conversion_digits + 8> text{};
    char* const end =
        std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific, count_ - 1)
            .ptr;
    char* const letter = std::find(text.begin(), end, 'e');
    std::remove_copy(text.begin(), letter, digits_.begin(), '.');
    std::from_chars(letter + (letter[1] == '+' ? 2 : 1), end, exponent_);
    if (value != 0) ++exponent_;
  }

  /// Rounded half up to its first `count` digits; `count` may be zero or negative.
  [[nodiscard]] Decimal rounded(int count) const {
    if (count >= count_) return *this;
    Decimal result = *this;
    result.count_ = std::max(count, 0);
    if (digit(count) >= '5') result.raise_last_digit();
    return result;
  }

  [[nodiscard]] int exponent() const { return exponent_; }

  /// Appends the digits at the places `first` up to `last`, with zeros on both sides of the known ones.
  void append_digits(std::string& text, int first, int last) const {
    for (int place = first; place < last; ++place) text += digit(place);
  }

 private:
  [[nodiscard]] char digit(int place) const { return 0 <= place && place < count_ ? digits_[place] : '0'; }

  void raise_last_digit() {
    while (count_ > 0 && digits_[count_ - 1] == '9') --count_;
    if (count_ > 0) {
      ++digits_[count_ - 1];
      return;
    }
    digits_[0] = '1';
    count_ = 1;
    ++exponent_;
  }

  std::array<char, conversion_digits> digits_{};
  int count_;
  int exponent_ = 0;
};

int length(const std::string& text) { return static_cast<int>(text.size()); }

std::string asterisks(int width) { return std::string(std::max(width, 0), '*'); }

std::string right_aligned(std::string text, int width) {
  if (length(text) > width) return asterisks(width);
  text.insert(0, width - length(text), ' ');
  return text;
}

/// Puts the sign, and the 0 before a bare point if a column is spare, ahead of the digits.
std::string signed_field(std::string digits, double value, int width) {
  const bool negative = std::signbit(value);
  if (digits.front() == '.' && length(digits) + (negative ? 1 : 0) < width) digits.insert(0, 1, '0');
  if (negative) digits.insert(0, 1, '-');
  return right_aligned(std::move(digits), width);
}

std::string non_finite_field(double value, int width) {
  if (std::isnan(value)) return right_aligned("NaN", width);
  if (width == 3 && value > 0) return "Inf";
  return right_aligned(std::string(value > 0 ? "+" : "-") + (width >= 9 ? "Infinity" : "Inf"), width);
}

/// `number` is the magnitude of `value`, already rounded to the field.
std::string fixed_form(const Decimal& number, double value, int width, int decimals) {
  const int point = number.exponent();
  std::string digits;
  number.append_digits(digits, 0, point);
  digits += '.';
  number.append_digits(digits, point, point + decimals);
  return signed_field(std::move(digits), value, width);
}

int significant_digits(const RealLayout& layout) { return layout.decimals + (layout.scale > 0 ? 1 : 0); }

/// `number` is the magnitude of `value`, already rounded to the field.
std::string exponent_form(const Decimal& number, double value, const RealLayout& layout, char letter) {
  std::string digits;
  number.append_digits(digits, 0, layout.scale);
  digits += '.';
  number.append_digits(digits, layout.scale, significant_digits(layout));

  const int exponent = value == 0 ? 0 : number.exponent() - layout.scale;
  const bool letter_gives_way = layout.exponent_digits == 0 && std::abs(exponent) > 99;
  const int places = layout.exponent_digits > 0 ? layout.exponent_digits : (letter_gives_way ? 3 : 2);
  const std::string power = integer_field(std::abs(exponent), places, places);
  if (power.front() == '*') return asterisks(layout.width);
  if (!letter_gives_way) digits += letter;
  digits += exponent < 0 ? '-' : '+';
  return signed_field(digits + power, value, layout.width);
}

}  // namespace

std::string integer_field(long long value, int width, int least_digits) {
  std::string text = std::to_string(value);
  const int sign = value < 0 ? 1 : 0;
  text.insert(sign, std::max(least_digits + sign - length(text), 0), '0');
  return right_aligned(std::move(text), width);
}

std::string fixed_field(double value, int width, int decimals) {
  if (!std::isfinite(value)) return non_finite_field(value, width);
  const Decimal number(value);
  return fixed_form(number.rounded(number.exponent() + decimals), value, width, decimals);
}

std::string exponent_field(double value, const RealLayout& layout, char letter) {
  if (!std::isfinite(value)) return non_finite_field(value, layout.width);
  const int digits = significant_digits(layout);
  const Decimal number = layout.scale == 0 ? Decimal(value, digits) : Decimal(value).rounded(digits);
  return exponent_form(number, value, layout, letter);
}

std::string general_field(double value, const RealLayout& layout) {
  if (!std::isfinite(value)) return non_finite_field(value, layout.width);
  const Decimal number(value);
  const Decimal shown = number.rounded(layout.decimals);
  const int whole_digits = value == 0 ? 1 : shown.exponent();
  if (whole_digits < 0 || whole_digits > layout.decimals) {
    return exponent_form(number.rounded(significant_digits(layout)), value, layout, 'E');
  }
  // The fixed form leaves the columns of the exponent blank.
  const int blanks = layout.exponent_digits > 0 ? layout.exponent_digits + 2 : 4;
  if (layout.width <= blanks) return asterisks(layout.width);
  return fixed_form(shown, value, layout.width - blanks, layout.decimals - whole_digits).append(blanks, ' ');
}

}  // namespace vantorix::runtime
