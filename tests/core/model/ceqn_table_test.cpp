/*
 * Pins the contents of the static tables that equation documents start from: symbol rows, operator
 * variants, function names, default sizes, spacings, fonts and arrowheads. The tests call static
 * accessors of ceqn_table, so no document is needed, and compare sample rows with literal values.
 * Beside valid rows they probe indices past either end, where an accessor has to answer with a
 * fallback and not read outside its table. Two symbol tests also compare the rows with the
 * generated code table, so the build has to have made it first. The last tests build arrowheads
 * from measures and read the same measures back.
 */
#include "core/model/ceqn_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/tables/symbol_codes.h"
#include "core/tables/symbol_rows.h"

namespace {

TEST(SymbolTable, IdsAreRowIndicesAndNamesUnique) {
  std::set<std::string_view> names;
  // The id stored in a row must equal its position. If get_symbol fell back to the unknown row for
  // an id below the count, the id check would fail, because that row carries its own id.
  for (int32_t id = 0; id < k_symbol_count; ++id) {
    const ceqn_symbol& s = ceqn_table::get_symbol(id);
    EXPECT_EQ(s.id, id);
    // A null name has to end the test here, since the following checks read its characters.
    ASSERT_NE(s.name, nullptr);
    EXPECT_EQ(s.name[0], '\\') << id;
    // The set compares the text, not the pointers, so two rows with equal spelling clash even when
    // their literals differ in address.
    EXPECT_TRUE(names.insert(s.name).second) << "duplicate " << s.name;
    EXPECT_GE(s.font_slot, 1) << s.name;
    EXPECT_LE(s.font_slot, 15) << s.name;
  }
}

TEST(SymbolTable, FirstRowsSortedBytewise) {
  // Starts at 1 because each row is compared with the one before it. The order holds for the
  // leading part of the table: \lopenbracket at 531 follows \zeta at 530 and would break it.
  // Strictly less also rules out equal neighbours.
  for (int32_t id = 1; id < k_sorted_symbol_count; ++id) {
    const char* a = ceqn_table::get_symbol(id - 1).name;
    const char* b = ceqn_table::get_symbol(id).name;
    EXPECT_LT(std::strcmp(a, b), 0) << a << " / " << b;  // strcmp compares unsigned bytes
  }
}

TEST(SymbolTable, LookupsByIdAndName) {
  EXPECT_STREQ(ceqn_table::get_symbol(715).name, "\\shortrightarrow");
  // 716 is the unknown row itself; the other ids lie outside the table on both sides and have to
  // give that same row, so callers can use the result without checking the id.
  for (int32_t id : {716, 717, 100000, -1}) {
    EXPECT_STREQ(ceqn_table::get_symbol(id).name, "\\unknown") << id;
    EXPECT_EQ(ceqn_table::get_symbol(id).code, 63);
    EXPECT_EQ(ceqn_table::get_symbol(id).font_slot, 1);
  }
  // The names cover the sorted rows and those appended after them, such as 531 and 715, so a
  // search that trusts the byte order for the whole table would miss some. A failed search gives
  // -1, and the leading backslash is part of the name: "sum" is not found.
  const std::pair<const char*, int32_t> names[] = {
      {"\\Alpha", 0}, {"\\sum", 450}, {"\\zeta", 530}, {"\\lopenbracket", 531},
      {"\\unknown", 716}, {"\\shortrightarrow", 715}, {"\\nosuch", -1}, {"", -1}, {"sum", -1}};
  for (const auto& [name, id] : names) EXPECT_EQ(ceqn_table::find_symbol(name), id) << name;
}

TEST(SymbolTable, ClassesAndSlotsOfSampleRows) {
  // The spacing class can't be worked out from the font slot, so both are pinned. Slot 3 holds
  // operators as well as relations, and slot 4 holds \alpha as a letter but \zeta as ordinary.
  const struct {
    int32_t id;
    int32_t slot;
    int32_t cls;
  } rows[] = {
      {57, 4, letter},            // \alpha
      {378, 3, binary_operator},  // \plus
      {187, 3, relation},         // \equal
      {291, 3, binary_operator},  // \minus
      {450, 9, ordinary},         // \sum
      {529, 15, ordinary},        // \xint
      {530, 4, ordinary},         // \zeta: a Greek face, but ordinary
      {401, 5, relation},         // \rightarrow
      {321, 7, relation},         // \notin
      {243, 12, ordinary},        // \lbrace
      {244, 13, ordinary},        // \lbracket
      {242, 14, ordinary},        // \lbbracket
      {59, 11, ordinary},         // \angle
      {227, 10, ordinary},        // \infty
  };
  for (const auto& r : rows) {
    const ceqn_symbol& s = ceqn_table::get_symbol(r.id);
    EXPECT_EQ(s.font_slot, r.slot) << s.name;
    EXPECT_EQ(s.spacing_class, r.cls) << s.name;
  }
}

// The symbol table and the fonts take their codes from one code table.
TEST(SymbolTable, GeneratedCodesAgreeWithSlots) {
  // Stops at once, so a build without the code table is reported a single time and not again for
  // each symbol.
  ASSERT_TRUE(k_have_symbol_codes) << "the build generates the code table before the tests";
  for (int32_t id = 0; id < k_symbol_count; ++id) {
    const generated_symbol_code& g = k_generated_symbol_codes[id];
    // A negative slot marks a symbol the code table does not cover; its code would mean nothing in
    // the comparisons below.
    ASSERT_GE(g.font_slot, 0) << "code table has no row for " << k_symbol_rows[id].name;
    EXPECT_EQ(g.font_slot, k_symbol_rows[id].font_slot) << k_symbol_rows[id].name;
    EXPECT_EQ(ceqn_table::get_symbol(id).code, g.code) << k_symbol_rows[id].name;
    // Codes below 32 are control characters in ASCII, so a symbol's code has to start at 32 or
    // above.
    EXPECT_GE(g.code, 32) << k_symbol_rows[id].name;
  }
}

// The other sum and integral designs sit at codes that no other symbol of
// their face takes, or the variant would draw that symbol's glyph.
TEST(SymbolTable, VariantCodesFreeInTheirFace) {
  ASSERT_TRUE(k_have_symbol_codes) << "the build generates the code table before the tests";
  // Slot and code are kept as a pair because the same code in two faces names two different glyphs
  // and is no clash.
  std::set<std::pair<int32_t, int32_t>> used;
  for (int32_t id = 0; id < k_unknown_symbol; ++id) {
    const ceqn_symbol& s = ceqn_table::get_symbol(id);
    // The four symbols that have variants are left out of the used codes. Their own rows hold one
    // of the designs tested below, such as code 47 for \sum, and would count as a clash with
    // themselves.
    if (s.id != k_sum_symbol && s.id != k_int_symbol && s.id != k_oint_symbol && s.id != k_xint_symbol) {
      used.insert({s.font_slot, s.code});
    }
  }
  // One counter runs through both variant tables: 0 to 5 are the sum rows, and from 6 on v - 6 is
  // the integral row, so v = 7 reads integral row 1.
  for (int32_t v = 0; v < ceqn_table::sum_variant_count + ceqn_table::integral_variant_count; ++v) {
    const ceqn_symbol& s = v < 6 ? ceqn_table::get_sum_variant(v) : ceqn_table::get_integral_variant(v - 6);
    if (s.font_slot <= 4) continue;  // the Greek and text faces' own letters
    EXPECT_EQ(used.count({s.font_slot, s.code}), 0u) << s.name << " variant " << v << " code " << s.code;
  }
}

// Table rows count from 0, while a document counts its variants from 1: sum variant 6 of a
// document is row 5 here, with code 82.
TEST(Variants, RowsAndGuards) {
  EXPECT_EQ(ceqn_table::get_sum_variant(0).code, 33);
  EXPECT_EQ(ceqn_table::get_sum_variant(5).font_slot, 2);
  EXPECT_EQ(ceqn_table::get_sum_variant(5).code, 82) << "the Greek faces' Sigma, not their Tau at 83";
  EXPECT_EQ(ceqn_table::get_sum_variant(6).code, 47) << "out of range: the default row";
  EXPECT_EQ(ceqn_table::get_sum_variant(-1).code, 47);
  // The integral table serves several symbols, so the name in a row tells which of them it belongs
  // to.
  EXPECT_STREQ(ceqn_table::get_integral_variant(4).name, "\\oint");
  EXPECT_EQ(ceqn_table::get_integral_variant(8).code, 53);
  EXPECT_EQ(ceqn_table::get_integral_variant(9).code, 35);
}

TEST(Functions, NamesSortedAndFirstIndex) {
  for (int32_t i = 1; i < ceqn_table::function_count; ++i) {
    // Byte order puts capitals before small letters, which is why "Im" comes first. The names are
    // compared as C strings and so need their terminating zero.
    EXPECT_LT(std::strcmp(ceqn_table::get_function(i - 1).name.data(), ceqn_table::get_function(i).name.data()), 0);
  }
  EXPECT_EQ(ceqn_table::function_max_length(), 10);
  // Gives the row where names with this first letter begin. The answer 0 is ambiguous: 'I' really
  // starts at row 0, while 'q' starts no name and gets 0 as well, so a caller still has to compare
  // the name it finds.
  EXPECT_EQ(ceqn_table::get_function_first_index('s'), 39);
  EXPECT_EQ(ceqn_table::get_function_first_index('I'), 0);
  EXPECT_EQ(ceqn_table::get_function_first_index('v'), 45);
  EXPECT_EQ(ceqn_table::get_function_first_index('q'), 0);
  EXPECT_EQ(ceqn_table::get_function(28).side_scripts, 0);  // lim
  EXPECT_EQ(ceqn_table::get_function(40).side_scripts, 1);  // sin
  EXPECT_STREQ(ceqn_table::get_function(99).name.data(), "Im");
}

TEST(DefaultTables, AccessorsAndFallbacks) {
  // Unit 2 is points and 1 is percent, so entry 0 is 12 pt and entry 10 is 25 percent. Index 11 is
  // the first one past the sizes and gives entry 0 again.
  EXPECT_EQ(ceqn_table::get_default_size(0), cunit(2, 12.0f));
  EXPECT_EQ(ceqn_table::get_default_size(10), cunit(1, 25.0f));
  EXPECT_EQ(ceqn_table::get_default_size(11), cunit(2, 12.0f));
  EXPECT_EQ(ceqn_table::get_default_spacing(3), cunit(1, 5.8f));
  EXPECT_EQ(ceqn_table::get_default_spacing(117), cunit(4, 0.0f));
  EXPECT_EQ(ceqn_table::get_default_spacing(143), cunit(0, 1.0f));
  // Unlike a size, a spacing index outside the table gives a zero with unit 0, a plain number.
  EXPECT_EQ(ceqn_table::get_default_spacing(145), cunit(0, 0.0f));
  EXPECT_EQ(ceqn_table::get_default_spacing(-1), cunit(0, 0.0f));
  EXPECT_EQ(ceqn_table::get_default_style(22).face, 1);
  EXPECT_EQ(ceqn_table::get_default_style(11).face, 0);
  EXPECT_STREQ(ceqn_table::get_default_style(7).name.data(), "Times New Roman");
  EXPECT_STREQ(ceqn_table::get_default_style(33).name.data(), "VQCenturyNew");
  EXPECT_STREQ(ceqn_table::get_default_font_name(9), "VQVariable2");
  // The second argument joins a group of 16 slots with the slot inside it: 16 + 5 is slot 5 of the
  // second group, 32 + 12 is slot 12 of the third.
  EXPECT_STREQ(ceqn_table::get_font_set_name(3, 16 + 5), "VQa Arrow S");
  EXPECT_STREQ(ceqn_table::get_font_set_name(2, 32 + 12), "VQa VariableA");
  EXPECT_STREQ(ceqn_table::get_font_set_name(2, 12), "VQVariableA");
  EXPECT_STREQ(ceqn_table::get_font_set_name(4, 0), "");
  EXPECT_EQ(ceqn_table::get_default_gap(0, 1), 7);
  EXPECT_EQ(ceqn_table::get_default_gap(11, 0), 2);
  // Row 12 lies past the gap table and reads as 0, while row 11 is a real row whose first entry is
  // 2.
  EXPECT_EQ(ceqn_table::get_default_gap(12, 0), 0);
  EXPECT_EQ(ceqn_table::get_default_gap(0, 11), 0);
  EXPECT_EQ(ceqn_table::get_char_spacing_class('.'), 0);
  EXPECT_EQ(ceqn_table::get_char_spacing_class('/'), 0);
  EXPECT_EQ(ceqn_table::get_char_spacing_class('|'), 3);
  EXPECT_EQ(ceqn_table::get_char_spacing_class('7'), 10);
  EXPECT_EQ(ceqn_table::get_char_spacing_class('q'), 9);
  // 256 does not fit a byte and gets class 0, the class that '.' and '/' have too, so 0 does not
  // tell a bad code from a valid one.
  EXPECT_EQ(ceqn_table::get_char_spacing_class(256), 0);
  EXPECT_EQ(ceqn_table::get_glyph_font_slot(0), 9);
  EXPECT_EQ(ceqn_table::get_glyph_font_slot(44), 15);
  EXPECT_EQ(ceqn_table::get_glyph_font_slot(68), 13);
  EXPECT_EQ(ceqn_table::get_glyph_font_slot(70), 9);
  EXPECT_FLOAT_EQ(ceqn_table::get_root_constant(4), 0.085f);
}

// The weights are looked up by character code. The code 300 is there because cutting it to a byte
// would give 44, the row of the comma, where the guard has to choose row 0.
TEST(DefaultTables, ScriptWeights) {
  EXPECT_FLOAT_EQ(ceqn_table::get_script_weight1('L').right[0], 1.5f);
  EXPECT_FLOAT_EQ(ceqn_table::get_script_weight1('f').left[2], 1.5f);
  EXPECT_FLOAT_EQ(ceqn_table::get_script_weight1('a').left[3], 0.5f);
  EXPECT_FLOAT_EQ(ceqn_table::get_script_weight2('T').left[0], 0.5f);
  EXPECT_FLOAT_EQ(ceqn_table::get_script_weight2('W').right[3], 1.25f);
  EXPECT_FLOAT_EQ(ceqn_table::get_script_weight2(255).right[2], 0.0f);
  EXPECT_FLOAT_EQ(ceqn_table::get_script_weight2('a').right[2], 0.5f);
  // Codes outside a byte read row 0.
  EXPECT_FLOAT_EQ(ceqn_table::get_script_weight2(300).right[2], ceqn_table::get_script_weight2(0).right[2]);
}

TEST(DefaultTables, ArrowheadsMirror) {
  const ceqn_glyph& left = ceqn_table::get_default_left_arrowhead();
  const ceqn_glyph& right = ceqn_table::get_default_right_arrowhead();
  // The loop below indexes five points, so a shorter list has to end the test first.
  ASSERT_EQ(right.points.size(), 5u);
  // The outline runs from one shaft corner to a barb, the tip at (120, 40), the other barb and the
  // other shaft corner. It is symmetric about y = 40: 33 + 47 and 0 + 80 both make 80.
  const int32_t expected[5][2] = {{40, 33}, {0, 0}, {120, 40}, {0, 80}, {40, 47}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(right.points[i].x, expected[i][0]);
    EXPECT_EQ(right.points[i].y, expected[i][1]);
  }
  EXPECT_EQ(left.scale, 33);
  EXPECT_EQ(right.length, 120);
  const ceqn_glyph& p1 = ceqn_table::get_preset_right_arrowhead(0);
  EXPECT_EQ(p1.points[0].x, 25);
  EXPECT_EQ(p1.points[0].y, 26);
  EXPECT_EQ(p1.points[2].x, 80);
  EXPECT_STREQ(ceqn_table::get_preset_arrowhead_label(7), "Diamond 2");
}

TEST(Arrowheads, BuildersFromMeasures) {
  // One glyph is reused for all three heads, so a builder has to replace the points of the head
  // before it; if it appended, the checks would still read the old ones.
  ceqn_glyph g;
  g.make_left_head(80, 120, 80, 14, 33);
  EXPECT_EQ(g, ceqn_table::get_default_left_arrowhead());
  g.make_right_head(80, 120, 80, 14, 33);
  // From height 80, peak distance 120, centre distance 80 and thickness 14: the tip is at x = 120
  // and y = 80 / 2 = 40, the barbs at x = 120 - 120 = 0, the shaft corners at x = 120 - 80 = 40.
  // Their y values are (80 - 14) / 2 = 33 and 33 + 14 = 47.
  const int32_t expected[5][2] = {{40, 33}, {0, 0}, {120, 40}, {0, 80}, {40, 47}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(g.points[i].x, expected[i][0]);
    EXPECT_EQ(g.points[i].y, expected[i][1]);
  }
  g.make_right_head(9, 10, 12, 3, 20);  // centre beyond the peak: k = 0, q = m
  // The larger distance sets the width. Here that is the centre's 12, so the shaft corners fall on
  // 0, the tip on 12, and the barbs on 12 - 10 = 2.
  EXPECT_EQ(g.points[0].x, 0);
  EXPECT_EQ(g.points[2].x, 12);
  EXPECT_EQ(g.points[1].x, 2);
  EXPECT_EQ(g.points[0].y, 3);  // (9 - 3) / 2
}

TEST(Arrowheads, MeasuresReadBackFromEitherHead) {
  ceqn_glyph g;
  g.make_left_head(60, 70, 100, 8, 28);  // a diamond: centre beyond the peak
  // Both distances are measured from the tip, which lies at opposite ends in left and right heads,
  // so the direction has to be known before a distance can be read from the points.
  EXPECT_TRUE(g.is_left_head());
  EXPECT_EQ(g.peak_distance(), 70);
  EXPECT_EQ(g.center_distance(), 100);
  EXPECT_EQ(g.line_thickness(), 8);
  g.make_right_head(80, 100, 65, 8, 28);
  EXPECT_FALSE(g.is_left_head());
  EXPECT_EQ(g.peak_distance(), 100);
  EXPECT_EQ(g.center_distance(), 65);
  EXPECT_EQ(g.line_thickness(), 8);
  // Every preset reads back the measures it was made of.
  const ceqn_glyph& legacy_c = ceqn_table::get_preset_left_arrowhead(10);
  EXPECT_EQ(legacy_c.peak_distance(), 69);
  EXPECT_EQ(legacy_c.center_distance(), 38);
  EXPECT_EQ(legacy_c.line_thickness(), 14);
  // An empty glyph has to be caught before its points are indexed.
  EXPECT_EQ(ceqn_glyph().peak_distance(), 0);  // no points
}

}  // namespace
