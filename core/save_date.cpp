#include "core/save_date.h"

#include <cctype>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace gigsmith {
namespace {

using TimePoint = std::chrono::system_clock::time_point;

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

std::tm LocalTime(TimePoint moment) {
  const std::time_t t = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

// "+0100", "-0330": the local clock's distance from UTC at that moment.
std::string OffsetText(long offset_seconds) {
  const char sign = offset_seconds < 0 ? '-' : '+';
  const long minutes = (offset_seconds < 0 ? -offset_seconds : offset_seconds) / 60;
  char text[8];
  std::snprintf(text, sizeof text, "%c%02ld%02ld", sign, minutes / 60 % 100, minutes % 60);
  return text;
}

// Splits a trailing " +hhmm" off the text; the offset in seconds east of UTC.
std::optional<long> TakeOffset(std::string_view& text) {
  constexpr std::size_t kLength = 6;  // " +hhmm"
  if (text.size() <= kLength) return std::nullopt;
  const std::string_view tail = text.substr(text.size() - kLength);
  if (tail[0] != ' ' || (tail[1] != '+' && tail[1] != '-')) return std::nullopt;
  for (std::size_t i = 2; i < kLength; ++i)
    if (!std::isdigit(static_cast<unsigned char>(tail[i]))) return std::nullopt;
  const int hours = (tail[2] - '0') * 10 + (tail[3] - '0');
  const int minutes = (tail[4] - '0') * 10 + (tail[5] - '0');
  if (hours > 14 || minutes > 59) return std::nullopt;
  text.remove_suffix(kLength);
  const long seconds = hours * 3600L + minutes * 60L;
  return tail[1] == '-' ? -seconds : seconds;
}

std::optional<std::tm> TryParseFields(std::string_view text, const char* format, const std::locale& locale) {
  // A closing mark on both sides: a text that ends before its form does fails on the mark
  // instead of passing for a complete date, and one with more left over fails too.
  constexpr char kEnd = '\x01';
  std::istringstream in{std::string(text) + kEnd};
  in.imbue(locale);
  std::tm parts{};
  const std::string full_format = std::string(format) + kEnd;
  in >> std::get_time(&parts, full_format.c_str());
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return parts;
}

std::optional<std::tm> ParseFields(std::string_view text) {
  if (auto parts = TryParseFields(text, "%x %X", UserLocale())) return parts;
  static const char* const kForms[] = {
      "%Y-%m-%dT%H:%M:%S",    "%Y-%m-%d %H:%M:%S", "%d.%m.%Y %H:%M:%S", "%m/%d/%Y %H:%M:%S",
      "%m/%d/%Y %I:%M:%S %p", "%d.%m.%y %H:%M:%S", "%m/%d/%y %H:%M:%S", "%x %X"};
  for (const char* form : kForms)
    if (auto parts = TryParseFields(text, form, std::locale::classic())) return parts;
  return std::nullopt;
}

bool SameWallClock(const std::tm& a, const std::tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
         a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

// The calendar fields as a moment whose UTC offset is known.
std::optional<TimePoint> AtOffset(const std::tm& parts, long offset_seconds) {
  using namespace std::chrono;
  const year_month_day date{year{parts.tm_year + 1900}, month{static_cast<unsigned>(parts.tm_mon + 1)},
                            day{static_cast<unsigned>(parts.tm_mday)}};
  if (!date.ok()) return std::nullopt;
  const auto utc_wall = sys_days{date} + hours{parts.tm_hour} + minutes{parts.tm_min} + seconds{parts.tm_sec};
  return time_point_cast<system_clock::duration>(utc_wall - seconds{offset_seconds});
}

// The calendar fields as local time of the current zone. Of the readings with and without
// summer time that show exactly these fields, the later one: in the hour a return from summer
// time shows twice, the shorter time away.
std::optional<TimePoint> AsLocal(const std::tm& parts) {
  std::optional<std::time_t> latest;
  for (const int dst : {0, 1}) {
    std::tm reading = parts;
    reading.tm_isdst = dst;
    const std::time_t t = std::mktime(&reading);
    if (t == static_cast<std::time_t>(-1)) continue;
    std::tm back{};
    localtime_r(&t, &back);
    if (SameWallClock(back, parts) && (!latest || t > *latest)) latest = t;
  }
  if (!latest) {
    // A time the clock skipped (the hour that summer time jumps over): as the rules have it.
    std::tm reading = parts;
    reading.tm_isdst = -1;
    const std::time_t t = std::mktime(&reading);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    latest = t;
  }
  return std::chrono::system_clock::from_time_t(*latest);
}

}  // namespace

std::string FormatSaveDate(TimePoint moment) {
  const std::tm local = LocalTime(moment);
  std::ostringstream out;
  out.imbue(UserLocale());
  out << std::put_time(&local, "%x %X") << ' ' << OffsetText(local.tm_gmtoff);
  return out.str();
}

std::optional<TimePoint> ParseSaveDate(std::string_view text) {
  const std::optional<long> offset = TakeOffset(text);
  const std::optional<std::tm> parts = ParseFields(text);
  if (!parts) return std::nullopt;
  return offset ? AtOffset(*parts, *offset) : AsLocal(*parts);
}

}  // namespace gigsmith
