#pragma once
// Native texts for the reader tests: a header, a settings block with the
// eleven character styles and the three sizes, and the content given.
#include <string>

namespace convert_test {

// Style 2 (letters) italic, 3 lower Greek italic, 4 capital Greek plain,
// 6 digits plain; sizes 12 pt, 50 % and 35 %.
std::string default_settings();
std::string native_of(const std::string& content, const std::string& creator = "Velmorant Pro Win v8.42",
                      const std::string& settings = default_settings());

}  // namespace convert_test
