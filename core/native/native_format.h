#pragma once
// Fixed texts of the native equation format.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Format version 5.7.0, compared as 5 x 100 + 7 x 10 + 0.
inline constexpr int32_t k_native_version_major = 5;
inline constexpr int32_t k_native_version_minor = 7;
inline constexpr int32_t k_native_version_patch = 0;
inline constexpr int32_t k_native_version = 570;
// Texts up to this version keep their styles in table order.
inline constexpr int32_t k_style_order_version = 388;
// Up to this version spacing 129 is read as 0 percent.
inline constexpr int32_t k_spacing_129_version = 510;

// Lines end with CR alone.
inline constexpr char k_native_eol = '\r';

namespace native_token {
inline constexpr std::string_view information = "\\INFORMATION";
inline constexpr std::string_view creator = "\\CREATOR";
inline constexpr std::string_view title = "\\TITLE";
inline constexpr std::string_view version = "\\VERSION";
inline constexpr std::string_view date = "\\DATE";
inline constexpr std::string_view explain = "\\EXPLAIN";
inline constexpr std::string_view setting = "\\SETTING";
inline constexpr std::string_view content = "\\CONTENT";
inline constexpr std::string_view creator_text = "Velmorant Pro Win v8.42";
inline constexpr std::string_view untitled = "Velmorant Document";
}  // namespace native_token

// Where `keyword` first stands in a native text; npos when nowhere. memmem
// skips ahead where find stops at each of the head's backslashes, one a line.
inline size_t find_native_keyword(std::string_view text, std::string_view keyword) {
  if (text.size() < keyword.size()) return std::string_view::npos;  // also no null pointer for memmem
  const void* at = memmem(text.data(), text.size(), keyword.data(), keyword.size());
  return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : std::string_view::npos;
}

// The length of a native text's head: its information and settings, ahead of
// "\CONTENT", which the equations of one document or one run share (the
// compressor keeps its state after it). 0 for a text without one.
inline uint32_t native_head_length(std::string_view text) {
  const size_t at = find_native_keyword(text, native_token::content);
  return at == std::string_view::npos ? 0 : static_cast<uint32_t>(at);
}
