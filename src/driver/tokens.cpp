/*
 * Splits an input line at blanks, changes case and searches text, without regard to locale.
 */
#include "driver/tokens.hpp"

namespace vantorix::driver {

std::vector<std::string_view> readio1(std::string_view line) {
  constexpr std::size_t max_tokns = 10;
  std::vector<std::string_view> alpha;
  std::size_t start = line.find_first_not_of(' ');
  while (start != std::string_view::npos && alpha.size() < max_tokns) {
    const std::size_t end = line.find(' ', start);
    alpha.push_back(line.substr(start, end - start));
    // After the last token `end` is npos: substr has taken the rest of the line, and this search
    // returns npos, ending the loop.
    start = line.find_first_not_of(' ', end);
  }
  return alpha;
}

std::string cvrtupcase(std::string_view a) {
  std::string b(a);
  for (char& c : b) {
    if ('a' <= c && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return b;
}

bool ifany(std::string_view x, std::string_view y) { return y.find(x) != std::string_view::npos; }

}  // namespace vantorix::driver
