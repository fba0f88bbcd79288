#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace audiogen {

// One meaningful line of a text source: its number, the first word and the rest
// split into words. Comments (a word starting with '#' and the rest of its
// line) and blank lines never reach here.
struct SourceLine {
  int number = 0;
  std::string keyword;
  std::vector<std::string> words;
};

std::vector<SourceLine> splitSourceLines(std::string_view text);

// Reads numbers and key=value options with messages that name the line and the
// offending word, so every parser reports mistakes the same way.
double parseNumber(const std::string& word, int line, const char* what);
int parseInteger(const std::string& word, int line, const char* what);
// Accepts "0.5", "3", "1/3" and "3/4": durations in beats read naturally as fractions.
double parseFraction(const std::string& word, int line, const char* what);
bool parseSwitch(const std::string& word, int line, const char* what);
// Shortest readable form of a number for messages: 0.5, 16, -80.
std::string formatNumber(double value);

// The key=value words of a line. Unknown keys are refused so a typo never
// silently falls back to a default.
class Options {
 public:
  Options(const std::vector<std::string>& words, size_t first, int line);

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  double number(const std::string& key, double fallback);
  int integer(const std::string& key, int fallback);
  double fraction(const std::string& key, double fallback);
  std::string text(const std::string& key, const std::string& fallback);
  bool flag(const std::string& key, bool fallback);
  // Call after reading every known key: fails on the first key nobody asked for.
  void finish() const;

 private:
  std::map<std::string, std::string> values_;
  std::map<std::string, bool> used_;
  int line_;
};

}  // namespace audiogen
