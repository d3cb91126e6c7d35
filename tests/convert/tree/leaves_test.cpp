// Leaves: character runs, symbols, Unicode characters, spaces, comments,
// alignment marks and the top equation.
#include <gtest/gtest.h>

#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/settings/conversion_state.h"
#include "convert/tree/xml/markup_document.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// The run gets mode 1 as well as the style, because mode changes the output: "sin" is written \sin
// in LaTeX with mode 1 and as the plain letters with mode 0. The variant picks a special alphabet
// and is left at -1 when a test wants none. The returned pointer lets the caller set more
// attributes, such as a colour, after the node is in the tree.
CMlCharacter* styled_run(tree& t, const std::string& text, int32_t style, int32_t variant = -1) {
  CMlCharacter* c = t.add(new CMlCharacter(text, 0, 0));
  c->Attribute().mode = 1;
  c->Attribute().style = style;
  c->Attribute().variant = variant;
  c->Attribute().size = -1;
  return c;
}

// The literal holds a,b\(x) and the expected text puts a backslash before the comma, the backslash
// and both parentheses. In the double-byte run the comma stays bare, so the two kinds of run
// escape different sets of characters.
TEST_F(ConvertTest, CharacterNativeText) {
  tree t;
  chars(t.box, "a,b\\(x)");
  t.add(new CMlCharacter("a,b", 1, 0));
  EXPECT_EQ(t.box->GenerateVqf(windows_842()), "\\B{\\C(a\\,b\\\\\\(x\\))\\W(a,b)}");
}

TEST_F(ConvertTest, CharacterMathMLTokens) {
  const struct {
    const char* text;
    const char* mathml;
  } cases[] = {
      {"12", "<mn>12</mn>"}, {"x", "<mi>x</mi>"}, {"<", "<mo>&lt;</mo>"},
      {"a&b", "<mi>a&amp;b</mi>"},  // the ampersand is escaped exactly once
      {"+", "<mo>+</mo>"},   {"(", "<mi>(</mi>"},
  };
  // Each case gets a tree of its own, since mathml_body writes the whole root and a second run
  // would join the first. The table pins the choice of token: digits give mn, "+" and "<" give mo,
  // while "(" is written as mi.
  for (const auto& c : cases) {
    tree t;
    chars(t.box, c.text);
    EXPECT_EQ(mathml_body(t.root, mathml_settings()), c.mathml) << c.text;
  }
  // A double-byte run is written as its characters, two bytes each.
  tree wide;
  // The bytes 88 EA and 83 5C are two Shift-JIS characters, U+4E00 and U+30BD. The second byte of
  // the latter is also the ASCII backslash, so the run must be read pair by pair; the single "&"
  // left at the end is still escaped.
  wide.add(new CMlCharacter("\x88\xEA\x83\x5C&", 1, 0));
  EXPECT_EQ(mathml_body(wide.root, mathml_settings()), "<mi>&#x4e00;&#x30bd;&amp;</mi>");
}

TEST_F(ConvertTest, CharacterMathMLStylesSpacingAndContent) {
  tree t;
  CMlCharacter* bold = styled_run(t, "x", 2);
  // The colour is a number with red in the high byte: 0xFF0000 becomes #ff0000 here, and 0x0000FF
  // becomes #0000ff in the top equation's test.
  bold->Attribute().color = 0xFF0000;
  EXPECT_EQ(mathml_body(t.root, mathml_settings()), "<mi mathcolor=\"#ff0000\" mathvariant=\"bold\">x</mi>");
  MathMLExportSettings minimal = mathml_settings();
  // Minimised attributes drop the mathvariant but keep the colour.
  minimal.MathMLImpMinimizeAttr = 1;
  EXPECT_EQ(mathml_body(t.root, minimal), "<mi mathcolor=\"#ff0000\">x</mi>");

  tree spaced;
  // Half a width before the character, the character itself and half a width after it add up to
  // the "2 width" of the wrapper.
  spaced.add(new CMlCharacter("=", 0, 4));
  EXPECT_EQ(mathml_body(spaced.root, mathml_settings()),
            "<mpadded lspace=\".5 width\" width=\"2 width\"><mi>=</mi></mpadded>");

  markup_document doc;
  ASSERT_TRUE(doc.CreateByRoot("r", ""));
  markup_element r = doc.GetRootElement();
  // The nodes are written straight into one document, without their root. The 1 passed as third
  // argument asks for content markup, which wraps each run in ci. The digits show the nesting: ci
  // goes outside mpadded, and spacing before the character sets lspace alone, with no width.
  ASSERT_TRUE(bold->GenerateMathML(doc, r, 1, 0, mathml_settings()));
  CMlCharacter digits("7", 0, 6);
  ASSERT_TRUE(digits.GenerateMathML(doc, r, 1, 0, mathml_settings()));
  EXPECT_EQ(doc.GetXML(0),
            "<r><ci><mi mathcolor=\"#ff0000\" mathvariant=\"bold\">x</mi></ci>"
            "<ci><mpadded lspace=\"1 width\"><mn>7</mn></mpadded></ci></r>");
}

TEST_F(ConvertTest, CharacterSpecialAlphabets) {
  tree t;
  // A run in a special alphabet is split into letters. R has the entity Ropf and needs no
  // attribute, while z has none and keeps its alphabet in mathvariant.
  styled_run(t, "Rz", 0, 33);
  styled_run(t, "xy", 0, 36);
  // A letter without an entity of its own keeps its alphabet by name.
  EXPECT_EQ(mathml_body(t.root, mathml_settings(1)),
            "<mo>&Ropf;</mo><mi mathvariant=\"double-struck\">z</mi><mi mathvariant=\"sans-serif\">x</mi>"
            "<mi mathvariant=\"sans-serif\">y</mi>");
  // AsciiMath repeats the alphabet's prefix before each letter, so "Rz" becomes bbbRbbbz. The
  // query form names the double-struck letters one by one but writes the sans-serif run as plain
  // xy.
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), " bbbRbbbz  sfxsfy ");
  EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), " \\[DoubleStruckCapitalR]\\[DoubleStruckz]  xy ");
  tree fraktur;
  styled_run(fraktur, "Ab", 0, 35);
  // The alphabet's name is spoken again for each letter and comes before "capital".
  EXPECT_EQ(fraktur.root.GenerateMathSpeech(speech_settings()), "german capital a german b");
}

TEST_F(ConvertTest, CharacterLatex) {
  const struct {
    const char* text;
    int32_t mode, style;
    const char* latex;
  } cases[] = {
      {"sin", 1, 0, "\\sin"},  {"sin", 0, 0, "sin"},     {"50%", 0, 0, "50\\%"},
      {"a_b", 0, 0, "a\\_b"},  {"{x}", 0, 0, "\\{x\\}"}, {"x", 1, 2, "\\mathbf{x}"},
      {"[\\]", 0, 0, "[\\backslash ]"},  // a backslash never starts a command
      // "^" would start a superscript and "~" is a tie: the characters themselves.
      {"a^b~c", 0, 0, "a\\mbox{\\textasciicircum}b\\mbox{\\textasciitilde}c"},
  };
  // Mode and style vary by row because they decide between a command and plain letters: "sin"
  // becomes \sin with mode 1 alone. The blank after \backslash is part of the result, as it ends
  // the command name before whatever follows.
  for (const auto& c : cases) {
    tree t;
    CMlCharacter* node = t.add(new CMlCharacter(c.text, 0, 0));
    node->Attribute().mode = static_cast<uint8_t>(c.mode);
    node->Attribute().style = c.style;
    EXPECT_EQ(latex_of(t.root, latex_settings()), c.latex) << c.text;
  }
  tree mediawiki;
  mediawiki.add(new CMlCharacter("a^b~c", 0, 0));
  // With 2 as the first setting the same text comes out without \mbox: "^" is an empty \hat{} and
  // "~" is \sim. The blank after \sim keeps the following c from being read as part of the
  // command.
  EXPECT_EQ(mediawiki.root.GenerateLatex(latex_settings(2)), "a\\hat{}b\\sim c");
  // A double-byte run is escaped byte by byte in native text: a trail byte of
  // "\\" or "}" must not end the argument.
  CMlCharacter wide("\x83\x5C\x83\x7D", 1, 0);
  // The bytes 83 5C 83 7D become 83 5C 5C 83 5C 7D: a backslash goes before each trail byte that
  // native text would take as syntax, and the lead bytes stay as they are.
  EXPECT_EQ(wide.GenerateVqf(windows_842()), "\\W(\x83\\\\\x83\\})");
  tree fenced;
  // Beside a fence the run is put in braces of its own, which the runs in the table above don't
  // get. The fence's empty body is written as {} between \left( and \right).
  chars(fenced.box, "x");
  fenced.add(new CMlFence(0, 3, 4));
  EXPECT_EQ(latex_of(fenced.root, latex_settings()), "{x}\\left({}\\right)");
}

TEST_F(ConvertTest, CharacterAsciiMathAndQuery) {
  const struct {
    const char* text;
    int32_t mode, style;
    const char* asciimath;
    const char* query;
  } cases[] = {
      {"x", 1, 2, " bb\"x\" ", " x "}, {"xy", 1, 0, " \"xy\" ", " xy "}, {"sin", 1, 0, " sin ", " sin "},
      {"x", 1, 4, " x ", " x "},       {"ab", 1, 6, " bb(ab) ", " ab "}, {"12", 0, 0, "12", "12"},
  };
  // AsciiMath quotes "xy" so that it stays one piece of text, but leaves "sin" bare as a function
  // name. Bold is bb"x" with style 2 and bb(ab) with style 6, and style 4 adds nothing. The query
  // text drops the style altogether. The rows with mode 1 have a blank on both sides, the row with
  // mode 0 has none.
  for (const auto& c : cases) {
    tree t;
    CMlCharacter* node = t.add(new CMlCharacter(c.text, 0, 0));
    node->Attribute().mode = static_cast<uint8_t>(c.mode);
    node->Attribute().style = c.style;
    EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), c.asciimath) << c.text;
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), c.query) << c.text;
  }
}

TEST_F(ConvertTest, CharacterSpeech) {
  const struct {
    const char* text;
    int16_t by_word, whole_number;
    int32_t mode, style;
    const char* speech;
  } cases[] = {
      {"A", 0, 0, 0, 0, "capital a"},   {"A", 1, 0, 0, 0, "A"},           {"123", 0, 1, 0, 0, "123"},
      {"123", 0, 0, 0, 0, "1 2 3"},     {"3.14", 0, 1, 0, 0, "3 period 1 4"},
      {"det", 0, 0, 0, 0, "determinant"}, {"a,", 0, 0, 0, 0, "a comma"}, {"xy", 1, 0, 0, 0, "xy"},
      {"x2", 0, 0, 1, 2, "bold x bold 2"}, {"x(", 0, 0, 1, 4, "x italic left parenthesis"},
      {" x", 0, 0, 0, 0, " x"}, {".", 0, 0, 0, 0, "."},
  };
  for (const auto& c : cases) {
    // The node stands outside any tree, so its speech can't depend on a parent. Reading by word
    // leaves "A" as it is, and reading by letter gives "capital a". Whole-number reading keeps
    // "123" together, yet "3.14" becomes "3 period 1 4" because the period breaks the number. A
    // lone "." stays a sign, while the comma in "a," is spoken.
    CMlCharacter node(c.text, 0, 0);
    node.Attribute().mode = static_cast<uint8_t>(c.mode);
    node.Attribute().style = c.style;
    SpeechExportSettings s = speech_settings();
    s.MathSpeechReadByWord = c.by_word;
    s.MathSpeechReadByWholeNumber = c.whole_number;
    int kind = -1;
    EXPECT_EQ(node.GenerateCharacterSpeech(s, kind), c.speech) << c.text;
  }
  SpeechExportSettings dash = speech_settings();
  // The dash replaces the blanks inside one spoken phrase, so "capital a" becomes "capital-a" and
  // "hyperbolic sine" becomes "hyperbolic-sine".
  dash.MathSpeechDashBetween = 1;
  int kind = 0;
  EXPECT_EQ(CMlCharacter("A", 0, 0).GenerateCharacterSpeech(dash, kind), "capital-a");
  EXPECT_EQ(CMlCharacter("sinh", 0, 0).GenerateCharacterSpeech(dash, kind), "hyperbolic-sine");
}

TEST(SpeechWords, TablesBothWays) {
  EXPECT_EQ(get_function_speech("tanh"), "hyperbolic tangent");
  // A name that isn't in the table gives an empty string, not the name itself.
  EXPECT_EQ(get_function_speech("xyz"), "");
  EXPECT_EQ(get_char_speech("@"), "at");
  // Both searches move pos just past the words they matched. "sine" takes up 0 to 3, so pos
  // becomes 4; "less than" starts at 7 and is nine characters long, so pos becomes 16. When
  // nothing matches, as with "atx", pos keeps its value and the caller can go on from there.
  std::string text = "sine x less than y";
  size_t pos = 0;
  EXPECT_EQ(match_function_speech_at(text, pos), "sin");
  EXPECT_EQ(pos, 4u);
  pos = 7;
  EXPECT_EQ(find_speech_punctuation(text, pos), "<");
  EXPECT_EQ(pos, 16u);
  pos = 0;
  EXPECT_EQ(match_char_speech_at("atx", pos), "");  // must end at a blank or the text's end
  EXPECT_EQ(pos, 0u);
}

TEST_F(ConvertTest, SymbolInEveryFormat) {
  tree t;
  symbol(t.box, 227);
  EXPECT_EQ(t.root.GenerateVqf(windows_842()), "\\CONTENT\n{\n\\B{\\S(227)}\n}\n");
  // The argument 1 asks for entity names and 0 for numeric references; the element is mo in both.
  EXPECT_EQ(mathml_body(t.root, mathml_settings(1)), "<mo>&infin;</mo>");
  EXPECT_EQ(mathml_body(t.root, mathml_settings(0)), "<mo>&#x221e;</mo>");
  EXPECT_EQ(latex_of(t.root, latex_settings()), "\\infty");
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), " oo ");
  EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), " \\[Infinity] ");
  EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), "infinite");
  tree equals;
  symbol(equals.box, 187);
  // Unbraced: a relation in braces would lose its spacing in TeX.
  EXPECT_EQ(latex_of(equals.root, latex_settings()), "=");
}

TEST_F(ConvertTest, SymbolWithoutAForm) {
  tree t;
  symbol(t.box, 1);  // Bbbk: AMS only, no AsciiMath, query or speech
  LatexExportSettings comments = latex_settings(0, 0);
  comments.LaTeXExpWarningComment = 1;
  // Without AMS the symbol itself disappears and the comment stands in its place. The comment's
  // wording differs slightly from the recorded warning below: it has no blanks around the colon.
  EXPECT_EQ(latex_of(t.root, comments), "%The Symbol was not converted:1  Please use AMS-Latex.\n");
  EXPECT_EQ(latex_of(t.root, latex_settings(1, 0x1)), "\\Bbbk");
  // The two blanks that normally surround the symbol's AsciiMath name remain, with nothing between
  // them.
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), "  ");
  EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), "symbol of Bbbk");
  EXPECT_EQ(warnings(),
            "The Symbol was not converted : 1  Please use AMS-Latex.\nThe Symbol was not converted : 1\n");
  // Reports pile up over the conversions of a test, and warnings() returns the whole list. Without
  // clearing it, the last check would also see the two lines recorded for symbol 1.
  clear_conversion_reports();
  tree unknown;
  symbol(unknown.box, 711);
  // An unsupported number still yields an operator, a question mark given as a reference, and the
  // comment comes directly before it.
  MathMLExportSettings commented = mathml_settings(1);
  commented.MathExpWarningComment = 1;
  EXPECT_EQ(mathml_document(unknown.root, commented),
            "<math><mstyle mathsize=\"12.0pt\"><!--The Symbol is not supported. Converted to '?' : 711-->"
            "<mo>&#x003F;</mo></mstyle></math>");
  EXPECT_EQ(warnings(), "The Symbol is not supported. Converted to '?' : 711\n");
}

TEST_F(ConvertTest, SymbolAboveTheCreatorVersionIsARedQuestionMark) {
  CMlPreference preference;
  preference.LoadDefaults(0, 371);
  // The scope is declared after the preference, so it ends first and the preference is still there
  // when it does.
  current_preference_scope scope(&preference);
  // Symbols numbered above this limit are replaced: 600 turns into a coloured "?", and 500 is
  // still written as a symbol.
  get_conversion_state().current_max_symbol_number = 538;
  tree t;
  symbol(t.box, 600);
  symbol(t.box, 500);
  EXPECT_EQ(t.box->GenerateVqf(windows_842()), "\\B{\\C[,,,,,,,,128,](?)\\S(500)}");
  // The 128 in the brackets of the written run matches the name of the last colour in the
  // preference.
  EXPECT_EQ(preference.GetColors().back().name, "Color 128");
}

TEST_F(ConvertTest, UnicodeCharacters) {
  tree t;
  t.add(new CMlUnicode(0x20AC, 0));
  // Native text holds the code in decimal: 0x20AC is 8364.
  EXPECT_EQ(t.box->GenerateVqf(windows_842()), "\\B{\\u(8364)}");
  EXPECT_EQ(mathml_body(t.root, mathml_settings(1)), "<mo>&euro;</mo>");
  // The euro sign needs both AMS and the textcomp package. The next call leaves AMS out, gets an
  // empty string, and the warning names both needs.
  EXPECT_EQ(latex_of(t.root, latex_settings(1, 0x401)), "\\text{\\texteuro}");
  EXPECT_EQ(latex_of(t.root, latex_settings(0, 0x400)), "");
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), "");
  EXPECT_EQ(warnings(),
            "The Unicode was not converted : 8364  Please use AMS-Latex,textcomp.\n"
            "The Unicode was not converted : 8364\n");
  tree dots;
  dots.add(new CMlUnicode(0x2026, 0));
  EXPECT_EQ(dots.root.GenerateMathSpeech(speech_settings()), "ldots");
  tree unknown;
  unknown.add(new CMlUnicode(0x4E00, 0));  // no table names it: written as itself
  EXPECT_EQ(mathml_body(unknown.root, mathml_settings(1)), "<mo>&#x4e00;</mo>");
  // In AMS LaTeX as itself in text (a character pdflatex sets: a with
  // macron); in LaTeX, as the code page's characters, not.
  reset_conversion();
  tree latin;
  latin.add(new CMlUnicode(0x0101, 0));
  // The two bytes are the UTF-8 form of U+0101, which the warnings below call 257, its decimal
  // value.
  EXPECT_EQ(latex_of(latin.root, latex_settings(1, 0)), "\\text{\xC4\x81}");
  EXPECT_EQ(warnings(), "");
  EXPECT_EQ(latex_of(latin.root, latex_settings(0, 0)), "");
  EXPECT_EQ(latex_of(latin.root, latex_settings(2, 0)), "");
  // Both failed calls record a warning, but the one made with 2 as the first setting has no hint
  // about AMS.
  EXPECT_EQ(warnings(),
            "The Unicode was not converted : 257  Please use AMS-Latex.\n"
            "The Unicode was not converted : 257\n");
}

TEST_F(ConvertTest, SpacesInEveryFormat) {
  const struct {
    int32_t kind;
    const char* width;
    const char* latex;
    const char* mediawiki;
    const char* asciimath;
  } cases[] = {{4, "0.5em", "\\hspace{0.5em}", "\\,\\,\\,", "\\ "},
               {12, "0.33em", "\\;", "\\;", ""},
               {0, "0", " ", "", ""},
               // the negative thin spaces, first and last of each unit
               {30, "-0.5pt", "\\hspace{-0.5pt}", "", ""},
               {35, "-4pt", "\\hspace{-4pt}", "\\!\\!", ""},
               {36, "-0.125mm", "\\hspace{-0.125mm}", "", ""},
               {39, "-0.5mm", "\\hspace{-0.5mm}", "", ""}};
  // Where a format has no space of the exact width, it builds one or leaves it out. Kind 4 is half
  // an em, which MediaWiki gets as three \, of a sixth of an em each. Kind 35 is -4pt, written as
  // two \!, which is 4pt at a 12pt em; the smaller negative spaces vanish there. The query form is
  // one blank whatever the width, and speech says nothing.
  for (const auto& c : cases) {
    tree t;
    t.add(new CMlSpace(c.kind));
    EXPECT_EQ(t.box->GenerateVqf(windows_842()), "\\B{\\SP(" + std::to_string(c.kind) + ")}");
    EXPECT_EQ(mathml_body(t.root, mathml_settings()), std::string("<mspace width=\"") + c.width + "\"/>");
    EXPECT_EQ(latex_of(t.root, latex_settings()), c.latex);
    EXPECT_EQ(t.root.GenerateLatex(latex_settings(2)), c.mediawiki);
    EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), c.asciimath);
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), " ");
    EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), "");
  }
  tree bad;
  bad.add(new CMlSpace(99));  // no width: the MathML conversion stops
  markup_document doc;
  ASSERT_TRUE(doc.CreateByRoot("math", ""));
  markup_element math = doc.GetRootElement();
  // The leaf's failure travels up to the root, which returns false as well. The error's location
  // names the class where it began, not the root that was called.
  EXPECT_FALSE(bad.root.GenerateMathML(doc, math, 0, 0, mathml_settings()));
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlSpace::GenerateMathML");
}

TEST_F(ConvertTest, CommentsAndAlignmentMarks) {
  tree t;
  t.add(new CMlComment("note"));
  t.add(new CMlAlign());
  EXPECT_EQ(mathml_body(t.root, mathml_settings()), "<!--note--><malignmark/>");
  LatexExportSettings s = latex_settings();
  // The comment must end with the line end from the settings, since "%" hides the rest of its line
  // in LaTeX.
  s.LineEnd = "\r\n";
  EXPECT_EQ(t.root.GenerateLatex(s), "%note\r\n");
  s.LaTeXExpWarningComment = 1;
  EXPECT_EQ(t.root.GenerateLatex(s), "%note\r\n%The Equation was not converted:align\r\n");
  EXPECT_EQ(warnings(), "");  // the mark records no warning
  // Native text keeps the alignment mark as "&" and writes nothing for the comment.
  EXPECT_EQ(t.box->GenerateVqf(windows_842()), "\\B{&}");
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), "");
}

TEST_F(ConvertTest, TopEquationStyleAndBody) {
  tree t;
  chars(t.box, "x");
  t.root.Attribute().color = 0x0000FF;
  // Style 4 is italic here, as it is in the speech cases. It goes on the mstyle around the body,
  // and the character inside stays unmarked.
  t.root.Attribute().style = 4;
  EXPECT_EQ(mathml_document(t.root, mathml_settings()),
            "<math><mstyle mathcolor=\"#0000ff\" mathsize=\"12.0pt\" mathvariant=\"italic\"><mi>x</mi></mstyle></math>");
  MathMLExportSettings minimal = mathml_settings();
  // Minimising drops the size and the variant from mstyle, but the element stays because the
  // colour still needs it.
  minimal.MathMLImpMinimizeAttr = 1;
  EXPECT_EQ(mathml_document(t.root, minimal), "<math><mstyle mathcolor=\"#0000ff\"><mi>x</mi></mstyle></math>");

  CMlTopEquation lines;
  // A multi-line node directly under the root is written without a \B{} around it; the box belongs
  // to its line. The bare character below has no box, so the root writes \B{} for it.
  CMlMultiLine* pile = lines.AddChild(new CMlMultiLine(1, 0, 1));
  chars(static_cast<CMlBox*>(pile->GetLine(0)), "y");
  EXPECT_EQ(lines.GenerateVqf(windows_842()), "\\CONTENT\n{\n\\M(1,0){\\B{\\C(y)}}\n}\n");
  CMlTopEquation bare;
  bare.AddChild(new CMlCharacter("z", 0, 0));
  EXPECT_EQ(bare.GenerateVqf(windows_842()), "\\CONTENT\n{\n\\B{\\C(z)}\n}\n");
}

// A leaf that speaks a given text.
class spoken : public CMlBase {
 public:
  explicit spoken(std::string text) : text_(std::move(text)) {}
  // The settings are ignored, so whatever differs between the given text and the result is the
  // root's own work.
  std::string GenerateMathSpeech(const SpeechExportSettings&) override { return text_; }

 private:
  std::string text_;
};

TEST_F(ConvertTest, TopEquationSpeechClauses) {
  const struct {
    const char* spoken;
    int16_t all, end_clause, dash;
    const char* result;
  } cases[] = {
      {"x,,", 0, 0, 0, "x"},
      {"fraction 1 over 2 end fraction", 1, 0, 0, "fraction 1 over 2"},
      {"fraction-1-over-2 end-fraction", 1, 0, 1, "fraction-1-over-2"},
      {"fraction 1 over 2 end fraction", 1, 1, 0, "fraction 1 over 2 end fraction"},
      {"a end b c", 1, 0, 0, "a end b c"},  // the last "end" is followed by two words
  };
  // The root tidies the end of the joined speech. Trailing commas go, and so does a closing "end
  // fraction" when the second flag is 0; setting that flag to 1 keeps it. "End" counts as a
  // closing clause when one word follows it, so "a end b c" is left alone. With dashes the clause
  // is a single word, "end-fraction".
  for (const auto& c : cases) {
    CMlTopEquation root;
    // A first child with nothing to say must leave no blank at the front of the result.
    root.AddChild(new spoken(""));
    root.AddChild(new spoken(c.spoken));
    SpeechExportSettings s = speech_settings();
    s.MathSpeechAllEndClause = c.all;
    s.MathSpeechEndClause = c.end_clause;
    s.MathSpeechDashBetween = c.dash;
    EXPECT_EQ(root.GenerateMathSpeech(s), c.result) << c.spoken;
  }
}

}  // namespace
