/*
 * Holds the fixed tables behind the palettes: 18 template groups, 18 symbol groups and the 36
 * tear-off bars that show them. Callers pick a group table by kind and get a view of it, or look
 * up the bar that belongs to a kind and group. In both group tables the first number of a row
 * equals its position, and the tear-off rows refer to groups by that number. The last two number
 * pairs of a row are grid sizes, the final one for scaled-icon mode; they differ only for the bars
 * group, with 4 x 5 and 4 x 7. The tables are constant, so the views stay valid for the whole run.
 */
#include "ui/palettes/palette_groups.h"

namespace {

// clang-format off
constexpr std::array<palette_group_row, 18> k_templates{{
    {0, '1', 157, 192, 2352, 2535, 4, 6, 4, 6},    // fences
    {1, '2', 158, 193, 2356, 2515, 2, 4, 2, 4},    // fractions
    {2, '3', 160, 195, 2465, 2645, 3, 3, 3, 3},    // scripts
    {3, '4', 171, 206, 2311, 2490, 3, 8, 3, 8},    // accents
    {4, '5', 170, 205, 2410, 2595, 7, 2, 7, 2},    // negation
    {5, '6', 159, 194, 2450, 2630, 2, 6, 2, 6},    // roots
    {6, '7', 163, 198, 2368, 2550, 5, 8, 5, 8},    // integrals
    {7, '8', 162, 197, 2470, 2650, 3, 2, 3, 2},    // sums
    {8, '9', 164, 199, 2380, 2555, 5, 8, 5, 8},    // large operators
    {9, '0', 161, 196, 2395, 2570, 4, 3, 4, 3},    // limits
    {10, 'A', 165, 200, 2435, 2615, 4, 5, 4, 7},   // bars (4 x 7 in scaled-icon mode)
    {11, 'B', 166, 201, 2420, 2575, 5, 3, 5, 3},   // arrows over
    {12, 'C', 167, 202, 2364, 2580, 3, 9, 3, 9},   // long arrows
    {13, 'D', 168, 203, 2400, 2585, 3, 5, 3, 5},   // matrices
    {14, 'E', 169, 204, 2328, 2510, 2, 5, 2, 5},   // boxes
    {15, 'F', 173, 208, 2430, 2640, 7, 6, 7, 6},   // spaces
    {16, 'G', 174, 209, 2440, 2620, 3, 2, 3, 2},   // phantoms
    {17, 'H', 172, 207, 2315, 2495, 2, 1, 2, 1},   // alignment
}};
// The key letters carry on from the template table, which uses '1' to '9', '0' and 'A' to 'H';
// with 'I' to 'Z' here, each of the 36 groups has a letter of its own. A changed letter has to
// stay unique across both tables.
constexpr std::array<palette_group_row, 18> k_symbols{{
    {0, 'I', 186, 221, 2460, 2635, 4, 7, 4, 7},    // upper-case Greek
    {1, 'J', 187, 222, 2390, 2565, 4, 8, 4, 8},    // lower-case Greek
    {2, 'K', 179, 214, 2320, 2500, 8, 12, 8, 12},  // arrows
    {3, 'L', 175, 210, 2336, 2520, 4, 8, 4, 8},    // set operators
    {4, 'M', 1576, 1573, 2405, 2590, 4, 9, 4, 9},  // negated set relations
    {5, 'N', 180, 215, 2385, 2560, 4, 12, 4, 12},  // relations
    {6, 'O', 1577, 1574, 2415, 2600, 4, 7, 4, 7},  // negated relations
    {7, 'P', 178, 213, 2480, 2660, 4, 10, 4, 10},  // triangles
    {8, 'Q', 182, 217, 2475, 2655, 3, 8, 3, 8},    // dots
    {9, 'R', 183, 218, 2340, 2540, 4, 11, 4, 11},  // logic
    {10, 'S', 176, 211, 2445, 2625, 4, 10, 4, 10}, // operators
    {11, 'T', 177, 212, 2425, 2610, 4, 6, 4, 6},   // circled operators
    {12, 'U', 185, 220, 2348, 2530, 4, 5, 4, 5},   // therefore
    {13, 'V', 188, 223, 2344, 2525, 4, 11, 4, 11}, // miscellaneous
    {14, 'W', 1578, 1575, 2455, 2605, 4, 7, 4, 7}, // shapes
    {15, 'X', 189, 224, 2324, 2505, 4, 7, 4, 7},   // blackboard bold
    {16, 'Y', 190, 225, 2332, 2485, 4, 7, 4, 7},   // calligraphic
    {17, 'Z', 191, 226, 2360, 2545, 4, 7, 4, 7},   // fraktur
}};
// The 18 symbol bars come first, then the 18 template bars, in an order of their own: the first
// row shows symbol group 3. Each pair of kind and group occurs exactly once, so a lookup has one
// possible answer. A row's position is the index tear_off_index hands out, so moving a row changes
// that index for its group.
constexpr std::array<tear_off_row, 36> k_tear_offs{{
    {"Cup", palette_kind::symbol_items, 3},        {"Operator", palette_kind::symbol_items, 10},
    {"ExOperator", palette_kind::symbol_items, 11}, {"Triang", palette_kind::symbol_items, 7},
    {"SArrow", palette_kind::symbol_items, 2},     {"Relation", palette_kind::symbol_items, 5},
    {"NCup", palette_kind::symbol_items, 4},       {"RelationB", palette_kind::symbol_items, 12},
    {"RelationC", palette_kind::symbol_items, 6},  {"Logic", palette_kind::symbol_items, 9},
    {"Ellipces", palette_kind::symbol_items, 8},   {"GreekA", palette_kind::symbol_items, 0},
    {"GreekB", palette_kind::symbol_items, 1},     {"GreekC", palette_kind::symbol_items, 13},
    {"Shap", palette_kind::symbol_items, 14},      {"Blkbd", palette_kind::symbol_items, 15},
    {"Callig", palette_kind::symbol_items, 16},    {"Frakt", palette_kind::symbol_items, 17},
    {"Fence", palette_kind::template_items, 0},    {"Fraction", palette_kind::template_items, 1},
    {"Root", palette_kind::template_items, 5},     {"Subscript", palette_kind::template_items, 2},
    {"Limit", palette_kind::template_items, 9},    {"Sum", palette_kind::template_items, 7},
    {"Integral", palette_kind::template_items, 6}, {"Product", palette_kind::template_items, 8},
    {"Bar", palette_kind::template_items, 10},     {"ArrowA", palette_kind::template_items, 11},
    {"ArrowB", palette_kind::template_items, 12},  {"Matrix", palette_kind::template_items, 13},
    {"Box", palette_kind::template_items, 14},     {"Not", palette_kind::template_items, 4},
    {"Accent", palette_kind::template_items, 3},   {"Align", palette_kind::template_items, 17},
    {"TSpace", palette_kind::template_items, 15},  {"AlignV", palette_kind::template_items, 16},
}};
// clang-format on

}  // namespace

// Any kind other than template_items gets the symbol table. The span refers to the table itself,
// nothing is copied.
std::span<const palette_group_row> palette_groups(palette_kind kind) {
  return kind == palette_kind::template_items ? std::span<const palette_group_row>(k_templates)
                                              : std::span<const palette_group_row>(k_symbols);
}

std::span<const tear_off_row> tear_off_bars() { return k_tear_offs; }

// Searches the 36 rows from the start and answers the position of the match: symbol group 3 gives
// 0, template group 0 gives 18 and template group 17 gives 33. A group outside 0 to 17 matches no
// row and gives -1, so the result needs a check before it is used as an index into
// tear_off_bars().
std::int32_t tear_off_index(palette_kind kind, std::int32_t group) {
  for (std::size_t i = 0; i < k_tear_offs.size(); ++i) {
    if (k_tear_offs[i].kind == kind && k_tear_offs[i].group == group) return static_cast<std::int32_t>(i);
  }
  return -1;
}
