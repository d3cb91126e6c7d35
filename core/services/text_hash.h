#pragma once
// Hash of a text for the native writer's and reader's font dictionaries.
#include <cstdint>
#include <string_view>

// h = 0; for each byte from the last to the first: h = h * 31 + the byte as unsigned,
// with 32-bit wrap-around; the result is those 32 bits as a signed value.
std::int32_t text_hash(std::string_view bytes);
