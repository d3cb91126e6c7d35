// MTEF characters of both versions: what each typeface becomes (character
// runs, symbols, characters by code point, spaces, alignment marks), the
// warnings for what has no form, and embellishments around a character.
#include <gtest/gtest.h>

#include "tests/readers/mathtype_fixture.h"

namespace {

using namespace readers_test;

constexpr const char* k_no_warning = "";

struct character_case {
  bytes record;
  const char* content;
  const char* warning = k_no_warning;
};

void expect_characters5(std::initializer_list<character_case> cases, const ImportSettings& settings = windows()) {
  for (const character_case& c : cases) {
    // A "1" after the character shows that the record was read whole.
    EXPECT_EQ(mtef5({v5::line({c.record, v5::ch(8, '1')})}, settings), c.content)
        << ::testing::PrintToString(c.record);
    EXPECT_EQ(warnings(), c.warning) << ::testing::PrintToString(c.record);
  }
}

void expect_characters3(std::initializer_list<character_case> cases) {
  for (const character_case& c : cases) {
    EXPECT_EQ(mtef3({v3::line({c.record, v3::ch16(8, '1')})}), c.content) << ::testing::PrintToString(c.record);
    EXPECT_EQ(warnings(), c.warning) << ::testing::PrintToString(c.record);
  }
}

// An 8-bit character without the MTEF code.
bytes v5_position_only(int32_t typeface, uint8_t position) { return v5::ch(typeface, 0, position, 0x20); }

TEST_F(ReaderTest, MathTypeVersion5Characters) {
  expect_characters5({
      // Text, function, variable, vector: styles by face; "=", "+", "-" are symbols.
      {v5::ch(1, 'a'), R"(\B{\C[,,,7,,,,0,,](a)\C[,,,,,,,0,,](1)})"},
      {v5::ch(2, 's'), R"(\B{\C[,,,1,,,,0,,](s)\C[,,,,,,,0,,](1)})"},
      {v5::ch(3, 'x'), R"(\B{\C[,,,,,,,4,0,](x)\C[,,,,,,,0,,](1)})"},
      {v5::ch(7, 'v'), R"(\B{\C[,,,5,,,,0,,](v)\C[,,,,,,,0,,](1)})"},
      {v5::ch(1, '='), R"(\B{\S(187)\C[,,,,,,,0,,](1)})"},
      {v5::ch(3, '-'), R"(\B{\S(291)\C[,,,,,,,0,,](1)})"},
      {v5::ch(1, 0x2020), R"(\B{\S(154)\C[,,,,,,,0,,](1)})"},
      {v5::ch(1, 0x00E9), R"(\B{\u[,,,7,,,,0,,](233)\C[,,,,,,,0,,](1)})"},
      // Beyond the tables: kept when a face of the machine holds it (IPA schwa).
      {v5::ch(1, 0x0259), R"(\B{\u[,,,7,,,,0,,](601)\C[,,,,,,,0,,](1)})"},
      {v5::ch(3, 0x03B1), R"(\B{\S[,,,,,,,0,,](57)\C[,,,,,,,0,,](1)})"},
      {v5::ch(3, 0x4E00), R"(\B{\C[,,,,,,,0,,](?)\C[,,,,,,,0,,](1)})",
       "The Unicode is not supported. Converted to '?' : 19968\n"},
      {v5_position_only(3, 'y'), R"(\B{\C[,,,,,,,4,0,](y)\C[,,,,,,,0,,](1)})"},
      // Numbers and the user faces.
      {v5::ch(8, '7'), R"(\B{\C[,,,,,,,0,,](7)\C[,,,,,,,0,,](1)})"},
      {v5::ch(9, 'u'), R"(\B{\C[,,,8,,,,0,,](u)\C[,,,,,,,0,,](1)})"},
      {v5::ch(10, 'w'), R"(\B{\C[,,,9,,,,0,,](w)\C[,,,,,,,0,,](1)})"},
      // Greek and symbols by their 8-bit character, else by their code.
      {v5::ch(4, 0x03B1, 0x61), R"(\B{\S[,,,,,,,0,,](57)\C[,,,,,,,0,,](1)})"},
      {v5_position_only(4, 0x62), R"(\B{\S[,,,,,,,0,,](81)\C[,,,,,,,0,,](1)})"},
      {v5::ch(5, 0x0393, 0x47), R"(\B{\S(14)\C[,,,,,,,0,,](1)})"},
      {v5::ch(4, 0x03B2), R"(\B{\S[,,,,,,,0,,](81)\C[,,,,,,,0,,](1)})"},
      {v5::ch(4, 0, 0x01), R"(\B{\C[,,,,,,,0,,](1)})", "Symbol : The Equation was not converted\n"},
      {v5::ch(6, 0x2264, 0xA3), R"(\B{\S(257)\C[,,,,,,,0,,](1)})"},
      {v5::ch(6, 0x2284, 0xCB), R"(\B{\A(4,0){\S(437)}\C[,,,,,,,0,,](1)})"},
      {v5::ch(6, 0x0032, 0x32), R"(\B{\C[,,,,,,,0,,](2)\C[,,,,,,,0,,](1)})"},
      {v5::ch(11, 0x211D), R"(\B{\C[,,,1,,,,0,,](R)\C[,,,,,,,0,,](1)})"},
      {v5::ch(11, 0x2102, 0x43), R"(\B{\C[,,,1,,,,0,,](C)\C[,,,,,,,0,,](1)})"},
      // Alignment marks and spaces.
      {v5::ch(23, 0xEF00), R"(\B{&\C[,,,,,,,0,,](1)})"},
      {v5::ch(24, 0xEF01), R"(\B{\SP(0)\C[,,,,,,,0,,](1)})"},
      {v5::ch(24, 0xEF02), R"(\B{\SP(7)\C[,,,,,,,0,,](1)})"},
      {v5::ch(24, 0xEF04), R"(\B{\SP(3)\C[,,,,,,,0,,](1)})"},
      {v5::ch(24, 0xEF05), R"(\B{\SP(6)\C[,,,,,,,0,,](1)})"},
      {v5::ch(24, 0xEF08), R"(\B{\SP(1)\C[,,,,,,,0,,](1)})"},
      {v5::ch(24, 0xEF03), R"(\B{\C[,,,,,,,0,,](1)})", "Space : The Equation was not converted\n"},
      // Faces without a form here, and a record without its code.
      {v5::ch(12, 'a'), R"(\B{\C[,,,,,,,0,,](1)})", "Character : The Equation was not converted\n"},
      {v5::ch(25, 'a'), R"(\B{\C[,,,,,,,0,,](1)})", "Character : The Equation was not converted\n"},
      {v5::ch(1, 0, -1, 0x20), R"(\B{\C[,,,,,,,0,,](1)})", "Character : The Equation was not converted\n"},
      // Explicit fonts: the code, else the 8-bit character.
      {v5::ch(-1, 'g'), R"(\B{\C[,,,,,,,0,,](g)\C[,,,,,,,0,,](1)})"},
      {v5_position_only(-1, 'g'), R"(\B{\C[,,,33,,,,0,,](g)\C[,,,,,,,0,,](1)})"},
      {v5_position_only(-2, 'g'), R"(\B{\C[,,,34,,,,0,,](g)\C[,,,,,,,0,,](1)})"},
      {v5_position_only(-3, 'g'), R"(\B{\C[,,,35,,,,0,,](g)\C[,,,,,,,0,,](1)})"},
      {v5_position_only(-3, '5'), R"(\B{\C[,,,,,,,0,,](5)\C[,,,,,,,0,,](1)})"},
      {v5::ch(-1, 0x00E9), R"(\B{\u[,,,7,,,,0,,](233)\C[,,,,,,,0,,](1)})"},
  });
  // Double-struck, script and fraktur letters of explicit fonts need version 372.
  expect_characters5({{v5_position_only(-1, 'g'), R"(\B{\C[,,,,,,,0,,](g)\C[,,,,,,,0,,](1)})"}}, windows(371));
  expect_characters5({{v5_position_only(-1, 'g'), R"(\B{\C[,,,33,,,,0,,1](g)\C[,,,,,,,0,,1](1)})"}}, mac(585));
  EXPECT_EQ(mtef5({v5::line({v5::ch(0, 'x')})}), "error 15 at CMlMathTYpe::Read_v5_char");
}

TEST_F(ReaderTest, MathTypeVersion3Characters) {
  expect_characters3({
      {v3::ch16(1, 'a'), R"(\B{\C[,,,7,,,,0,,](a)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(2, 's'), R"(\B{\C[,,,1,,,,0,,](s)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(3, 'x'), R"(\B{\C[,,,,,,,4,0,](x)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(8, '7'), R"(\B{\C[,,,6,,,,0,,](7)\C[,,,6,,,,0,,](1)})"},
      // Typed in automatic mode: the face's own style.
      {v3::ch16(3, 'x', 0x01), R"(\B{\C[,,,,,,,4,0,](x)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(1, 'a', 0x01), R"(\B{\C[,,,,,,,0,,](a)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(1, '+'), R"(\B{\S(378)\C[,,,6,,,,0,,](1)})"},
      // Greek and symbols by their position in the symbol font, else by code.
      {v3::ch16(4, 'a'), R"(\B{\S[,,,,,,,0,,](57)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(5, 'G'), R"(\B{\S(14)\C[,,,6,,,,0,,](1)})"},
      // Codes of one byte and more are Unicode: the middle dot, the summation sign.
      {v3::ch16(6, 0xB7), R"(\B{\S(129)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(6, 0x2211), R"(\B{\S(450)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(6, 0x01), R"(\B{\C[,,,6,,,,0,,](1)})", "Symbol : The Equation was not converted\n"},
      {v3::ch16(7, 0xC1), R"(\B{\C[,,,5,,,,0,,](p)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(7, 'v'), R"(\B{\C[,,,6,,,,0,,](1)})", "Vector : The Equation was not converted\n"},
      {v3::ch16(9, 'u'), R"(\B{\C[,,,8,,,,0,,](u)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(10, 'w'), R"(\B{\C[,,,9,,,,0,,](w)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(12, 'a'), R"(\B{\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(22, 0xE9), R"(\B{\u[,,,7,,,,0,,](233)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(22, 'A'), R"(\B{\C[,,,6,,,,0,,](1)})", "Unicode : The Equation was not converted\n"},
      {v3::ch16(23, 0), R"(\B{&\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(24, 1), R"(\B{\SP(0)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(24, 2), R"(\B{\SP(1)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(24, 4), R"(\B{\SP(7)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(24, 5), R"(\B{\SP(6)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(24, 8), R"(\B{\SP(3)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(24, 3), R"(\B{\C[,,,6,,,,0,,](1)})", "Space : The Equation was not converted\n"},
      {v3::ch16(13, 'a'), R"(\B{\C[,,,6,,,,0,,](1)})", "Character : The Equation was not converted\n"},
      {v3::ch16(0, 'q'), R"(\B{\C[,,,,,,,0,,](q)\C[,,,6,,,,0,,](1)})"},
      {v3::ch16(-5, 'q'), R"(\B{\C[,,,,,,,0,,](q)\C[,,,6,,,,0,,](1)})"},
  });
}

TEST_F(ReaderTest, MathTypeEmbellishedCharacters) {
  // The embellishments follow the character in the data and wrap it in the
  // tree, the last one outermost; the list and its END are consumed.
  const bytes prime = v5::embell(5), dot = v5::embell(2), arrow = v5::embell(12);
  expect_characters5({
      {cat({v5::ch(3, 'x', -1, 0x01), prime, dot, v5::end}), R"(\B{\A(2,8){\A(1,5){\C[,,,,,,,4,0,](x)}}\C[,,,,,,,0,,](1)})"},
      {cat({v5::ch(3, 'x', -1, 0x01), dot, prime, v5::end}), R"(\B{\A(1,5){\A(2,8){\C[,,,,,,,4,0,](x)}}\C[,,,,,,,0,,](1)})"},
      {cat({v5::ch(3, 'x', -1, 0x01), bytes{9, 101, 0x00, 0x02}, arrow, v5::end}), R"(\B{\T(44){\B{\C[,,,,,,,4,0,](x)}\V[,,,,,,16,0,,](29)}\C[,,,,,,,0,,](1)})"},
      {cat({v5::ch(3, 'x', -1, 0x01), v5::embell(24), prime, v5::end}), R"(\B{\A(1,5){\C[,,,,,,,4,0,](x)}\C[,,,,,,,0,,](1)})",
       "Over equation : The Equation was not converted\n"},
  });
  expect_characters3({
      {cat({v3::ch16(3, 'x', 0x02), bytes{0x06, 5}, bytes{0x06, 2}, v3::end}), R"(\B{\A(2,8){\A(1,5){\C[,,,,,,,4,0,](x)}}\C[,,,6,,,,0,,](1)})"},
  });
  // A list that the data cuts off.
  EXPECT_EQ(mtef5({bytes{0x01, 0x00}, v5::ch(3, 'x', -1, 0x01), prime}),
            "error 15 at CMlMathType::Read_v5_EmbellFromCharOption");
  EXPECT_EQ(mtef3({bytes{0x01}, v3::ch16(3, 'x', 0x02), bytes{0x06, 5}}),
            "error 15 at CMlMathType::Read_v3_EmbellFromCharOption");
}

}  // namespace

namespace {

using namespace readers_test;

// What a version-3 line of the records gives, without the "\B{...}" around it.
std::string line3(std::initializer_list<bytes> records) {
  const std::string content = mtef3({v3::line(records)});
  return content.size() > 4 ? content.substr(3, content.size() - 4) : content;
}

TEST_F(ReaderTest, MathTypeVersion3CharactersAreSixteenBitCodePoints) {
  const struct {
    const char* name;
    bytes record;
    const char* content;
  } cases[] = {
      // Greek, symbols and letter-like characters of the variable face, as LibreOffice writes them.
      {"pi", v3::ch16(3, 0x03C0), R"(\S[,,,,,,,0,,](376))"},
      {"infinity", v3::ch16(6, 0x221E), R"(\S(227))"},
      {"double-struck R", v3::ch16(3, 0x211D), R"(\C[,,,33,,,,0,,](R))"},
      {"times", v3::ch16(6, 0x00D7), R"(\S(464))"},
      {"dot operator", v3::ch16(6, 0x22C5), R"(\S(129))"},
      {"minus-plus", v3::ch16(6, 0x2213), R"(\S(293))"},
      {"function application draws nothing", cat({v3::ch16(2, 's'), v3::ch16(3, 0x2061), v3::ch16(3, 'x')}),
       R"(\C[,,,1,,,,0,,](s)\C[,,,,,,,4,0,](x))"},
      {"surrogate pair: a bold letter", cat({v3::ch16(3, 0xD835), v3::ch16(3, 0xDC31)}), R"(\C[,,,,,,,2,0,](x))"},
      {"half a pair draws nothing", cat({v3::ch16(3, 0xDC31), v3::ch16(3, 'x')}), R"(\C[,,,,,,,4,0,](x))"},
      // LibreOffice writes the double bar as a private-use code of the symbol fonts.
      {"private-use double bar", v3::ch16(6, 0xEC09), R"(\S(50))"},
      {"private-use double bar in the variable face", v3::ch16(3, 0xEC09), R"(\S[,,,,,,,4,0,](50))"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(line3({c.record}), c.content) << c.name;
    EXPECT_EQ(warnings(), "") << c.name;
  }
  // A code the editor cannot show is replaced, and the warning says so.
  EXPECT_EQ(line3({v3::ch16(3, 0xE000)}), R"(\C[,,,,,,,4,0,](?))");
  EXPECT_EQ(warnings(), "The Unicode is not supported. Converted to '?' : 57344\n");
}

TEST_F(ReaderTest, MathTypeVersion3VariablesAreItalicUnlessAFontSaysOtherwise) {
  EXPECT_EQ(line3({v3::ch16(3, 'x')}), R"(\C[,,,,,,,4,0,](x))");
  // A FONT record giving the variable face an upright style (style 0).
  const bytes upright_font = {0x08, 3 + 128, 0, 'T', 'i', 'm', 'e', 's', 0};
  EXPECT_EQ(mtef3({upright_font, v3::line({v3::ch16(3, 'x')})}), R"(\B{\C[,,,2,,,,0,,](x)})");
}

TEST_F(ReaderTest, MathTypeVersion3FenceCharactersDecideTheFence) {
  const bytes x = v3::line({v3::ch16(3, 'x')});
  auto fence = [&](int32_t selector, int32_t variation, std::initializer_list<bytes> characters) {
    bytes objects = x;
    for (const bytes& c : characters) objects.insert(objects.end(), c.begin(), c.end());
    return line3({v3::tmpl(selector, variation, 0, {objects}), v3::ch16(8, '1')});
  };
  // Ceiling brackets under the parentheses selector.
  EXPECT_EQ(fence(1, 0, {v3::ch16(6, 0x2308), v3::ch16(6, 0x2309)}),
            R"(\T(0,3){\B{\C[,,,,,,,4,0,](x)}\V[,,,,,,12,0,0,](13)\V[,,,,,,12,0,0,](14)}\C[,,,6,,,,0,,](1))");
  // A right side whose character is 0: a fence on the left only.
  EXPECT_EQ(fence(2, 0, {v3::ch16(6, '{'), v3::ch16(6, 0)}), R"(\T(1,3){\B{\C[,,,,,,,4,0,](x)}\V[,,,,,,12,0,0,](7)}\C[,,,6,,,,0,,](1))");
  // Neither side: the content alone.
  EXPECT_EQ(fence(1, 0, {v3::ch16(6, 0), v3::ch16(6, 0)}), R"(\B{\C[,,,,,,,4,0,](x)}\C[,,,6,,,,0,,](1))");
  // The bra-ket selector around "( A | B )".
  const bytes y = v3::line({v3::ch16(3, 'y')});
  EXPECT_EQ(line3({v3::tmpl(45, 0, 0, {cat({x, y, v3::ch16(6, '('), v3::ch16(6, '|'), v3::ch16(6, ')')})})}),
            R"(\T(0,3){\B{\T(5){\B{\C[,,,,,,,4,0,](x)}\B{\C[,,,,,,,4,0,](y)}\V(22)}}\V(3)\V(4)})");
}

TEST_F(ReaderTest, MathTypeVersion3OperatorSlotOfSeveralCharactersIsARow) {
  // LibreOffice's centred superscript: template 43 (upper limit) whose
  // operator slot holds several characters; the reading keeps step after it.
  const bytes upper = v3::line({v3::ch16(3, 'd'), v3::ch16(3, 'e'), v3::ch16(3, 'f')});
  const std::string content = line3({v3::tmpl(43, 0, 0, {cat({v3::null_line, v3::null_line, upper,
                                                               v3::ch16(6, '='), v3::ch16(3, 'x')})}),
                                     v3::ch16(8, '1')});
  EXPECT_NE(content.find(R"(\S(187)\C[,,,,,,,4,0,](x))"), std::string::npos) << content;
  EXPECT_NE(content.find(R"(\C[,,,6,,,,0,,](1))"), std::string::npos) << content;
  // Elements beyond a selector's own, before the END: read and dropped, the rest in step.
  const std::string extra =
      line3({v3::tmpl(14, 0, 0, {cat({v3::line({v3::ch16(8, '1')}), v3::line({v3::ch16(8, '2')}), v3::ch16(3, 'z')})}),
             v3::ch16(8, '3')});
  EXPECT_NE(extra.find(R"(\C[,,,6,,,,0,,](3))"), std::string::npos) << extra;
}

TEST_F(ReaderTest, MathTypeVersion3AccentWrittenAsALoneLimitIsTheAccent) {
  // LibreOffice's accents: an over-script (variation 0) or under-script (1)
  // whose limit is one accent character, the base in the operator slot.
  const bytes sub = {0x0B};
  auto over = [&](uint16_t accent, std::initializer_list<bytes> base) {
    bytes slots = cat({v3::null_line, sub, v3::null_line, v3::line({v3::ch16(6, accent)})});
    for (const bytes& b : base) slots = cat({slots, b});
    return line3({v3::tmpl(43, 0, 0, {slots}), v3::ch16(8, '1')});
  };
  auto under = [&](uint16_t accent) {
    return line3({v3::tmpl(43, 1, 0, {cat({v3::null_line, sub, v3::line({v3::ch16(6, accent)}), v3::null_line,
                                            v3::ch16(3, 'x')})}),
                  v3::ch16(8, '1')});
  };
  const std::string x = R"(\C[,,,,,,,4,0,](x))", y = R"(\C[,,,,,,,4,0,](y))", one = R"(\C[,,,6,,,,0,,](1))";
  EXPECT_EQ(over(0x0302, {v3::ch16(3, 'x')}), R"(\A(2,12){)" + x + "}" + one);
  EXPECT_EQ(over(0x02DA, {v3::ch16(3, 'x')}), R"(\A(2,21){)" + x + "}" + one);
  EXPECT_EQ(over(0x030A, {v3::ch16(3, 'x')}), R"(\A(2,21){)" + x + "}" + one);
  EXPECT_EQ(over(0x0300, {v3::ch16(3, 'x')}), R"(\A(2,16){)" + x + "}" + one);  // the tree's grave
  EXPECT_EQ(over(0x0308, {v3::ch16(3, 'x'), v3::ch16(3, 'y')}), R"(\T(49){\B{)" + x + y + R"(}\A(2,9)})" + one);
  EXPECT_EQ(over(0x0302, {v3::ch16(3, 'x'), v3::ch16(3, 'y')}), R"(\T(46){\B{)" + x + y + R"(}\V(42)})" + one);
  EXPECT_EQ(over(0x20D6, {v3::ch16(3, 'x')}), R"(\T(44){\B{)" + x + R"(}\V(29)})" + one);
  EXPECT_EQ(under(0x0332), R"(\T(45){\B{)" + x + R"(}\V(23)})" + one);
  // Anything else stays a script: a letter over the base, an accent below it.
  EXPECT_EQ(over('a', {v3::ch16(3, 'x')}).find(R"(\A()"), std::string::npos);
  EXPECT_EQ(under(0x0302).find(R"(\A()"), std::string::npos);
}

TEST_F(ReaderTest, MathTypeRefusalSaysWhatWasNotUnderstood) {
  EXPECT_EQ(mtef3({v3::line({{0x0F}})}), "error 15 at CMlMathType::Read_v3_element");
}

}  // namespace
