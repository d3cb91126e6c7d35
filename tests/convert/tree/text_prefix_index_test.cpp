// The prefix index answers as a walk over the rows in table order would: the
// first row whose text stands at the position and that the caller accepts.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/conversion_tables.h"
#include "convert/tree/tables/extended_char_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "convert/tree/tables/text_prefix_index.h"

namespace {

// Checks the prefix index on small hand-made lists, then checks the table look-ups against plain
// loops over the rows. In the hand-made lists the expected numbers are row positions, with empty
// and repeated texts counted in. The comparison tests build their inputs from the rows' own texts
// plus altered copies, and the loop written in the test serves as the reference answer. first_at
// takes a filter that can refuse a row, and the filter here accepts every one.
const auto k_any = [](size_t) { return true; };

TEST(TextPrefixIndex, FirstRowInTableOrderNotLongestText) {
  const text_prefix_index index({"\\le", "\\left", "", "\\l", "\\left"});
  // Rows 0, 1, 3 and 4 all begin the text at position 1, and the lowest row wins although "\left"
  // is longer.
  EXPECT_EQ(index.first_at("x\\left(", 1, k_any), 0u);  // "\le" comes first in the table
  // The empty row 2 stands before "\l" but never matches, so the answer is 3.
  EXPECT_EQ(index.first_at("\\lx", 0, k_any), 3u);
  // With row 0 refused, the search goes on to the next row that fits, 1, and does not give up.
  EXPECT_EQ(index.first_at("\\left", 0, [](size_t r) { return r != 0; }), 1u);
  EXPECT_EQ(index.first_at("\\left", 0, [](size_t r) { return r > 3; }), 4u);  // a later row of the same text
  EXPECT_EQ(index.first_at("\\left", 0, [](size_t) { return false; }), text_prefix_index::npos);
}

TEST(TextPrefixIndex, EmptyTextsAndPositionsPastTheEnd) {
  const text_prefix_index index({"", "ab"});
  // Row 0 is empty, yet looking for an empty text finds nothing.
  EXPECT_EQ(index.find(""), text_prefix_index::npos);
  EXPECT_EQ(index.find("ab"), 1u);
  EXPECT_EQ(index.find("a"), text_prefix_index::npos);
  EXPECT_EQ(index.first_at("xab", 1, k_any), 1u);
  EXPECT_EQ(index.first_at("xa", 1, k_any), text_prefix_index::npos);  // text shorter than the row's
  EXPECT_EQ(index.first_at("ab", 2, k_any), text_prefix_index::npos);
  // A position beyond the end is a plain miss. std::string::compare would throw for it, so the
  // bound has to be checked first.
  EXPECT_EQ(index.first_at("ab", 7, k_any), text_prefix_index::npos);
}

// The symbol table's LaTeX look-ups, by index, against a walk over its rows.
TEST(TextPrefixIndex, SymbolLatexLookupsAgreeWithTheRowWalk) {
  const auto table = conversion_symbol_table();
  // Rows marked "?" are skipped, so the input "?" is expected to give -1.
  const auto walk_find = [&](const std::string& command) {
    for (const auto& row : table)
      if (std::strcmp(row.latex, "?") != 0 && command == row.latex) return row.number;
    return -1;
  };
  const auto walk_match = [&](const std::string& text) -> std::string {
    for (const auto& row : table) {
      const size_t n = std::strlen(row.latex);
      if (std::strcmp(row.latex, "?") == 0 || text.compare(0, n, row.latex) != 0) continue;
      // A letter straight after the text means a longer command, so the walk moves on to later
      // rows: for "\leqslant" it passes over "\le" and "\leq". The cast is needed because isalpha
      // is undefined for negative char values.
      if (n < text.size() && std::isalpha(static_cast<unsigned char>(text[n]))) continue;
      return row.latex;
    }
    return {};
  };
  std::vector<std::string> texts = {"", "\\", "\\nosuch", "?"};
  for (const auto& row : table) {
    texts.emplace_back(row.latex);
    texts.push_back(std::string(row.latex) + "x");  // a letter after it makes another command
    // A brace is no letter, so the command before it still counts as complete.
    texts.push_back(std::string(row.latex) + "{1}");
  }
  for (const std::string& text : texts) {
    EXPECT_EQ(find_symbol_by_latex(text), walk_find(text)) << text;
    size_t position = 0;
    const std::string matched = match_symbol_latex_at(text, position);
    EXPECT_EQ(matched, walk_match(text)) << text;
    // Covers both outcomes: a match moves the position from 0 by its length, and a miss returns an
    // empty text and leaves it at 0.
    EXPECT_EQ(position, matched.size()) << text;
  }
}

TEST(TextPrefixIndex, LongestTextWinsAndItsFirstRow) {
  const text_prefix_index index({"a", "abc", "ab", "", "abc"});
  // Rows 0, 1, 2 and 4 all fit. Length decides here, unlike in first_at, and of the two rows with
  // "abc" the earlier one is taken.
  EXPECT_EQ(index.longest_at("abcd", 0), 1u);
  EXPECT_EQ(index.longest_at("xabx", 1), 2u);
  EXPECT_EQ(index.longest_at("xa", 1), 0u);
  // The empty row 3 would begin any text, but it does not count as a match.
  EXPECT_EQ(index.longest_at("b", 0), text_prefix_index::npos);
  EXPECT_EQ(index.longest_at("ab", 2), text_prefix_index::npos);
  EXPECT_EQ(index.longest_at("ab", 3), text_prefix_index::npos);
}

// The AsciiMath and speech look-ups take the longest text that begins the
// input, the first row on equal lengths, as a walk over the rows would.
TEST(TextPrefixIndex, SymbolAsciiMathAndSpeechLookupsAgreeWithTheRowWalk) {
  const auto table = conversion_symbol_table();
  using field = const char* conversion_symbol_record::*;
  const auto walk = [&](const std::string& text, field f, std::string& matched) {
    int32_t found = -1;
    size_t best = 0;
    for (const auto& row : table) {
      const size_t n = std::strlen(row.*f);
      // Skipping a text no longer than the best so far keeps the first row when lengths are equal.
      if (std::strcmp(row.*f, "?") == 0 || n == 0 || n <= best || text.compare(0, n, row.*f) != 0) continue;
      best = n;
      found = row.number;
      matched = row.*f;
    }
    return found;
  };
  std::vector<std::string> texts = {"", "?", "zzz", "symbol of ", "symbol of zzz"};
  for (const auto& row : table) {
    for (const char* text : {row.asciimath, row.speech}) {
      texts.emplace_back(text);
      texts.push_back(std::string(text) + "x y");
      // Half of a text, such as "infi" from "infinite", must not find its own row, only a shorter
      // text that begins it.
      texts.push_back(std::string(text).substr(0, std::strlen(text) / 2));
    }
    texts.push_back("symbol of " + std::string(row.glyph) + " x");
  }
  for (const std::string& text : texts) {
    // Both start with the same marker, so on a miss the comparison also proves that the look-up
    // left its argument untouched.
    std::string matched = "-", walked = "-";
    EXPECT_EQ(find_symbol_by_asciimath_prefix(text, matched), walk(text, &conversion_symbol_record::asciimath, walked))
        << text;
    EXPECT_EQ(matched, walked) << text;
    matched = walked = "-";
    int32_t expected = -1;
    // The prefix is 10 characters long. What follows it is looked up among the glyph names alone,
    // without falling back to the speech column.
    if (text.rfind("symbol of ", 0) == 0) {
      expected = walk(text.substr(10), &conversion_symbol_record::glyph, walked);
      // The walk saw just the glyph name, while the look-up reports the prefix too. On a miss the
      // marker has to stay as it is.
      if (expected >= 0) walked = "symbol of " + walked;
    } else {
      expected = walk(text, &conversion_symbol_record::speech, walked);
    }
    EXPECT_EQ(find_symbol_by_speech_prefix(text, matched), expected) << text;
    EXPECT_EQ(matched, walked) << text;
  }
}


// The operator, extended character, integral and big operator look-ups by
// text refuse a text no row has at once: what they find is what the walk
// over the rows finds, on every row's text and on texts of no row.
TEST(TextPrefixIndex, OperatorAndCharacterLookupsAgreeWithTheRowWalk) {
  std::vector<std::string> texts = {"", "?", "\\nosuch", "zz"};
  for (const auto& row : operator_char_table()) texts.emplace_back(row.text);
  for (const auto& row : extended_char_table()) texts.emplace_back(row.latex);
  for (const auto& row : integral_table()) texts.insert(texts.end(), {row.latex, row.latex_alternative});
  for (const auto& row : big_operator_table()) texts.emplace_back(row.latex);
  // Fixed before the loop, because the loop appends to the same vector and would otherwise never
  // reach its end.
  const size_t rows = texts.size();
  for (size_t i = 0; i < rows; ++i) texts.push_back(texts[i] + "x");
  const auto named = [](const char* field, const std::string& text) {
    return std::strcmp(field, "?") != 0 && text == field;
  };
  for (const std::string& text : texts) {
    int32_t op = -1;
    for (const auto& row : operator_char_table()) {
      // Compared directly, without the "?" exclusion that the other walks get from the helper
      // above.
      if (text == row.text) {
        op = row.number;
        break;
      }
    }
    EXPECT_EQ(find_operator_symbol_by_char(text), op) << text;
    uint16_t extended = 0;
    for (const auto& row : extended_char_table()) {
      if (named(row.latex, text)) {
        extended = row.code_point;
        break;
      }
    }
    // The walk ignores versions, so the look-up is asked at a version where every row is expected
    // to apply.
    EXPECT_EQ(find_extended_char_by_latex(text, 0, 842), extended) << text;
    for (const auto& [platform, version] : {std::pair{0, 842}, std::pair{0, 371}, std::pair{1, 570}}) {
      int32_t integral = -1;
      for (const auto& row : integral_table()) {
        // Text and version are tested on the same row, so a row that does not apply yet is passed
        // over and a later one with the same text can still be found.
        if ((named(row.latex, text) || named(row.latex_alternative, text)) &&
            version_applies(row.min_windows, row.min_mac, platform, version)) {
          // Packs both fields into one number so that a single comparison covers them: kind 1 with
          // count 2 gives 102, and -1 stays free for a miss.
          integral = row.kind * 100 + row.count;
          break;
        }
      }
      integral_record found_integral{};
      // The condition is evaluated before either branch, so the record is already filled when its
      // fields are read.
      EXPECT_EQ(find_integral_by_latex(text, platform, version, found_integral)
                    ? found_integral.kind * 100 + found_integral.count
                    : -1,
                integral)
          << text;
      int32_t big = -1;
      for (const auto& row : big_operator_table()) {
        if (named(row.latex, text) && version_applies(row.min_windows, row.min_mac, platform, version)) {
          big = row.number;
          break;
        }
      }
      big_operator_record found_big{};
      EXPECT_EQ(find_big_operator_by_latex(text, platform, version, found_big) ? found_big.number : -1, big)
          << text;
    }
  }
}

}  // namespace
