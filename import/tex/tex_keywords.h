#pragma once
// The TeX reader's keyword tokens: one row per word of the keyword table,
// in the table's order, so that a table position (core/tables/tex_keywords.h
// finds words and symbol names for the reader and the Plain TeX writer)
// gives the word's token.
#include <cstdint>
#include <span>

#include "core/tables/tex_keywords.h"
#include "import/tex/tex_symbols.h"

struct tex_keyword_row {
  const char* word;  // backslash included
  tex_symbol token;
};

// The 193 rows, in strictly increasing byte order of the words.
std::span<const tex_keyword_row> tex_keyword_table();
int32_t tex_keyword_count();  // 193

// The token of the keyword at a table position (tk_end outside the table).
tex_symbol tex_keyword_token(int32_t position);

// Builds what the reader would otherwise build at its first parse: the
// parse tables and the symbol-name lookup. The first editor runs it.
void tex_build_reader_tables();
