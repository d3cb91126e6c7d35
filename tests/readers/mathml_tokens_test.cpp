// Token elements, characters and style attributes of the MathML reader.
#include <gtest/gtest.h>

#include <cstdlib>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_spaces.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

TEST_F(ReaderTest, TokensBecomeRunsSymbolsAndCodePoints) {
  expect_mathml({
      // One letter italic in the letter style; longer names and numbers as they are.
      {"<mi>x</mi>", "\\B{\\C(x)}"},
      {"<mi>sin</mi>", "\\B{\\C(sin)}"},
      // Any other name of several letters is upright.
      {"<mi>tr</mi><mi>x1</mi>", "\\B{\\C[,,,,,,,0,,](tr)\\C(x1)}"},
      {"<mn>12</mn>", "\\B{\\C(12)}"},
      {"<mi mathvariant=\"normal\">x</mi>", "\\B{\\C[,,,,,,,0,,](x)}"},
      // A sign after a relation is the sign of what follows it.
      {"<mo>=</mo><mo>+</mo><mo>-</mo>", "\\B{\\S(187)\\S[,,,,0,,,,,](378)\\S(291)}"},
      {"<mi>a+b</mi>", "\\B{\\C[,,,,,,,0,,](a)\\S(378)\\C[,,,,,,,0,,](b)}"},
      {"<mi>&#x3B1;</mi>", "\\B{\\S(57)}"},
      // Double-struck capitals from the plane above, and letter-like ones.
      {"<mi>&#x1D538;</mi><mi>&#x211D;</mi>", "\\B{\\C[,,,33,,,,0,,](A)\\C[,,,33,,,,0,,](R)}"},
      {"<mi mathvariant=\"fraktur\">G</mi>", "\\B{\\C[,,,35,,,,0,,](G)}"},
      // A bold or italic mathematical letter is that letter in that style.
      {"<mi>&#x1D465;</mi><mi>&#x1D41A;</mi>", "\\B{\\C(x)\\C[,,,,,,,2,0,](a)}"},
      // Characters of the platform's 8-bit set are text characters.
      {"<mi>&#xE9;</mi>", "\\B{\\u[,,,,,,,0,,](233)}"},
      {"<mo>&#x2062;</mo><mi>&#x2146;</mi>", "\\B{\\C[,,,33,,,,4,0,](d)}"},
      // Text is upright and keeps its blanks ("n terms"), a bar outside an
      // operator is the ordinary vertical line.
      {"<mtext>  a b  </mtext><mtext> </mtext>", "\\B{\\C[,,,,,,,0,,](  a b  )}"},
      {"<mtext>a &#xE9;</mtext>", "\\B{\\C[,,,,,,,0,,](a )\\u[,,,,,,,0,,](233)}"},
      // Characters beside a wide one stay one run; a no-break space is a space.
      {"<mtext>if&#xA0;x&#x2264;y</mtext>", "\\B{\\C[,,,,,,,0,,](if)\\SP(4)\\C[,,,,,,,0,,](x)\\S(257)\\C[,,,,,,,0,,](y)}"},
      {"<mi>|</mi><mi>x</mi><mo>|</mo><mi>&#x2223;</mi><mo>&#x2223;</mo><mi>&#x2225;</mi><mo>&#x2225;</mo>",
       "\\B{\\S(521)\\C(x)\\C(|)\\S(521)\\S(289)\\S(50)\\S(366)}"},
      // Characters of the East Asian double-byte code page (Cyrillic,
      // circled numbers) that a face of the machine holds are double-byte
      // characters, escaped byte by byte.
      {"<mi>&#x2460;</mi>", "\\B{\\W[,,,,,,,0,,](\x87@)}"},
      {"<mi>&#x42B;&#x414;</mi>", "\\B{\\W[,,,,,,,0,,](\x84\\\\)\\W[,,,,,,,0,,](\x84" "D)}"},
      // Characters beyond the tables that faces of the machine hold are kept
      // in the text style (Latin Extended-A and -B, IPA, spacing modifiers);
      // one that no face holds is the "?" it was, with a warning.
      {"<mi>&#x101;&#x1B5;</mi><mo>&#x283;</mo><mi>&#x2BC;</mi>",
       "\\B{\\u[,,,,,,,0,,](257)\\u[,,,,,,,0,,](437)\\u[,,,,,,,0,,](643)\\u[,,,,,,,0,,](700)}"},
      {"<mi>&#x378;</mi>", "\\B{\\C(?)}"},
      {"<ms>x</ms><ms lquote=\"&lt;\" rquote=\"&gt;\">y</ms>", "\\B{\\C(\")\\C[,,,,,,,0,,](x)\\C(\")\\C(<)\\C[,,,,,,,0,,](y)\\C(>)}"},
      // A space of any width is the spaces nearest to it; none for none or less.
      {"<mspace width=\"0.17em\"/><mspace width=\"2pt\"/><mspace/>", "\\B{\\SP(2)\\SP(2)}"},
      {"<mspace width=\"0.2778em\"/><mspace width=\"2em\"/><mspace width=\"+10px\"/>",
       "\\B{\\SP(8)\\SP(6)\\SP(6)\\SP(4)}"},
      {"<mspace width=\"thinmathspace\"/><mspace width=\"-0.167em\"/><mspace width=\"0\"/><mspace width=\"wide\"/>",
       "\\B{\\SP(2)\\SP(0)}"},
      {"<mtext>&#x2009;</mtext>", "\\B{\\SP(2)}"},
      {"<csymbol>abc</csymbol><csymbol/><csymbol><mi>q</mi></csymbol>", "\\B{\\C(abc)\\C(q)}"},
  });
}

TEST_F(ReaderTest, EveryCharacterTheEditorShowsIsRead) {
  expect_mathml({
      // The dot operator, both epsilons, dotless j and h-bar are their symbols;
      // an operator is the symbol it names, the same character elsewhere text.
      {"<mo>&#x22C5;</mo><mi>&#x3B5;</mi><mi>&#x3F5;</mi><mi>&#x237;</mi><mi>&#x210F;</mi><mo>&#x22C6;</mo>",
       "\\B{\\S(129)\\S(501)\\S(183)\\S(238)\\S(218)\\S(436)}"},
      {"<mo>&#xB1;</mo><mi>&#xB1;</mi>", "\\B{\\S(379)\\u[,,,,,,,0,,](177)}"},
      // Accents as producers write them: the spacing forms of macron, acute,
      // grave and ring; an overline and a plain circumflex over a base.
      {"<mover><mi>z</mi><mo>&#x2C9;</mo></mover><mover><mi>a</mi><mo>&#x2CA;</mo></mover>"
       "<mover><mi>a</mi><mo>&#x2CB;</mo></mover><mover><mi>A</mi><mo>&#x2DA;</mo></mover>",
       "\\B{\\A(2,2){\\C(z)}\\A(2,14){\\C(a)}\\A(2,16){\\C(a)}\\A(2,21){\\C(A)}}"},  // the ring: the degree sign above
      {"<mover><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow><mo>&#x203E;</mo></mover><mover><mi>x</mi><mo>^</mo></mover>",
       "\\B{\\T(46){\\B{\\C(a)\\S(378)\\C(b)}\\V(23)}\\A(2,12){\\C(x)}}"},
      // Styled letters of every alphabet: fraktur, sans-serif, monospace,
      // bold italic Greek, double-struck digits, the italic h.
      {"<mi>&#x1D524;</mi><mi>&#x1D5B3;</mi><mi mathvariant=\"monospace\">x</mi><mi>&#x1D741;</mi><mi>&#x1D7D9;</mi>"
       "<mi>&#x210E;</mi>",
       "\\B{\\C[,,,35,,,,0,,](g)\\C[,,,36,,,,0,,](T)\\C[,,,37,,,,0,,](x)\\S[,,,,,,,6,0,](294)"
       "\\C[,,,33,,,,0,,](1)\\C(h)}"},
      // An mstyle's alphabet reaches its letters, not its operators.
      {"<mstyle mathvariant=\"double-struck\"><mi>R</mi><mo>+</mo><mi>k</mi></mstyle>",
       "\\B{\\C[,,,33,,,,0,,](R)\\S(378)\\C[,,,33,,,,0,,](k)}"},
      // Invisible separators and variation selectors show nothing; the n-ary
      // circled plus is the large operator.
      {"<mtext>a&#x2063;b&#xFE0E;</mtext><mo>&#x2A01;</mo><mi>x</mi>",
       "\\B{\\C[,,,,,,,0,,](a)\\C[,,,,,,,0,,](b)\\T(35){\\B{\\C(x)}\\L(88,1)}}"},
  });
  EXPECT_EQ(warnings(), "");
  // A character beyond every table and beyond 16 bits is kept when a face
  // of the machine holds it; one that no face holds is the "?" it was, with
  // its own code point.
  EXPECT_EQ(mathml("<mi>&#x1F600;</mi>"), "\\B{\\u[,,,,,,,0,,](128512)}");
  EXPECT_EQ(warnings(), "");
  EXPECT_EQ(mathml("<mi>&#xE0080;</mi>"), "\\B{\\C(?)}");
  EXPECT_EQ(warnings(), "The Unicode is not supported. Converted to '?' : 917632\n");
  // So is a character of the double-byte code page that no face holds
  // (circled 11), which a face without it would draw as nothing.
  EXPECT_EQ(mathml("<mi>&#x246A;</mi>"), "\\B{\\C(?)}");
  EXPECT_EQ(warnings(), "The Unicode is not supported. Converted to '?' : 9322\n");
}

TEST_F(ReaderTest, DoubleByteTextTakesTheDefaultFontOfAJapaneseLocale) {
  // A POSIX locale name finds the East Asian default font the tables give
  // under the Windows name: the run carries a font of its own.
  const char* saved = std::getenv("LC_ALL");
  const std::string kept = saved != nullptr ? saved : "";
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  std::string japanese = mathml("<mi>&#x2460;</mi>");
  setenv("LC_ALL", "C", 1);
  std::string plain = mathml("<mi>&#x2460;</mi>");
  if (saved != nullptr) {
    setenv("LC_ALL", kept.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  EXPECT_EQ(plain, "\\B{\\W[,,,,,,,0,,](\x87@)}");
  EXPECT_EQ(japanese, "\\B{\\W[,,,,,0,,0,,](\x87@)}");
}

TEST_F(ReaderTest, LargeOperatorTakesTheNextElementAsOperand) {
  expect_mathml({
      {"<mrow><mo>&#x2211;</mo><mi>x</mi><mi>y</mi></mrow>", "\\B{\\T(35){\\B{\\C(x)}\\L(450,1)}\\C(y)}"},
      {"<mo>&#x222B;</mo>", "\\B{\\T(30){\\B{}\\I(0,1)}}"},
      {"<mo>&#x222E;</mo><mi>f</mi>", "\\B{\\T(30){\\B{\\C(f)}\\I(1,1)}}"},
      {"<mtext>&#x2211;</mtext><mi>x</mi>", "\\B{\\T(35){\\B{}\\L(450,1)}\\C(x)}"},
  });
}

TEST_F(ReaderTest, ANameAppliedAsAFunctionStandsAThinSpaceFromItsArgument) {
  // KaTeX, Temml and MathJax write "\det A" as the name, U+2061 and the
  // argument: an operator name, a thin space before an ordinary atom, as the
  // LaTeX import sets it.
  expect_mathml({
      {"<mi>det</mi><mo>&#x2061;</mo><mi>A</mi>", "\\B{\\C[,,,1,,,,0,,](det)\\SP(2)\\C(A)}"},
      {"<mi mathvariant=\"normal\">adj</mi><mo>&ApplyFunction;</mo><mi>&#x3B8;</mi>",
       "\\B{\\C[,,,1,,,,0,,](adj)\\SP(2)\\S(460)}"},
      // The name under scripts or limits: the space follows them.
      {"<msup><mrow><mi>sin</mi><mo>&#x2061;</mo></mrow><mn>2</mn></msup><mi>x</mi>",
       "\\B{\\C[,,,1,,,,0,,](sin)\\T(17){\\B{\\C(2)}}\\SP(2)\\C(x)}"},
      // None before an opening, nor after a letter that is no name.
      {"<mi>sin</mi><mo>&#x2061;</mo><mo stretchy=\"false\">(</mo><mi>x</mi><mo stretchy=\"false\">)</mo>",
       "\\B{\\C[,,,1,,,,0,,](sin)\\C(\\()\\C(x)\\C(\\))}"},
      {"<mi>f</mi><mo>&#x2061;</mo><mi>x</mi>", "\\B{\\C(f)\\C(x)}"},
  });
  // The space the LaTeX import gives the same name.
  const std::string tex = latex("$\\det A$");
  EXPECT_NE(tex.find("(det)\\SP(2)\\C(A)"), std::string::npos) << tex;
}

TEST_F(ReaderTest, LettersOfAnOperatorAreUprightAndWrittenBackAsOne) {
  expect_mathml({
      // A name in an operator is an operator name: upright, spaced as one.
      {"<mi>a</mi><mo>mod</mo><mi>b</mi>", "\\B{\\C(a)\\C[,,,1,0,,,0,,](mod)\\SP(2)\\C(b)}"},
      {"<mo>x</mo>", "\\B{\\C[,,,1,0,,,0,,](x)}"},
      {"<mo mathvariant=\"italic\">x</mo>", "\\B{\\C[,,,1,0,,,4,0,](x)}"},
      {"<mo>lim&#x2006;sup</mo>", "\\B{\\C[,,,1,0,,,0,,](lim)\\SP(2)\\C[,,,1,0,,,0,,](sup)}"},
      // Greek in an operator is upright; in an identifier it keeps its style.
      {"<mo>&#x3B1;</mo><mo>&#x393;</mo><mi>&#x3B1;</mi>", "\\B{\\S[,,,,,,,0,,](57)\\S(14)\\S(57)}"},
  });
  // Copied from the editor as MathML, each is the operator it was, without a
  // slant of its own.
  struct written {
    const char* markup;
    const char* token;
  };
  for (const written& w : {written{"<mi>a</mi><mo>mod</mo><mi>b</mi>", "<mo>mod</mo>"},
                           written{"<mo>&#x3B1;</mo>", "<mo>&alpha;</mo>"},
                           written{"<mi>det</mi><mo>&#x2061;</mo><mi>A</mi>", "<mi>det</mi>"}}) {
    std::string native, back;
    ASSERT_TRUE(convert_mathml_to_vqf(math(w.markup), native, windows())) << w.markup;
    ASSERT_TRUE(convert_vqf_to_mathml(editor_written(native), back, MathMLExportSettings{}, "", "", "")) << w.markup;
    EXPECT_NE(back.find(w.token), std::string::npos) << w.markup << "\n" << back;
  }
}

TEST_F(ReaderTest, MacTargetsWriteTheirAttributeBlocks) {
  expect_mathml({{"<mi>x</mi>", "\\B{\\C(x)}"}}, mac(570));
  expect_mathml({{"<mfrac><mi>x</mi><mn>2</mn></mfrac>",
                  "\\B{\\T[,,,,,,,,,1](6){\\B{\\C[,,,,,,,,,1](2)}\\B{\\C[,,,,,,,,,1](x)}\\V[,,,,,,,,,1](23)}}"}},
                mac(440));
}

TEST_F(ReaderTest, StyleAttributesChangeTheInheritedStyle) {
  expect_mathml({
      // fontweight and fontstyle come after mathvariant.
      {"<mstyle mathvariant=\"bold\" fontweight=\"normal\" fontstyle=\"italic\"><mi>x</mi></mstyle>", "\\B{\\C(x)}"},
      {"<mstyle fontweight=\"bold\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,,6,0,](x)}"},
      {"<mstyle fontweight=\"normal\"><mi>x</mi></mstyle>", "\\B{\\C(x)}"},
      {"<mstyle fontweight=\"normal\" fontstyle=\"normal\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,,0,,](x)}"},
      // A later "color" wins; colours keep the run's own face.
      {"<mstyle mathcolor=\"red\" color=\"#0000ff\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,,4,129,](x)}"},
      {"<mstyle mathcolor=\"Red\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,,4,128,](x)}"},
      {"<mstyle mathcolor=\"#f00\"><mi>sin</mi></mstyle>", "\\B{\\C[,,,,,,,1,128,](sin)}"},
      {"<mstyle mathsize=\"150%\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,18,4,0,](x)}"},
      {"<mstyle mathsize=\"1.2em\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,14.4,4,0,](x)}"},
      // Ems and percentages are of the size around: 2em inside 20 points is 40.
      {"<mstyle mathsize=\"20pt\"><mstyle mathsize=\"2em\"><mi>x</mi></mstyle></mstyle>", "\\B{\\C[,,,,,,40,4,0,](x)}"},
      {"<mstyle mathsize=\"20pt\"><mstyle mathsize=\"50%\"><mi>x</mi></mstyle></mstyle>", "\\B{\\C[,,,,,,10,4,0,](x)}"},
      {"<mstyle mathsize=\"-2pt\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,0,4,0,](x)}"},
      {"<mstyle mathsize=\"150999999999999999999999999%\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,999,4,0,](x)}"},
      // The font goes with a style of the run's own only.
      {"<mstyle fontfamily=\"Arial\"><mi>x</mi></mstyle>", "\\B{\\C(x)}"},
      {"<mstyle fontfamily=\"Arial\" mathcolor=\"red\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,0,,4,128,](x)}"},
      {"<merror><mi>x</mi></merror>", "\\B{\\C[,,,,,,,4,128,](x)}"},
      {"<mphantom><mi>x</mi></mphantom>", "\\B{\\C[,,,,,,,4,128,](x)}"},
      {"<mpadded width=\"2em\"><mi>x</mi></mpadded>", "\\B{\\C(x)}"},
  });
}

TEST(MathMLValues, ColoursAndSizesParseAsWritten) {
  EXPECT_EQ(CMlMathML::ParseColor("#ff0000"), 0xFF0000u);
  EXPECT_EQ(CMlMathML::ParseColor("#f00"), 0xFF0000u);
  EXPECT_EQ(CMlMathML::ParseColor("#"), 0u);
  EXPECT_EQ(CMlMathML::ParseColor("#1234567"), 0u);
  EXPECT_EQ(CMlMathML::ParseColor("teal"), 0x008080u);
  EXPECT_EQ(CMlMathML::ParseColor("Teal"), 0x008080u);
  const struct {
    const char* text;
    double size;
    const char* unit;
  } sizes[] = {{"12pt", 12, "pt"}, {"10", 10, ""}, {"big", 0, "big"}, {"50%", 6, "pt"},
               // An em is the size around the element (KaTeX writes \large as "1.2em");
               // lengths of a page are points.
               {"2em", 24, "pt"}, {"1.2em", 14.4, "pt"}, {"2ex", 2 * 0.43 * 12, "pt"}, {"16px", 12, "pt"},
               {"1in", 72, "pt"}, {"1pc", 12, "pt"},
               // Beyond what the native text writes as a plain number.
               {"1509999999999999999999999999%", 999, "pt"}, {"1e400pt", 1, "e400pt"},
               {"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999pt",
                999, "pt"},
               {"0.00000001pt", 0, "pt"}, {"0.001pt", 0.001, "pt"}};
  for (const auto& c : sizes) {
    CMlAttribute a;
    a.size = 12;
    a.size_unit = "pt";
    CMlMathML::ParseSize(c.text, a);
    EXPECT_DOUBLE_EQ(a.size, c.size) << c.text;
    EXPECT_EQ(a.size_unit, c.unit) << c.text;
  }
  // Only other forms of a character the tables hold are mapped: the two
  // epsilons, the star and the n-ary circled plus are characters of their own.
  EXPECT_EQ(CMlMathML::NormalizeCodePoint(0x2219), 0x2022);
  EXPECT_EQ(CMlMathML::NormalizeCodePoint(0x025B), 0x03B5);
  for (int32_t kept : {0x03F5, 0x03B5, 0x22C6, 0x2A01, 0x2127, 0x0041, 0x22C5, 0x00B7}) {
    EXPECT_EQ(CMlMathML::NormalizeCodePoint(kept), kept) << kept;
  }
  EXPECT_EQ(CMlMathML::TrimBlanks(" \r\n a b \n"), "a b");
}

TEST(MathMLSpaces, TheSevenNamedWidthsAreEighteenthsOfAnEm) {
  const char* const names[] = {"veryverythinmathspace", "verythinmathspace", "thinmathspace", "mediummathspace",
                               "thickmathspace",        "verythickmathspace", "veryverythickmathspace"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(mathml_named_space_em(names[i]), (i + 1) / 18.0) << names[i];
  for (const char* other : {"", "thin", "thinmathspaces", "ThinMathSpace", "negativethinmathspace"}) {
    EXPECT_FALSE(mathml_named_space_em(other)) << other;
  }
}

// Each named width becomes the space nearest to its eighteenths of an em: one
// eighteenth is nearer nothing than any space (after a letter, so that the
// equation holds something).
TEST_F(ReaderTest, NamedSpacesAreTheSpacesNearestToTheirWidths) {
  expect_mathml({
      {"<mi>a</mi><mspace width=\"veryverythinmathspace\"/>", "\\B{\\C(a)}"},
      {"<mi>a</mi><mspace width=\"verythinmathspace\"/>", "\\B{\\C(a)\\SP(7)}"},
      {"<mi>a</mi><mspace width=\"thinmathspace\"/>", "\\B{\\C(a)\\SP(2)}"},
      {"<mi>a</mi><mspace width=\"mediummathspace\"/>", "\\B{\\C(a)\\SP(8)}"},
      {"<mi>a</mi><mspace width=\"thickmathspace\"/>", "\\B{\\C(a)\\SP(8)}"},
      {"<mi>a</mi><mspace width=\"verythickmathspace\"/>", "\\B{\\C(a)\\SP(3)}"},
      {"<mi>a</mi><mspace width=\"veryverythickmathspace\"/>", "\\B{\\C(a)\\SP(3)}"},
  });
}

}  // namespace
