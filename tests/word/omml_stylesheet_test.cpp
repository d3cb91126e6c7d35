// The Office Math stylesheet on each construct it maps: the MathML it writes
// (after the repairs), and where the MathML reader already takes it, the
// equation that comes out.
#include <gtest/gtest.h>

#include <algorithm>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "import/word/omml_converter.h"
#include "import/word/word_import_log.h"

namespace {

// Wraps the fragment in one m:oMath, converts it with omml_to_repaired_mathml and returns what
// stands inside the root math element, so the cases below need neither the wrapper nor the root's
// attributes. A refused conversion yields "(refused)", which no expected MathML equals, so it
// shows up as an ordinary mismatch.
std::string mathml_of(const std::string& omml) {
  word_import_log log(false);
  std::string mathml;
  if (!omml_to_repaired_mathml("<m:oMath>" + omml + "</m:oMath>", 0, log, mathml)) return "(refused)";
  const size_t start = mathml.find("<mml:math");
  // The root's start tag may carry attributes, so the body begins after the first '>' that follows
  // it, not at a fixed offset. From <mml:math a="b"><mml:mi>x</mml:mi></mml:math> the cut leaves
  // <mml:mi>x</mml:mi>.
  const size_t body = mathml.find('>', start) + 1;
  return mathml.substr(body, mathml.rfind("</mml:math>") - body);
}

// Both arguments go into the XML unescaped: properties must be whole elements or empty, and text
// must already have its ampersands and angle brackets written as references.
std::string run(const char* properties, const char* text) {
  return std::string("<m:r><m:rPr>") + properties + "</m:rPr><m:t>" + text + "</m:t></m:r>";
}

// One construct and the exact MathML expected for it. The omml is a std::string because many cases
// are put together at run time; name and mathml are bare pointers, so they must point at text that
// outlives the list, as literals do.
struct stylesheet_case {
  const char* name;
  std::string omml;
  const char* mathml;
};

// Compares whole strings, so attribute order, empty rows and nesting count as well as the tokens.
// EXPECT rather than ASSERT lets the remaining cases run after one differs, with the name telling
// which it was.
void expect_mathml(std::initializer_list<stylesheet_case> cases) {
  for (const stylesheet_case& c : cases) EXPECT_EQ(mathml_of(c.omml), c.mathml) << c.name;
}

// The m:sty and m:scr values combine into a single mathvariant: "b" with fraktur gives
// bold-fraktur, and "bi" with script gives bold-script, as MathML has no bold italic script. A run
// with m:nor leaves the math alphabets altogether and becomes mtext with its blanks kept.
TEST(omml_stylesheet, RunStylesBecomeMathvariants) {
  // MathML draws an mi of one character in italics and a longer one upright, so the attribute is
  // left out where that default already fits: "a" and the plain "sin" have none, while the plain
  // "d" needs "normal" and the italic "ab" needs "italic". The four-byte letters are one character
  // each, yet are expected with the attribute written out.
  expect_mathml({
      {"a default italic letter", "<m:r><m:t>a</m:t></m:r>", "<mml:mi>a</mml:mi>"},
      {"default italic letters together", "<m:r><m:t>ab</m:t></m:r>", "<mml:mi mathvariant=\"italic\">ab</mml:mi>"},
      {"a letter beyond 16 bits stays whole", "<m:r><m:t>\xF0\x9D\x90\xB1+\xF0\x9D\x90\xB2</m:t></m:r>",
       "<mml:mi mathvariant=\"italic\">\xF0\x9D\x90\xB1</mml:mi><mml:mo>+</mml:mo>"
       "<mml:mi mathvariant=\"italic\">\xF0\x9D\x90\xB2</mml:mi>"},
      {"plain name", run("<m:sty m:val=\"p\"/>", "sin"), "<mml:mi>sin</mml:mi>"},
      {"plain letter", run("<m:sty m:val=\"p\"/>", "d"), "<mml:mi mathvariant=\"normal\">d</mml:mi>"},
      {"bold", run("<m:sty m:val=\"b\"/>", "x"), "<mml:mi mathvariant=\"bold\">x</mml:mi>"},
      {"bold italic", run("<m:sty m:val=\"bi\"/>", "x"), "<mml:mi mathvariant=\"bold-italic\">x</mml:mi>"},
      {"double-struck", run("<m:sty m:val=\"p\"/><m:scr m:val=\"double-struck\"/>", "R"),
       "<mml:mi mathvariant=\"double-struck\">R</mml:mi>"},
      {"script", run("<m:scr m:val=\"script\"/>", "L"), "<mml:mi mathvariant=\"script\">L</mml:mi>"},
      {"fraktur", run("<m:scr m:val=\"fraktur\"/>", "g"), "<mml:mi mathvariant=\"fraktur\">g</mml:mi>"},
      {"bold fraktur", run("<m:sty m:val=\"b\"/><m:scr m:val=\"fraktur\"/>", "g"),
       "<mml:mi mathvariant=\"bold-fraktur\">g</mml:mi>"},
      {"bold script", run("<m:sty m:val=\"bi\"/><m:scr m:val=\"script\"/>", "L"),
       "<mml:mi mathvariant=\"bold-script\">L</mml:mi>"},
      {"sans-serif", run("<m:sty m:val=\"p\"/><m:scr m:val=\"sans-serif\"/>", "A"),
       "<mml:mi mathvariant=\"sans-serif\">A</mml:mi>"},
      {"bold sans-serif", run("<m:sty m:val=\"b\"/><m:scr m:val=\"sans-serif\"/>", "A"),
       "<mml:mi mathvariant=\"bold-sans-serif\">A</mml:mi>"},
      {"sans-serif italic", run("<m:sty m:val=\"i\"/><m:scr m:val=\"sans-serif\"/>", "A"),
       "<mml:mi mathvariant=\"sans-serif-italic\">A</mml:mi>"},
      {"sans-serif bold italic", run("<m:sty m:val=\"bi\"/><m:scr m:val=\"sans-serif\"/>", "A"),
       "<mml:mi mathvariant=\"sans-serif-bold-italic\">A</mml:mi>"},
      {"a roman run keeps its style", run("<m:sty m:val=\"b\"/><m:scr m:val=\"roman\"/>", "x"),
       "<mml:mi mathvariant=\"bold\">x</mml:mi>"},
      {"a function's name is upright", "<m:func><m:fName><m:r><m:t>f</m:t></m:r></m:fName><m:e/></m:func>",
       "<mml:mrow><mml:mrow><mml:mi mathvariant=\"normal\">f</mml:mi></mml:mrow><mml:mo>\xE2\x81\xA1</mml:mo>"
       "<mml:mrow/></mml:mrow>"},
      {"monospace", run("<m:scr m:val=\"monospace\"/>", "x"), "<mml:mi mathvariant=\"monospace\">x</mml:mi>"},
      {"bold digits", run("<m:sty m:val=\"b\"/>", "12"), "<mml:mn mathvariant=\"bold\">12</mml:mn>"},
      {"normal text is text", run("<m:nor/><m:sty m:val=\"p\"/>", " if "), "<mml:mtext> if </mml:mtext>"},
      {"bold normal text", run("<m:nor/><m:sty m:val=\"b\"/>", "n even"),
       "<mml:mtext mathvariant=\"bold\">n even</mml:mtext>"},
  });
}

// The text of a single run becomes a row of tokens: digits with their decimal point stay one mn,
// neighbouring letters share one mi, and each operator gets its own mo. Spaces become mspace
// elements of a stated width, or vanish where they stand beside an operator.
TEST(omml_stylesheet, RunTextIsCutIntoTokens) {
  // Literals are split after some escapes, as in "\x85" "b", because a hex escape takes in every
  // hex digit that follows and would swallow the letters a to f. The spaces are U+2003, U+2004 and
  // U+2009, expected as 1em, 0.33em and 0.17em; the ordinary blank in "a b" comes out as 0.25em.
  expect_mathml({
      {"number, letter, operator", "<m:r><m:t>2x+1.5</m:t></m:r>",
       "<mml:mn>2</mml:mn><mml:mi>x</mml:mi><mml:mo>+</mml:mo><mml:mn>1.5</mml:mn>"},
      {"operators of the math blocks", "<m:r><m:t>a\xE2\x8B\x85" "b\xE2\x88\x93" "c</m:t></m:r>",
       "<mml:mi>a</mml:mi><mml:mo>\xE2\x8B\x85</mml:mo><mml:mi>b</mml:mi><mml:mo>\xE2\x88\x93</mml:mo><mml:mi>c</mml:mi>"},
      {"quad, thick and thin spaces", "<m:r><m:t>a\xE2\x80\x83" "b\xE2\x80\x84" "c\xE2\x80\x89" "d</m:t></m:r>",
       "<mml:mi>a</mml:mi><mml:mspace width=\"1em\"/><mml:mi>b</mml:mi><mml:mspace width=\"0.33em\"/><mml:mi>c</mml:mi>"
       "<mml:mspace width=\"0.17em\"/><mml:mi>d</mml:mi>"},
      {"zero-width spaces and U+2061 draw nothing", "<m:r><m:t>a\xE2\x80\x8B\xE2\x81\xA1" "b</m:t></m:r>",
       "<mml:mi>a</mml:mi><mml:mi>b</mml:mi>"},
      {"a plain space is the space Word shows", "<m:r><m:t>a b</m:t></m:r>",
       "<mml:mi>a</mml:mi><mml:mspace width=\"0.25em\"/><mml:mi>b</mml:mi>"},
      {"beside an operator it is the operator's own room", "<m:r><m:t>a = b +c</m:t></m:r>",
       "<mml:mi>a</mml:mi><mml:mo>=</mml:mo><mml:mi>b</mml:mi><mml:mo>+</mml:mo><mml:mi>c</mml:mi>"},
      {"characters the letters list lacked stay themselves",
       "<m:r><m:t>\xCF\xB5\xC8\xB7\xE2\x84\x8F</m:t></m:r>",
       "<mml:mi mathvariant=\"italic\">\xCF\xB5\xC8\xB7\xE2\x84\x8F</mml:mi>"},
  });
}

// Each m:e gets its own mrow inside one mrow for the whole content, which is why even a single
// argument is nested twice. The separators attribute is written empty because mfenced would
// otherwise use commas; the real separator is an mo between the arguments.
TEST(omml_stylesheet, DelimitersBecomeFencesOfTheirCharacters) {
  const std::string x = "<m:e><m:r><m:t>x</m:t></m:r></m:e>";
  // Always writes both delimiter elements, so an empty string means "no delimiter on this side".
  // That differs from leaving out m:dPr, which gives the default parentheses. Further m:e elements
  // are passed in more and follow the first x.
  auto d = [&](const std::string& begin, const std::string& end, const std::string& more = "") {
    return "<m:d><m:dPr><m:begChr m:val=\"" + begin + "\"/><m:endChr m:val=\"" + end + "\"/></m:dPr>" + x + more +
           "</m:d>";
  };
  // With one side missing, open is still written as an empty string, since an omitted attribute
  // would bring back the parenthesis that mfenced has by default. With both sides empty no fence
  // is left, only the row. The two-argument case sets no separator character and so expects the
  // default bar.
  expect_mathml({
      {"default parentheses", "<m:d>" + x + "</m:d>",
       "<mml:mfenced close=\")\" open=\"(\" separators=\"\"><mml:mrow><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mrow>"
       "</mml:mfenced>"},
      {"divides signs are bars", d("\xE2\x88\xA3", "\xE2\x88\xA3"),
       "<mml:mfenced close=\"|\" open=\"|\" separators=\"\"><mml:mrow><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mrow>"
       "</mml:mfenced>"},
      {"bars", d("|", "|"),
       "<mml:mfenced close=\"|\" open=\"|\" separators=\"\"><mml:mrow><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mrow>"
       "</mml:mfenced>"},
      {"floor", d("\xE2\x8C\x8A", "\xE2\x8C\x8B"),
       "<mml:mfenced close=\"\xE2\x8C\x8B\" open=\"\xE2\x8C\x8A\" separators=\"\"><mml:mrow><mml:mrow><mml:mi>x</mml:mi>"
       "</mml:mrow></mml:mrow></mml:mfenced>"},
      {"one side", d("", "|"),
       "<mml:mfenced close=\"|\" open=\"\" separators=\"\"><mml:mrow><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mrow>"
       "</mml:mfenced>"},
      {"no side is a row", d("", ""), "<mml:mrow><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mrow>"},
      {"two arguments parted by the separator", d("\xE2\x9F\xA8", "\xE2\x9F\xA9", x),
       "<mml:mfenced close=\"\xE2\x9F\xA9\" open=\"\xE2\x9F\xA8\" separators=\"\"><mml:mrow><mml:mrow><mml:mi>x</mml:mi>"
       "</mml:mrow><mml:mo stretchy=\"true\">|</mml:mo><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mrow></mml:mfenced>"},
  });
}

// Several cases leave properties out to pin down the defaults: an accent without m:chr is the hat
// U+0302, and an n-ary operator without one is the integral sign.
TEST(omml_stylesheet, MatricesAccentsLimitsAndOperators) {
  const std::string a = "<m:r><m:t>a</m:t></m:r>";
  // No n-ary case states where its limits go, so the operator decides: the sum puts them under and
  // over with munderover, the integral beside it with msubsup. A hidden limit loses its slot
  // instead of leaving an empty one, so the product with supHide set is a munder of two children.
  expect_mathml({
      {"matrix", "<m:m><m:mr><m:e>" + a + "</m:e><m:e>" + a + "</m:e></m:mr><m:mr><m:e>" + a + "</m:e><m:e>" + a +
                     "</m:e></m:mr></m:m>",
       "<mml:mtable><mml:mtr><mml:mtd><mml:mrow><mml:mi>a</mml:mi></mml:mrow></mml:mtd><mml:mtd><mml:mrow><mml:mi>a"
       "</mml:mi></mml:mrow></mml:mtd></mml:mtr><mml:mtr><mml:mtd><mml:mrow><mml:mi>a</mml:mi></mml:mrow></mml:mtd>"
       "<mml:mtd><mml:mrow><mml:mi>a</mml:mi></mml:mrow></mml:mtd></mml:mtr></mml:mtable>"},
      {"accent", "<m:acc><m:accPr><m:chr m:val=\"\xCC\x83\"/></m:accPr><m:e>" + a + "</m:e></m:acc>",
       "<mml:mover accent=\"true\"><mml:mrow><mml:mi>a</mml:mi></mml:mrow><mml:mo stretchy=\"false\">\xCC\x83</mml:mo>"
       "</mml:mover>"},
      {"accent by default a hat", "<m:acc><m:e>" + a + "</m:e></m:acc>",
       "<mml:mover accent=\"true\"><mml:mrow><mml:mi>a</mml:mi></mml:mrow><mml:mo stretchy=\"false\">\xCC\x82</mml:mo>"
       "</mml:mover>"},
      {"overbar", "<m:bar><m:barPr><m:pos m:val=\"top\"/></m:barPr><m:e>" + a + "</m:e></m:bar>",
       "<mml:mover accent=\"true\"><mml:mrow><mml:mi>a</mml:mi></mml:mrow><mml:mo>\xC2\xAF</mml:mo></mml:mover>"},
      {"lower limit", "<m:limLow><m:e><m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t>lim</m:t></m:r></m:e><m:lim>" + a +
                          "</m:lim></m:limLow>",
       "<mml:munder><mml:mrow><mml:mi>lim</mml:mi></mml:mrow><mml:mrow><mml:mi>a</mml:mi></mml:mrow></mml:munder>"},
      {"upper limit", "<m:limUpp><m:e>" + a + "</m:e><m:lim>" + a + "</m:lim></m:limUpp>",
       "<mml:mover><mml:mrow><mml:mi>a</mml:mi></mml:mrow><mml:mrow><mml:mi>a</mml:mi></mml:mrow></mml:mover>"},
      {"sum with limits under and over",
       "<m:nary><m:naryPr><m:chr m:val=\"\xE2\x88\x91\"/></m:naryPr><m:sub>" + a + "</m:sub><m:sup>" + a +
           "</m:sup><m:e>" + a + "</m:e></m:nary>",
       "<mml:mrow><mml:munderover><mml:mo>\xE2\x88\x91</mml:mo><mml:mrow><mml:mi>a</mml:mi></mml:mrow><mml:mrow>"
       "<mml:mi>a</mml:mi></mml:mrow></mml:munderover><mml:mrow><mml:mi>a</mml:mi></mml:mrow></mml:mrow>"},
      {"integral with limits as scripts", "<m:nary><m:sub>" + a + "</m:sub><m:sup>" + a + "</m:sup><m:e>" + a +
                                               "</m:e></m:nary>",
       "<mml:mrow><mml:msubsup><mml:mo>\xE2\x88\xAB</mml:mo><mml:mrow><mml:mi>a</mml:mi></mml:mrow><mml:mrow>"
       "<mml:mi>a</mml:mi></mml:mrow></mml:msubsup><mml:mrow><mml:mi>a</mml:mi></mml:mrow></mml:mrow>"},
      {"product with its upper limit hidden",
       "<m:nary><m:naryPr><m:chr m:val=\"\xE2\x88\x8F\"/><m:supHide m:val=\"1\"/></m:naryPr><m:sub>" + a +
           "</m:sub><m:sup/><m:e>" + a + "</m:e></m:nary>",
       "<mml:mrow><mml:munder><mml:mo>\xE2\x88\x8F</mml:mo><mml:mrow><mml:mi>a</mml:mi></mml:mrow></mml:munder>"
       "<mml:mrow><mml:mi>a</mml:mi></mml:mrow></mml:mrow>"},
  });
}

// What the editor gets of the stylesheet's MathML today.
std::string native_of(const std::string& omml) {
  word_import_log log(false);
  ImportSettings settings;
  settings.CreatorVersion = 842;
  settings.MathIndex = 1;
  std::string vqf;
  if (!convert_omml_to_vqf("<m:oMath>" + omml + "</m:oMath>", settings, log, vqf)) return "(refused)";
  // Whatever comes before the first \CONTENT is cut off, so that the searches in the tests below
  // cannot match there by chance. Without that marker the whole text is returned, and a failing
  // test prints it.
  const size_t content = vqf.find("\\CONTENT");
  return content == std::string::npos ? vqf : vqf.substr(content);
}

TEST(omml_stylesheet, MatrixColumnsKeepTheirAlignment) {
  const std::string a = "<m:e><m:r><m:t>a</m:t></m:r></m:e>";
  // Builds a matrix of one row with the given number of cells. The columns described in m:mcs need
  // not add up to that number, which the case with a count of 40 relies on.
  auto matrix = [&](const std::string& columns, int cells) {
    std::string row;
    for (int i = 0; i < cells; ++i) row += a;
    return "<m:m><m:mPr><m:mcs>" + columns + "</m:mcs></m:mPr><m:mr>" + row + "</m:mr></m:m>";
  };
  // A null pointer leaves the element out, so that its default is tested: no m:count stands for
  // one column, no m:mcJc for centre.
  auto column = [](const char* count, const char* jc) {
    std::string c = "<m:mc><m:mcPr>";
    if (count) c += std::string("<m:count m:val=\"") + count + "\"/>";
    if (jc) c += std::string("<m:mcJc m:val=\"") + jc + "\"/>";
    return c + "</m:mcPr></m:mc>";
  };
  // In the first case a count of 2 with "right" and an uncounted "left" spread over three cells as
  // "right right left". "inside" and "outside" come out as left and right. In the last case the
  // group of 40 is dropped whole on a grid of two columns, so only the second group's "right" is
  // written.
  const struct {
    const char* name;
    std::string omml;
    const char* columnalign;
  } cases[] = {
      {"a group of two and one", matrix(column("2", "right") + column(nullptr, "left"), 3), "right right left"},
      {"centre by default", matrix(column("1", nullptr) + column("1", "inside") + column("1", "outside"), 3),
       "center left right"},
      {"a count past the grid writes nothing for it", matrix(column("40", "left") + column("1", "right"), 2), "right"},
  };
  for (const auto& c : cases) {
    const std::string mathml = mathml_of(c.omml);
    // The searched text runs from the tag name to the closing bracket, so the list must match in
    // full and be the table's only attribute; a longer list such as "right right" would not pass
    // for "right".
    EXPECT_NE(mathml.find(std::string("<mml:mtable columnalign=\"") + c.columnalign + "\">"), std::string::npos)
        << c.name << "\n" << mathml;
  }
  // Through to the equation: each column its own.
  const std::string native = native_of(matrix(column("1", "left") + column("1", "right"), 2));
  // The two columns are given different alignments and both codes must be found, so one alignment
  // applied to the whole matrix would fail here.
  EXPECT_NE(native.find("\\R(0,0)"), std::string::npos) << native;
  EXPECT_NE(native.find("\\R(2,0)"), std::string::npos) << native;
}

// The signs are U+222C and U+222D. Each must reach the equation as one integral whose second
// argument is the number of strokes, 2 or 3, not as nested single integrals. The closing
// parenthesis is part of the search so that the number matches exactly.
TEST(omml_stylesheet, DoubleAndTripleIntegralsAreOneSign) {
  const std::string x = "<m:e><m:r><m:t>x</m:t></m:r></m:e>";
  for (const auto& [sign, count] : {std::pair{"\xE2\x88\xAC", "2"}, std::pair{"\xE2\x88\xAD", "3"}}) {
    const std::string native = native_of(std::string("<m:nary><m:naryPr><m:chr m:val=\"") + sign +
                                         "\"/></m:naryPr><m:sub><m:r><m:t>D</m:t></m:r></m:sub><m:sup/>" + x +
                                         "</m:nary>");
    EXPECT_NE(native.find(std::string("\\I(0,") + count + ")"), std::string::npos) << native;
  }
}

TEST(omml_stylesheet, FencesAndStylesReachTheEquation) {
  const std::string x = "<m:e><m:r><m:t>x</m:t></m:r></m:e>";
  auto fence_of = [&](const char* begin, const char* end) {
    return native_of(std::string("<m:d><m:dPr><m:begChr m:val=\"") + begin + "\"/><m:endChr m:val=\"" + end +
                     "\"/></m:dPr>" + x + "</m:d>");
  };
  // Growing delimiters: bars (22), double bars (24), floor (11, 12), ceiling (13, 14), angles (9, 10).
  const struct {
    const char* begin;
    const char* end;
    // The opening and closing glyphs stand directly after one another in the equation's text, so
    // one search checks both the numbers and their order. The double bar has two rows because
    // U+2225 and U+2016 must both lead to glyph 24.
    const char* glyphs;
  } fences[] = {{"|", "|", "\\V(22)\\V(22)"},
                {"\xE2\x88\xA5", "\xE2\x88\xA5", "\\V(24)\\V(24)"},
                {"\xE2\x80\x96", "\xE2\x80\x96", "\\V(24)\\V(24)"},
                {"\xE2\x8C\x8A", "\xE2\x8C\x8B", "\\V(11)\\V(12)"},
                {"\xE2\x8C\x88", "\xE2\x8C\x89", "\\V(13)\\V(14)"},
                {"\xE2\x9F\xA8", "\xE2\x9F\xA9", "\\V(9)\\V(10)"}};
  for (const auto& f : fences) {
    const std::string native = fence_of(f.begin, f.end);
    EXPECT_NE(native.find("\\T(0,"), std::string::npos) << native;
    EXPECT_NE(native.find(f.glyphs), std::string::npos) << f.begin << "\n" << native;
  }
  // Bold keeps its style: not the plain italic x.
  EXPECT_NE(native_of(run("<m:sty m:val=\"b\"/>", "x")), native_of("<m:r><m:t>x</m:t></m:r>"));
  // The spaces of \quad and \; are spaces, not question marks.
  const std::string spaced = native_of("<m:r><m:t>a\xE2\x80\x83" "b</m:t></m:r>");
  EXPECT_EQ(spaced.find('?'), std::string::npos) << spaced;
  // The space in the run is U+2003, the one the token test above expects as an mspace of 1em; here
  // it has to arrive as \SP(6).
  EXPECT_NE(spaced.find("\\SP(6)"), std::string::npos) << spaced;
}

TEST(omml_stylesheet, NormalTextRunsAreOneStyleWhateverTheyBeginWith) {
  // Of two runs of normal text with the same properties, the one that begins
  // with a comma takes no other style or face.
  struct text_case {
    const char* properties;
    const char* content;
  };
  // Within each expected row the bracketed fields of both \C groups are identical; between the
  // plain and the bold case the eighth field changes from 0 to 2. The comma of the second run is
  // text, so it is written with a backslash before it.
  for (const text_case& c : {text_case{"<m:nor/>", "\\B{\\C[,,,,,,,0,,](if x)\\C[,,,,,,,0,,](\\, otherwise)}"},
                             text_case{"<m:nor/><m:sty m:val=\"b\"/>",
                                       "\\B{\\C[,,,,,,,2,0,](if x)\\C[,,,,,,,2,0,](\\, otherwise)}"}}) {
    const std::string native = native_of(run(c.properties, "if x") + run(c.properties, ", otherwise"));
    const size_t row = native.find("\\B{");
    // Has to stop the test: substr below throws when its start is npos.
    ASSERT_NE(row, std::string::npos) << native;
    // Only the line that starts at the first \B{ is compared, but in full, so an extra group or a
    // changed field would show. Should no newline follow, the length is still larger than what
    // remains and substr runs to the end.
    EXPECT_EQ(native.substr(row, native.find('\n', row) - row), c.content) << c.properties;
  }
}

// Inside m:eqArr an ampersand marks the alignment point and becomes malignmark at the very place
// where it stood, in mid-row or at the start; elsewhere it is an ordinary operator character.
TEST(omml_stylesheet, EquationArraysAlignAtTheirAmpersands) {
  const std::string array =
      "<m:eqArr><m:e><m:r><m:t>x&amp;=1</m:t></m:r></m:e><m:e><m:r><m:t>&amp;=2</m:t></m:r></m:e></m:eqArr>";
  expect_mathml({
      {"a mark in each row", array,
       "<mml:mtable><mml:mtr><mml:mtd><mml:mrow><mml:mi>x</mml:mi><mml:malignmark/><mml:mo>=</mml:mo><mml:mn>1</mml:mn>"
       "</mml:mrow></mml:mtd></mml:mtr><mml:mtr><mml:mtd><mml:mrow><mml:malignmark/><mml:mo>=</mml:mo><mml:mn>2</mml:mn>"
       "</mml:mrow></mml:mtd></mml:mtr></mml:mtable>"},
      {"a run of one token in an array", "<m:eqArr><m:e><m:r><m:t>y</m:t></m:r></m:e></m:eqArr>",
       "<mml:mtable><mml:mtr><mml:mtd><mml:mrow><mml:mi>y</mml:mi></mml:mrow></mml:mtd></mml:mtr></mml:mtable>"},
      {"outside an array an ampersand is a character", "<m:r><m:t>a&amp;b</m:t></m:r>",
       "<mml:mi>a</mml:mi><mml:mo>&amp;</mml:mo><mml:mi>b</mml:mi>"},
  });
  // The equation: a pile of two lines aligned at their marks, no "&" drawn.
  const std::string native = native_of(array);
  EXPECT_NE(native.find("\\M(0,"), std::string::npos) << native;
  EXPECT_EQ(native.find("\\C(&)"), std::string::npos) << native;
  // The marks survive in the equation's text as bare ampersands, one for each of the two rows.
  // More than two would mean that something else was written with an ampersand, fewer that a row
  // lost its mark.
  EXPECT_EQ(std::count(native.begin(), native.end(), '&'), 2) << native;
}

TEST(omml_stylesheet, AnEmptyEquationIsRefusedAsEmpty) {
  word_import_log log(false);
  ImportSettings settings;
  settings.CreatorVersion = 842;
  settings.MathIndex = 1;
  // The elements are passed whole, since mathml_of and native_of would hide the error code. The
  // second has a run and a text element but no characters, so having children is not enough to
  // count as content.
  for (const char* omml : {"<m:oMath></m:oMath>", "<m:oMath><m:r><m:t></m:t></m:r></m:oMath>"}) {
    std::string vqf;
    EXPECT_FALSE(convert_omml_to_vqf(omml, settings, log, vqf)) << omml;
    // The return value only says that the conversion was refused; the reason is read from the
    // shared CMlError instance, straight after the call and before the next conversion.
    EXPECT_EQ(CMlError::GetInstance().GetCode(), k_error_empty_equation) << omml;
  }
}

}  // namespace
