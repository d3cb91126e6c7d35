#pragma once
// The actions of the TeX grammar's productions (tex_grammar.cpp names them in
// its rows). Each builds its result from the values of the right-hand side:
// it takes the nodes it uses out of them (tex_take) and sets out.node; what
// it leaves behind is deleted with the values. False stops the parse.
#include <cstdint>

class tex_reader_state;
struct tex_value;

#define TEX_ACTION(name) bool name(tex_reader_state& s, tex_value* v, tex_value& out, int32_t arg)

// tex_actions_frame.cpp
TEX_ACTION(act_none);
TEX_ACTION(act_pass);
TEX_ACTION(act_token);
TEX_ACTION(act_push_level);
TEX_ACTION(act_group_open);
TEX_ACTION(act_input_empty);
TEX_ACTION(act_input_lines);
TEX_ACTION(act_input_error);
TEX_ACTION(act_close_empty);
TEX_ACTION(act_close_error);
TEX_ACTION(act_math_lines);
TEX_ACTION(act_group_lines);
TEX_ACTION(act_lines_line);
TEX_ACTION(act_first_break);
TEX_ACTION(act_more_break);
TEX_ACTION(act_lines_after_breaks);
TEX_ACTION(act_lines_more);
TEX_ACTION(act_line_item);

// tex_actions_atoms.cpp
TEX_ACTION(act_char);
TEX_ACTION(act_run);
TEX_ACTION(act_wide_char);
TEX_ACTION(act_wide_run);
TEX_ACTION(act_function_name);
TEX_ACTION(act_unknown_word);
TEX_ACTION(act_symbol);
TEX_ACTION(act_mathstrut);
TEX_ACTION(act_space);
TEX_ACTION(act_qquad);
TEX_ACTION(act_align_mark);
TEX_ACTION(act_hfill);
TEX_ACTION(act_glyph);
TEX_ACTION(act_long_arrow_item);
TEX_ACTION(act_font_face);
TEX_ACTION(act_font_size);
TEX_ACTION(act_font_flags);

// tex_actions_accents.cpp
TEX_ACTION(act_accent_word);
TEX_ACTION(act_prime);
TEX_ACTION(act_post_accent);
TEX_ACTION(act_pre_accent);
TEX_ACTION(act_widesymbol);

// tex_actions_styles.cpp
TEX_ACTION(act_mathstyle);
TEX_ACTION(act_text);
TEX_ACTION(act_size_style);
TEX_ACTION(act_math_class);
TEX_ACTION(act_big);
TEX_ACTION(act_noalign);
TEX_ACTION(act_group_align);

// tex_actions_operators.cpp
TEX_ACTION(act_largeop);
TEX_ACTION(act_int);
TEX_ACTION(act_integral);
TEX_ACTION(act_stretch_integral);
TEX_ACTION(act_large_op_scripts);
TEX_ACTION(act_infix_mid);
TEX_ACTION(act_infix_fraction);
TEX_ACTION(act_infix_atop);
TEX_ACTION(act_infix_pile_fence);

// tex_actions_scripts.cpp
TEX_ACTION(act_scripts);
TEX_ACTION(act_prescripts);
TEX_ACTION(act_operatorname);
TEX_ACTION(act_operatorname_limits);
TEX_ACTION(act_mathop);
TEX_ACTION(act_arrow_scripts);
TEX_ACTION(act_brace);
TEX_ACTION(act_wide);
TEX_ACTION(act_division);
TEX_ACTION(act_rdivision);
TEX_ACTION(act_atop_withdelims);
TEX_ACTION(act_over_withdelims);

// tex_actions_constructs.cpp
TEX_ACTION(act_binom);
TEX_ACTION(act_sqrt);
TEX_ACTION(act_root);
TEX_ACTION(act_fence);
TEX_ACTION(act_fence_right);
TEX_ACTION(act_fence_left);
TEX_ACTION(act_cases);
TEX_ACTION(act_frac);
TEX_ACTION(act_over_glyph);
TEX_ACTION(act_buildrel);
TEX_ACTION(act_vphantom);
TEX_ACTION(act_matrix);
TEX_ACTION(act_pmatrix);
