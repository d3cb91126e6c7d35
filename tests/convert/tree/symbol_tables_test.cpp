// The conversion symbol table and its companions: the table's shape, and
// look-ups in every direction with the edge cases the tables are known for.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/conversion_tables.h"
#include "convert/tree/tables/extended_char_lookup.h"
#include "convert/tree/tables/space_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "tests/convert/tree_fixture.h"

namespace {

// Checks the conversion symbol table and the smaller tables beside it against known answers. Shape
// tests count rows and check their order first, then look-ups are tried from number to text and
// from text, code point or MTEF code back to number. Many look-ups also take a platform and a
// version, because a row can apply from a certain version on, and they are asked on both sides of
// that threshold. A miss has its own answer in each family of look-ups: null, -1, 0, "?" or an
// empty text. The last test adds LaTeX texts to a recording list shared through the fixture, the
// one state that outlives a test.
TEST(SymbolTable, ShapeRowsAndOrder) {
  auto table = conversion_symbol_table();
  ASSERT_EQ(table.size(), 742u);
  std::map<int32_t, int> rows_per_number;
  for (const auto& r : table) ++rows_per_number[r.number];
  // Numbers 0 to 715 are 716 values, less the two gaps 710 and 711. With the loop below, this also
  // proves that no row has a number outside that range.
  EXPECT_EQ(rows_per_number.size(), 714u);
  EXPECT_EQ(rows_per_number.count(710), 0u);
  EXPECT_EQ(rows_per_number.count(711), 0u);
  for (int32_t n = 0; n <= 715; ++n) {
    if (n != 710 && n != 711) EXPECT_EQ(rows_per_number.count(n), 1u) << n;
  }
  // Numbers that own more than one row. Twenty have two rows, 130 has five, 574 and 575 have three
  // each, which makes 20 + 4 + 2 + 2 = 28 extra rows, and 714 + 28 is the 742 above. A second row
  // for any other number has to be entered here as well.
  const std::map<int32_t, int> multi = {{0, 2},   {2, 2},   {5, 2},   {10, 2},  {11, 2},  {16, 2},
                                        {18, 2},  {27, 2},  {28, 2},  {44, 2},  {53, 2},  {36, 2},
                                        {129, 2}, {130, 5}, {182, 2}, {198, 2}, {238, 2}, {257, 2}, {304, 2},
                                        {401, 2}, {574, 3}, {575, 3}, {635, 2}};
  for (const auto& [number, count] : rows_per_number) {
    auto it = multi.find(number);
    EXPECT_EQ(count, it == multi.end() ? 1 : it->second) << number;
  }
  // The first 710 rows run in glyph-name byte order; the last 32 are 682-715 by number.
  for (size_t i = 1; i < 710; ++i) {
    // Equal neighbours are allowed, since rows may share a glyph name. The order is that of
    // strcmp, so capitals sort before small letters.
    EXPECT_LE(std::strcmp(table[i - 1].glyph, table[i].glyph), 0) << table[i].glyph;
  }
  // One below the first number of the tail, so that row 710 passes the strict comparison. Strictly
  // rising also means that no number occurs twice in the tail.
  int32_t previous = 681;
  for (size_t i = 710; i < table.size(); ++i) {
    EXPECT_GT(table[i].number, previous);
    previous = table[i].number;
  }
  EXPECT_EQ(table[710].number, 682);
  EXPECT_EQ(table.back().number, 715);
}

TEST(SymbolTable, OnePrimaryRowPerCodePointAndSaneColumns) {
  std::map<int32_t, int32_t> primary_of;
  for (const auto& r : conversion_symbol_table()) {
    EXPECT_TRUE(r.primary == 0 || r.primary == 1);
    EXPECT_TRUE(r.entity_flag == 1 || r.entity_flag == 2) << r.number;
    // The bounds are exclusive: an entity may have at most 19 characters, a LaTeX text at most 31.
    EXPECT_LT(std::strlen(r.entity), 20u);
    EXPECT_LT(std::strlen(r.latex), 32u);
    EXPECT_LT(std::strlen(r.asciimath), 20u);
    EXPECT_LT(std::strlen(r.speech), 30u);
    EXPECT_LT(std::strlen(r.query), 33u);
    // Secondary rows may repeat a character, and a code point of 0 means the row has none, so
    // neither takes part in the uniqueness check.
    if (r.primary != 1 || r.code_point == 0) continue;
    // emplace leaves an existing entry alone, so on a clash the iterator still points at the
    // earlier row and the message can name both numbers.
    auto [it, fresh] = primary_of.emplace(r.code_point, r.number);
    EXPECT_TRUE(fresh) << "U+" << std::hex << r.code_point << " primary in " << std::dec << it->second << " and "
                       << r.number;
  }
}

TEST(SymbolTable, TellingRows) {
  const conversion_symbol_record* infty = find_symbol_record(227);
  // The following lines read through the pointer, so a miss has to end the test here.
  ASSERT_NE(infty, nullptr);
  EXPECT_STREQ(infty->glyph, "infty");
  EXPECT_EQ(infty->code_point, 0x221E);
  EXPECT_STREQ(infty->entity, "infin");
  EXPECT_STREQ(infty->latex, "\\infty");
  EXPECT_EQ(infty->mtef3_typeface, 6);
  EXPECT_EQ(infty->mtef3_char, 165);
  EXPECT_STREQ(infty->asciimath, "oo");
  EXPECT_STREQ(infty->speech, "infinite");
  EXPECT_STREQ(infty->query, "\\[Infinity]");
  const conversion_symbol_record* bumpeq = find_symbol_record(3);
  // Two bits, 0x80 and 0x1. The LaTeX look-up test below shows that having one of them is enough.
  EXPECT_EQ(bumpeq->latex_packages, 0x81u);
  EXPECT_STREQ(bumpeq->query, "\\[HumpDownHump]");
  EXPECT_EQ(find_symbol_record(84)->primary, 0);
  EXPECT_EQ(find_symbol_record(378)->entity_flag, 2);
  // Three ways to miss: a gap inside the range, the number just past the last one, and a negative
  // number. Each gives null.
  EXPECT_EQ(find_symbol_record(710), nullptr);
  EXPECT_EQ(find_symbol_record(716), nullptr);
  EXPECT_EQ(find_symbol_record(-1), nullptr);
}

TEST(SymbolLookup, ReverseLookupsPreferPrimaryRows) {
  EXPECT_EQ(find_symbol_by_unicode(0x2299), 343);  // odot, not the circled-dot row that comes first
  // The same character gives 343 above and 543 here, so the two look-ups cannot stand in for each
  // other.
  EXPECT_EQ(find_symbol_row_by_unicode(0x2299), 543);
  // The binary and the n-ary operators each have their own character.
  EXPECT_EQ(find_symbol_by_unicode(0x2229), 128);
  EXPECT_EQ(find_symbol_by_unicode(0x222A), 147);
  EXPECT_EQ(find_symbol_row_by_unicode(0x22C3), 86);
  EXPECT_EQ(find_symbol_row_by_unicode(0x2A01), 88);
  EXPECT_EQ(find_symbol_by_unicode(0x210F), 218);  // hbar, not hslash
  EXPECT_EQ(find_symbol_by_unicode(0x2205), 182);  // emptyset, not varnothing
  EXPECT_EQ(find_symbol_by_unicode(0x0237), 238);
  EXPECT_EQ(find_symbol_by_entity("xcap"), 84);  // only a secondary row has it
  EXPECT_EQ(find_symbol_by_entity("Cap"), 4);
  // A miss is -1 and not 0, because 0 is a real symbol number.
  EXPECT_EQ(find_symbol_by_entity("nonesuch"), -1);
  EXPECT_EQ(find_symbol_by_unicode(0x1F600), -1);
  EXPECT_EQ(find_symbol_by_unicode(0x221E), 227);
  EXPECT_EQ(find_symbol_by_unicode(0x3C), 574);
}

TEST(SymbolLookup, EntitiesByMode) {
  // Mode 0 writes the code point as a number, mode 2 gives the name, and mode 1 gives the name
  // unless the row holds it back. The comparison is exact down to the case of the hex digits:
  // "#x221e" in mode 0, but "#x25C7" for 591 in mode 1. The absent number 710 gives "?".
  const struct {
    int32_t number;
    int mode;
    const char* entity;
  } cases[] = {
      {378, 0, "#x2b"}, {378, 1, "#x2b"}, {378, 2, "plus"},   // entity flag 2: numeric in mode 1
      {227, 0, "#x221e"}, {227, 1, "infin"}, {591, 1, "#x25C7"},
      {710, 1, "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(get_symbol_entity(c.number, c.mode), c.entity) << c.number << "/" << c.mode;
}

TEST(SymbolLookup, LatexWithPackages) {
  // A value no look-up would leave behind, so the 0 expected below proves that the argument was
  // written.
  uint32_t needed = 0xDEAD;
  EXPECT_EQ(get_symbol_latex(304, 0, needed), "\\ne");
  EXPECT_EQ(needed, 0u);
  // Symbol 3 names packages 0x81. Offering 0x80 shares a bit with that and yields the command;
  // offering 0x4 on the next line shares none, so the answer is "?" and the full mask is handed
  // back.
  EXPECT_EQ(get_symbol_latex(3, 0x80, needed), "\\Bumpeq");
  EXPECT_EQ(get_symbol_latex(3, 0x4, needed), "?");
  EXPECT_EQ(needed, 0x81u);
  needed = 7;
  EXPECT_EQ(get_symbol_latex(711, 0x1, needed), "?");
  EXPECT_EQ(needed, 7u);  // absent number: untouched
  // Symbol 304 is written as "\ne" above, yet "\neq" is read back to the same number: several
  // spellings can lead to one symbol, but only one is written.
  EXPECT_EQ(find_symbol_by_latex("\\neq"), 304);
  EXPECT_EQ(find_symbol_by_latex("\\to"), 401);
  EXPECT_EQ(find_symbol_by_latex("\\nosuchcommand"), -1);
  // "?" marks a row without LaTeX, so it must not be found as if it were a command.
  EXPECT_EQ(find_symbol_by_latex("?"), -1);

  std::string text = "x\\leqslant y\\le";
  // Position 1 is the backslash after "x". "\leqslant" has 9 characters, so a match moves the
  // position to 10, the blank.
  size_t pos = 1;
  EXPECT_EQ(match_symbol_latex_at(text, pos), "\\leqslant");  // "\le" and "\leq" stand before a letter
  EXPECT_EQ(pos, 10u);
  pos = 12;
  EXPECT_EQ(find_symbol_command_at(text, pos), "\\le");  // at the end of the text
  EXPECT_EQ(pos, text.size());
  pos = 0;
  // An "x" begins no command: the result is empty and the position stays put, so a caller can tell
  // a miss from progress.
  EXPECT_EQ(match_symbol_latex_at(text, pos), "");
  EXPECT_EQ(pos, 0u);
}

TEST(SymbolLookup, WordsAndPrefixes) {
  EXPECT_EQ(get_symbol_asciimath(227), "oo");
  EXPECT_EQ(get_symbol_query(304), "!=");
  EXPECT_EQ(get_symbol_speech(227, " "), "infinite");
  // The spoken form here is "symbol of" and a name, and the second argument replaces every blank
  // in it, as the next line shows.
  EXPECT_EQ(get_symbol_speech(1, " "), "symbol of Bbbk");
  EXPECT_EQ(get_symbol_speech(1, "-"), "symbol-of-Bbbk");
  EXPECT_EQ(get_symbol_speech(424, " "), "symbol of allsetminus");

  std::string matched;
  // The rest of the input, "x", is left alone. The matched text tells the caller how much was
  // taken.
  EXPECT_EQ(find_symbol_by_asciimath_prefix("<=x", matched), 257);
  EXPECT_EQ(matched, "<=");
  EXPECT_EQ(find_symbol_by_asciimath_prefix("oo+1", matched), 227);
  EXPECT_EQ(find_symbol_by_asciimath_prefix("\x01", matched), -1);
  EXPECT_EQ(find_symbol_by_speech_prefix("not equals 2", matched), 304);
  EXPECT_EQ(matched, "not equals");
  // The comma is part of the match, not punctuation after it, so a caller that skips the matched
  // text skips the comma too.
  EXPECT_EQ(find_symbol_by_speech_prefix("symbol of nnismallrslash, x", matched), 613);
  EXPECT_EQ(matched, "symbol of nnismallrslash,");
  EXPECT_EQ(find_symbol_by_speech_prefix("symbol of zzz", matched), -1);
}

TEST(SymbolLookup, MtefCodes) {
  EXPECT_EQ(find_symbol_by_mtef3(6, 165), 227);
  EXPECT_EQ(find_symbol_by_mtef3(5, 65), 0);
  EXPECT_EQ(find_symbol_by_mtef3(6, 87), find_symbol_by_mtef3(5, 87));
  EXPECT_EQ(find_symbol_by_mtef3(200, 1), -1);
  // The low byte comes before the high byte: 0x1E, 0x22 is U+221E, the code point of symbol 227.
  EXPECT_EQ(find_symbol_by_mtef5(6, 0x1E, 0x22), 227);   // exact code
  EXPECT_EQ(find_symbol_by_mtef5(6, 0x1E, 0x99), 227);   // typeface and low byte
  EXPECT_EQ(find_symbol_by_mtef5(6, 0x11, 0x22), find_symbol_by_mtef5(5, 0xA3, 0));
  EXPECT_EQ(find_symbol_by_mtef_v5(9, 1, 2), -1);
}

TEST(SymbolLookup, SmallTables) {
  EXPECT_EQ(get_operator_char(187), "=");
  EXPECT_EQ(get_operator_char(291), "-");
  EXPECT_EQ(get_operator_char(1), "?");
  EXPECT_EQ(find_operator_symbol_by_char("+"), 378);
  EXPECT_EQ(find_operator_symbol_by_char("*"), -1);
  EXPECT_EQ(get_special_char_text(0x2146), "d");
  // An empty text is a real answer here, for the invisible times sign. Only "?" means that the
  // character is not in the table.
  EXPECT_EQ(get_special_char_text(0x2062), "");
  EXPECT_EQ(get_special_char_text(0x41), "?");
  EXPECT_TRUE(is_upper_greek_symbol(53));
  EXPECT_FALSE(is_upper_greek_symbol(57));
  EXPECT_TRUE(is_lower_greek_symbol(530));
  EXPECT_TRUE(is_function_name("liminf"));
  // The whole name has to match; "sin" at the front is not enough.
  EXPECT_FALSE(is_function_name("sinx"));
  EXPECT_TRUE(is_function_name("ln"));  // the shortest names
  EXPECT_FALSE(is_function_name("l"));
  EXPECT_EQ(function_name_table().size(), 38u);
  EXPECT_TRUE(is_text_latex_command("\\Join"));
  // The command may stand anywhere in the text, not just at its start.
  EXPECT_TRUE(is_text_latex_command("a\\mbox{b}"));
  EXPECT_FALSE(is_text_latex_command("\\int"));
  EXPECT_EQ(asciimath_open_brackets().size(), asciimath_close_brackets().size());
}

TEST(GlyphLookup, LastRowOfASubtypeDecides) {
  EXPECT_EQ(get_glyph_entity(9, 2), "lang");
  EXPECT_EQ(get_glyph_entity(9, 1), "#x27e8");  // the later, numeric row of subtype 9
  EXPECT_EQ(get_glyph_entity(33, 0), "#x27e6");
  EXPECT_EQ(get_glyph_entity(3, 1), "lpar");
  EXPECT_EQ(get_glyph_entity(0, 1), "?");
  EXPECT_EQ(get_glyph_entity(21, 0), "#x2f");
  EXPECT_EQ(get_glyph_entity(38, 0), "?");
  EXPECT_EQ(get_glyph_entity(99, 1), "?");
  // Subtype 9 is written as U+27E8 in mode 1, but the older angle bracket U+2329 is still read as
  // subtype 9.
  EXPECT_EQ(find_glyph_by_unicode(0x2329), 9);
  EXPECT_EQ(find_glyph_by_unicode(0), -1);
  EXPECT_EQ(get_accent_entity(12, 1), "#x5e");  // the spacing hat, not the combining one
  EXPECT_EQ(get_accent_entity(6, 1), "Prime");
  EXPECT_EQ(get_accent_entity(21, 1), "deg");
  EXPECT_EQ(get_accent_entity(15, 1), "?");
  EXPECT_EQ(get_operator_entity(0x222C, 1), "#x222c");
  EXPECT_EQ(get_operator_entity(0x2192, 1), "rarr");
  EXPECT_EQ(get_operator_entity(0x41, 1), "?");
}

TEST(CodePointLookup, VersionConditions) {
  // The last two arguments are platform, 0 for Windows and 1 for Mac, and version. Each pair of
  // lines straddles a threshold: this character starts at 372 on Windows and at 554 on Mac.
  EXPECT_EQ(find_over_template_by_unicode(0x02DC, 0, 371), -1);
  EXPECT_EQ(find_over_template_by_unicode(0x02DC, 0, 372), 41);
  EXPECT_EQ(find_over_template_by_unicode(0x02DC, 1, 553), -1);
  EXPECT_EQ(find_over_template_by_unicode(0x02DC, 1, 554), 41);
  EXPECT_EQ(find_under_template_by_unicode(0x23DF, 0, 200), 16);
  EXPECT_EQ(find_wide_template_by_unicode(0x25B3, 1, 440), 525);
  EXPECT_EQ(find_under_arrow_by_unicode(0x21C1, 1, 440), 54);
  EXPECT_EQ(find_over_arrow_by_unicode(0x20D1, 1, 553), -1);
  EXPECT_EQ(find_long_arrow_by_unicode(0x21CC, 0, 842), 50);
  EXPECT_EQ(find_long_arrow_by_unicode(0, 0, 842), -1);  // rows without a code point
  EXPECT_TRUE(is_long_arrow_available(45, 0, 372));
  EXPECT_FALSE(is_one_sided_long_arrow_available(45, 0, 371));
  EXPECT_EQ(find_accent_by_unicode(0x0308, 0, 842), 9);
  EXPECT_EQ(find_prime_by_unicode(0x00B0, 0, 842), 21);
  EXPECT_EQ(find_reversed_prime_by_unicode(0x2035, 0, 842), 16);
  EXPECT_TRUE(is_over_brace_available(17, 0, 372));
  EXPECT_FALSE(is_under_brace_available(18, 0, 371));
  EXPECT_TRUE(is_arrow_kind_available(52, 1, 440));
  EXPECT_TRUE(is_vector_arrow_available(51, 1, 554));
  EXPECT_TRUE(is_over_template_available(42, 0, 372));
  // A start value that is no expected kind, so the 4 below must come from the look-up.
  int32_t kind = -9;
  EXPECT_TRUE(find_space_by_unicode(0x00A0, 0, 842, kind));
  EXPECT_EQ(kind, 4);
  EXPECT_FALSE(find_space_by_unicode(0x20, 0, 842, kind));
}

TEST(CodePointLookup, IntegralsAndBigOperators) {
  integral_record integral{};
  EXPECT_TRUE(find_integral_by_latex("\\lcircleleftint", 0, 372, integral));
  EXPECT_EQ(integral.kind, 43);
  EXPECT_FALSE(find_integral_by_latex("\\lcircleleftint", 0, 371, integral));
  // "?" fills the column of rows without LaTeX and must not select one of them, even at a version
  // where more rows apply.
  EXPECT_FALSE(find_integral_by_latex("?", 0, 842, integral));
  EXPECT_TRUE(find_integral_by_unicode(0x222F, 1, 440, integral));
  EXPECT_EQ(integral.count, 2);
  EXPECT_TRUE(find_integral_by_asciimath("oint", 0, 842, integral));
  EXPECT_EQ(integral.kind, 1);
  EXPECT_TRUE(is_integral_available(0, 3, 0, 200));
  EXPECT_FALSE(is_integral_available(44, 1, 1, 553));
  big_operator_record op{};
  EXPECT_TRUE(find_big_operator_by_unicode(0x2210, 0, 842, op));
  EXPECT_EQ(op.number, 145);
  EXPECT_TRUE(find_big_operator_by_latex("\\bigsqcup", 0, 842, op));
  EXPECT_EQ(op.number, 90);
  EXPECT_FALSE(find_big_operator_by_asciimath("?", 0, 842, op));
  EXPECT_TRUE(find_big_operator_by_asciimath("prod", 1, 440, op));
  // The same text as above, one version earlier: 440 is where this row starts on Mac.
  EXPECT_FALSE(find_big_operator_by_asciimath("prod", 1, 439, op));
}

TEST(SpaceLookup, KindsWidthsAndCommands) {
  EXPECT_EQ(get_space_width(3), "0.33em");
  EXPECT_EQ(get_space_latex(13), "\\quad");
  EXPECT_EQ(get_space_latex_mediawiki(4), "\\,\\,\\,");
  EXPECT_EQ(get_space_count(4), 1);
  EXPECT_EQ(get_space_count(99), 0);
  // An unknown kind of space gives an empty text or a count of 0, not the "?" of the symbol
  // look-ups.
  EXPECT_EQ(get_space_width(99), "");
  EXPECT_EQ(find_space_by_latex("~", 0, 842), 12);
  EXPECT_EQ(find_space_by_latex("\\ ", 0, 842), 12);
  EXPECT_EQ(find_space_by_latex("\\hspace{2pt}", 0, 842), -1);  // Mac only
  EXPECT_EQ(find_space_by_latex("\\hspace{2pt}", 1, 440), 15);
  EXPECT_EQ(find_space_by_mathml("0.5em", 0, 842), 4);
  EXPECT_EQ(find_space_by_mathml(" ", 0, 842), -1);
  EXPECT_EQ(find_space_by_width("0.2", "em", 0, 842), 8);
  // One width can mean different kinds by platform: 0.05em is kind 7 on Windows and kind 25 on
  // Mac.
  EXPECT_EQ(find_space_by_width("0.05", "em", 0, 842), 7);
  EXPECT_EQ(find_space_by_width("0.05", "em", 1, 440), 25);
  EXPECT_EQ(find_space_by_length("3", "pt", 0, 842), -1);
  EXPECT_EQ(find_space_by_length("3", "pt", 1, 440), 16);
  EXPECT_EQ(find_space_by_width("1", "cm", 0, 842), -1);
  // The negative thin spaces read back from what their output writes.
  EXPECT_EQ(find_space_by_mathml("-0.25mm", 0, 842), 37);
  EXPECT_EQ(find_space_by_latex("\\hspace{-2pt}", 1, 440), 33);
}

TEST(ExtendedChars, EntitiesLatexAndLegacyBytes) {
  EXPECT_EQ(extended_char_table().size(), 148u);
  EXPECT_EQ(get_extended_char_entity(0x20AC, 1), "euro");
  EXPECT_EQ(get_extended_char_entity(0x201E, 1), "#x201e");  // entity flag 2
  EXPECT_EQ(get_extended_char_entity(0x201E, 2), "bdquo");
  EXPECT_EQ(get_extended_char_entity(0x4E00, 1), "?");
  uint32_t needed = 0;
  EXPECT_EQ(get_extended_char_latex(0x20AC, 0x400, needed), "\\text{\\texteuro}");
  EXPECT_EQ(get_extended_char_latex(0x20AC, 0x1, needed), "?");
  EXPECT_EQ(needed, 0x400u);
  EXPECT_EQ(get_extended_char_asciimath(0x2026), "ldots");
  EXPECT_EQ(get_extended_char_asciimath(0x20AC), "?");
  EXPECT_EQ(find_extended_char_by_latex("\\text{\\texteuro}", 0, 372), 0x20AC);
  // This look-up returns a code point, so a miss is 0 rather than -1.
  EXPECT_EQ(find_extended_char_by_latex("\\text{\\texteuro}", 0, 371), 0);
  EXPECT_EQ(find_extended_char_by_latex("\\text{\\texteuro}", 1, 585), 0x20AC);
  // The platform chooses the byte encoding: the euro is 0x80 in the Windows code page and 0xDB in
  // Mac Roman.
  EXPECT_EQ(get_legacy_char_code(0x20AC, 0, 842), 0x80);
  EXPECT_EQ(get_legacy_char_code(0x20AC, 1, 842), 0xDB);
  EXPECT_EQ(get_legacy_char_code(0x20AC, 1, 584), 0);
  EXPECT_EQ(get_legacy_char_code(0x2260, 0, 842), 0);  // Mac Roman only
  EXPECT_EQ(get_legacy_char_code(0x2260, 1, 842), 0xAD);
}

TEST(LetterTables, EntitiesAndNativeCodes) {
  // Double-struck C sits at U+2102, outside the run that begins with A at U+1D538. Adding the
  // letter's offset to A would give U+1D53A, which is unassigned, so such letters need entries of
  // their own.
  EXPECT_EQ(get_letter_entity(letter_alphabet::double_struck, 'C', 0), "#x2102");
  EXPECT_EQ(get_letter_entity(letter_alphabet::double_struck, 'C', 1), "Copf");
  EXPECT_EQ(get_letter_entity(letter_alphabet::double_struck, 'A', 0), "#x1d538");
  EXPECT_EQ(get_letter_entity(letter_alphabet::script, 'B', 0), "#x212c");
  EXPECT_EQ(get_letter_entity(letter_alphabet::fraktur, 'Z', 1), "Zfr");
  EXPECT_EQ(get_letter_entity(letter_alphabet::fraktur, 'z', 1), "?");
  // A native code from the private use area, known from Windows version 372 on. The result is the
  // plain letter, and 0 stands for none.
  EXPECT_EQ(find_letter_by_native_code(letter_alphabet::double_struck, 0xEF8C, 0, 371), 0);
  EXPECT_EQ(find_letter_by_native_code(letter_alphabet::double_struck, 0xEF8C, 0, 372), 'A');
  EXPECT_EQ(find_double_struck_letter(0x2124, 1, 585), 'Z');
  EXPECT_EQ(find_script_letter(0x2133, 1, 584), 0);
  EXPECT_EQ(find_fraktur_letter(0xEF71, 0, 842), 'Y');
  EXPECT_EQ(find_fraktur_letter(0x41, 0, 842), 0);
}

// Every LaTeX text of the tables is handed to pdflatex with the one package
// its row names (the consumer check after the tests compiles them).
TEST(SymbolTable, LatexTextsAreRealCommands) {
  // The order is a priority: the loop below records a row once, under the first of these bits it
  // has, so a row with 0x81 goes under 0x1. A row with none of the four is not recorded.
  const uint32_t k_available[] = {0x1, 0x4, 0x40, 0x10};
  auto record = [](const std::string& text, uint32_t packages) {
    convert_test::recorded_latex_outputs().push_back({text, packages});
  };
  std::set<int32_t> seen;  // the writers use the first row of a number
  for (const auto& r : conversion_symbol_table()) {
    // The number is marked as seen before "?" is tested. In the other order, a number whose first
    // row has no LaTeX would be recorded with the text of a later row.
    if (!seen.insert(r.number).second || std::strcmp(r.latex, "?") == 0) continue;
    std::string text = r.latex[0] == '\\' ? r.latex : std::string("{") + r.latex + "}";
    if (r.latex_packages == 0) {
      record(text, 0);
      continue;
    }
    for (uint32_t bit : k_available) {
      if (r.latex_packages & bit) {
        record(text, bit);
        break;
      }
    }
  }
  for (const auto& r : extended_char_table()) {
    // Bit 0x1 is added to whatever the row names, so the euro with 0x400 is recorded with 0x401.
    if (std::strcmp(r.latex, "?") != 0) record(r.latex, 0x1 | r.latex_packages);
  }
  for (const char* integral : {"\\int", "\\oint"}) record(integral, 0);
  for (const char* integral : {"\\iint", "\\iiint"}) record(integral, 0x1);
  for (const char* integral : {"\\oiint", "\\oiiint", "\\ointclockwise", "\\ointctrclockwise"}) record(integral, 0x10);
  // A lower bound and not an exact count, since other tests may add to the same list.
  EXPECT_GT(convert_test::recorded_latex_outputs().size(), 500u);
}

}  // namespace
