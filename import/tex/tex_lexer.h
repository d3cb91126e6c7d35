#pragma once
// The TeX lexer: cuts the reader's input into the tokens of the grammar. It
// reads "$" ... "$" math segments in math mode and the text between them in
// text mode, and decides many tokens from the token it handed out before.
#include <cstdint>

class tex_reader_state;

// The next token (a terminal of tex_symbols.h); 0 when the input holds no
// "$" at all and -1 when no tokens are left. The token's value is left in
// the reader's value slot.
int32_t tex_lex(tex_reader_state& s);
