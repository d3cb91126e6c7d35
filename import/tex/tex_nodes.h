#pragma once
// Node helpers of the TeX reader's actions: taking nodes out of parser
// values, boxing and unboxing lists, fonts, the reader's flag bits and the
// glyph factories by subtype. A "list" is any node of an unparented sibling
// list; helpers that take one rewind it to its first node.
#include <cstdint>

class ceq;
class tex_reader_state;
struct tex_value;

// Reader bits of the node flag word; 0x2 .. 0x40 are the model's own
// "value given" bits (level, style, spacing class, face, size, face flags).
inline constexpr uint32_t tex_flag_mathstyle = 0x1;     // inside a "\mathstyle" group
inline constexpr uint32_t tex_flag_level = 0x2;         // size level fixed
inline constexpr uint32_t tex_flag_style = 0x4;         // style fixed
inline constexpr uint32_t tex_flag_class = 0x8;         // spacing class fixed
inline constexpr uint32_t tex_flag_face = 0x10;
inline constexpr uint32_t tex_flag_size = 0x20;
inline constexpr uint32_t tex_flag_face_flags = 0x40;
inline constexpr uint32_t tex_flag_aligned = 0x80;      // multi-line box: alignment given
inline constexpr uint32_t tex_flag_takes_before = 0x100;  // infix operator
inline constexpr uint32_t tex_flag_takes_after = 0x200;   // infix operator
inline constexpr uint32_t tex_flag_takes_content = 0x400; // large operator
// Bits a line pass acts on.
inline constexpr uint32_t tex_operator_bits = tex_flag_takes_before | tex_flag_takes_after | tex_flag_takes_content;
// Bits that live only while the text is parsed.
inline constexpr uint32_t tex_reader_bits = tex_flag_mathstyle | tex_flag_aligned | tex_operator_bits;

// The value's node, which the caller now owns (the value no longer does).
ceq* tex_take(tex_value& v);

// Lists.
ceq* tex_first(ceq* node);
ceq* tex_last(ceq* node);
// Appends list `b` after the last node of list `a`; either may be null.
// Returns a node of the joined list (null when both are).
ceq* tex_join(ceq* a, ceq* b);
// Deletes every node of the list with its subtree.
void tex_delete_list(ceq* node);
// The list as the children of `parent` (its old children are deleted).
void tex_set_content(ceq* parent, ceq* list);
// Takes `node` out of its list and parent; returns a node of what is left
// (its neighbour), or null.
ceq* tex_cut(ceq* node);
// Takes the run from `first` to `last` (same list) out; returns the run.
ceq* tex_cut_run(ceq* first, ceq* last);

// A box or multi-line box standing alone is returned as it is; any other
// list (or null) becomes the children of a new box. Null when memory runs out.
ceq* tex_ensure_box(ceq* list);
// As tex_ensure_box, but only a box stands for itself: the lines of a
// multi-line box must be boxes.
ceq* tex_line_box(ceq* list);
// A multi-line box (lines aligned by `align`) and an alignment mark. The
// elements' own makers throw when no node may be made; the actions hold nodes
// of their own at that moment and take null, as from every other maker.
ceq* tex_make_multibox(int32_t align);
ceq* tex_make_align_mark();
// A box standing alone gives its children (the box is deleted); a
// multi-line box standing alone gives an equation template holding it; any
// other list is returned as it is.
ceq* tex_unwrap_group(ceq* list);
bool tex_is_box(const ceq* node);
bool tex_is_multibox(const ceq* node);
bool tex_is_empty_box(const ceq* node);
bool tex_is_align_mark(const ceq* node);

// The current level's font on `node` and the siblings after it.
void tex_apply_font(tex_reader_state& s, ceq* node);
// Fixes the style of the letters of each built-in function name spelled by
// variables among the box's children.
void tex_mark_function_names(ceq* box);
// tex_ensure_box, then tex_mark_function_names on the box: a new box's
// children are marked in the same walk that makes them its children.
ceq* tex_ensure_marked_box(ceq* list);
// Every box of the list is replaced by its children; the first node of the
// result (null when nothing is left). `clean`, when given, is cleared when
// those children hold a box or an operator (a reader bit that a line pass
// acts on), which a line taking this one in would have to pass over.
ceq* tex_flatten_boxes(ceq* list, bool* clean = nullptr);
// The box replaced by its children in its list (the box is deleted);
// `first`, the list's first node, follows. False when those children hold
// a box or an operator.
bool tex_dissolve_box(ceq* box, ceq*& first);
// Clears the reader bits in the tree of `root` (a phantom's content keeps
// them) and returns its nesting depth, counted as nesting_depth counts it.
int32_t tex_clear_reader_bits(ceq* root);
// The root of a whole text: the list as tex_ensure_marked_box makes it a
// box, with its reader bits cleared as tex_clear_reader_bits clears them,
// in one walk over the tree; `depth` is set to its nesting depth. Null when
// memory runs out.
ceq* tex_finish_root(ceq* list, int32_t& depth);

// A new stretchy glyph of the subtype (the classes this reader makes);
// integrals take `count` signs. Null for another subtype or out of memory.
ceq* tex_make_glyph(int32_t subtype, int32_t count = 1);
// A new template node (kind 4) whose children are the list, with a
// cinfo_align of the code and second field when `with_info`. The children
// are deleted and null returned when memory runs out.
ceq* tex_make_template(int32_t subtype, ceq* children, bool with_info, int32_t code = 0, int32_t second = 0);
