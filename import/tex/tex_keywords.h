#pragma once
// The TeX reader's words: the keyword table (sorted, searched through an
// index by the word's second character) and the lookup of symbol names of
// the model's symbol table. Both indexes are built once per process (the
// first editor builds them); a lookup before that builds them itself.
#include <cstdint>
#include <span>
#include <string_view>

#include "import/tex/tex_symbols.h"

struct tex_keyword {
  const char* word;  // backslash included
  tex_symbol token;
};

// The 193 rows, in strictly increasing byte order of the words.
std::span<const tex_keyword> tex_keyword_table();
int32_t tex_keyword_count();  // 193
int32_t tex_symbol_count();   // 716 named symbols (ids 0..715)

void tex_build_keyword_index();
void tex_build_symbol_index();
// Tests: both indexes as at program start (not built).
void reset_tex_name_indexes();

// Table position of the word (backslash included), or -1.
int32_t tex_find_keyword(std::string_view word);
// Symbol id whose name is the word (backslash included), or -1.
int32_t tex_find_symbol(std::string_view word);
