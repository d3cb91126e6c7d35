// Registration of the behaviour singletons. Adding a class is one include and
// one row here; nothing else. A glyph class that serves several subtypes gets
// one row per subtype it owns; the aliases 60, 61 (-> 25) and 69 (-> 63) are
// filled from their originals and need no row.
//
// Row form: {index, &class_name::instance}, where `instance` is the class's
// static singleton (`static const class_name instance;`).

#include "core/model/ceqn_kind_registry.h"
#include "elements/celem_align.h"
#include "elements/celem_box.h"
#include "elements/celem_rowbox.h"
#include "elements/celem_accent.h"
#include "elements/celem_char.h"
#include "elements/celem_hfill.h"
#include "elements/celem_hphantom.h"
#include "elements/celem_integral.h"
#include "elements/celem_largeop.h"
#include "elements/celem_mathstrut.h"
#include "elements/celem_mathstrut_ascent.h"
#include "elements/celem_mathstrut_descent.h"
#include "elements/celem_mathstrut_h.h"
#include "elements/celem_space.h"
#include "elements/celem_vphantom.h"
#include "elements/celem_widesymbol.h"
#include "elements/celem_linespace.h"
#include "elements/celem_multibox.h"
#include "elements/celem_tab.h"
#include "glyphs/cvariable_lparen.h"
#include "glyphs/cvariable_rparen.h"
#include "glyphs/cvariable_lbracket.h"
#include "glyphs/cvariable_rbracket.h"
#include "glyphs/cvariable_lbrace.h"
#include "glyphs/cvariable_rbrace.h"
#include "glyphs/cvariable_lfloor.h"
#include "glyphs/cvariable_rfloor.h"
#include "glyphs/cvariable_lceil.h"
#include "glyphs/cvariable_rceil.h"
#include "glyphs/cvariable_lbbracket.h"
#include "glyphs/cvariable_rbbracket.h"
#include "glyphs/cvariable_lopenbracket.h"
#include "glyphs/cvariable_ropenbracket.h"
#include "glyphs/cvariable_ulcorner.h"
#include "glyphs/cvariable_urcorner.h"
#include "glyphs/cvariable_llcorner.h"
#include "glyphs/cvariable_lrcorner.h"
#include "glyphs/cvariable_ullcorner.h"
#include "glyphs/cvariable_ulrcorner.h"
#include "glyphs/cvariable_unknown.h"
#include "elements/templates/ctempl_equation.h"
#include "elements/templates/ctempl_slot_full.h"
#include "elements/templates/ctempl_slot_symbol.h"
#include "elements/templates/ctempl_subscript_superscript.h"
#include "elements/templates/ctempl_subscript.h"
#include "elements/templates/ctempl_superscript.h"
#include "elements/templates/ctempl_lsubscript_lsuperscript.h"
#include "elements/templates/ctempl_lsubscript.h"
#include "elements/templates/ctempl_lsuperscript.h"
#include "elements/templates/ctempl_under_over_script.h"
#include "elements/templates/ctempl_under_script.h"
#include "elements/templates/ctempl_over_script.h"
#include "elements/templates/ctempl_matrix.h"
#include "elements/templates/ctempl_left_accent.h"
#include "elements/templates/ctempl_upper_accent.h"
#include "elements/templates/ctempl_right_accent.h"
#include "elements/templates/ctempl_op_sub_super.h"
#include "elements/templates/ctempl_op_sub.h"
#include "elements/templates/ctempl_op_super.h"
#include "elements/templates/ctempl_op_under_over.h"
#include "elements/templates/ctempl_op_under.h"
#include "elements/templates/ctempl_op_over.h"
#include "elements/templates/ctempl_op_box.h"
#include "elements/templates/ctempl_op_sub_box.h"
#include "elements/templates/ctempl_op_sub_super_box.h"
#include "elements/templates/ctempl_op_under_box.h"
#include "elements/templates/ctempl_op_under_over_box.h"
#include "elements/templates/ctempl_left_right.h"
#include "elements/templates/ctempl_left.h"
#include "elements/templates/ctempl_right.h"
#include "elements/templates/ctempl_mid.h"
#include "glyphs/cvariable_slash.h"
#include "glyphs/cvariable_vertical_line.h"
#include "glyphs/cvariable_horizontal_line.h"
#include "glyphs/cvariable_vertical_double_line.h"
#include "glyphs/cvariable_horizontal_double_line.h"
#include "glyphs/cvariable_backslash.h"
#include "glyphs/cvariable_vertical_triple_line.h"
#include "glyphs/cvariable_horizontal_triple_line.h"
#include "glyphs/cvariable_horizontal_transparent_line.h"
#include "glyphs/cvariable_division.h"
#include "glyphs/cvariable_rdivision.h"
#include "glyphs/cvariable_angle_division.h"
#include "glyphs/cvariable_angle_division_variable.h"
#include "glyphs/cvariable_sqrt.h"
#include "glyphs/cvariable_integral.h"
#include "glyphs/cvariable_ointegral.h"
#include "glyphs/cvariable_langle.h"
#include "glyphs/cvariable_rangle.h"
#include "glyphs/cvariable_overbrace.h"
#include "glyphs/cvariable_underbrace.h"
#include "glyphs/cvariable_overbracket.h"
#include "glyphs/cvariable_underbracket.h"
#include "glyphs/cvariable_overparen.h"
#include "glyphs/cvariable_underparen.h"
#include "glyphs/cvariable_overtilde.h"
#include "glyphs/cvariable_overhat.h"
#include "glyphs/cvariable_oint_arrow_r.h"
#include "glyphs/cvariable_oint_arrow_l.h"
#include "glyphs/cvariable_rsqrt.h"
#include "elements/templates/ctempl_vertical_fraction.h"
#include "elements/templates/ctempl_script_vertical_fraction.h"
#include "elements/templates/ctempl_diagonal_fraction.h"
#include "elements/templates/ctempl_script_diagonal_fraction.h"
#include "elements/templates/ctempl_slash_fraction.h"
#include "glyphs/cvariable_uparrow.h"
#include "glyphs/cvariable_downarrow.h"
#include "glyphs/cvariable_updownarrow.h"
#include "glyphs/cvariable_leftarrow.h"
#include "glyphs/cvariable_rightarrow.h"
#include "glyphs/cvariable_leftrightarrow.h"
#include "glyphs/cvariable_left_harpoon_up.h"
#include "glyphs/cvariable_left_harpoon_down.h"
#include "glyphs/cvariable_right_harpoon_up.h"
#include "glyphs/cvariable_right_harpoon_down.h"
#include "glyphs/cvariable_sright_lleft_arrows.h"
#include "glyphs/cvariable_lright_sleft_arrows.h"
#include "glyphs/cvariable_lright_lleft_arrows.h"
#include "glyphs/cvariable_sright_lleft_harpoons.h"
#include "glyphs/cvariable_lright_sleft_harpoons.h"
#include "glyphs/cvariable_lright_lleft_harpoons.h"
#include "elements/templates/ctempl_upper_horizontal.h"
#include "elements/templates/ctempl_lower_horizontal.h"
#include "elements/templates/ctempl_under.h"
#include "elements/templates/ctempl_over.h"
#include "elements/templates/ctempl_wide.h"
#include "elements/templates/ctempl_int_box.h"
#include "elements/templates/ctempl_int_sub_box.h"
#include "elements/templates/ctempl_int_sub_super_box.h"
#include "elements/templates/ctempl_int_under_box.h"
#include "elements/templates/ctempl_int_under_over_box.h"
#include "elements/templates/ctempl_sqrt.h"
#include "elements/templates/ctempl_root_of.h"
#include "elements/templates/ctempl_rsqrt.h"
#include "elements/templates/ctempl_rroot_of.h"
#include "elements/templates/ctempl_division.h"
#include "elements/templates/ctempl_division_quotient.h"
#include "elements/templates/ctempl_rdivision.h"
#include "elements/templates/ctempl_rdivision_quotient.h"
#include "elements/templates/ctempl_angle_division.h"
#include "elements/templates/ctempl_arrow_under_over_box.h"
#include "elements/templates/ctempl_arrow_under_box.h"
#include "elements/templates/ctempl_arrow_over_box.h"
#include "elements/templates/ctempl_underarrow.h"
#include "elements/templates/ctempl_overarrow.h"
#include "elements/templates/ctempl_buildrel.h"
#include "elements/templates/ctempl_centerarrow.h"

// clang-format off
namespace {

// Element classes by node kind (kinds 4 and 7 go through the subtype tables).
constexpr ceqn_kind_row element_rows[] = {
    {0, nullptr},  // keeps the array non-empty; index 0 is no kind
    {1,  &celem_box::instance},
    {2,  &celem_multibox::instance},
    {3,  &celem_rowbox::instance},
    {5,  &celem_char::instance},
    {6,  &celem_accent::instance},
    {8,  &celem_largeop::instance},
    {9,  &celem_widesymbol::instance},
    {10, &celem_integral::instance},
    {11, &celem_mathstrut::instance},
    {12, &celem_vphantom::instance},
    {13, &celem_hphantom::instance},
    {14, &celem_align::instance},
    {15, &celem_tab::instance},
    {16, &celem_space::instance},
    {17, &celem_hfill::instance},
    {18, &celem_mathstrut_ascent::instance},
    {19, &celem_mathstrut_descent::instance},
    {20, &celem_mathstrut_h::instance},
    {21, &celem_linespace::instance},
};

// Template classes by template subtype 0..63.
constexpr ceqn_kind_row template_rows[] = {
    {-1, nullptr},  // keeps the array non-empty
    {6,  &ctempl_vertical_fraction::instance},
    {7,  &ctempl_script_vertical_fraction::instance},
    {8,  &ctempl_diagonal_fraction::instance},
    {9,  &ctempl_script_diagonal_fraction::instance},
    {10, &ctempl_slash_fraction::instance},
    {11, &ctempl_sqrt::instance},
    {12, &ctempl_root_of::instance},
    {13, &ctempl_division::instance},
    {14, &ctempl_division_quotient::instance},
    {15, &ctempl_subscript_superscript::instance},
    {16, &ctempl_subscript::instance},
    {17, &ctempl_superscript::instance},
    {18, &ctempl_lsubscript_lsuperscript::instance},
    {19, &ctempl_lsubscript::instance},
    {20, &ctempl_lsuperscript::instance},
    {21, &ctempl_under_over_script::instance},
    {22, &ctempl_under_script::instance},
    {23, &ctempl_over_script::instance},
    {47, &ctempl_matrix::instance},
    {48, &ctempl_left_accent::instance},
    {49, &ctempl_upper_accent::instance},
    {50, &ctempl_right_accent::instance},
    {24, &ctempl_op_sub_super::instance},
    {25, &ctempl_op_sub::instance},
    {26, &ctempl_op_super::instance},
    {27, &ctempl_op_under_over::instance},
    {28, &ctempl_op_under::instance},
    {29, &ctempl_op_over::instance},
    {30, &ctempl_int_box::instance},
    {31, &ctempl_int_sub_box::instance},
    {32, &ctempl_int_sub_super_box::instance},
    {33, &ctempl_int_under_box::instance},
    {34, &ctempl_int_under_over_box::instance},
    {35, &ctempl_op_box::instance},
    {36, &ctempl_op_sub_box::instance},
    {37, &ctempl_op_sub_super_box::instance},
    {38, &ctempl_op_under_box::instance},
    {39, &ctempl_op_under_over_box::instance},
    {51, &ctempl_equation::instance},
    {54, &ctempl_rdivision::instance},
    {55, &ctempl_rdivision_quotient::instance},
    {58, &ctempl_slot_full::instance},
    {59, &ctempl_slot_symbol::instance},
    {0,  &ctempl_left_right::instance},
    {1,  &ctempl_left::instance},
    {2,  &ctempl_right::instance},
    {5,  &ctempl_mid::instance},
    {3,  &ctempl_upper_horizontal::instance},
    {4,  &ctempl_lower_horizontal::instance},
    {45, &ctempl_under::instance},
    {46, &ctempl_over::instance},
    {53, &ctempl_wide::instance},
    {60, &ctempl_angle_division::instance},
    {61, &ctempl_rsqrt::instance},
    {62, &ctempl_rroot_of::instance},
    {40, &ctempl_arrow_under_over_box::instance},
    {41, &ctempl_arrow_under_box::instance},
    {42, &ctempl_arrow_over_box::instance},
    {43, &ctempl_underarrow::instance},
    {44, &ctempl_overarrow::instance},
    {52, &ctempl_buildrel::instance},
    {63, &ctempl_centerarrow::instance},
};

// Glyph classes by glyph subtype 0..70.
constexpr ceqn_kind_row variable_rows[] = {
    {-1, nullptr},  // keeps the array non-empty
    {0, &cvariable_sqrt::instance},
    {1, &cvariable_integral::instance},
    {2, &cvariable_ointegral::instance},
    {3, &cvariable_lparen::instance},
    {4, &cvariable_rparen::instance},
    {5, &cvariable_lbracket::instance},
    {6, &cvariable_rbracket::instance},
    {7, &cvariable_lbrace::instance},
    {8, &cvariable_rbrace::instance},
    {9, &cvariable_langle::instance},
    {10, &cvariable_rangle::instance},
    {11, &cvariable_lfloor::instance},
    {12, &cvariable_rfloor::instance},
    {13, &cvariable_lceil::instance},
    {14, &cvariable_rceil::instance},
    {15, &cvariable_overbrace::instance},
    {16, &cvariable_underbrace::instance},
    {17, &cvariable_overbracket::instance},
    {18, &cvariable_underbracket::instance},
    {19, &cvariable_overparen::instance},
    {20, &cvariable_underparen::instance},
    {21, &cvariable_slash::instance},
    {22, &cvariable_vertical_line::instance},
    {23, &cvariable_horizontal_line::instance},
    {24, &cvariable_vertical_double_line::instance},
    {25, &cvariable_horizontal_double_line::instance},
    {26, &cvariable_uparrow::instance},
    {27, &cvariable_downarrow::instance},
    {28, &cvariable_updownarrow::instance},
    {29, &cvariable_leftarrow::instance},
    {30, &cvariable_rightarrow::instance},
    {31, &cvariable_leftrightarrow::instance},
    {32, &cvariable_division::instance},
    {33, &cvariable_lbbracket::instance},
    {34, &cvariable_rbbracket::instance},
    {35, &cvariable_rdivision::instance},
    {36, &cvariable_backslash::instance},
    {39, &cvariable_lopenbracket::instance},
    {40, &cvariable_ropenbracket::instance},
    {41, &cvariable_overtilde::instance},
    {42, &cvariable_overhat::instance},
    {43, &cvariable_oint_arrow_r::instance},
    {44, &cvariable_oint_arrow_l::instance},
    {45, &cvariable_sright_lleft_arrows::instance},
    {46, &cvariable_lright_sleft_arrows::instance},
    {47, &cvariable_lright_lleft_arrows::instance},
    {48, &cvariable_sright_lleft_harpoons::instance},
    {49, &cvariable_lright_sleft_harpoons::instance},
    {50, &cvariable_lright_lleft_harpoons::instance},
    {51, &cvariable_left_harpoon_up::instance},
    {52, &cvariable_left_harpoon_down::instance},
    {53, &cvariable_right_harpoon_up::instance},
    {54, &cvariable_right_harpoon_down::instance},
    {55, &cvariable_angle_division::instance},
    {56, &cvariable_angle_division_variable::instance},
    {57, &cvariable_vertical_triple_line::instance},
    {58, &cvariable_horizontal_triple_line::instance},
    {59, &cvariable_horizontal_transparent_line::instance},
    {62, &cvariable_rsqrt::instance},
    {63, &cvariable_ulcorner::instance},
    {64, &cvariable_urcorner::instance},
    {65, &cvariable_llcorner::instance},
    {66, &cvariable_lrcorner::instance},
    {67, &cvariable_ullcorner::instance},
    {68, &cvariable_ulrcorner::instance},
    {70, &cvariable_unknown::instance},
};

}  // namespace
// clang-format on

std::span<const ceqn_kind_row> registered_element_rows() { return element_rows; }
// The rows stand in no numeric order: 6 comes first, 47 to 50 precede 24, and 0 follows 59. A
// reader must therefore place each row by its index field and not by its position in the span. The
// first row has index -1 and a null instance and must be skipped before the index is used.
// Subtypes 56 and 57 have no row, so the reader also has to allow for a subtype that does not
// appear. The span covers a constant array with static lifetime, so it may be kept.
std::span<const ceqn_kind_row> registered_template_rows() { return template_rows; }
// The same reading rules hold: skip the row with index -1 and go by the index field. Although
// these rows ascend, position and subtype part ways: the placeholder shifts them by one, so
// subtype 36 is at position 37, and with 37 and 38 absent, subtype 39 is at position 38. A new row
// is picked up without a change here, because the span takes its length from the array. The
// instances are singletons the rows merely point to, so a reader must not delete them.
std::span<const ceqn_kind_row> registered_variable_rows() { return variable_rows; }
