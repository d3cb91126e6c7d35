// The MTEF readers' vocabulary tables: every symbol number names the
// symbol the row says, every glyph subtype is a glyph class, codes are unique.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "core/model/ceqn_kind_table.h"
#include "core/model/ceqn_table.h"
#include "import/mtef/mtef_tables.h"

namespace {

// The expected row count comes from the caller, so a row added or dropped fails even if the others
// agree. insert() gives false in second for a code already in the set, which is how a duplicate
// shows. EXPECT lets the loop go on, so one run reports each bad row.
void check_symbol_table(std::span<const mtef_code_row> table, size_t rows, const char* name) {
  EXPECT_EQ(table.size(), rows) << name;
  std::set<int32_t> codes;
  for (const mtef_code_row& r : table) {
    EXPECT_TRUE(codes.insert(r.code).second) << name << " code " << r.code;
    EXPECT_GE(r.code, 0);
    EXPECT_LT(r.code, 256);
    // The view on the left makes == compare characters, not two addresses.
    EXPECT_EQ(std::string_view(ceqn_table::get_symbol(r.value).name), r.name) << name << " code " << r.code;
  }
}

TEST(MtefTables, SymbolRowsNameTheirSymbols) {
  check_symbol_table(mtef_greek_table(), 53, "greek");
  check_symbol_table(mtef3_symbol_table(), 73, "symbols3");
  check_symbol_table(mtef5_symbol_table(), 63, "symbols5");
  check_symbol_table(mtef5_extra_table(), 49, "extra5");
}

// The row type is that of the symbol tables, but here the value is a glyph class: it goes to
// variable_class_name, not to get_symbol.
TEST(MtefTables, ExpandingRowsAreGlyphClasses) {
  const auto table = mtef3_expanding_table();
  EXPECT_EQ(table.size(), 22u);
  std::set<int32_t> codes;
  for (const mtef_code_row& r : table) {
    EXPECT_TRUE(codes.insert(r.code).second) << r.code;
    EXPECT_EQ(std::string_view(variable_class_name(r.value)), r.name) << r.code;
  }
}

TEST(MtefTables, Lookups) {
  EXPECT_EQ(mtef_greek_symbol('a'), 57);
  EXPECT_EQ(mtef_greek_symbol(0xA1), 48);
  EXPECT_EQ(mtef_greek_symbol('$'), -1);
  EXPECT_EQ(mtef3_symbol(0xB2), 464);
  EXPECT_EQ(mtef3_symbol(0xB4), -1);
  EXPECT_EQ(mtef5_symbol(0xB4), 464);
  EXPECT_EQ(mtef5_symbol(0xCB), 437);
  EXPECT_EQ(mtef5_extra_symbol(0x85), 405);
  EXPECT_EQ(mtef3_expanding_glyph('a'), 22);
  EXPECT_EQ(mtef3_expanding_glyph('z'), -1);
  // -1 answers for a code beyond a byte as well as for a gap in the table. A lookup that cut its
  // argument to eight bits would take 70000 for 112, the code of 'p'.
  for (int32_t outside : {-1, 256, 70000}) {
    EXPECT_EQ(mtef_greek_symbol(outside), -1);
    EXPECT_EQ(mtef5_symbol(outside), -1);
  }
}

TEST(MtefTables, Embellishments) {
  EXPECT_EQ(mtef3_embellishment(2), "\\A(2,8)");
  EXPECT_EQ(mtef3_embellishment(12), "");
  EXPECT_EQ(mtef3_embellishment(19), "");
  EXPECT_EQ(mtef3_embellishment(-1), "");
  EXPECT_EQ(mtef5_embellishment(12), "\\T(44){\\B{%}\\V(29)}");
  EXPECT_EQ(mtef5_embellishment(37), "\\T(43){\\B{%}\\V(29)}");
  EXPECT_EQ(mtef5_embellishment(21), "");
  int32_t v3 = 0, v5 = 0;
  // The sweep covers the signed 8-bit range, negative types included. Each non-empty text adds
  // one, so the totals catch an entry gained or lost that the samples above do not touch.
  for (int32_t t = -128; t < 128; ++t) {
    v3 += !mtef3_embellishment(t).empty();
    v5 += !mtef5_embellishment(t).empty();
  }
  EXPECT_EQ(v3, 14);
  EXPECT_EQ(v5, 23);
}

}  // namespace
