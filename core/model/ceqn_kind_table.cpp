/*
 * Turns small integers stored on a node (its kind and its subtype) into the shared behaviour
 * object that serves it, and into names and spacing classes. Two sources feed the answers:
 * constant arrays here hold names, spacing and aliases, while pointer tables are filled from the
 * registry's rows. Each pointer table is built once, on the first lookup that needs it, and then
 * kept for the life of the program. A node lookup goes from the node to its kind, then for
 * templates and glyphs on to the subtype's table. Names and spacing don't depend on registration,
 * so they answer even for a subtype whose pointer entry is null.
 */
#include "core/model/ceqn_kind_table.h"

#include "core/model/ceqn_kind_registry.h"

namespace {

// clang-format off
constexpr const char* k_kind_names[k_node_kind_count + 1] = {
    "",                          // 0: no kind
    "celem_box",                 // 1
    "celem_multibox",            // 2
    "celem_rowbox",              // 3
    "template_table",            // 4: by subtype
    "celem_char",                // 5
    "celem_accent",              // 6
    "variable_table",            // 7: by subtype
    "celem_largeop",             // 8
    "celem_widesymbol",          // 9
    "celem_integral",            // 10
    "celem_mathstrut",           // 11
    "celem_vphantom",            // 12
    "celem_hphantom",            // 13
    "celem_align",               // 14
    "celem_tab",                 // 15
    "celem_space",               // 16
    "celem_hfill",               // 17
    "celem_mathstrut_ascent",    // 18
    "celem_mathstrut_descent",   // 19
    "celem_mathstrut_h",         // 20
    "celem_linespace",           // 21
};

// Fixed facts about one template subtype. They are kept apart from the behaviour pointers, so
// reading them never builds or consults the registered table.
struct template_kind {
  const char* name;
  int32_t left;   // spacing class of the left side
  int32_t right;  // spacing class of the right side
};

// The position of a row is its subtype; the trailing numbers are only comments. Inserting or
// removing a row in the middle shifts every later subtype to the wrong name and spacing. The
// explicit size makes an extra row a compile error, but a missing one compiles and leaves a null
// name and zero spacing at the end. Example: subtype 15 reads {0, 8}, so its left class is 0 and
// its right class is 8.
constexpr template_kind k_templates[k_template_count] = {
    {"ctempl_left_right", 5, 6},               // 0
    {"ctempl_left", 5, 0},                     // 1
    {"ctempl_right", 0, 6},                    // 2
    {"ctempl_upper_horizontal", 8, 8},         // 3
    {"ctempl_lower_horizontal", 8, 8},         // 4
    {"ctempl_mid", 8, 8},                      // 5
    {"ctempl_vertical_fraction", 8, 8},        // 6
    {"ctempl_script_vertical_fraction", 8, 8}, // 7
    {"ctempl_diagonal_fraction", 8, 8},        // 8
    {"ctempl_script_diagonal_fraction", 8, 8}, // 9
    {"ctempl_slash_fraction", 8, 8},           // 10
    {"ctempl_sqrt", 8, 8},                     // 11
    {"ctempl_root_of", 8, 8},                  // 12
    {"ctempl_division", 8, 8},                 // 13
    {"ctempl_division_quotient", 8, 8},        // 14
    {"ctempl_subscript_superscript", 0, 8},    // 15
    {"ctempl_subscript", 0, 8},                // 16
    {"ctempl_superscript", 0, 8},              // 17
    {"ctempl_lsubscript_lsuperscript", 8, 0},  // 18
    {"ctempl_lsubscript", 8, 0},               // 19
    {"ctempl_lsuperscript", 8, 0},             // 20
    {"ctempl_under_over_script", 0, 0},        // 21
    {"ctempl_under_script", 0, 0},             // 22
    {"ctempl_over_script", 0, 0},              // 23
    {"ctempl_op_sub_super", 1, 0},             // 24
    {"ctempl_op_sub", 1, 0},                   // 25
    {"ctempl_op_super", 1, 0},                 // 26
    {"ctempl_op_under_over", 1, 0},            // 27
    {"ctempl_op_under", 1, 0},                 // 28
    {"ctempl_op_over", 1, 0},                  // 29
    {"ctempl_int_box", 1, 0},                  // 30
    {"ctempl_int_sub_box", 1, 0},              // 31
    {"ctempl_int_sub_super_box", 1, 0},        // 32
    {"ctempl_int_under_box", 1, 0},            // 33
    {"ctempl_int_under_over_box", 1, 0},       // 34
    {"ctempl_op_box", 1, 0},                   // 35
    {"ctempl_op_sub_box", 1, 0},               // 36
    {"ctempl_op_sub_super_box", 1, 0},         // 37
    {"ctempl_op_under_box", 1, 0},             // 38
    {"ctempl_op_under_over_box", 1, 0},        // 39
    {"ctempl_arrow_under_over_box", 4, 4},     // 40
    {"ctempl_arrow_under_box", 4, 4},          // 41
    {"ctempl_arrow_over_box", 4, 4},           // 42
    {"ctempl_underarrow", 0, 0},               // 43
    {"ctempl_overarrow", 0, 0},                // 44
    {"ctempl_under", 0, 0},                    // 45
    {"ctempl_over", 0, 0},                     // 46
    {"ctempl_matrix", 8, 8},                   // 47
    {"ctempl_left_accent", 8, 8},              // 48
    {"ctempl_upper_accent", 8, 8},             // 49
    {"ctempl_right_accent", 8, 8},             // 50
    {"ctempl_equation", 0, 0},                 // 51
    {"ctempl_buildrel", 0, 0},                 // 52
    {"ctempl_wide", 0, 0},                     // 53
    {"ctempl_rdivision", 8, 8},                // 54
    {"ctempl_rdivision_quotient", 8, 8},       // 55
    {"ctempl_negate", 0, 0},                   // 56
    {"ctempl_box", 8, 8},                      // 57
    {"ctempl_slot_full", 0, 0},                // 58
    {"ctempl_slot_symbol", 0, 0},              // 59
    {"ctempl_angle_division", 8, 8},           // 60
    {"ctempl_rsqrt", 8, 8},                    // 61
    {"ctempl_rroot_of", 8, 8},                 // 62
    {"ctempl_centerarrow", 0, 0},              // 63
};

// Indexed by glyph subtype, so order matters as in the template array. The repeated names at 60,
// 61 and 69 are written out by hand: the name lookup doesn't consult the alias table, so a change
// to the aliases needs the same change here.
constexpr const char* k_variable_names[k_variable_count] = {
    "cvariable_sqrt",                          // 0
    "cvariable_integral",                      // 1
    "cvariable_ointegral",                     // 2
    "cvariable_lparen",                        // 3
    "cvariable_rparen",                        // 4
    "cvariable_lbracket",                      // 5
    "cvariable_rbracket",                      // 6
    "cvariable_lbrace",                        // 7
    "cvariable_rbrace",                        // 8
    "cvariable_langle",                        // 9
    "cvariable_rangle",                        // 10
    "cvariable_lfloor",                        // 11
    "cvariable_rfloor",                        // 12
    "cvariable_lceil",                         // 13
    "cvariable_rceil",                         // 14
    "cvariable_overbrace",                     // 15
    "cvariable_underbrace",                    // 16
    "cvariable_overbracket",                   // 17
    "cvariable_underbracket",                  // 18
    "cvariable_overparen",                     // 19
    "cvariable_underparen",                    // 20
    "cvariable_slash",                         // 21
    "cvariable_vertical_line",                 // 22
    "cvariable_horizontal_line",               // 23
    "cvariable_vertical_double_line",          // 24
    "cvariable_horizontal_double_line",        // 25
    "cvariable_uparrow",                       // 26
    "cvariable_downarrow",                     // 27
    "cvariable_updownarrow",                   // 28
    "cvariable_leftarrow",                     // 29
    "cvariable_rightarrow",                    // 30
    "cvariable_leftrightarrow",                // 31
    "cvariable_division",                      // 32
    "cvariable_lbbracket",                     // 33
    "cvariable_rbbracket",                     // 34
    "cvariable_rdivision",                     // 35
    "cvariable_backslash",                     // 36
    "cvariable_cross",                         // 37
    "cvariable_box",                           // 38
    "cvariable_lopenbracket",                  // 39
    "cvariable_ropenbracket",                  // 40
    "cvariable_overtilde",                     // 41
    "cvariable_overhat",                       // 42
    "cvariable_oint_arrow_r",                  // 43
    "cvariable_oint_arrow_l",                  // 44
    "cvariable_sright_lleft_arrows",           // 45
    "cvariable_lright_sleft_arrows",           // 46
    "cvariable_lright_lleft_arrows",           // 47
    "cvariable_sright_lleft_harpoons",         // 48
    "cvariable_lright_sleft_harpoons",         // 49
    "cvariable_lright_lleft_harpoons",         // 50
    "cvariable_left_harpoon_up",               // 51
    "cvariable_left_harpoon_down",             // 52
    "cvariable_right_harpoon_up",              // 53
    "cvariable_right_harpoon_down",            // 54
    "cvariable_angle_division",                // 55
    "cvariable_angle_division_variable",       // 56
    "cvariable_vertical_triple_line",          // 57
    "cvariable_horizontal_triple_line",        // 58
    "cvariable_horizontal_transparent_line",   // 59
    "cvariable_horizontal_double_line",        // 60: as 25
    "cvariable_horizontal_double_line",        // 61: as 25
    "cvariable_rsqrt",                         // 62
    "cvariable_ulcorner",                      // 63
    "cvariable_urcorner",                      // 64
    "cvariable_llcorner",                      // 65
    "cvariable_lrcorner",                      // 66
    "cvariable_ullcorner",                     // 67
    "cvariable_ulrcorner",                     // 68
    "cvariable_ulcorner",                      // 69: as 63
    "cvariable_unknown",                       // 70: placeholder for unknown glyphs
};

// Says that `subtype` shares the behaviour of `same_as`. Both are used as unchecked indexes when
// the glyph table is built, so they must stay within 0..70.
struct alias_row {
  int32_t subtype;
  int32_t same_as;
};
// No `same_as` value appears as a `subtype` here. That keeps every alias one step long, so the
// rows can be applied in any order and a single lookup finds the final original.
constexpr alias_row k_variable_aliases[] = {
    {60, 25},  // horizontal double line
    {61, 25},  // horizontal double line
    {69, 63},  // upper-left corner
};
// clang-format on

template <size_t N>
std::array<const ceqn_element*, N> fill(std::span<const ceqn_kind_row> rows) {
  // The empty braces set every entry to null, which is what marks an index without a registered
  // class.
  std::array<const ceqn_element*, N> table{};
  for (const ceqn_kind_row& row : rows) {
    // Rows may come in any order, and an index outside 0..N-1 is skipped. If two rows share an
    // index the later one wins, even when its element is null. Only the pointer is copied; the
    // table doesn't own the element.
    if (row.index >= 0 && static_cast<size_t>(row.index) < N) table[row.index] = row.element;
  }
  return table;
}

const kind_table_t& kind_table() {
  // A function-local static is initialised on the first call, and the language makes concurrent
  // first calls wait for it. The rows are read only then, so the function supplying them must not
  // itself look up an element through this table: re-entering the initialisation is undefined
  // behaviour.
  static const kind_table_t table = make_kind_table(registered_element_rows());
  return table;
}

const template_table_t& template_table() {
  static const template_table_t table = make_template_table(registered_template_rows());
  return table;
}

const variable_table_t& variable_table() {
  static const variable_table_t table = make_variable_table(registered_variable_rows());
  return table;
}

// `count` is exclusive, so an index equal to it fails. The kind lookups therefore pass 22, which
// lets kind 21 through.
bool in_range(int32_t i, int32_t count) { return i >= 0 && i < count; }

}  // namespace

template_table_t make_template_table(std::span<const ceqn_kind_row> rows) {
  return fill<k_template_count>(rows);
}

variable_table_t make_variable_table(std::span<const ceqn_kind_row> rows) {
  variable_table_t t = fill<k_variable_count>(rows);
  // Runs after the fill so that the originals are already in place. The copy is unconditional: a
  // row registered directly at 60, 61 or 69 is replaced by its original's entry, and becomes null
  // if 25 or 63 has no class.
  for (const alias_row& a : k_variable_aliases) t[a.subtype] = t[a.same_as];
  return t;
}

kind_table_t make_kind_table(std::span<const ceqn_kind_row> rows) {
  kind_table_t t = fill<k_node_kind_count + 1>(rows);
  // Clears these two entries even if a row registered them, so a caller that reads the built table
  // directly can't get one class for all templates or all glyphs.
  t[ceq_kind_template] = nullptr;  // reached through the subtype tables
  t[ceq_kind_variable] = nullptr;
  return t;
}

const ceqn_element* get_template_element(int32_t subtype) {
  // The range is tested first, so a bad subtype returns null without building the table.
  return in_range(subtype, k_template_count) ? template_table()[subtype] : nullptr;
}

const ceqn_element* get_variable_element(int32_t subtype) {
  return in_range(subtype, k_variable_count) ? variable_table()[subtype] : nullptr;
}

const ceqn_element* get_kind_element(int32_t kind) {
  // Returns before the table is touched, giving the same null that the table itself holds for
  // these two kinds.
  if (kind == ceq_kind_template || kind == ceq_kind_variable) return nullptr;
  return in_range(kind, k_node_kind_count + 1) ? kind_table()[kind] : nullptr;
}

// Bad subtypes are treated differently by kind. A template subtype of 64 gives null, while a glyph
// subtype of 71 or -1 is replaced by 70 and gets that entry. The replacement depends on range
// alone: a glyph subtype within 0..70 whose entry is null still returns null, so callers must test
// the result.
const ceqn_element* get_element_for(int32_t kind, int32_t subtype) {
  if (kind == ceq_kind_template) return get_template_element(subtype);
  if (kind == ceq_kind_variable) {
    return get_variable_element(in_range(subtype, k_variable_count) ? subtype
                                                                    : k_unknown_glyph_subtype);
  }
  return get_kind_element(kind);
}

const char* template_class_name(int32_t subtype) {
  return in_range(subtype, k_template_count) ? k_templates[subtype].name : "";
}

const char* variable_class_name(int32_t subtype) {
  return in_range(subtype, k_variable_count) ? k_variable_names[subtype] : "";
}

const char* kind_class_name(int32_t kind) {
  // Kind 0 gives an empty string. Kinds 4 and 7 give the name of their subtype table, not of a
  // class, so use the subtype name lookups for those.
  return in_range(kind, k_node_kind_count + 1) ? k_kind_names[kind] : "";
}

int32_t template_left_spacing_class(int32_t subtype) {
  // The fallback is also a valid class that many rows hold, so the result alone can't tell a bad
  // subtype from a real one.
  return in_range(subtype, k_template_count) ? k_templates[subtype].left : ordinary;
}

int32_t template_right_spacing_class(int32_t subtype) {
  return in_range(subtype, k_template_count) ? k_templates[subtype].right : ordinary;
}

int32_t variable_alias_of(int32_t subtype) {
  // There is no range check: a value without an alias row comes back unchanged, even one outside
  // the table. So 60 gives 25, 24 gives 24 and 200 gives 200; check the range before using the
  // result as an index.
  for (const alias_row& a : k_variable_aliases) {
    if (a.subtype == subtype) return a.same_as;
  }
  return subtype;
}

const ceqn_element* get_node_element(const ceq* node) {
  // The subtype is passed for every kind, but it affects the result only for templates and glyphs.
  return node ? get_element_for(node->kind, node->subtype) : nullptr;
}
