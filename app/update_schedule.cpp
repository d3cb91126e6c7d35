/*
 * Converts the time of the last update check between text and time_t, and decides from it whether
 * an automatic check is due. Both directions use month-first local time, so parser and formatter
 * have to change together. Text the parser rejects becomes the current time in the due test, which
 * then answers false.
 */
#include "app/update_schedule.h"

#include "platform/number_format.h"

std::optional<std::time_t> parse_check_time(std::string_view text) {
  // "%d/%d/%d %d:%d:%d": month, day, year, hour, minute, second.
  std::int64_t v[6];
  std::size_t at = 0;
  const char separators[] = {'/', '/', ' ', ':', ':'};
  for (int i = 0; i < 6; ++i) {
    while (at < text.size() && text[at] == ' ') ++at;
    // Spaces may precede a number but not a separator, and text after the seconds is ignored.
    const std::size_t used = vq::platform::parse_int64_prefix(text.substr(at), v[i]);
    if (used == 0) return std::nullopt;
    at += used;
    if (i < 5) {
      if (at >= text.size() || text[at] != separators[i]) return std::nullopt;
      ++at;
    }
  }
  if (v[0] < 1 || v[0] > 12 || v[1] < 1 || v[1] > 31 || v[2] < 1970 || v[2] > 3000 || v[3] < 0 || v[3] > 23 ||
      v[4] < 0 || v[4] > 59 || v[5] < 0 || v[5] > 60)
    return std::nullopt;
  std::tm tm{};
  tm.tm_mon = static_cast<int>(v[0] - 1);
  tm.tm_mday = static_cast<int>(v[1]);
  tm.tm_year = static_cast<int>(v[2] - 1900);
  tm.tm_hour = static_cast<int>(v[3]);
  tm.tm_min = static_cast<int>(v[4]);
  tm.tm_sec = static_cast<int>(v[5]);
  // With -1 mktime works out itself whether summer time applies; 0 would shift summer times by an
  // hour.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  // mktime carries surplus days over: 02/31/2018 comes back as March 3, and 3 differs from 31.
  if (t == static_cast<std::time_t>(-1) || tm.tm_mday != v[1]) return std::nullopt;  // 02/31 and the like
  return t;
}

std::string format_check_time(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return vq::platform::format_printf("%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                                     tm.tm_hour, tm.tm_min, tm.tm_sec);
}

bool update_check_due(std::int32_t automatic_setting, std::string_view last_check_text, std::time_t now) {
  if (automatic_setting != 1) return false;
  const std::time_t last = parse_check_time(last_check_text).value_or(now);
  return static_cast<std::int64_t>(last) + k_update_interval_s <= static_cast<std::int64_t>(now);
}
