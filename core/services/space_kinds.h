#pragma once
// Space kinds as the user interface lists them: a space kind code (0..29, no 27) is
// shown as a list index 0..28. The "negative" variant of a code carries the high word
// 0xFFFF; that of an index the bit 0x8000.
#include <cstdint>

// An index outside the list gives code 5.
std::int32_t space_index_to_code(std::int32_t index);
// A code not in the list (5, 27, others) gives index 0.
std::int32_t space_code_to_index(std::int32_t code);
