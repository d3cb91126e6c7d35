// The keyword table, its index, and the lookup of symbol names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/model/ceqn_table.h"
#include "import/tex/tex_keywords.h"

namespace {

// Checks the reader's table of 193 keywords: the order of its rows, their match with the shared
// table, and the lookups over it. tex_find_keyword gives a row's position, so the tests index the
// table with its result, and a negative number means no such word. tex_find_symbol works the same
// way for symbol names, but its result is an id for ceqn_table::get_symbol. The fixture holds no
// state of its own.
class TexKeywords : public ::testing::Test {};

TEST_F(TexKeywords, TableIsSortedWithoutDuplicates) {
  const auto table = tex_keyword_table();
  ASSERT_EQ(tex_keyword_count(), 193);
  ASSERT_EQ(table.size(), 193u);
  for (size_t i = 1; i < table.size(); ++i) {
    // Strict less-than proves two things at once: the rows ascend, and no two neighbours, hence no
    // two rows, are equal.
    EXPECT_LT(std::string_view(table[i - 1].word), std::string_view(table[i].word)) << table[i].word;
  }
  for (const tex_keyword_row& k : table) {
    EXPECT_EQ(k.word[0], '\\') << k.word;
    // A lone backslash is no keyword, so at least one character must follow it.
    EXPECT_GE(std::string_view(k.word).size(), 2u) << k.word;
  }
}

// The reader's rows are the shared keyword table's rows, position by position.
TEST_F(TexKeywords, RowsFollowTheSharedTable) {
  ASSERT_EQ(tex_keyword_count(), k_tex_keyword_count);
  for (int32_t i = 0; i < tex_keyword_count(); ++i) {
    EXPECT_EQ(std::string_view(tex_keyword_table()[i].word), tex_keyword(i)) << i;
    EXPECT_EQ(tex_keyword_token(i), tex_keyword_table()[i].token);
  }
  // One position below the first row and one past the last both give tk_end instead of reading
  // outside the table.
  EXPECT_EQ(tex_keyword_token(-1), tk_end);
  EXPECT_EQ(tex_keyword_token(k_tex_keyword_count), tk_end);
}

// Every word has a token of its own name, except the four long forms of "\Big".
TEST_F(TexKeywords, WordsShareTokensOnlyWithTheirShortForm) {
  std::set<int32_t> tokens;
  int32_t shared = 0;
  for (const tex_keyword_row& k : tex_keyword_table()) {
    // insert reports false for a token already seen, so 193 rows with 4 repeats leave 189 distinct
    // tokens.
    if (!tokens.insert(k.token).second) ++shared;
  }
  EXPECT_EQ(shared, 4);
  EXPECT_EQ(tex_keyword_table()[tex_find_keyword("\\Bigg")].token, kw_Big);
  EXPECT_EQ(tex_keyword_table()[tex_find_keyword("\\Biggl")].token, kw_Bigl);
  EXPECT_EQ(tex_keyword_table()[tex_find_keyword("\\Biggr")].token, kw_Bigr);
  EXPECT_EQ(tex_keyword_table()[tex_find_keyword("\\Biggm")].token, kw_Bigm);
  EXPECT_EQ(tex_keyword_table()[tex_find_keyword("\\frac")].token, kw_frac);
}

TEST_F(TexKeywords, EveryWordIsFoundAtItsPosition) {
  const auto table = tex_keyword_table();
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(tex_find_keyword(table[i].word), static_cast<int32_t>(i));
}

TEST_F(TexKeywords, LookupIsExact) {
  struct row {
    const char* word;
    bool found;
  };
  // Near misses matter here: "\spa" lies between "\sp" and "\space", and "\xointt" is one letter
  // too long. "\alpha" is a symbol name, not a keyword.
  const row rows[] = {
      {"\\sp", true},     {"\\space", true},   {"\\text", true},  {"\\textstyle", true},
      {"\\spa", false},   {"\\tex", false},    {"\\", false},     {"sp", false},
      {"\\Z", false},     {"\\xoint", true},   {"\\xointt", false}, {"\\Big", true},
      {"\\alpha", false}, {"", false},
  };
  for (const row& r : rows) EXPECT_EQ(tex_find_keyword(r.word) >= 0, r.found) << r.word;
}

TEST_F(TexKeywords, EverySymbolNameIsFound) {
  tex_build_reader_tables();
  for (int32_t id = 0; id < 716; ++id) {
    const std::string_view name = ceqn_table::get_symbol(id).name;
    const int32_t found = tex_find_symbol(name);
    ASSERT_GE(found, 0) << name;
    // Names are compared, not ids, so an id other than the one asked for passes if it carries the
    // same name.
    EXPECT_EQ(std::string_view(ceqn_table::get_symbol(found).name), name);
  }
}

TEST_F(TexKeywords, SymbolNamesThatArePrefixesAreToldApart) {
  EXPECT_EQ(tex_find_symbol("\\alpha"), 57);
  EXPECT_EQ(tex_find_symbol("\\sum"), 450);
  EXPECT_NE(tex_find_symbol("\\P"), tex_find_symbol("\\Phi"));
  EXPECT_NE(tex_find_symbol("\\angle"), tex_find_symbol("\\angleleftunderbar"));
  // "\Ph" is longer than "\P" and shorter than "\Phi", and must match neither.
  EXPECT_EQ(tex_find_symbol("\\Ph"), -1);
  EXPECT_EQ(tex_find_symbol("\\foo"), -1);
  EXPECT_EQ(tex_find_symbol("alpha"), -1);
}

}  // namespace
