#pragma once
// The parser driver: the table-driven LALR(1) loop over the lexer's tokens
// with yacc's error recovery. Every reduction runs its production's action.
#include <cstdint>

class tex_reader_state;

inline constexpr int32_t tex_stack_size = 200;

// 0 when the input is accepted; 1 when the parse stops (stack full, or
// recovery meets the end of the input); -1 when an action could not build
// its node. The reader's error and recovery counters tell the rest.
int32_t tex_parse(tex_reader_state& s);
