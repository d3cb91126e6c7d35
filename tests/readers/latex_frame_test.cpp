// The LaTeX reader frame: finding math in a TeX text, the embedded native
// data, counting, style prefixes and the element walk.
#include <gtest/gtest.h>

#include <string>

#include "convert/readers/latex/CMlLatex.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "convert/tree/settings/CMlInformation.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;
using namespace std::string_literals;

// The math of segment n, its kind, or the error text.
std::string find_math(const std::string& text, int n, uint8_t strip = 1) {
  CMlLatex reader(windows());
  std::string math;
  int kind = -1;
  if (!reader.FindMath(text, math, kind, n, strip, 0)) return error_text();
  return std::to_string(kind) + ":" + math;
}

TEST_F(ReaderTest, LatexMathIsFoundByItsDelimiters) {
  struct math_case {
    const char* text;
    int n;
    const char* found;
  };
  for (const math_case& c : std::initializer_list<math_case>{
           {"see $x$ here", 1, "2:x"},
           {"$$x$$", 1, "0:x"},
           {"\\[x\\] and \\(y\\)", 2, "2:y"},
           {"\\begin{equation}e\\end{equation}", 1, "1:e"},
           {"<math>m</math>", 1, "3:m"},
           // The first closing "$" leaves a brace open, so the search goes on.
           {"$a{$b}$", 1, "2:a{$b}"},
           {"$a\\{$", 1, "2:a\\{"},
           {"$a}$ b $c$", 1, "error 8 at CMlLatex::FindMath"},
           {"\\[ a % note\nb \\]", 1, "1: a b "},
           {"$a\\%b$", 1, "2:a\\%b"},
           // A line end is a blank, as in TeX ("\cdot" then "b" on the next line).
           {"$a\r\nb$", 1, "2:a b"},
           {"$a\\cdot\nb$", 1, "2:a\\cdot b"},
           {"$a % note\r\nb$", 1, "2:a b"},
           // A comment on the last line ends with the math.
           {"$a % note$ b", 1, "2:a "},
           {"$a$ and $b$", 2, "2:b"},
           {"$a$ and $b$", 3, "error 10 at CMlLatex::FindMath"},
           {"$a$", 0, "error 10 at CMlLatex::FindMath"},
           {"$a", 1, "error 8 at CMlLatex::FindMath"},
       }) {
    EXPECT_EQ(find_math(c.text, c.n), c.found) << c.text << " " << c.n;
  }
  EXPECT_EQ(find_math("\\[ a % note\nb \\]", 1, 0), "1: a % note\nb ");
}

TEST_F(ReaderTest, LatexNativeDataIsReadFromCommentLines) {
  std::string translator, native, tex, wrapped;
  uint8_t flag = 9;
  const std::string text = "\\[ x %Translator T1\r\n%Velmorant V1\n%TeX last \\]";
  ASSERT_TRUE(extract_vqf_from_latex(text, windows(), translator, native, tex, flag, wrapped));
  EXPECT_EQ(translator, "T1");
  EXPECT_EQ(native, "V1");
  EXPECT_EQ(tex, "");  // no line end after it
  EXPECT_EQ(flag, 0);

  ASSERT_TRUE(extract_vqf_from_latex("$$y$$", windows(), translator, native, tex, flag, wrapped));
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(wrapped, "$$y$$");
  // Text without delimiters is taken as inline math.
  ASSERT_TRUE(extract_vqf_from_latex("a %Velmorant V2\n", windows(), translator, native, tex, flag, wrapped));
  EXPECT_EQ(native, "V2");
}

TEST_F(ReaderTest, LatexSegmentsAreCounted) {
  uint16_t count = 9;
  EXPECT_TRUE(count_tex_math("$a$ $b$ \\[c\\]", windows(), count, 0));
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(count_tex_math("plain", windows(), count, 0));
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(count_tex_math("plain", windows(), count, 1));
  EXPECT_EQ(count, 1);
  // A damaged text is not counted whole (error 8), but the segments before the
  // damage are: they say it is TeX. A text of nothing holds no math.
  for (const std::string& damaged : {"$a$ $b"s, "}}"s, "$a$\0"s}) {
    EXPECT_FALSE(count_tex_math(damaged, windows(), count, 1)) << damaged;
    EXPECT_EQ(count, damaged[0] == '$' ? 1 : 0) << damaged;
    EXPECT_EQ(CMlError::GetInstance().GetCode(), 8) << damaged;
  }
  EXPECT_TRUE(count_tex_math("", windows(), count, 1));
  EXPECT_EQ(count, 0);
}

TEST_F(ReaderTest, LatexRefusesADamagedTextWhole) {
  // A segment that never closes, anywhere, and bytes no text holds: the first
  // segment is not passed off as the whole.
  EXPECT_EQ(latex("$a$ and $b"), "error 8 at CMlLatex::ReadLatex");
  EXPECT_EQ(latex("\\(a\\) \\[b"), "error 8 at CMlLatex::ReadLatex");
  EXPECT_EQ(latex("$a$\0\0"s), "error 8 at CMlLatex::ReadLatex");
  // Every control byte but the blanks and line and page ends, not NUL alone.
  for (const std::string control : {"\x01"s, "\x07"s, "\x1f"s}) {
    EXPECT_EQ(latex("$a$" + control), "error 8 at CMlLatex::ReadLatex") << int(control[0]);
  }
  EXPECT_EQ(latex("$a$\v"), latex("$a$"));
  EXPECT_EQ(latex("$a$ and \\$5"), latex("$a$"));  // an escaped sign opens nothing
  EXPECT_EQ(latex("a\tb\r\n\f"), latex("ab"));  // blanks, line and page ends are text
}

TEST_F(ReaderTest, LatexReadsTheWantedSegmentOrHandsDisplayMathOver) {
  EXPECT_EQ(latex("x+1"), latex("$x+1$"));
  ImportSettings second = windows();
  second.MathIndex = 2;
  EXPECT_EQ(latex("$a$ and $b$", second), latex("$b$"));
  EXPECT_EQ(latex("$a$", second), "error 10 at CMlLatex::FindMath");

  // "$$" math goes to the TeX importer: no tree, an empty equation.
  std::string native, tex;
  uint8_t flag = 0;
  ASSERT_TRUE(convert_latex_to_vqf("$$x$$", native, windows(), flag, tex));
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(tex, "$$x$$");
  EXPECT_EQ(content_of(native), "\\B{}");
  EXPECT_TRUE(editor_reads(native));

  EXPECT_EQ(latex("$   $"), "\\B{}");
  EXPECT_EQ(latex("$x$", windows(100)), "error 7 at CMlLatex::ReadLatex");
}

TEST_F(ReaderTest, LatexStylePrefixShapesThePiece) {
  expect_latex({
      // The style holds for the whole piece: a group after the command and
      // what follows it. Display style keeps the size.
      {R"($\scriptstyle{x} + y$)",
       R"(\B{\C[,,,,,,8.4,,0,](x)\S[,,,,,,8.4,0,,](378)\C[,,,,,,8.4,,0,](y)})"},
      {R"($\displaystyle a+b$)", R"(\B{\C(a)\S(378)\C(b)})"},
      // A second switch holds for the rest of the piece too.
      {R"($\scriptstyle \bf x$)", R"(\B{\C[,,,,,,8.4,2,0,](x)})"},
      {R"($a \bf x$)", R"(\B{\C(a)\C[,,,,,,,2,0,](x)})"},
      {R"($\bf x$)", R"(\B{\C[,,,,,,,2,0,](x)})"},
      {R"($\rm x$)", R"(\B{\C[,,,,,0,,1,0,](x)})"},
      {R"($\scriptstyle x$)", R"(\B{\C[,,,,,,8.4,,0,](x)})"},
  });
  // A style command is a whole word: "\slash" is not "\sl" and "ash".
  EXPECT_EQ(latex(R"($\slash x$)"), R"(\B{\C(x)})");
  EXPECT_EQ(warnings(), "\\slash : The Command was ignored\n");
  EXPECT_EQ(latex(R"($\itemx y$)"), R"(\B{\C(y)})");
}

// A piece that is one group reads as that group's content; a piece of two
// groups, or of a group and more, is no one group.
TEST_F(ReaderTest, LatexPieceOfOneGroupReadsAsItsContent) {
  expect_latex({
      {R"($\sqrt{{a}}$)", R"(\B{\T(11, 0){\B{\C(a)}\V(0)}})"},
      {R"($\sqrt{{a}{b}}$)", R"(\B{\T(11, 0){\B{\C(a)\C(b)}\V(0)}})"},
      {R"($\sqrt{ {a} b}$)", R"(\B{\T(11, 0){\B{\C(a)\C(b)}\V(0)}})"},
      // A shift before the group is not the content's, nor its lines'.
      {R"($a\!{{b}}$)", R"(\B{\C(a)\C(b)})"},
      {R"($a\!{{b\\c}}$)", R"(\B{\C(a)\M(1,0){\B{\C(b)}\B{\C(c)}}})"},
      // The arguments an unknown command leaves out are those beside it, not
      // the groups after the one that holds it.
      {R"($\sqrt{{\foo'}}{x}$)", R"(\B{\T(11, 0){\B{\T(50){\B{}\A(1,5)}}\V(0)}\C(x)})"},
  });
}

TEST_F(ReaderTest, LatexHostileNestingIsRefused) {
  std::string deep(300, '{');
  deep += "x" + std::string(300, '}');
  EXPECT_EQ(latex("$" + deep + "$"), "error 21 at CMlLatex::ReadLatex");
  // Fences and environments nest as groups do: refused before any of them is read.
  std::string fences, environments;
  for (int i = 0; i < 300; ++i) fences += "\\left(";
  for (int i = 0; i < 300; ++i) fences += "\\right)";
  for (int i = 0; i < 300; ++i) environments += "\\begin{matrix}";
  for (int i = 0; i < 300; ++i) environments += "\\end{matrix}";
  EXPECT_EQ(latex("$" + fences + "$"), "error 21 at CMlLatex::ReadLatex");
  EXPECT_EQ(latex("$" + environments + "$"), "error 21 at CMlLatex::ReadLatex");
  std::string fractions;
  for (int i = 0; i < 150; ++i) fractions += "\\frac{";
  fractions += "x";
  for (int i = 0; i < 150; ++i) fractions += "}{y}";
  EXPECT_EQ(latex("$" + fractions + "$"), "error 21 at CMlLatex::ReadElements");
}

// A symbol the creator version lacks is written as a red "?": the settings
// written with the content hold the colour it names.
TEST_F(ReaderTest, AnUnknownSymbolsColourIsInTheSettingsWrittenWithIt) {
  std::string native, wrapped;
  uint8_t flag = 0;
  ASSERT_TRUE(convert_latex_to_vqf("$\\leftarrowtail$", native, windows(371), flag, wrapped));
  EXPECT_NE(native.find("\\CLR(129,Color 129,1,1,65535,0,0,0,1.0)\n\\BKCLR(0)\n}"), std::string::npos) << native;
  EXPECT_NE(native.find("\n\\B{\\C[,,,,,,10.5,,129,](?)}\n"), std::string::npos) << native;
}


// The start of a read is kept for the next of the same platform, creator
// version and locale: a read for another makes its own version record and
// style table.
TEST_F(ReaderTest, EachReadStartsFromItsOwnPlatformAndVersion) {
  const struct {
    ImportSettings settings;
    const char* version;
    double size;
  } cases[] = {{windows(842), "8.42", 12}, {windows(371), "3.7.1", 10.5}, {mac(570), "5.70", 12}};
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      CMlLatex reader(c.settings);
      uint8_t flag = 0;
      std::string tex;
      ASSERT_TRUE(reader.ReadLatex("$x$", flag, tex)) << c.version;
      EXPECT_EQ(reader.GetInformation()->GetVersionText(), c.version);
      EXPECT_EQ(reader.StyleAttribute(2).size, c.size) << c.version;
    }
  }
}
}  // namespace
