#include "core/save_date.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace gigsmith {
namespace {

// The user's regional settings; the classic form when the environment names none we have.
const std::locale& UserLocale() {
  static const std::locale locale = [] {
    try {
      return std::locale("");
    } catch (const std::exception&) {
      return std::locale::classic();
    }
  }();
  return locale;
}

std::tm LocalTime(std::chrono::system_clock::time_point moment) {
  const std::time_t t = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

std::optional<std::chrono::system_clock::time_point> TryParse(std::string_view text, const char* format,
                                                              const std::locale& locale) {
  // A closing mark on both sides: a text that ends before its form does fails on the mark
  // instead of passing for a complete date, and one with more left over fails too.
  constexpr char kEnd = '\x01';
  std::istringstream in{std::string(text) + kEnd};
  in.imbue(locale);
  std::tm parts{};
  const std::string full_format = std::string(format) + kEnd;
  in >> std::get_time(&parts, full_format.c_str());
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  parts.tm_isdst = -1;
  const std::time_t t = std::mktime(&parts);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}

}  // namespace

std::string FormatSaveDate(std::chrono::system_clock::time_point moment) {
  const std::tm local = LocalTime(moment);
  std::ostringstream out;
  out.imbue(UserLocale());
  out << std::put_time(&local, "%x %X");
  return out.str();
}

std::optional<std::chrono::system_clock::time_point> ParseSaveDate(std::string_view text) {
  if (auto moment = TryParse(text, "%x %X", UserLocale())) return moment;
  static const char* const kForms[] = {
      "%Y-%m-%dT%H:%M:%S",    "%Y-%m-%d %H:%M:%S", "%d.%m.%Y %H:%M:%S", "%m/%d/%Y %H:%M:%S",
      "%m/%d/%Y %I:%M:%S %p", "%d.%m.%y %H:%M:%S", "%m/%d/%y %H:%M:%S", "%x %X"};
  for (const char* form : kForms)
    if (auto moment = TryParse(text, form, std::locale::classic())) return moment;
  return std::nullopt;
}

}  // namespace gigsmith
