// Format texts such as "(t30,' Number of Peaks',t59,i9)", parsed into descriptors.
//
//   'text', nHtext        the text itself              Tn     go to column n
//   A, Aw                 a text item                  nX     skip n columns
//   Iw, Iw.m              an integer item              /      start a new line
//   Fw.d                  a real, fixed point          kP     k digits before the point of exponent forms
//   Ew.d, Ew.dEe, Dw.d    a real, exponent form        r(...) the group, r times
//   Gw.d, Gw.dEe          a real, whichever suits it
//
// Letters are of either case, blanks outside texts are ignored, and a field may have a repeat count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/failure.hpp"

namespace vantorix::runtime {

/// One element of a format text.
struct Descriptor {
  enum class Kind { literal, column, skip, line_break, scale, group, field };

  Kind kind = Kind::literal;
  int count = 1;    ///< Repeats of a field or group; the n of Tn and nX; the k of kP.
  char letter = 0;  ///< Of a field: A, I, F, E, D or G.
  int width = 0;    ///< 0 for an A field as long as its text.
  int decimals = 0;
  int exponent_digits = 0;
  std::string_view text{};
  std::vector<Descriptor> members{};
};

/// A parsed format text. It refers to the text, which must outlive it.
/// One that cannot be interpreted is a run error at the place where it was written.
class Format {
 public:
  Format(const char* text, SourceLocation where = SourceLocation::current());
  Format(const std::string& text, SourceLocation where = SourceLocation::current())
      : Format(text.c_str(), where) {}

  [[nodiscard]] const std::vector<Descriptor>& descriptors() const { return descriptors_; }

  /// Ends the run with a run error that quotes this format text.
  [[noreturn]] void reject(const std::string& fault) const;

 private:
  std::string_view text_;
  SourceLocation where_;
  std::vector<Descriptor> descriptors_;
};

}  // namespace vantorix::runtime
