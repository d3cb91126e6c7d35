#pragma once
// Trees the benchmarks lay out and draw.
#include <cstdint>
#include <string>

class ceq;

// A box of `n` plain characters cycling through a small formula, auto-styled;
// the caller owns it.
ceq* long_row(int64_t n);

// Native content text of a row of terms (a letter, a fraction, a letter with a
// superscript, a sign: 12 nodes each), as many as make the row hold at least
// `n` nodes with its box.
std::string term_row_text(int64_t n);

// Letters as a careless paste brings them, with function names among them
// ("sin", "lim", "ln" ...) so that the recognition has names to find.
std::string letter_run(int64_t size);

// Nodes of the tree from `node` on (its following siblings included).
int64_t count_nodes(const ceq* node);
