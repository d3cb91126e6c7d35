#pragma once
// When the automatic update check falls due: "AutoCheckUpdate2" is 1 and the
// last check ("LastCheckUpdate2", local time "%m/%d/%Y %H:%M:%S") lies 15 days
// or more back. A missing or malformed time counts as now.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::int64_t k_update_interval_s = 15 * 86400;

std::optional<std::time_t> parse_check_time(std::string_view text);
std::string format_check_time(std::time_t t);
bool update_check_due(std::int32_t automatic_setting, std::string_view last_check_text, std::time_t now);
