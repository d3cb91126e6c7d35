#pragma once
// Story text (code points) to and from the host string's 8-bit form (UTF-8).
#include <string>
#include <string_view>

std::string to_utf8(std::u32string_view text);
// Malformed bytes become U+FFFD.
std::u32string from_utf8(std::string_view text);
