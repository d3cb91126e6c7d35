// What MathML written by other tools and by hand brings that the reader once
// dropped, drew as "?" or refused without saying why: actions, empty and
// nested math, undefined entities, delimiters no fence glyph draws, string
// quotes, colours, room around content, line breaks, and the characters that
// have near-twins in the tables. Whatever is still left out is named in the
// message of the import's losses.
#include <gtest/gtest.h>

#include <string>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_colors.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/conversion_losses.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/alphanumeric_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// The message a user reads about what the last MathML import left out.
std::string losses() { return describe_conversion_losses(conversion_losses(), "MathML"); }

struct loss_case {
  std::string markup;
  std::string content;
  std::string losses;  // the whole message; empty: nothing lost
};

void expect_losses(std::initializer_list<loss_case> cases) {
  for (const loss_case& c : cases) {
    clear_conversion_reports();
    EXPECT_EQ(mathml(c.markup), c.content) << c.markup;
    EXPECT_EQ(losses(), c.losses) << c.markup;
  }
}

TEST_F(ReaderTest, AnActionKeepsItsSelectedChildAndIsNamed) {
  const std::string left_out = "The MathML was imported with changes:\nLeft out: action \"toggle\" of <maction>";
  expect_losses({
      {"<maction actiontype=\"toggle\" selection=\"2\"><mi>a</mi><mi>b</mi></maction>", "\\B{\\C(b)}", left_out},
      // Without a selection, or with one out of range, the first child.
      {"<maction actiontype=\"toggle\"><mi>a</mi><mi>b</mi></maction>", "\\B{\\C(a)}", left_out},
      {"<maction actiontype=\"toggle\" selection=\"3\"><mi>a</mi><mi>b</mi></maction>", "\\B{\\C(a)}", left_out},
      {"<maction actiontype=\"toggle\" selection=\"0\"><mi>a</mi><mi>b</mi></maction>", "\\B{\\C(a)}", left_out},
      {"<maction actiontype=\"tooltip\"><mi>x</mi><mtext>the unknown</mtext></maction>", "\\B{\\C(x)}",
       "The MathML was imported with changes:\nLeft out: action \"tooltip\" of <maction>"},
      {"<maction><mi>x</mi></maction>", "\\B{\\C(x)}",
       "The MathML was imported with changes:\nLeft out: the action of <maction>"},
  });
}

TEST_F(ReaderTest, AnEmptyEquationIsRefusedAsEmpty) {
  for (const char* markup : {"", "<mrow/>", "<mrow><mi></mi></mrow>"}) {
    EXPECT_EQ(mathml(markup), "error 20 at CMlMathML::OutputVqf") << markup;
    EXPECT_EQ(CMlError::GetInstance().GetMessageText(), "The equation is empty: there is nothing in it to show");
  }
  // A refusal in words: the reader's place in the converter is not its text.
  EXPECT_EQ(mathml("<mfrac><mi>a</mi></mfrac>"), "error 5 at CMlMathML::ReadChildNode");
  EXPECT_EQ(CMlError::GetInstance().GetMessageText(), "Illegal MathML format");
}

TEST_F(ReaderTest, NestedMathAndUndefinedEntitiesKeepTheRest) {
  expect_losses({
      {"<math><mi>x</mi><mo>+</mo><mn>1</mn></math>", "\\B{\\C(x)\\S(378)\\C(1)}", ""},
      {"<mi>&unknownthing;</mi><mi>x</mi>", "\\B{\\C(x)}",
       "The MathML was imported with changes:\nLeft out: the undefined entity &unknownthing;"},
  });
}

TEST_F(ReaderTest, ADelimiterNoFenceGlyphDrawsIsACharacterOfTheRow) {
  expect_losses({
      // The integral sign stands before a fence that has only its right side.
      {"<mfenced open=\"&#x222B;\" close=\")\"><mi>x</mi></mfenced>", "\\B{\\S(228)\\T(2,3){\\B{\\C(x)}\\V(4)}}", ""},
      {"<mfenced open=\"(\" close=\"&#x222B;\"><mi>x</mi></mfenced>", "\\B{\\T(1,3){\\B{\\C(x)}\\V(3)}\\S(228)}", ""},
      // Neither side: no fence, the content stays in the row between them.
      {"<mfenced open=\"&#x2192;\" close=\"&#x2190;\"><mi>x</mi></mfenced>", "\\B{\\S(401)\\C(x)\\S(201)}", ""},
      // A character the editor has no glyph or symbol for is named, never a silent "?".
      {"<mfenced open=\"&#x378;\" close=\")\"><mi>x</mi></mfenced>", "\\B{\\C(?)\\T(2,3){\\B{\\C(x)}\\V(4)}}",
       "The MathML was imported with changes:\nShown as \"?\": U+0378"},
      // Separators beyond ASCII are their characters; an empty list is none.
      {"<mfenced separators=\"&#x2223;\"><mi>a</mi><mi>b</mi></mfenced>", "\\B{\\T(0,3){\\B{\\C(a)\\S(289)\\C(b)}\\V(3)\\V(4)}}", ""},
      {"<mfenced separators=\"\"><mi>a</mi><mi>b</mi></mfenced>", "\\B{\\T(0,3){\\B{\\C(a)\\C(b)}\\V(3)\\V(4)}}", ""},
      {"<mfenced><mi>a</mi><mi>b</mi></mfenced>", "\\B{\\T(0,3){\\B{\\C(a)\\C(\\,)\\C(b)}\\V(3)\\V(4)}}", ""},
  });
}

TEST_F(ReaderTest, TextIsOneStyleWhateverItBeginsWith) {
  // Two runs of text with the same properties are written alike: one that
  // begins with a mark takes no other style or face.
  expect_mathml({
      {"<mtext>if x</mtext><mtext>, otherwise</mtext>", "\\B{\\C[,,,,,,,0,,](if x)\\C[,,,,,,,0,,](\\, otherwise)}"},
      {"<mi>x</mi><mtext>, minimum x</mtext>", "\\B{\\C(x)\\C[,,,,,,,0,,](\\, minimum x)}"},
  });
}

TEST_F(ReaderTest, StringQuotesAreTheOnesGiven) {
  expect_mathml({
      {"<ms lquote=\"\" rquote=\"\">x</ms>", "\\B{\\C[,,,,,,,0,,](x)}"},
      {"<ms lquote=\"&#x201C;\" rquote=\"&#x201D;\">x</ms>", "\\B{\\S(625)\\C[,,,,,,,0,,](x)\\u[,,,,,,,0,,](8221)}"},
  });
}

TEST_F(ReaderTest, ColoursOfEveryFormAndBackgroundsNamed) {
  struct colour_case {
    const char* text;
    uint32_t value;
  };
  const colour_case colours[] = {
      {"#0ee", 0x00EEEE},   {"#00eeee", 0x00EEEE}, {"#0EEF", 0x00EEEE},  {"#00eeee80", 0x00EEEE},
      {"Green", 0x008000},  {"GREEN", 0x008000},   {"rebeccapurple", 0x663399}, {" navy ", 0x000080},
      {"aliceblue", 0xF0F8FF}, {"yellowgreen", 0x9ACD32},
  };
  for (const colour_case& c : colours) {
    uint32_t value = 1;
    EXPECT_TRUE(parse_mathml_color(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  for (const char* none : {"", "#", "#12", "#12345", "#1234567", "#ggg", "grn", "red5", "transparent"}) {
    uint32_t value = 0;
    EXPECT_FALSE(parse_mathml_color(none, value)) << none;
  }
  // The names are sorted, so every one is found.
  const auto names = css_color_names();
  ASSERT_EQ(names.size(), 148u);
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) EXPECT_LT(std::string(names[i - 1].name), std::string(names[i].name));
    uint32_t value = 0;
    EXPECT_TRUE(parse_mathml_color(names[i].name, value) && value == names[i].value) << names[i].name;
  }
  expect_losses({
      {"<mstyle mathcolor=\"#0ee\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,,4,128,](x)}", ""},
      {"<mstyle mathcolor=\"Green\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,,4,128,](x)}", ""},
      {"<mstyle mathcolor=\"grn\"><mi>x</mi></mstyle>", "\\B{\\C(x)}",
       "The MathML was imported with changes:\nLeft out: mathcolor=\"grn\""},
      {"<mrow mathbackground=\"yellow\"><mi>x</mi></mrow><mstyle mathbackground=\"#ff0\"><mi>y</mi></mstyle>",
       "\\B{\\C(x)\\C(y)}",
       "The MathML was imported with changes:\nLeft out: mathbackground=\"yellow\", mathbackground=\"#ff0\""},
  });
}

TEST_F(ReaderTest, AColourThatShowsOnlyOnTheLeftOutBackgroundGoesWithIt) {
  // White text on a blue box would leave the equation blank on the page.
  expect_losses({
      {"<mstyle mathbackground=\"blue\" color=\"white\"><mtext>Theorem 1:</mtext></mstyle>",
       "\\B{\\C[,,,,,,,0,,](Theorem 1:)}",
       "The MathML was imported with changes:\nLeft out: mathbackground=\"blue\", color=\"white\" (invisible without "
       "its background)"},
      // A colour inside the box; one that shows on the page stays.
      {"<mrow mathbackground=\"black\"><mi mathcolor=\"#ffff00\">x</mi><mi mathcolor=\"red\">y</mi></mrow>",
       "\\B{\\C(x)\\C[,,,,,,,4,128,](y)}",
       "The MathML was imported with changes:\nLeft out: mathbackground=\"black\", mathcolor=\"#ffff00\" (invisible "
       "without its background)"},
      {"<mtable><mtr mathbackground=\"navy\"><mtd><mi mathcolor=\"white\">x</mi></mtd></mtr></mtable>",
       "\\B{\\T(47,1,1,0,1){\\R(1,0){\\B{\\C(x)}}}}",
       "The MathML was imported with changes:\nLeft out: mathbackground=\"navy\", mathcolor=\"white\" (invisible "
       "without its background)"},
      // Without a background left out, white is what the markup asks for.
      {"<mi mathcolor=\"white\">x</mi><mrow mathbackground=\"blue\"><mi>y</mi></mrow><mi mathcolor=\"white\">z</mi>",
       "\\B{\\C[,,,,,,,4,128,](x)\\C(y)\\C[,,,,,,,4,128,](z)}",
       "The MathML was imported with changes:\nLeft out: mathbackground=\"blue\""},
  });
  // Vanishing on paper: a contrast with white below 1.5 to 1.
  struct shade {
    uint32_t rgb;
    bool vanishes;
  };
  for (const shade& s : {shade{0xFFFFFF, true}, shade{0xFFFF00, true}, shade{0xD3D3D3, true}, shade{0xD2D2D2, false},
                         shade{0xFF0000, false}, shade{0x000000, false}}) {
    EXPECT_EQ(vanishes_on_paper(s.rgb), s.vanishes) << std::hex << s.rgb;
  }
}

TEST_F(ReaderTest, RoomAroundContentIsTheNearestSpaces) {
  expect_losses({
      // mpadded: lspace before, the rest of the added width after.
      {"<mpadded width=\"+1em\" lspace=\"0.5em\"><mi>x</mi></mpadded>", "\\B{\\SP(4)\\C(x)\\SP(4)}", ""},
      {"<mpadded width=\"1em\"/><mi>x</mi>", "\\B{\\SP(6)\\C(x)}", ""},
      {"<mpadded lspace=\"0\" width=\"+0em\"><mi>x</mi></mpadded>", "\\B{\\C(x)}", ""},
      // A width that follows the content's own size, and a negative room, cannot be held.
      {"<mpadded width=\"50%\"><mi>x</mi></mpadded>", "\\B{\\C(x)}",
       "The MathML was imported with changes:\nLeft out: width=\"50%\" of <mpadded>"},
      {"<mpadded lspace=\"-0.5em\"><mi>x</mi></mpadded>", "\\B{\\C(x)}",
       "The MathML was imported with changes:\nLeft out: lspace=\"-0.5em\" of <mpadded>"},
      // Raising or smashing the box: the content stays, the change is named.
      {"<mpadded voffset=\"0.2em\" height=\"0\" depth=\"+0em\"><mfrac><mi>x</mi><mi>y</mi></mfrac></mpadded>",
       "\\B{\\T(6){\\B{\\C(y)}\\B{\\C(x)}\\V(23)}}",
       "The MathML was imported with changes:\nLeft out: voffset=\"0.2em\" of <mpadded>, height=\"0\" of <mpadded>"},
      {"<mpadded voffset=\"0\" height=\"100%\"><mi>x</mi></mpadded>", "\\B{\\C(x)}", ""},
      // An operator's room beyond what its class gives it; a relation's own room adds nothing.
      {"<mi>a</mi><mo lspace=\"1em\" rspace=\"0.5em\">|</mo><mi>b</mi>", "\\B{\\C(a)\\SP(6)\\C(|)\\SP(4)\\C(b)}", ""},
      {"<mi>a</mi><mo lspace=\"0.2778em\" rspace=\"0.2778em\">=</mo><mi>b</mi>", "\\B{\\C(a)\\S(187)\\C(b)}", ""},
      {"<mi>a</mi><mo lspace=\"0.2222em\" rspace=\"0.2222em\">:</mo><mi>b</mi>", "\\B{\\C(a)\\C(:)\\C(b)}", ""},
  });
}

TEST_F(ReaderTest, ALineBreakOfTheEquationStartsALine) {
  const std::string two_lines = mathml("<mi>a</mi><mo>=</mo><mi>b</mi><mspace linebreak=\"newline\"/><mo>=</mo><mi>c</mi>");
  EXPECT_NE(two_lines.find("\\B{\\C(a)\\S(187)\\C(b)}"), std::string::npos) << two_lines;
  EXPECT_NE(two_lines.find("\\B{\\S(187)\\C(c)}"), std::string::npos) << two_lines;
  // An operator that breaks begins the next line; one row around it counts as the equation's.
  const std::string operator_break = mathml("<mrow><mi>a</mi><mo linebreak=\"newline\">+</mo><mi>b</mi></mrow>");
  EXPECT_NE(operator_break.find("\\B{\\C(a)}"), std::string::npos) << operator_break;
  EXPECT_NE(operator_break.find("\\B{\\S(378)\\C(b)}"), std::string::npos) << operator_break;
  // A hint is no break; a break inside a construct has no line to start and is named.
  expect_losses({
      {"<mi>a</mi><mspace linebreak=\"goodbreak\"/><mi>b</mi>", "\\B{\\C(a)\\C(b)}", ""},
      {"<mfrac><mrow><mi>a</mi><mspace linebreak=\"newline\"/><mi>b</mi></mrow><mi>c</mi></mfrac>",
       "\\B{\\T(6){\\B{\\C(c)}\\B{\\C(a)\\C(b)}\\V(23)}}",
       "The MathML was imported with changes:\nLeft out: linebreak=\"newline\" of <mspace>"},
  });
}

TEST_F(ReaderTest, AStyledLetterKeepsItsWeightAndSlantAndNamesAnAlphabetItCannotHave) {
  const std::string sans = "The MathML was imported with changes:\nLeft out: the sans-serif style of ";
  expect_losses({
      // Bold digamma: no symbol, kept as itself in the text face's bold.
      {"<mi>&#x1D7CA;</mi>", "\\B{\\u[,,,,,,,2,0,](988)}", ""},
      {"<mi mathvariant=\"bold\">&#x3DC;</mi>", "\\B{\\u[,,,,,,,2,0,](988)}", ""},
      {"<mi>&#x1D7CB;</mi>", "\\B{\\S[,,,,,,,2,0,](168)}", ""},
      // Greek of the italic alphabets keeps its slant: a small letter by its
      // character style, a capital by its own.
      {"<mi>&#x1D6FE;</mi><mi>&#x1D6E4;</mi><mi>&#x1D6C4;</mi>",
       "\\B{\\S(197)\\S[,,,,,,,4,0,](14)\\S[,,,,,,,2,0,](197)}", ""},
      // Sans-serif bold (italic) Greek: the Greek face's bold (italic),
      // without its sans-serif, named.
      {"<mi>&#x1D756;</mi>", "\\B{\\S[,,,,,,,2,0,](0)}", sans + "U+1D756"},
      {"<mi>&#x1D7AA;</mi><mi>&#x1D7C2;</mi>", "\\B{\\S[,,,,,,,6,0,](57)\\S[,,,,,,,6,0,](347)}",
       sans + "U+1D7AA, the sans-serif style of U+1D7C2"},
      // A Latin letter has its alphabet.
      {"<mi>&#x1D5EE;</mi>", "\\B{\\C[,,,36,,,,2,0,](a)}", ""},
  });
}

TEST_F(ReaderTest, NearTwinCharactersStayThemselves) {
  expect_mathml({
      // The bullet operator is the bullet, the differential d a double-struck italic d.
      {"<mi>a</mi><mo>&#x2219;</mo><mi>b</mi>", "\\B{\\C(a)\\S(126)\\C(b)}"},
      {"<mi>&#x2146;</mi><mi>x</mi>", "\\B{\\C[,,,33,,,,4,0,](d)\\C(x)}"},
      {"<mi>&#x2147;</mi><mi>&#x2148;</mi>", "\\B{\\C[,,,33,,,,4,0,](e)\\C[,,,33,,,,4,0,](i)}"},
  });
  // No spelling table maps away a character the symbol table holds itself
  // (the combining accents are spellings of the spacing ones, not twins).
  for (int32_t cp = 0x80; cp < 0x30000; ++cp) {
    if (find_symbol_by_unicode(cp) == -1) continue;
    EXPECT_EQ(CMlMathML::NormalizeCodePoint(cp), cp) << std::hex << cp;
    const bool combining = (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x20D0 && cp <= 0x20FF);
    if (!combining) EXPECT_EQ(symbol_spelling(cp), cp) << std::hex << cp;
  }
}

}  // namespace
