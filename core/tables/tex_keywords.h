#pragma once
// The TeX words the system knows (the keyword table of the TeX reader) and
// the exact lookups of a word among them and among the symbol names. Shared
// by the TeX reader and the Plain TeX writer.
#include <cstdint>
#include <string_view>

inline constexpr int32_t k_tex_keyword_count = 193;

// The word at a table position (backslash included); empty outside the table.
std::string_view tex_keyword(int32_t position);
// Table position of the word (backslash included, exact match), or -1.
int32_t tex_find_keyword(std::string_view word);
// Id of the symbol whose TeX name equals the word (backslash included), or -1.
int32_t tex_find_symbol(std::string_view word);
