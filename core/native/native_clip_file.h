#pragma once
// A clip file (".vqc"): the native text's length as a 32-bit little-endian
// number, then the text. The clip palette and the batch converter write them.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint64_t k_clip_length_bytes = 4;

// The bytes of the clip file holding `native_text`.
std::string clip_file_bytes(std::string_view native_text);
