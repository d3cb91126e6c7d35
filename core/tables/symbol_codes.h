#pragma once
// Character codes of the symbols, taken from the font set's generated code
// table ("vq/symbol_codes.inc", rows VQ_SYMBOL_CODE(id, font_slot, code)) so
// that the fonts and the symbol table share one source of codes. Until the
// font set is generated the codes are 0, except the fallback row's "?".

#include <array>
#include <cstdint>

#include "core/tables/ceqn_symbol.h"

struct generated_symbol_code {
  int32_t font_slot = -1;  // -1: the code table has no row for this id
  uint16_t code = 0;
};

#if __has_include("vq/symbol_codes.inc")
#define VQ_HAVE_SYMBOL_CODES 1
#else
#define VQ_HAVE_SYMBOL_CODES 0
#endif

inline constexpr bool k_have_symbol_codes = VQ_HAVE_SYMBOL_CODES != 0;

inline constexpr std::array<generated_symbol_code, k_symbol_count> k_generated_symbol_codes = [] {
  std::array<generated_symbol_code, k_symbol_count> rows{};
#if VQ_HAVE_SYMBOL_CODES
#define VQ_SYMBOL_CODE(id, font_slot, code)                                      \
  if ((id) >= 0 && (id) < k_symbol_count) {                                      \
    rows[(id)] = generated_symbol_code{(font_slot), static_cast<uint16_t>(code)}; \
  }
#include "vq/symbol_codes.inc"
#undef VQ_SYMBOL_CODE
#endif
  return rows;
}();
