/*
 * Cuts source text into numbered lines of words, then reads single words as numbers, fractions,
 * switches or key=value options. The number that splitSourceLines stores in a line is meant to be
 * handed on to the parse functions and to Options, so that a SourceError points at the right
 * place. Options also tracks which keys have been read, which is why finish() has to come after
 * the getters.
 */
#include "SourceLines.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "SourceError.h"

namespace audiogen {

std::vector<SourceLine> splitSourceLines(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  size_t pos = 0;
  // With <=, text that is empty or ends in a newline yields one last empty line, which is dropped
  // below for want of a keyword.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    ++number;
    pos = end + 1;
    // '#' opens a comment only at the start of a word, so sharps (C#4, F#m7) stay notes.
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
        raw = raw.substr(0, i);
        break;
      }
    }
    // Extraction counts '\r' as white space, so files with CRLF endings split into the same words.
    std::istringstream in{std::string(raw)};
    SourceLine line;
    line.number = number;
    std::string word;
    while (in >> word) {
      if (line.keyword.empty())
        line.keyword = word;
      else
        line.words.push_back(word);
    }
    if (!line.keyword.empty()) lines.push_back(std::move(line));
    if (end == text.size()) break;
  }
  return lines;
}

double parseNumber(const std::string& word, int line, const char* what) {
  double value = 0.0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  // from_chars refuses a leading plus sign, so step over it.
  if (!word.empty() && word[0] == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The ptr test refuses trailing text such as "12x"; the isfinite test is needed because
  // from_chars accepts "inf" and "nan".
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
    throw SourceError(line, std::string(what) + " must be a number, not \"" + word + "\"");
  }
  return value;
}

int parseInteger(const std::string& word, int line, const char* what) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // "3.5" fails here because reading stops at the dot, and "+3" because the sign is not skipped as
  // in parseNumber.
  if (ec != std::errc() || ptr != word.data() + word.size()) {
    throw SourceError(line, std::string(what) + " must be a whole number, not \"" + word + "\"");
  }
  return value;
}

double parseFraction(const std::string& word, int line, const char* what) {
  // Splits at the first slash: "3/4" gives 0.75, while "1/2/3" fails because "2/3" is not a
  // number.
  size_t slash = word.find('/');
  if (slash == std::string::npos) return parseNumber(word, line, what);
  double top = parseNumber(word.substr(0, slash), line, what);
  double bottom = parseNumber(word.substr(slash + 1), line, what);
  if (bottom == 0.0) throw SourceError(line, std::string(what) + " divides by zero in \"" + word + "\"");
  return top / bottom;
}

bool parseSwitch(const std::string& word, int line, const char* what) {
  if (word == "on" || word == "yes" || word == "true") return true;
  if (word == "off" || word == "no" || word == "false") return false;
  throw SourceError(line, std::string(what) + " must be on or off, not \"" + word + "\"");
}

std::string formatNumber(double value) {
  std::ostringstream out;
  // Default stream precision keeps six significant digits, so a third prints as 0.333333.
  out << value;
  return out.str();
}

Options::Options(const std::vector<std::string>& words, size_t first, int line) : line_(line) {
  for (size_t i = first; i < words.size(); ++i) {
    const std::string& word = words[i];
    size_t eq = word.find('=');
    // Refuses "gain", "=3" and "gain=". Only the first '=' splits, so a value may contain more of
    // them.
    if (eq == std::string::npos || eq == 0 || eq + 1 == word.size()) {
      throw SourceError(line, "expected key=value, found \"" + word + "\"");
    }
    std::string key = word.substr(0, eq);
    if (values_.count(key)) throw SourceError(line, "option \"" + key + "\" is given twice");
    values_[key] = word.substr(eq + 1);
    used_[key] = false;
  }
}

double Options::number(const std::string& key, double fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  // The key doubles as the name in the message: rate=x reports that rate must be a number.
  return parseNumber(it->second, line_, key.c_str());
}

int Options::integer(const std::string& key, int fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  return parseInteger(it->second, line_, key.c_str());
}

double Options::fraction(const std::string& key, double fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  return parseFraction(it->second, line_, key.c_str());
}

std::string Options::text(const std::string& key, const std::string& fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  return it->second;
}

bool Options::flag(const std::string& key, bool fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  return parseSwitch(it->second, line_, key.c_str());
}

void Options::finish() const {
  // The map is sorted, so of several unread keys the alphabetically first is reported. Calling
  // has() does not count as reading.
  for (const auto& [key, used] : used_) {
    if (!used) throw SourceError(line_, "unknown option \"" + key + "\"");
  }
}

}  // namespace audiogen
