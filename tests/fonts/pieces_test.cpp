// Three- and four-piece stretchy signs: every piece exists, each end piece
// turns the way its sign opens, a brace's middle points outwards, and the end
// pieces meet the extender when drawn from one pen position (vertical signs)
// or on one baseline (horizontal signs), as the piece drawing places them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/fonts/font_table.h"
#include "tests/fonts/ft_font.h"

namespace vq::test {
namespace {

constexpr int k_px = 120;  // rendering size of the checks, in pixels per em

struct piece_sign {
  const char* name;
  bool vertical;
  int first, ext, last, mid;  // top/left, extender, bottom/right, middle (-1: none)
  // Direction the ends turn: vertical signs +1 right, -1 left (for the first
  // and the last piece); horizontal signs +1 down, -1 up.
  int first_turn, last_turn;
};

// clang-format off
const piece_sign k_signs[] = {
    {"paren left",        true, 369, 368, 367, -1,  1,  1},
    {"paren right",       true, 372, 371, 370, -1, -1, -1},
    {"bracket left",      true, 121, 120, 119, -1,  1,  1},
    {"bracket right",     true, 124, 123, 122, -1, -1, -1},
    {"brace left",        true, 114, 112, 111, 113, 1,  1},
    {"brace right",       true, 118, 116, 115, 117, -1, -1},
    {"double bracket l",  true,  75,  74,  73, -1,  1,  1},
    {"double bracket r",  true,  78,  77,  76, -1, -1, -1},
    {"open bracket left", true, 534, 533, 532, -1,  1,  1},
    {"open bracket right",true, 538, 537, 536, -1, -1, -1},
    {"integral",          true, 231, 230, 229, -1,  1, -1},
    {"overbrace",        false, 357, 355, 354, 356,  1,  1},
    {"underbrace",       false, 482, 480, 479, 481, -1, -1},
    {"overbracket",      false, 361, 360, 359, -1,  1,  1},
    {"underbracket",     false, 486, 485, 484, -1, -1, -1},
    {"overparen",        false, 365, 364, 363, -1,  1,  1},
    {"underparen",       false, 490, 489, 488, -1, -1, -1},
};
// clang-format on

int code_of(int id) { return symbol_codes()[id].code; }

// Ink extent of one bitmap row (vertical signs) or column (horizontal signs),
// in pen coordinates: {lowest, highest}; {1, 0} when the line is empty.
std::pair<int, int> span_of_row(const glyph_bitmap& bm, int r) {
  int lo = 1, hi = 0;
  for (int c = 0; c < bm.width; ++c) {
    if (!bm.ink(c, r)) continue;
    const int x = bm.left + c;
    if (lo > hi) lo = hi = x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  return {lo, hi};
}

std::pair<int, int> span_of_column(const glyph_bitmap& bm, int c) {
  int lo = 1, hi = 0;
  for (int r = 0; r < bm.rows; ++r) {
    if (!bm.ink(c, r)) continue;
    const int y = bm.top - r;  // y up
    if (lo > hi) lo = hi = y;
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  return {lo, hi};
}

int first_ink_line(const glyph_bitmap& bm, bool rows) {
  for (int i = 0; i < (rows ? bm.rows : bm.width); ++i) {
    const auto s = rows ? span_of_row(bm, i) : span_of_column(bm, i);
    if (s.first <= s.second) return i;
  }
  return -1;
}

int last_ink_line(const glyph_bitmap& bm, bool rows) {
  for (int i = (rows ? bm.rows : bm.width) - 1; i >= 0; --i) {
    const auto s = rows ? span_of_row(bm, i) : span_of_column(bm, i);
    if (s.first <= s.second) return i;
  }
  return -1;
}

// How far the line reaches in the turn direction: for vertical signs along x
// (+1 right), for horizontal signs along y (+1 down, so the lower edge).
int reach(std::pair<int, int> span, int turn, bool vertical) {
  if (vertical) return turn > 0 ? span.second : -span.first;
  return turn > 0 ? -span.first : span.second;
}

bool overlaps(std::pair<int, int> a, std::pair<int, int> b) {
  return a.first <= a.second && b.first <= b.second && a.first <= b.second + 1 && b.first <= a.second + 1;
}

class PiecesTest : public ::testing::TestWithParam<piece_sign> {};

TEST_P(PiecesTest, PiecesExistTurnAndMeetTheExtender) {
  const piece_sign& s = GetParam();
  for (const auto& face : font_faces()) {
    if (std::string(face.layout) != slot_layout(9)) continue;  // every piece is in slot 9
    ft_font font(face);
    const auto first = font.render(code_of(s.first), k_px);
    const auto ext = font.render(code_of(s.ext), k_px);
    const auto last = font.render(code_of(s.last), k_px);
    ASSERT_GT(first.width * first.rows, 0) << face.file << " " << s.name << " first";
    ASSERT_GT(ext.width * ext.rows, 0) << face.file << " " << s.name << " extender";
    ASSERT_GT(last.width * last.rows, 0) << face.file << " " << s.name << " last";
    const bool rows = s.vertical;
    auto line = [&](const glyph_bitmap& bm, int i) { return rows ? span_of_row(bm, i) : span_of_column(bm, i); };

    // The outer end of the first piece reaches further in its turn direction
    // than its inner end; the last piece the other way round.
    EXPECT_GT(reach(line(first, first_ink_line(first, rows)), s.first_turn, s.vertical),
              reach(line(first, last_ink_line(first, rows)), s.first_turn, s.vertical))
        << face.file << " " << s.name << ": first piece turns the wrong way";
    EXPECT_GT(reach(line(last, last_ink_line(last, rows)), s.last_turn, s.vertical),
              reach(line(last, first_ink_line(last, rows)), s.last_turn, s.vertical))
        << face.file << " " << s.name << ": last piece turns the wrong way";

    // Inner ends meet the extender.
    EXPECT_TRUE(overlaps(line(first, last_ink_line(first, rows)), line(ext, first_ink_line(ext, rows))))
        << face.file << " " << s.name << ": first piece misses the extender";
    EXPECT_TRUE(overlaps(line(last, first_ink_line(last, rows)), line(ext, last_ink_line(ext, rows))))
        << face.file << " " << s.name << ": last piece misses the extender";

    if (s.mid >= 0) {
      // The middle points away from the opening: outward of both its ends.
      const auto mid = font.render(code_of(s.mid), k_px);
      ASSERT_GT(mid.width * mid.rows, 0) << face.file << " " << s.name << " middle";
      const int n = rows ? mid.rows : mid.width;
      int centre_reach = -1 << 20;
      for (int i = n / 3; i < 2 * n / 3; ++i) {
        const auto sp = line(mid, i);
        if (sp.first <= sp.second) centre_reach = std::max(centre_reach, reach(sp, -s.first_turn, s.vertical));
      }
      EXPECT_GT(centre_reach, reach(line(mid, first_ink_line(mid, rows)), -s.first_turn, s.vertical))
          << face.file << " " << s.name << ": middle does not point outwards";
      EXPECT_GT(centre_reach, reach(line(mid, last_ink_line(mid, rows)), -s.first_turn, s.vertical))
          << face.file << " " << s.name << ": middle does not point outwards";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Signs, PiecesTest, ::testing::ValuesIn(k_signs),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

}  // namespace
}  // namespace vq::test
