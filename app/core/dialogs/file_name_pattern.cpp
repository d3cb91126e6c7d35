/*
 * Builds the file name that Save As proposes and works out the counter value to store afterwards.
 * Expansion runs in three stages on one string: document name, dates, then counters, which are
 * copied piece by piece into a second string. After the dialog, is_proposed_file_name can tell
 * whether the name was kept, and next_counter_value uses that answer to advance the counter or
 * leave it.
 */
#include "app/core/dialogs/file_name_pattern.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::size_t k_pattern_limit = 1023;
constexpr std::size_t k_document_name_limit = 255;
constexpr std::int32_t k_counter_limit = 29999;

void replace_all(std::string& text, std::string_view macro, std::string_view value) {
  // The search resumes behind the inserted value, so a value that contains its own macro cannot
  // loop forever.
  for (std::size_t at = text.find(macro); at != std::string::npos; at = text.find(macro, at + value.size())) {
    text.replace(at, macro.size(), value);
  }
}

std::string number_text(std::int32_t value, int digits) {
  char buffer[32];
  // The width is a minimum: 7 with two digits gives "07", 123 with two digits stays "123".
  std::snprintf(buffer, sizeof buffer, "%0*d", digits, value);
  return buffer;
}

// The width of the counter macro at `at` ("{#" already there), or 0 when the text
// there is no counter macro.
int counter_width(std::string_view text, std::size_t at) {
  if (at + 2 < text.size() && text[at + 2] == '}') return 1;
  if (at + 3 < text.size() && text[at + 3] == '}') {
    const char c = text[at + 2];
    // A character other than a digit counts as plain width.
    return c >= '0' && c <= '9' ? c - '0' : 1;
  }
  return 0;
}

}  // namespace

std::string document_name_of(std::string_view file_name) {
  const std::size_t dot = file_name.rfind('.');
  return std::string(dot == std::string_view::npos ? file_name : file_name.substr(0, dot));
}

std::string expand_file_name_pattern(std::string_view pattern, std::string_view document_name,
                                     std::int32_t next_value, const std::tm& now) {
  // The limit cuts the pattern before expansion, so the finished name can be longer than 1023.
  std::string text(pattern.substr(0, k_pattern_limit));
  // One pass, so that a "{DOCNAME}" inside the name stays as it is.
  const std::string name(document_name.substr(0, k_document_name_limit));
  replace_all(text, "{DOCNAME}", name);

  const int year = now.tm_year + 1900;
  // Case matters here: "{M}" is the month and "{m}" the minute. tm_mon counts from 0, hence the +
  // 1, and years before 2000 give "00" for "{Y2}".
  const std::array<std::pair<std::string_view, std::string>, 12> dates{{
      {"{Y}", number_text(year, 1)},
      {"{Y2}", number_text(year >= 2000 ? year - 2000 : 0, 2)},
      {"{M}", number_text(now.tm_mon + 1, 1)},
      {"{M2}", number_text(now.tm_mon + 1, 2)},
      {"{D}", number_text(now.tm_mday, 1)},
      {"{D2}", number_text(now.tm_mday, 2)},
      {"{H}", number_text(now.tm_hour, 1)},
      {"{H2}", number_text(now.tm_hour, 2)},
      {"{m}", number_text(now.tm_min, 1)},
      {"{m2}", number_text(now.tm_min, 2)},
      {"{S}", number_text(now.tm_sec, 1)},
      {"{S2}", number_text(now.tm_sec, 2)},
  }};
  for (const auto& [macro, value] : dates) replace_all(text, macro, value);

  // `at` is the end of the text already copied. With next value 7, "a{#2}b{#" gives "a07", then
  // the unfinished "{#" stops the loop and the tail "b{#" is copied as it stands.
  std::string out;
  std::size_t at = 0;
  for (std::size_t mark = text.find("{#"); mark != std::string::npos; mark = text.find("{#", at)) {
    const int width = counter_width(text, mark);
    if (width == 0) break;
    out.append(text, at, mark - at);
    out += number_text(next_value, width);
    // Width 1 can come from "{#}" or "{#1}", so the macro's length is taken from the text and not
    // from the width.
    at = mark + (text[mark + 2] == '}' ? 3 : 4);
  }
  out.append(text, at, std::string::npos);
  return out;
}

bool has_counter_macro(std::string_view pattern) {
  if (pattern.find("{#}") != std::string_view::npos) return true;
  // Testing the first "{#" is enough for the digit form, since expansion stops at a first one that
  // is malformed.
  const std::size_t first = pattern.find("{#");
  return first != std::string_view::npos && first + 3 < pattern.size() && pattern[first + 3] == '}';
}

std::string proposed_file_name(const file_naming_choice& choice, std::string_view document_name, const std::tm& now) {
  if (choice.default_format) return std::string(document_name);
  return expand_file_name_pattern(choice.pattern, document_name, choice.next_value, now);
}

bool is_proposed_file_name(std::string_view chosen, std::string_view proposal) {
  if (chosen == proposal) return true;
  // Only the last extension is cut, and case counts: the proposal "eq07" matches "eq07.png" but
  // not "EQ07.png".
  const std::size_t dot = chosen.rfind('.');
  return dot != std::string_view::npos && chosen.substr(0, dot) == proposal;
}

std::int32_t next_counter_value(bool user_format, std::string_view pattern, std::int32_t next_value,
                                bool name_used) {
  if (!user_format) return next_value;
  // No increment past the limit: a stored value near the integer's end stays defined.
  if (name_used && has_counter_macro(pattern) && next_value <= k_counter_limit) ++next_value;
  return next_value > k_counter_limit ? 1 : next_value;
}
