#pragma once
// Built-in defaults of a new document and the other static tables: sizes,
// styles, spacing parameters, font sets, gap table, character spacing
// classes, glyph font slots, radical constants, arrowheads, function names
// and script weights. Constant data only; `ceqn_table` reads it.

#include <array>
#include <cstdint>

#include "core/model/ceqn_element.h"
#include "core/model/ceqn_script_weight.h"
#include "core/tables/spacing_index.h"

struct unit_row {
  int32_t unit;  // 0 none, 1 percent, 2 pt, 3 Q, 4 mm, 5 in, 6 pc
  float value;
};

struct style_row {
  const char* name;
  int32_t face;  // bit 0 bold, bit 1 italic
};

struct function_row {
  const char* name;
  int32_t side_scripts;  // 1 beside the name, 0 as limits
};

struct glyph_point_row {
  int32_t x, y;
};

struct glyph_row {
  int32_t point_count, scale, length, height;
  glyph_point_row points[5];
};

// clang-format off

// Sizes by size level (percent of the full size).
inline constexpr unit_row k_default_sizes[11] = {
    {2, 12.0f},   // 0 "Full size"
    {1, 50.0f},   // 1 "Subscript size"
    {1, 35.0f},   // 2 "Sub-subscript size"
    {1, 145.0f},  // 3 "Symbol size"
    {1, 70.0f},   // 4 "Sub-symbol size"
    {1, 125.0f},  // 5 "User 1 size"
    {1, 75.0f},   // 6 "User 2 size"
    {1, 50.0f},   // 7 "User 3 size"
    {1, 160.0f},  // 8 "Integral Symbol"
    {1, 80.0f},   // 9 "Integral Sub-Symbol"
    {1, 25.0f},   // 10 "Subsub-Subscript"
};

// Styles: index = group x 11 + row (groups: full-size, script, second-script boxes).
inline constexpr style_row k_default_styles[33] = {
    {"VQCenturyNew", 0},       // 0 Math
    {"VQCenturyNew", 0},       // 1 Function
    {"VQCenturyNew", 2},       // 2 Variables
    {"VQCenturyOldGreek", 2},  // 3 L.C. Greek
    {"VQCenturyOldGreek", 0},  // 4 U.C. Greek
    {"VQCenturyNew", 1},       // 5 Vector
    {"VQCenturyNew", 0},       // 6 Numbers
    {"Times New Roman", 0},    // 7 Text
    {"Courier New", 0},        // 8 User 1
    {"Times New Roman", 0},    // 9 User 2
    {"VQCenturyNew", 0},       // 10 operators
    {"VQCenturyNew", 0},       // 11 script: Math
    {"VQCenturyNew", 0},       // 12 Function
    {"VQCenturyNew", 2},       // 13 Variables
    {"VQCenturyOldGreek", 2},  // 14 L.C. Greek
    {"VQCenturyOldGreek", 0},  // 15 U.C. Greek
    {"VQCenturyNew", 1},       // 16 Vector
    {"VQCenturyNew", 0},       // 17 Numbers
    {"Times New Roman", 0},    // 18 Text
    {"Courier New", 0},        // 19 User 1
    {"Times New Roman", 0},    // 20 User 2
    {"VQCenturyNew", 0},       // 21 operators
    {"VQCenturyNew", 1},       // 22 second script: Math (bold)
    {"VQCenturyNew", 0},       // 23 Function
    {"VQCenturyNew", 2},       // 24 Variables
    {"VQCenturyOldGreek", 2},  // 25 L.C. Greek
    {"VQCenturyOldGreek", 0},  // 26 U.C. Greek
    {"VQCenturyNew", 1},       // 27 Vector
    {"VQCenturyNew", 0},       // 28 Numbers
    {"Times New Roman", 0},    // 29 Text
    {"Courier New", 0},        // 30 User 1
    {"Times New Roman", 0},    // 31 User 2
    {"VQCenturyNew", 0},       // 32 operators
};

// Spacing parameters (unit, value); comments give the name and dialog label.
inline constexpr unit_row k_default_spacings[145] = {
    {1, 0.0f},     // 0 fence_overhang: "Overhang adjustment"
    {1, 10.0f},    // 1 fence_gap: "Horizontal gap"
    {1, 25.0f},    // 2 bar_gap: "Line horizontal gap"
    {1, 5.8f},     // 3 bar_thickness: "Line thinkness"
    {1, 15.0f},    // 4 numerator_height: "Numerator height"
    {1, 75.0f},    // 5 denominator_depth: "Denominator depth"
    {1, 15.0f},    // 6 fraction_bar_overhang: "Bar overhang"
    {2, 0.35f},    // 7 fraction_bar_thickness: "Bar thinkness"
    {2, 0.28f},    // 8 fraction_subbar_thickness: "Sub-bar thinkness"
    {1, 10.0f},    // 9 slash_gap: "Slash/Diagonal gap"
    {1, 50.0f},    // 10 limit_height: "Limit height"
    {1, 0.0f},     // 11 limit_depth: "Limit depth"
    {2, 1.0f},     // 12 limit_min_gap: "Minimum gap"
    {1, 43.0f},    // 13 superscript_height: "Superscript height"
    {1, 7.5f},     // 14 subscript_depth: "Subscript depth"
    {1, 5.0f},     // 15 superscript_before_gap: "Superscript Before gap"
    {1, 10.0f},    // 16 superscript_after_gap: "Superscript After gap"
    {1, 130.0f},   // 17 matrix_row_spacing: "Row spacing"
    {1, 60.0f},    // 18 matrix_column_spacing: "Column spacing"
    {2, 0.35f},    // 19 matrix_line_thickness: "Line thickness"
    {1, 10.0f},    // 20 matrix_line_h_overhang: "Horizontal overhang"
    {1, 0.0f},     // 21 matrix_line_v_overhang: "Vertical overhang"
    {1, 90.0f},    // 22 radical_height: "Radical height"
    {1, 15.0f},    // 23 radical_depth: "Radical depth"
    {1, 15.0f},    // 24 radical_index_v_gap: "Script vertical gap"
    {1, 0.0f},     // 25 radical_index_h_gap: "Script horizontal gap"
    {1, 10.0f},    // 26 radical_gap: "Radical gap"
    {1, 5.0f},     // 27 radical_overhang: "Radical overhang"
    {2, 0.35f},    // 28 radical_line_thickness: "Radical line thickness"
    {1, 10.0f},    // 29 radical_min_gap: "Minimum gap"
    {1, 10.0f},    // 30 operator_over_height: "Over box height"
    {1, 50.0f},    // 31 operator_under_depth: "Under box depth"
    {1, 20.0f},    // 32 operator_gap: "Large operator gap"
    {1, 80.0f},    // 33 overbar_height: "Embellishment height"
    {1, 25.0f},    // 34 underbar_depth: "Embellishment depth"
    {2, 0.35f},    // 35 overbar_thickness: "Line thickness"
    {1, 5.0f},     // 36 overbar_min_gap_above: "Minimum gap above"
    {1, 60.0f},    // 37 accent_height: "Embellishment height"
    {1, 50.0f},    // 38 spacing_38
    {1, 50.0f},    // 39 prime_height: "Prime height"
    {1, 10.0f},    // 40 accent_min_gap: "Minimum gap"
    {1, 85.0f},    // 41 box_height: "Height"
    {1, 15.0f},    // 42 box_depth: "Depth"
    {1, 10.0f},    // 43 box_side_gap: "Frame Side gap"
    {1, 10.0f},    // 44 box_min_gap: "Minimum gap"
    {2, 0.45f},    // 45 box_frame_thickness: "Frame thickness"
    {1, -10.0f},   // 46 negate_top_overhang: "Top Overhang"
    {2, 0.38f},    // 47 negate_line_thickness: "Through line thickness"
    {1, 80.0f},    // 48 over_arrow_height: "Over arrow height"
    {1, 25.0f},    // 49 under_arrow_depth: "Under arrow depth"
    {1, 15.0f},    // 50 long_arrow_over_gap: "Long arrow over gap"
    {1, 85.0f},    // 51 long_arrow_under_gap: "Long arrow under gap"
    {1, 8.0f},     // 52 spacing_52
    {1, 15.0f},    // 53 spacing_53
    {2, 1.5f},     // 54 spacing_54
    {1, 150.0f},   // 55 line_spacing: "Line spacing"
    {1, 130.0f},   // 56 subline_spacing: "Sub-line spacing"
    {2, 2.0f},     // 57 export_left_margin: "Left Margin"
    {2, 2.0f},     // 58 export_right_margin: "Right Margin"
    {2, 1.0f},     // 59 export_top_margin: "Top Margin"
    {2, 1.0f},     // 60 export_bottom_margin: "Bottom Margin"
    {1, 0.0f},     // 61 bar_height_adjust: "Line height adjustment"
    {1, 5.0f},     // 62 subscript_before_gap: "Subspcript Before gap"
    {1, 10.0f},    // 63 subscript_after_gap: "Subscript After gap"
    {2, 10.0f},    // 64 long_arrow_length: "Long arrow length"
    {2, 2.0f},     // 65 min_line_gap: "Min. Line gap"
    {2, 1.0f},     // 66 min_subline_gap: "Min. Sub line gap"
    {1, 330.0f},   // 67 stretch_limit_vertical: "Vertical Fences"
    {1, 250.0f},   // 68 stretch_limit_horizontal: "Horizontal Fences"
    {1, 0.0f},     // 69 stretch_limit_integral: "Variable Integrals"
    {1, 50.0f},    // 70 min_arrow_width: "Min. arrow width"
    {1, 50.0f},    // 71 overbar_min_width: "Min. line width"
    {1, 5.0f},     // 72 arrow_head_overhang: "Arrow head overhang"
    {1, 3.0f},     // 73 overbar_left_overhang: "Left overhang"
    {2, 0.7f},     // 74 radical_tail_thickness: "Tail line thickness"
    {1, 50.0f},    // 75 radical_min_width: "Minimum field width"
    {1, 30.0f},    // 76 radical_tail_end_elevation: "Tail-end elevation"
    {1, 5.0f},     // 77 radical_tail_end_height: "Tail-end height"
    {1, 4.0f},     // 78 radical_tail_end_width: "Tail-end width"
    {1, 12.0f},    // 79 radical_tail_width: "Tail width"
    {1, 37.0f},    // 80 radical_slope_width: "Slope width"
    {1, 50.0f},    // 81 radical_width_ratio: "Width ratio factor"
    {1, 200.0f},   // 82 radical_max_width: "Max width for tall radical"
    {1, 50.0f},    // 83 fence_min_width: "Minimum field width"
    {1, 25.0f},    // 84 fence_size_step: "Incremental unit for fixed fence"
    {2, 0.5f},     // 85 radical_tail_end_thickness: "Tail-end thickness"
    {1, 0.0f},     // 86 arrow_tail_overhang: "Arrow tail overhang"
    {1, -35.0f},   // 87 template_superscript_adjust: "Superscript adjustment"
    {1, 0.0f},     // 88 template_subscript_adjust: "Subscript adjustment"
    {1, 5.0f},     // 89 template_superscript_before_gap: "Superscript Before gap"
    {1, 5.0f},     // 90 template_subscript_before_gap: "Subspcript Before gap"
    {1, 0.0f},     // 91 script_align_tolerance: "Tolerance to align with Char super/subscript"
    {1, 50.0f},    // 92 operator_inline_max_height: "Max height to stay inbetween script boxes"
    {2, 1.0f},     // 93 matrix_min_line_gap: "Min. Line gap"
    {1, 60.0f},    // 94 radical_subbox_thickness: "Sub-box line thickness"
    {1, 10.0f},    // 95 fraction_min_gap: "Minimum gap to bar"
    {1, 50.0f},    // 96 min_ascent: "Min. Ascent reserve"
    {1, 15.0f},    // 97 min_descent: "Min. Descent reserve"
    {1, 15.0f},    // 98 baseline_displacement: "Baseline displacement"
    {1, 20.0f},    // 99 bold_line_adjust: "Bold line thickness adjustment"
    {1, 7.5f},     // 100 prime_offset: "Prime offset"
    {1, 7.5f},     // 101 left_prime_offset: "Left Prime offset"
    {1, 10.0f},    // 102 prime_after_gap: "Prime After gap"
    {1, 5.0f},     // 103 left_superscript_after_gap: "LSuperspcript After gap"
    {1, 5.0f},     // 104 left_subscript_after_gap: "LSubscript After gap"
    {1, 3.0f},     // 105 overbar_right_overhang: "Right overhang"
    {1, 10.0f},    // 106 overbar_italic_overhang: "Italic overhang"
    {1, 10.0f},    // 107 arrow_italic_overhang: "Italic overhang"
    {2, 0.5f},     // 108 right_accent_offset: "Right accent offset"
    {2, 1.0f},     // 109 upper_accent_gap: "Upper accent gap"
    {2, 0.5f},     // 110 left_accent_offset: "Left accent offset"
    {1, 0.0f},     // 111 side_accent_height: "Left/Right accent height"
    {1, 95.0f},    // 112 overprint_black_limit: "Overpint Black Limit"
    {1, -30.0f},   // 113 integral_subbox_shift: "Integral subbox shift"
    {1, 100.0f},   // 114 integral_circle_size: "Integral circle size"
    {1, 0.0f},     // 115 fence_superscript_before_gap: "Superscript Bfr gap for curved Fences"
    {1, 0.0f},     // 116 fence_subscript_before_gap: "Subscript Bfr gap for curved Fences"
    {4, 0.0f},     // 117 max_equation_width: "Max. Equation Width"
    {1, -5.0f},    // 118 sub_super_gap: "Sub-Superscript gap"
    {1, 20.0f},    // 119 integral_gap: "Integral box gap"
    {1, 200.0f},   // 120 radical_index_raise_ratio: "Script gap raising ratio"
    {1, 2.0f},     // 121 export_baseline_location: "Baseline Location"
    {1, 2.0f},     // 122 fake_bold_shift: "Fake Bold face Shift"
    {1, 1.0f},     // 123 spacing_123
    {1, 5.0f},     // 124 underbar_min_gap_below: "Minimum gap below"
    {1, 25.0f},    // 125 nested_bar_gap: "Nested bar/arrow gap"
    {1, 50.0f},    // 126 angle_division_width: "Angle division width"
    {1, 80.0f},    // 127 angle_division_height: "Angle division height"
    {1, 0.0f},     // 128 line_separator_overhang: "Line btwn Boxes Overhang"
    {1, 0.0f},     // 129 integral_vertical_shift: "Integral vertical shift"
    {1, 0.0f},     // 130 eps_baseline_shift: "Shift the EPS Baseline"
    {1, -10.0f},   // 131 negate_bottom_overhang: "Bottom Overhang"
    {1, 5.0f},     // 132 negate_side_overhang: "Side Overhang"
    {0, 0.0f},     // 133 spacing_133
    {1, 22.0f},    // 134 spacing_134
    {2, 0.55f},    // 135 circle_line_thickness: "Circle line thickness"
    {1, 10.0f},    // 136 circle_min_gap: "Circle Min. gap"
    {1, 30.0f},    // 137 box_corner_width: "Corner Width"
    {1, 30.0f},    // 138 box_corner_height: "Corner Height"
    {1, 20.0f},    // 139 box_corner_side_gap: "Corner Side gap"
    {1, 35.0f},    // 140 spacing_140
    {1, 5.0f},     // 141 spacing_141
    {1, 20.0f},    // 142 spacing_142
    {0, 1.0f},     // 143 bar_scripts_use_char_gaps: "Apply Char's 'Sub/Superscript Bfr gaps' for Under/Over Bars"
    {1, 0.0f},     // 144 center_arrow_height: "Center arrow height"
};

// Font sets: [set][group][slot]; set 0 is a new document's. Groups: full-size,
// script and second-script boxes; slots: 0, 1, 3 text, 2, 4 Greek, 5 arrows,
// 6 binary, 7 negated relations, 8 relations, 9 large variable symbols,
// 10 miscellaneous, 11 extra, 12..15 stretchy pieces.
inline constexpr const char* k_font_sets[4][3][16] = {
    {  // set 0
        {  // full-size boxes
            "VQCenturyNew",          // 0
            "VQCenturyNew",          // 1
            "VQCenturyOldGreek",     // 2
            "VQCenturyNew",          // 3
            "VQCenturyOldGreek",     // 4
            "VQArrow",               // 5
            "VQBinary",              // 6
            "VQNegate",              // 7
            "VQRelation",            // 8
            "VQVariable2",           // 9
            "VQEtc",                 // 10
            "VQExtra",               // 11
            "VQVariableA",           // 12
            "VQVariableB",           // 13
            "VQVariableC",           // 14
            "VQVariableD",           // 15
        },
        {  // script boxes
            "VQCenturyNew",          // 0
            "VQCenturyNew",          // 1
            "VQCenturyOldGreek",     // 2
            "VQCenturyNew",          // 3
            "VQCenturyOldGreek",     // 4
            "VQArrow",               // 5
            "VQBinary",              // 6
            "VQNegate",              // 7
            "VQRelation",            // 8
            "VQVariable2",           // 9
            "VQEtc",                 // 10
            "VQExtra",               // 11
            "VQVariableA",           // 12
            "VQVariableB",           // 13
            "VQVariableC",           // 14
            "VQVariableD",           // 15
        },
        {  // second-script boxes
            "VQCenturyNew",          // 0
            "VQCenturyNew",          // 1
            "VQCenturyOldGreek",     // 2
            "VQCenturyNew",          // 3
            "VQCenturyOldGreek",     // 4
            "VQArrow",               // 5
            "VQBinary",              // 6
            "VQNegate",              // 7
            "VQRelation",            // 8
            "VQVariable2",           // 9
            "VQEtc",                 // 10
            "VQExtra",               // 11
            "VQVariableA",           // 12
            "VQVariableB",           // 13
            "VQVariableC",           // 14
            "VQVariableD",           // 15
        },
    },
    {  // set 1
        {  // full-size boxes
            "VQTimes",               // 0
            "VQTimes",               // 1
            "VQGreek",               // 2
            "VQTimes",               // 3
            "VQGreek",               // 4
            "VQArrow",               // 5
            "VQBinary",              // 6
            "VQNegate",              // 7
            "VQRelation",            // 8
            "VQVariable2",           // 9
            "VQEtc",                 // 10
            "VQExtra",               // 11
            "VQVariableA",           // 12
            "VQVariableB",           // 13
            "VQVariableC",           // 14
            "VQVariableD",           // 15
        },
        {  // script boxes
            "VQTimes",               // 0
            "VQTimes",               // 1
            "VQGreek",               // 2
            "VQTimes",               // 3
            "VQGreek",               // 4
            "VQArrow",               // 5
            "VQBinary",              // 6
            "VQNegate",              // 7
            "VQRelation",            // 8
            "VQVariable2",           // 9
            "VQEtc",                 // 10
            "VQExtra",               // 11
            "VQVariableA",           // 12
            "VQVariableB",           // 13
            "VQVariableC",           // 14
            "VQVariableD",           // 15
        },
        {  // second-script boxes
            "VQTimes",               // 0
            "VQTimes",               // 1
            "VQGreek",               // 2
            "VQTimes",               // 3
            "VQGreek",               // 4
            "VQArrow",               // 5
            "VQBinary",              // 6
            "VQNegate",              // 7
            "VQRelation",            // 8
            "VQVariable2",           // 9
            "VQEtc",                 // 10
            "VQExtra",               // 11
            "VQVariableA",           // 12
            "VQVariableB",           // 13
            "VQVariableC",           // 14
            "VQVariableD",           // 15
        },
    },
    {  // set 2
        {  // full-size boxes
            "VQa Century",           // 0
            "VQa Century",           // 1
            "VQa Greek",             // 2
            "VQa Century",           // 3
            "VQa Greek",             // 4
            "VQa Arrow",             // 5
            "VQa Binary",            // 6
            "VQa Negate",            // 7
            "VQa Relation",          // 8
            "VQa Variable2",         // 9
            "VQa Etc",               // 10
            "VQa Extra",             // 11
            "VQVariableA",           // 12
            "VQVariableB",           // 13
            "VQVariableC",           // 14
            "VQVariableD",           // 15
        },
        {  // script boxes
            "VQa Century",           // 0
            "VQa Century",           // 1
            "VQa Greek",             // 2
            "VQa Century",           // 3
            "VQa Greek",             // 4
            "VQa Arrow",             // 5
            "VQa Binary",            // 6
            "VQa Negate",            // 7
            "VQa Relation",          // 8
            "VQa Variable2",         // 9
            "VQa Etc",               // 10
            "VQa Extra",             // 11
            "VQa VariableA",         // 12
            "VQa VariableB",         // 13
            "VQa VariableC",         // 14
            "VQa VariableD",         // 15
        },
        {  // second-script boxes
            "VQa Century",           // 0
            "VQa Century",           // 1
            "VQa Greek",             // 2
            "VQa Century",           // 3
            "VQa Greek",             // 4
            "VQa Arrow",             // 5
            "VQa Binary",            // 6
            "VQa Negate",            // 7
            "VQa Relation",          // 8
            "VQa Variable2",         // 9
            "VQa Etc",               // 10
            "VQa Extra",             // 11
            "VQa VariableA",         // 12
            "VQa VariableB",         // 13
            "VQa VariableC",         // 14
            "VQa VariableD",         // 15
        },
    },
    {  // set 3
        {  // full-size boxes
            "VQa Century",           // 0
            "VQa Century",           // 1
            "VQa Greek",             // 2
            "VQa Century",           // 3
            "VQa Greek",             // 4
            "VQa Arrow",             // 5
            "VQa Binary",            // 6
            "VQa Negate",            // 7
            "VQa Relation",          // 8
            "VQa Variable2",         // 9
            "VQa Etc",               // 10
            "VQa Extra",             // 11
            "VQa VariableA",         // 12
            "VQa VariableB",         // 13
            "VQa VariableC",         // 14
            "VQa VariableD",         // 15
        },
        {  // script boxes
            "VQa CenturyS",          // 0
            "VQa CenturyS",          // 1
            "VQa Greek",             // 2
            "VQa CenturyS",          // 3
            "VQa GreekS",            // 4
            "VQa Arrow S",           // 5
            "VQa Binary S",          // 6
            "VQa Negate S",          // 7
            "VQa Relation S",        // 8
            "VQa Variable2 S",       // 9
            "VQa Etc S",             // 10
            "VQa Extra S",           // 11
            "VQa VariableA S",       // 12
            "VQa VariableB S",       // 13
            "VQa VariableC S",       // 14
            "VQa VariableD S",       // 15
        },
        {  // second-script boxes
            "VQa CenturySS",         // 0
            "VQa CenturySS",         // 1
            "VQa Greek",             // 2
            "VQa CenturySS",         // 3
            "VQa GreekSS",           // 4
            "VQa Arrow SS",          // 5
            "VQa Binary SS",         // 6
            "VQa Negate SS",         // 7
            "VQa Relation SS",       // 8
            "VQa Variable2 SS",      // 9
            "VQa Etc SS",            // 10
            "VQa Extra SS",          // 11
            "VQa VariableA SS",      // 12
            "VQa VariableB SS",      // 13
            "VQa VariableC SS",      // 14
            "VQa VariableD SS",      // 15
        },
    },
};

// Space-type codes between spacing classes: [right class of the left item]
// [left class of the right item]. Row 11 is the function-name row; its
// cell 10 holds the document option bits (0 here).
inline constexpr int32_t k_default_gap_table[12][11] = {
    //0  1  2  3  4  5  6  7  8  9  10
    {0, 7, 1, 8, 3, 7, 0, 0, 7, 0, 0},  // 0 ordinary
    {7, 0, 1, 8, 3, 7, 0, 0, 7, 7, 7},  // 1 large operator
    {1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1},  // 2 unary operator
    {8, 8, 1, 0, 1, 8, 0, 1, 8, 8, 8},  // 3 binary operator
    {3, 3, 1, 8, 0, 3, 0, 0, 3, 3, 3},  // 4 relation
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 5 opening
    {7, 7, 1, 8, 3, 7, 0, 0, 7, 7, 7},  // 6 closing
    {7, 7, 1, 8, 7, 7, 0, 7, 7, 7, 7},  // 7 punctuation
    {7, 7, 1, 8, 3, 7, 0, 0, 7, 7, 7},  // 8 compound
    {0, 7, 1, 8, 3, 7, 0, 0, 7, 0, 0},  // 9 letter
    {0, 7, 1, 8, 3, 7, 0, 0, 7, 0, 0},  // 10 digit
    {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 11 function name: (11,0) around, (11,1) inside
};

// Spacing class of each byte value.
inline constexpr std::array<int32_t, 256> k_char_spacing_classes = [] {
  std::array<int32_t, 256> t{};
  for (unsigned char c : {'(', '[', '{'}) t[c] = opening;
  for (unsigned char c : {')', ']', '}'}) t[c] = closing;
  for (unsigned char c : {'*', '+', '-', '^', '|'}) t[c] = binary_operator;
  for (unsigned char c : {',', ':', ';'}) t[c] = punctuation;
  for (unsigned char c : {'<', '=', '>'}) t[c] = relation;
  for (int c = '0'; c <= '9'; ++c) t[c] = digit;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = letter;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = letter;
  return t;
}();

// Font slot of a stretchy glyph drawn as one character, by glyph subtype.
inline constexpr int32_t k_glyph_font_slots[71] = {
    9,                                       // 0 sqrt
    15, 15,                                  // 1-2 integrals
    12, 12,                                  // 3-4 parentheses
    13, 13,                                  // 5-6 brackets
    12, 12,                                  // 7-8 braces
    9, 9,                                    // 9-10 angle brackets
    14, 14, 14, 14,                          // 11-14 floor, ceiling
    12, 12,                                  // 15-16 over/under brace
    13, 13, 13, 13,                          // 17-20 over/under bracket and paren
    9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9,      // 21-32 slash, lines, arrows, division
    14, 14,                                  // 33-34 double brackets
    9, 9, 9, 9,                              // 35-38 rdivision, backslash, cross, box
    14, 14, 14, 14,                          // 39-42 open brackets, tilde, hat
    15, 15,                                  // 43-44 contour integrals with arrows
    9, 9, 9, 9, 9, 9, 9, 9, 9,               // 45-53
    9, 9, 9, 9, 9, 9, 9, 9, 9,               // 54-62
    13, 13, 13, 13, 13, 13,                  // 63-68 corners
    9, 9,                                    // 69-70
};

// Radical constants written after "\ROOT(" in every settings block.
inline constexpr float k_root_constants[5] = {0.05f, 0.6f, 0.15f, 0.23f, 0.085f};

// Default left arrowhead; the right one is its mirror image.
inline constexpr glyph_row k_default_left_arrowhead = {
    5, 33, 120, 80, {{80, 47}, {120, 80}, {0, 40}, {120, 0}, {80, 33}}};

// Preset arrowheads, left-pointing (the right ones are their mirror images).
inline constexpr glyph_row k_preset_left_arrowheads[11] = {
    {5, 28, 80, 60,   {{55, 34}, {80, 60}, {0, 30}, {80, 0}, {55, 26}}},    // 1 "Stealth Small"
    {5, 28, 100, 80,  {{65, 44}, {100, 80}, {0, 40}, {100, 0}, {65, 36}}},  // 2 "Stealth Medium"
    {5, 28, 80, 100,  {{50, 56}, {80, 100}, {0, 50}, {80, 0}, {50, 44}}},   // 3 "Stealth Large"
    {5, 28, 80, 50,   {{80, 28}, {80, 50}, {0, 25}, {80, 0}, {80, 22}}},    // 4 "Triangle Small"
    {5, 28, 90, 60,   {{90, 34}, {90, 60}, {0, 30}, {90, 0}, {90, 26}}},    // 5 "Triangle Medium"
    {5, 28, 80, 100,  {{80, 55}, {80, 100}, {0, 50}, {80, 0}, {80, 45}}},   // 6 "Triangle Large"
    {5, 28, 100, 60,  {{100, 34}, {70, 60}, {0, 30}, {70, 0}, {100, 26}}},  // 7 "Diamond 1"
    {5, 28, 80, 60,   {{80, 34}, {40, 60}, {0, 30}, {40, 0}, {80, 26}}},    // 8 "Diamond 2"
    {5, 28, 120, 80,  {{80, 44}, {120, 80}, {0, 40}, {120, 0}, {80, 36}}},  // 9 "Legacy A"
    {5, 36, 76, 96,   {{58, 54}, {76, 96}, {0, 48}, {76, 0}, {58, 42}}},    // 10 "Legacy B"
    {5, 32, 69, 128,  {{38, 71}, {69, 128}, {0, 64}, {69, 0}, {38, 57}}},   // 11 "Legacy C"
};
inline constexpr const char* k_preset_arrowhead_labels[11] = {
    "Stealth Small", "Stealth Medium", "Stealth Large", "Triangle Small", "Triangle Medium",
    "Triangle Large", "Diamond 1", "Diamond 2", "Legacy A", "Legacy B", "Legacy C",
};

// Built-in function names in byte order.
inline constexpr function_row k_function_rows[49] = {
    {"Im", 1},         // 0
    {"Pr", 0},         // 1
    {"Re", 1},         // 2
    {"arccos", 1},     // 3
    {"arcsin", 1},     // 4
    {"arctan", 1},     // 5
    {"arg", 1},        // 6
    {"bmod", 1},       // 7
    {"cos", 1},        // 8
    {"cosec", 1},      // 9
    {"cosh", 1},       // 10
    {"cot", 1},        // 11
    {"coth", 1},       // 12
    {"cov", 1},        // 13
    {"csc", 1},        // 14
    {"deg", 1},        // 15
    {"det", 0},        // 16
    {"dim", 1},        // 17
    {"exp", 1},        // 18
    {"gcd", 0},        // 19
    {"glb", 0},        // 20
    {"hom", 1},        // 21
    {"imz", 1},        // 22
    {"inf", 0},        // 23
    {"injlim", 0},     // 24
    {"int", 1},        // 25
    {"ker", 1},        // 26
    {"lg", 1},         // 27
    {"lim", 0},        // 28
    {"liminf", 0},     // 29
    {"limsup", 0},     // 30
    {"ln", 1},         // 31
    {"log", 1},        // 32
    {"max", 0},        // 33
    {"min", 0},        // 34
    {"mod", 1},        // 35
    {"pmod", 1},       // 36
    {"projlim", 0},    // 37
    {"rez", 1},        // 38
    {"sec", 1},        // 39
    {"sin", 1},        // 40
    {"sinh", 1},       // 41
    {"sup", 0},        // 42
    {"tan", 1},        // 43
    {"tanh", 1},       // 44
    {"varinjlim", 0},  // 45
    {"varliminf", 0},  // 46
    {"varlimsup", 0},  // 47
    {"varprojlim", 0}, // 48
};

// Script weights (points at full size), faces plain, bold, italic, bold italic.
inline constexpr std::array<ceqn_script_weight, 256> k_superscript_weights = [] {
  std::array<ceqn_script_weight, 256> t{};
  for (auto& w : t) w = {{0, 0, 0.5f, 0.5f}, {0, 0, 0, 0}};
  t['L'].right[0] = 1.5f, t['L'].right[1] = 1.25f, t['L'].right[2] = 1.0f, t['L'].right[3] = 0.75f;
  for (unsigned char c : {'f', 'j'}) t[c] = {{0, 0, 1.5f, 1.25f}, {0, 0, 0, 0}};
  return t;
}();

inline constexpr std::array<ceqn_script_weight, 256> k_subscript_weights = [] {
  std::array<ceqn_script_weight, 256> t{};
  for (auto& w : t) w = {{0, 0, 0, 0}, {0, 0, 0.5f, 0.5f}};
  for (unsigned char c : {'F', 'P'}) t[c] = {{0, 0, 0, 0}, {1.25f, 1.0f, 1.5f, 1.25f}};
  t['T'] = {{0.5f, 0.25f, 0.25f, 0}, {1.25f, 1.0f, 1.5f, 1.25f}};
  for (unsigned char c : {'V', 'W', 'Y'}) t[c] = {{1.25f, 1.5f, 1.5f, 1.0f}, {1.5f, 1.5f, 1.5f, 1.25f}};
  for (unsigned char c : {'f', 'r'}) t[c] = {{0, 0, 0, 0}, {0.5f, 0.5f, 1.5f, 1.25f}};
  t[255] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
  return t;
}();

// clang-format on
