#include "platform/locale_name.h"

#include <cstdlib>

namespace vq::platform {

namespace {

struct locale_row {
  const char* language;  // POSIX language code
  const char* windows;   // the Windows locale name
};

// Only the locales whose double-byte text gets a default font of its own.
constexpr locale_row k_locales[] = {
    {"ja", "Japanese_Japan.932"},
    {"ko", "Korean_Korea.949"},
};

}  // namespace

std::string windows_locale_name(const std::string& name) {
  // The language is the part before "_", "." or "@".
  const std::string language = name.substr(0, name.find_first_of("_.@"));
  for (const locale_row& row : k_locales) {
    if (language == row.language) return row.windows;
  }
  return name;
}

std::string system_locale_name() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return windows_locale_name(value);
  }
  return "C";
}

}  // namespace vq::platform
