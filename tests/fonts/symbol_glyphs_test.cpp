// Every symbol row of the code table is drawn from a real glyph in every face
// that can stand in its font slot, and the codes the design fixes stay put.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/fonts/font_table.h"
#include "tests/fonts/ft_font.h"
#include "tests/support/test_env.h"

namespace vq::test {
namespace {

bool owns_run(int id) {
  for (const auto& run : size_variant_runs()) {
    if (run.id == id) return true;
  }
  return false;
}

std::string join_first(const std::vector<std::string>& items, size_t n) {
  std::string out;
  for (size_t i = 0; i < items.size() && i < n; ++i) out += items[i] + "; ";
  return out;
}

TEST(SymbolGlyphs, TableHasOneRowPerIdInOrder) {
  const auto rows = symbol_codes();
  ASSERT_EQ(rows.size(), 717u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].id, static_cast<int>(i));
    EXPECT_GE(rows[i].slot, 0);
    EXPECT_LE(rows[i].slot, 15);
    EXPECT_GT(rows[i].code, 0);
    EXPECT_LE(rows[i].code, 255);
  }
}

TEST(SymbolGlyphs, EveryRowHasAGlyphInEveryFaceOfItsSlot) {
  std::vector<std::string> missing;
  size_t checked = 0;
  for (const auto& face : font_faces()) {
    ft_font font(face);
    ASSERT_TRUE(font.is_open()) << face.file;
    for (const auto& row : symbol_codes()) {
      if (slot_layout(row.slot) != face.layout) continue;
      const int count = owns_run(row.id) ? 10 : 1;
      for (int k = 0; k < count; ++k) {
        ++checked;
        if (font.outline_points(row.code + k) == 0) {
          missing.push_back(std::string(face.file) + " id " + std::to_string(row.id) + " code " +
                            std::to_string(row.code + k));
        }
      }
    }
  }
  EXPECT_GT(checked, 717u);
  EXPECT_TRUE(missing.empty()) << missing.size() << " empty: " << join_first(missing, 12);
}

TEST(SymbolGlyphs, CodesFixedByTheDesign) {
  struct fixed {
    int id, slot, code;
  };
  // clang-format off
  const fixed cases[] = {
      {716, 1, 63},                                    // \unknown
      {228, 9, 35}, {346, 9, 36}, {529, 15, 33},       // \int, \oint, \xint: first design
      {243, 12, 33}, {394, 12, 43}, {282, 12, 93}, {410, 12, 103},   // braces, parentheses
      {244, 13, 53}, {395, 13, 63}, {245, 13, 93}, {396, 13, 103},   // brackets, ceilings
      {266, 14, 53}, {397, 14, 63}, {531, 14, 93}, {535, 14, 103},   // floors, open brackets
      {242, 14, 33}, {393, 14, 43},                                  // double brackets
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto& row = symbol_codes()[c.id];
    EXPECT_EQ(row.slot, c.slot) << "id " << c.id;
    EXPECT_EQ(row.code, c.code) << "id " << c.id;
  }
}

// The document's "\SUM" and "\INT" settings pick these (slot, code) pairs.
// Sum design 6, (2, 82), is the Sigma of the slot-2 Greek face, the same face as
// slot 4 in the default set, so it is left out of the distinctness check.
TEST(SymbolGlyphs, SumAndIntegralDesignsAreDistinctGlyphs) {
  struct design {
    int slot, code;
  };
  const std::vector<std::vector<design>> groups = {
      {{9, 33}, {9, 47}, {9, 124}, {9, 123}, {4, 82}},  // sums
      {{9, 35}, {9, 119}, {9, 121}},                             // integrals
      {{9, 36}, {9, 120}, {9, 122}},                             // contour integrals
      {{15, 33}, {15, 43}, {15, 53}},                            // stretchy integrals
  };
  for (const auto& group : groups) {
    std::set<std::tuple<long, long, long, long>> boxes;
    for (const auto& d : group) {
      ft_font font(default_face(d.slot));
      const auto box = font.ink(d.code);
      ASSERT_TRUE(box.has_value()) << "slot " << d.slot << " code " << d.code;
      boxes.insert({box->x_min, box->y_min, box->x_max, box->y_max});
    }
    EXPECT_EQ(boxes.size(), group.size()) << "two designs share one outline";
  }
}

TEST(SymbolGlyphs, NoTwoGlyphsShareACodeOfASymbolFace) {
  std::map<std::pair<std::string, int>, int> owner;
  for (const auto& run : size_variant_runs()) {
    for (int k = 0; k < 10; ++k) {
      const auto key = std::make_pair(slot_layout(run.slot), run.first_code + k);
      EXPECT_TRUE(owner.emplace(key, run.id).second) << key.first << " " << key.second;
    }
  }
  for (const auto& row : symbol_codes()) {
    const std::string layout = slot_layout(row.slot);
    if (layout == "text" || owns_run(row.id)) continue;  // text rows are the text characters
    const auto key = std::make_pair(layout, row.code);
    const auto [it, fresh] = owner.emplace(key, row.id);
    EXPECT_TRUE(fresh) << layout << " code " << row.code << ": ids " << it->second << " and " << row.id;
  }
}

// The "...L" shapes (ids 643-656) are the large forms of ids 588-601.
TEST(SymbolGlyphs, LargeShapesAreLargerThanTheirSmallForms) {
  for (int small = 588; small <= 601; ++small) {
    const int large = small + 55;
    ASSERT_EQ(symbol_codes()[small].slot, symbol_codes()[large].slot);
    ft_font font(default_face(symbol_codes()[small].slot));
    const auto a = font.ink(symbol_codes()[small].code), b = font.ink(symbol_codes()[large].code);
    ASSERT_TRUE(a && b) << "ids " << small << ", " << large;
    EXPECT_GT(b->height(), a->height()) << "ids " << small << ", " << large;
    EXPECT_GT(b->width(), a->width()) << "ids " << small << ", " << large;
  }
}

TEST(SymbolGlyphs, MathAlphabetsHoldTheirLetters) {
  for (const auto& face : font_faces()) {
    const std::string layout = face.layout;
    if (layout != "bb" && layout != "cal" && layout != "frak") continue;
    ft_font font(face);
    ft_font text(font_build_dir() / "VQCenturyNew.ttf", false);
    for (int code = 'A'; code <= 'Z'; ++code) {
      ASSERT_TRUE(font.ink(code).has_value()) << face.file << " " << char(code);
      // A math alphabet letter is not the plain text letter.
      const auto a = *font.ink(code), b = *text.ink(code);
      EXPECT_FALSE(a.x_min == b.x_min && a.x_max == b.x_max && a.y_min == b.y_min && a.y_max == b.y_max)
          << face.file << " " << char(code);
    }
  }
}

}  // namespace
}  // namespace vq::test
