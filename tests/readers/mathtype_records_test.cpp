// The MTEF record stream: lines, piles and matrices, the modifier records
// that change the running style (sizes, colours, fonts, nudges), the
// definitions, future records and embellishments.
#include <gtest/gtest.h>

#include <cstdio>

#include "convert/tree/entry/conversion_entry_points.h"

#include "tests/readers/mathtype_fixture.h"

namespace {

using namespace readers_test;

bytes x() { return v5::ch(3, 'x'); }
bytes one() { return v5::ch(8, '1'); }
bytes two() { return v5::ch(8, '2'); }

TEST_F(ReaderTest, MathTypeLines) {
  expect_mtef5({
      // A null line builds nothing; with the nudge bit as well it is no null line.
      {cat({v5::line({x(), v5::null_line, one()})}), R"(\B{\C[,,,,,,,4,0,](x)\C[,,,,,,,0,,](1)})"},
      {cat({v5::line({x(), bytes{0x01, 0x09, 3, 4}, one(), v5::end})}), R"(\B{\C[,,,,,,,4,0,](x)\B{\C[3,4,,,,,,0,,](1)}})"},
      // A line whose first object is END is an empty box.
      {cat({v5::line({x(), v5::line({}), one()})}), R"(\B{\C[,,,,,,,4,0,](x)\B{}\C[,,,,,,,0,,](1)})"},
      // A stream that ends without its last END is whole.
      {bytes{0x01, 0x00, 0x02, 0x00, 3 + 128, 'x', 0}, R"(\B{\C[,,,,,,,4,0,](x)})"},
  });
  expect_mtef3({
      {cat({v3::line({v3::ch16(3, 'x'), v3::null_line, v3::ch16(8, '1')})}), R"(\B{\C[,,,,,,,4,0,](x)\C[,,,6,,,,0,,](1)})"},
  });
}

TEST_F(ReaderTest, MathTypePilesAndMatrices) {
  // Horizontal alignments 1 to 5 and vertical 0 to 2 of a pile.
  expect_mtef5({
      {cat({bytes{0x04, 0x00, 1, 0}, v5::line({x()}), v5::line({one()}), v5::end}), R"(\M(0,1){\B{\C[,,,,,,,4,0,](x)}\B{\C[,,,,,,,0,,](1)}})"},
      {cat({bytes{0x04, 0x00, 2, 1}, v5::line({x()}), v5::line({one()}), v5::end}), R"(\M(1,0){\B{\C[,,,,,,,4,0,](x)}\B{\C[,,,,,,,0,,](1)}})"},
      {cat({bytes{0x04, 0x00, 3, 2}, v5::line({x()}), v5::end}), R"(\M(2,2){\B{\C[,,,,,,,4,0,](x)}})"},
      {cat({bytes{0x04, 0x00, 4, 0}, v5::line({x()}), v5::end}), R"(\M(3,1){\B{\C[,,,,,,,4,0,](x)}})"},
      {cat({bytes{0x04, 0x00, 5, 0}, v5::line({x()}), v5::end}), R"(\M(5,1){\B{\C[,,,,,,,4,0,](x)}})"},
      // Objects outside a line become a line of their own; a pile's ruler is skipped.
      {cat({bytes{0x04, 0x02, 2, 0, 1, 0, 0x10, 0}, x(), one(), v5::line({two()}), v5::end}), R"(\M(1,1){\B{\C[,,,,,,,4,0,](x)\C[,,,,,,,0,,](1)}\B{\C[,,,,,,,0,,](2)}})"},
      // A size inside the first line, or in front of it, does not reach the second.
      {cat({bytes{0x04, 0x00, 2, 0}, v5::line({bytes{12}, x()}), v5::line({x()}), v5::end}), R"(\M(1,1){\B{\C[,,,,,,4.2,4,0,](x)}\B{\C[,,,,,,,4,0,](x)}})"},
      {cat({bytes{0x04, 0x00, 2, 0}, bytes{12}, v5::line({x()}), v5::line({x()}), v5::end}), R"(\M(1,1){\B{\C[,,,,,,4.2,4,0,](x)}\B{\C[,,,,,,,4,0,](x)}})"},
  });
  // A 2 x 3 matrix reads six cells, then its END; alignments map to the cells' formats.
  const bytes cells = cat({v5::line({x()}), v5::line({one()}), v5::line({two()}), v5::line({x()}),
                           v5::line({one()}), v5::line({two()}), v5::end});
  expect_mtef5({
      {cat({bytes{0x05, 0x00, 0, 1, 0, 2, 3, 0, 0}, cells}), R"(\B{\T(47,2,3,1,1){\R(1,1){\B{\C[,,,,,,,4,0,](x)}\B{\C[,,,,,,,4,0,](x)}}\R(1,1){\B{\C[,,,,,,,0,,](1)}\B{\C[,,,,,,,0,,](1)}}\R(1,1){\B{\C[,,,,,,,0,,](2)}\B{\C[,,,,,,,0,,](2)}}}})"},
      {cat({bytes{0x05, 0x00, 0, 4, 2, 2, 3, 0, 0}, cells}), R"(\B{\T(47,2,3,2,5){\R(5,2){\B{\C[,,,,,,,4,0,](x)}\B{\C[,,,,,,,4,0,](x)}}\R(5,2){\B{\C[,,,,,,,0,,](1)}\B{\C[,,,,,,,0,,](1)}}\R(5,2){\B{\C[,,,,,,,0,,](2)}\B{\C[,,,,,,,0,,](2)}}}})"},
      {cat({bytes{0x05, 0x00, 0, 9, 9, 2, 3, 0, 0}, cells}), R"(\B{\T(47,2,3,0,0){\R(0,0){\B{\C[,,,,,,,4,0,](x)}\B{\C[,,,,,,,4,0,](x)}}\R(0,0){\B{\C[,,,,,,,0,,](1)}\B{\C[,,,,,,,0,,](1)}}\R(0,0){\B{\C[,,,,,,,0,,](2)}\B{\C[,,,,,,,0,,](2)}}}})"},
  });
  expect_mtef3({
      {cat({bytes{0x05, 0, 2, 0, 1, 2, 0, 0}, v3::line({v3::ch16(3, 'x')}), v3::line({v3::ch16(8, '1')}), v3::end}),
       R"(\B{\T(47,1,2,1,2){\R(2,1){\B{\C[,,,,,,,4,0,](x)}}\R(2,1){\B{\C[,,,6,,,,0,,](1)}}}})"},
  });
  // A grid larger than the editor's is refused.
  EXPECT_EQ(mtef5({bytes{0x05, 0x00, 0, 1, 0, 33, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
            "error 15 at CMlMathType::Read_v5_matrix");
}

TEST_F(ReaderTest, MathTypeSizes) {
  expect_mtef5({
      // An explicit size in 32nds of a point, a class with a change, a class.
      {cat({v5::line({bytes{9, 101, 0x40, 0x01}, x()})}), R"(\B{\C[,,,,,,10,4,0,](x)})"},
      {cat({v5::line({bytes{9, 100, 1, 0x40, 0x00}, x()})}), R"(\B{\C[,,,,,,8,4,0,](x)})"},
      {cat({v5::line({bytes{9, 100, 1, 0xC0, 0xFF}, x()})}), R"(\B{\C[,,,,,,4,4,0,](x)})"},
      {cat({v5::line({bytes{9, 2, 0}, x()})}), R"(\B{\C[,,,,,,4.2,4,0,](x)})"},
      {cat({v5::line({bytes{9, 5, 0}, x()})}), R"(\B{\C[,,,,,,5,4,0,](x)})"},
      // FULL, SUB, SUB2, SYM, SUBSYM; a size stays for the following objects.
      {cat({v5::line({bytes{10}, x(), bytes{11}, x(), x(), bytes{12}, x(), bytes{13}, x(), bytes{14}, x()})}), R"(\B{\C[,,,,,,,4,0,](x)\C[,,,,,,6,4,0,](x)\C[,,,,,,6,4,0,](x)\C[,,,,,,4.2,4,0,](x)\C[,,,,,,17.4,4,0,](x)\C[,,,,,,8.4,4,0,](x)})"},
  });
  expect_mtef3({
      {cat({v3::line({bytes{0x0E}, v3::ch16(3, 'x'), bytes{0x5B}, v3::ch16(3, 'x')})}), R"(\B{\C[,,,,,,8.4,4,0,](x)\C[,,,,,,6,4,0,](x)})"},
  });
}

// The colour lines the settings block of a converted equation adds to the
// default one, each as "index:red,green,blue".
std::string added_colors(const bytes& records) {
  std::string native;
  const bytes data = cat({v5::header(), records});
  if (!convert_mtef_to_vqf(data.data(), static_cast<int32_t>(data.size()), native, windows())) return error_text();
  std::string colors;
  for (size_t at = native.find("\\CLR(128"); at != std::string::npos; at = native.find("\\CLR(", at + 1)) {
    int index = 0, red = 0, green = 0, blue = 0;
    char name[32] = {};
    if (std::sscanf(native.c_str() + at, "\\CLR(%d,%31[^,],1,1,%d,%d,%d", &index, name, &red, &green, &blue) == 5) {
      colors += std::to_string(index) + ":" + std::to_string(red) + "," + std::to_string(green) + "," +
                std::to_string(blue) + " ";
    }
  }
  return colors;
}

TEST_F(ReaderTest, MathTypeColors) {
  const bytes red = {16, 0x00, 0xE8, 0x03, 0, 0, 0, 0};
  const bytes blue = {16, 0x00, 0, 0, 0, 0, 0xE8, 0x03};
  const bytes cmyk_green = {16, 0x01, 0xE8, 0x03, 0, 0, 0xE8, 0x03, 0, 0};
  const bytes named_blue = {16, 0x04, 0, 0, 0, 0, 0xE8, 0x03, 'b', 'l', 'u', 'e', 0};
  struct color_case {
    bytes records;
    const char* content;
    const char* colors;
  };
  for (const color_case& c : std::initializer_list<color_case>{
           // COLOR 0 is the default colour again.
           {cat({red, v5::line({bytes{15, 1}, x(), one(), bytes{15, 0}, two()})}),
            R"(\B{\C[,,,,,,,4,128,](x)\C[,,,,,,,1,128,](1)\C[,,,,,,,0,,](2)})", "128:65535,0,0 "},
           // Definitions are numbered in their order, a repeated colour too.
           {cat({red, red, blue, v5::line({bytes{15, 3}, x(), bytes{15, 2}, x()})}),
            R"(\B{\C[,,,,,,,4,128,](x)\C[,,,,,,,4,129,](x)})", "128:0,0,65535 129:65535,0,0 "},
           // Ink and black take light away; a named definition.
           {cat({cmyk_green, named_blue, v5::line({bytes{15, 1}, x(), bytes{15, 2}, one()})}),
            R"(\B{\C[,,,,,,,4,128,](x)\C[,,,,,,,1,129,](1)})", "128:0,65535,0 129:0,0,65535 "},
           // An index without a definition leaves the colour; a 3-byte escaped index.
           {cat({red, v5::line({bytes{15, 9}, x(), bytes{15, 255, 1, 0}, one()})}),
            R"(\B{\C[,,,,,,,4,0,](x)\C[,,,,,,,1,128,](1)})", "128:65535,0,0 "},
       }) {
    EXPECT_EQ(mtef(cat({v5::header(), c.records})), c.content);
    EXPECT_EQ(added_colors(c.records), c.colors) << c.content;
  }
}

TEST_F(ReaderTest, MathTypeFontsNudgesAndDefinitions) {
  const bytes times = {17, 1, 'T', 'i', 'm', 'e', 's', 0};
  const bytes arial = {17, 1, 'A', 'r', 'i', 'a', 'l', 0};
  expect_mtef5({
      // A font style definition names a font definition by its order, and sets the style bits.
      {cat({times, arial, v5::line({bytes{8, 2, 0}, x(), bytes{8, 1, 3}, one()})}), R"(\B{\C[,,,,,0,,1,0,](x)\C[,,,,,1,,6,0,](1)})"},
      // Encoding definitions, equation preferences and rulers are read and dropped.
      {cat({bytes{19, 'U', 'T', 'F', 0}, bytes{18, 0, 2, 0x21, 0x5F, 0x31, 0xF0, 1, 0x2F, 2, 0, 1, 2}, v5::line({x()})}),
       R"(\B{\C[,,,,,,,4,0,](x)})"},
      {cat({v5::line({bytes{7, 2, 1, 0, 0, 2, 0, 0}, x()})}), R"(\B{\C[,,,,,,,4,0,](x)})"},
  });
  // Nudges: two signed bytes, or longer forms behind the byte 0x80.
  struct nudge_case {
    bytes nudge;
    const char* content;
  };
  for (const nudge_case& c : std::initializer_list<nudge_case>{
           {{5, 0xFB}, R"(\B{\C[5,-5,,,,,,4,0,](x)})"},
           {{0x80, 0x80, 0x01, 0x00, 0xFF, 0x00}, R"(\B{\C[256,-256,,,,,,4,0,](x)})"},
           {{0x80, 0x10, 0x80, 0x20}, R"(\B{\C[144,160,,,,,,4,0,](x)})"},
           {{0x80, 0x10, 0x07}, R"(\B{\C[144,7,,,,,,4,0,](x)})"},
           {{0x07, 0x80, 0x10}, R"(\B{\C[7,144,,,,,,4,0,](x)})"},
       }) {
    bytes ch = {0x02, 0x08};
    ch.insert(ch.end(), c.nudge.begin(), c.nudge.end());
    ch.insert(ch.end(), {3 + 128, 'x', 0});
    EXPECT_EQ(mtef5({v5::line({ch})}), c.content) << ::testing::PrintToString(c.nudge);
  }
}

TEST_F(ReaderTest, MathTypeFutureAndUnknownRecords) {
  bytes long_record = {100, 255, 0x00, 0x01};
  long_record.resize(long_record.size() + 256, 0x02);
  expect_mtef5({
      {cat({v5::line({x(), bytes{100, 3, 0x01, 0x02, 0x03}, one()})}), R"(\B{\C[,,,,,,,4,0,](x)\C[,,,,,,,0,,](1)})"},
      {cat({v5::line({x(), long_record, one()})}), R"(\B{\C[,,,,,,,4,0,](x)\C[,,,,,,,0,,](1)})"},
  });
  EXPECT_EQ(mtef5({v5::line({x(), bytes{20, 0}})}), "error 15 at CMlMathType::Read_v5_element");
  EXPECT_EQ(mtef5({v5::line({x(), bytes{0x80}})}), "error 15 at CMlMathType::Read_v5_element");
  EXPECT_EQ(mtef3({v3::line({v3::ch16(3, 'x'), bytes{0x0F}})}), "error 15 at CMlMathType::Read_v3_element");
}

TEST_F(ReaderTest, MathTypeEmbellishments) {
  // Every embellishment type, met on its own: its node over the placeholder "%"
  // (after an "x"); type 24 and any other gives a warning and no node.
  const std::string before = R"(\B{\C[,,,,,,,4,0,](x))";
  const std::string placeholder = R"(\C[,,,,,,,0,,](%))";
  struct embell_case {
    uint8_t type;
    const char* node;
  };
  for (const embell_case& c : std::initializer_list<embell_case>{
           {2, R"(\A(2,8){%})"},
           {3, R"(\A(2,9){%})"},
           {4, R"(\A(2,10){%})"},
           {5, R"(\A(1,5){%})"},
           {6, R"(\A(1,6){%})"},
           {7, R"(\A(0,16){%})"},
           {8, R"(\A(2,4){%})"},
           {9, R"(\A(2,12){%})"},
           {10, R"(\A(4,0){%})"},
           {11, R"(\A(2,3){%})"},
           {12, R"(\T(44){\B{%}\V(29)})"},
           {13, R"(\T(44){\B{%}\V(31)})"},
           {14, R"(\T(44){\B{%}\V(53)})"},
           {15, R"(\T(44){\B{%}\V(51)})"},
           {16, R"(\A(4,1){%})"},
           {17, R"(\A(2,2){%})"},
           {18, R"(\A(1,7){%})"},
           {19, R"(\A(2,25){%})"},
           {20, R"(\A(2,13){%})"},
           {21, R"(\A(4,18){%})"},
           {22, R"(\A(4,0){%})"},
           {23, R"(\A(4,17){%})"},
           {33, R"(\T(43){\B{%}\V(30)})"},
           {34, R"(\T(43){\B{%}\V(29)})"},
           {35, R"(\T(43){\B{%}\V(31)})"},
           {36, R"(\T(43){\B{%}\V(54)})"},
           {37, R"(\T(43){\B{%}\V(52)})"},
           {24, R"()"},
       }) {
    std::string content = mtef5({v5::line({v5::ch(3, 'x'), v5::embell(c.type)})});
    for (size_t at = content.find(placeholder); at != std::string::npos; at = content.find(placeholder)) {
      content.replace(at, placeholder.size(), "%");
    }
    EXPECT_EQ(content, before + c.node + "}") << int(c.type);
    EXPECT_EQ(warnings(), c.type == 24 ? "Over equation : The Equation was not converted\n" : "") << int(c.type);
  }
  // Version 3 has no type 19; arrows need a creator version that has them.
  EXPECT_EQ(mtef3({v3::line({v3::ch16(3, 'x'), bytes{0x06, 19}})}), R"(\B{\C[,,,,,,,4,0,](x)})");
  EXPECT_EQ(warnings(), "Over equation : The Equation was not converted\n");
  EXPECT_EQ(mtef5({v5::line({x(), v5::embell(14)})}, windows(300)), R"(\B{\C[,,,,,,,4,0,](x)})");
  EXPECT_EQ(warnings(), "Overarrow : The Equation was not converted\n");
}

}  // namespace
