#pragma once
// How large an equation may grow. The editor builds nothing beyond these limits and
// every reader of outside data refuses what passes them, so that whatever is saved
// opens again and no file or peer can fill the memory or the stack.
#include <cstdint>

// Nodes one read may make: far above any real equation (a page of dense
// mathematics holds a few thousand), far below what would fill the memory.
inline constexpr int64_t k_node_budget = 200000;

// Levels of nesting of an equation tree: the root box is level 1, and every node
// is one level below its parent (a letter in a fraction's slot in the root box is
// at level 4). The native text nests exactly as its tree does.
inline constexpr int32_t k_max_nesting = 256;

// Rows, and columns, of a matrix or table: the editor makes no larger grid and
// every reader refuses a larger one whole.
inline constexpr int32_t k_max_table_size = 32;

// Attributes one element of markup may carry, and the bytes its start tag may
// fill (name, attributes and all): a parser's tree looks each new attribute up
// among those before it, so that an element of a hundred thousand attributes
// took minutes, and a megabyte of elements of a thousand each still three
// seconds. Elements of MathML, SVG and Word parts carry a few dozen, in a few
// kilobytes.
inline constexpr int32_t k_max_markup_attributes = 256;
inline constexpr int32_t k_max_markup_start_tag = 256 * 1024;

// What a document's own document type declaration may add to it: entity
// references put in place (those inside other entities' texts too), entities
// opened one within another, text added by entities and attribute defaults,
// and declarations. A parser builds each of them with a cost of its own (a
// reader for each reference, a look-up among all declarations before a new
// one), and a few lines can ask for gigabytes; real documents declare a few
// entities of a few characters.
inline constexpr int32_t k_max_entity_references = 20000;
inline constexpr int32_t k_max_entity_nesting = 32;
inline constexpr int32_t k_max_declared_text = 4 * 1024 * 1024;
inline constexpr int32_t k_max_declarations = 8192;
