#pragma once
// The user's locale under the names the converter's tables use, which are the
// Windows ones ("Japanese_Japan.932"). Read from the environment (LC_ALL,
// LC_CTYPE, then LANG) without touching the process locale.
#include <string>

namespace vq::platform {

// A POSIX name of the Japanese or Korean locale ("ja_JP.UTF-8", "ko_KR") gives
// the Windows name of that locale; any other name comes back unchanged, and an
// environment without one gives "C".
std::string system_locale_name();
// The mapping alone, for a given POSIX or Windows name.
std::string windows_locale_name(const std::string& name);

}  // namespace vq::platform
