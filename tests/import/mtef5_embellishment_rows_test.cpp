// Version 5 MTEF: every embellishment type on a variable x, alone, and what
// the character becomes.
#include <gtest/gtest.h>

#include "tests/import/mtef_fixture.h"

namespace {

using namespace v5;

class Mtef5EmbellishmentRows : public MtefTest {};

TEST_F(Mtef5EmbellishmentRows, EachTypeWrapsTheCharacter) {
  const std::string X = "\\C[,,0,2,,,,,](x)";
  const auto accent = [&](const char* a) { return std::string(a) + "{" + X + "}"; };
  const auto arrow = [&](int templ, int glyph) {
    return "\\T(" + std::to_string(templ) + "){\\B{" + X + "}\\V(" + std::to_string(glyph) + ")}";
  };
  const struct {
    uint8_t type;
    std::string text;
  } rows[] = {
      {2, accent("\\A(2,8)")},    // dot
      {3, accent("\\A(2,9)")},    // two dots
      {4, accent("\\A(2,10)")},   // three dots
      {5, accent("\\A(1,5)")},    // prime
      {6, accent("\\A(1,6)")},    // double prime
      {7, accent("\\A(0,16)")},   // back prime
      {8, accent("\\A(2,4)")},    // tilde
      {9, accent("\\A(2,12)")},   // hat
      {10, accent("\\A(4,0)")},   // negation
      {11, accent("\\A(2,3)")},   // right arrow
      {12, arrow(44, 29)},        // left arrow over
      {13, arrow(44, 31)},        // double arrow over
      {14, arrow(44, 30)},        // right harpoon over
      {15, arrow(44, 29)},        // left harpoon over
      {16, accent("\\A(4,1)")},   // mid bar
      {17, accent("\\A(2,2)")},   // over bar
      {18, accent("\\A(1,7)")},   // triple prime
      {20, accent("\\A(2,13)")},  // smile
      {33, arrow(43, 30)},        // right arrow under
      {34, arrow(43, 29)},        // left arrow under
      {35, arrow(43, 31)},        // double arrow under
      {36, arrow(43, 30)},        // right harpoon under
      {37, arrow(43, 29)},        // left harpoon under
      // No native form: the character stays as it is.
      {0, X}, {1, X}, {19, X}, {21, X}, {24, X}, {32, X}, {38, X}, {255, X},
  };
  for (const auto& r : rows) {
    const bytes record = cat({ch(3, 'x', -1, 0x01), embell(r.type), end});
    EXPECT_EQ(content(cat({header(), line({record}), end})), "\\B[,,0,,,,,,]{" + r.text + "}")
        << "type " << int(r.type);
  }
}

}  // namespace
