#pragma once
// The TeX reader's entry: TeX text typed or pasted by the user, in the
// system's Plain TeX dialect, becomes an equation tree.
#include <string>
#include <string_view>

#include "core/base/equation_limits.h"

class ceq;

// Deepest tree the reader hands out: the nesting the native text may hold.
inline constexpr int tex_max_tree_depth = k_max_nesting;

// Parses the reader's input text (get_tex_reader().input, which the caller
// assigns and which is the same again afterwards). True leaves the equation
// (a box, or a multi-line box of lines) in the reader's result slot, which
// the caller takes with take_result(); false when the text holds no
// equation or has a syntax error anywhere (the caller keeps the text).
bool parse_tex_text();

// The whole round: the text in, the tree out (owned by the caller), or null.
ceq* tex_import(std::string_view text);
// The tree of a text as native text: `content` receives the root element as
// the content block holds it (paste puts it where the cursor is); `document`
// a whole native text for a document of its own, its size levels the ones
// the templates imply. False when the text does not parse (the outputs are
// left empty).
bool tex_import_content(std::string_view text, std::string& content);
bool tex_import_document(std::string_view text, std::string& document);
