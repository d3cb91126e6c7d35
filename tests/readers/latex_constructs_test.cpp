// LaTeX constructs into native text: characters, symbols, fonts, colours,
// scripts and limits, fractions, roots, accents, arrows, boxes, spaces,
// kerns, fences, arrays and matrices.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "convert/readers/latex/CMlLatex.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/settings/conversion_state.h"
#include "platform/clock_source.h"
#include "platform/fixed_clock_source.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// Upright text: its own style, font style 1 (plain), character style 7.
#define UP "[,,,,,0,,1,0,]"
// A function name: the document's function style.
#define FN "[,,,1,,,,,0,]"
// Text: the document's text style.
#define TX "[,,,7,,,,,0,]"

// A read hands its settings records to the next read of the thread, which
// starts from the defaults of its own platform and version all the same.
TEST_F(ReaderTest, LatexReadStartsFromTheDefaultsWhateverWasReadBefore) {
  vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(vq::platform::local_time{2026, 1, 2}));
  auto read = [](const std::string& tex, const ImportSettings& settings) {
    std::string native, direct_text;
    uint8_t direct = 0;
    EXPECT_TRUE(convert_latex_to_vqf(tex, native, settings, direct, direct_text)) << tex;
    return native;
  };
  const std::string plain = read("$x$", windows());
  const std::string old = read("$x$", windows(371));
  const std::string on_mac = read("$x$", mac(570));
  // Red, added to the colours of the read.
  const std::string red = ",65535,0,0,0,1.0)";
  EXPECT_NE(read(R"($\color{red}{x}$)", windows()).find(red), std::string::npos);
  EXPECT_EQ(read("$x$", windows()), plain);
  EXPECT_NE(read(R"($\color{red}{x}$)", mac(570)).find(",Color 128,"), std::string::npos);
  EXPECT_EQ(read("$x$", windows(371)), old);
  EXPECT_EQ(read("$x$", mac(570)), on_mac);
  EXPECT_EQ(plain.find(red), std::string::npos);
  vq::platform::reset_clock();
}

TEST_F(ReaderTest, LatexCharactersSymbolsAndFunctionNames) {
  expect_latex({
      {R"($xy$)", R"(\B{\C(x)\C(y)})"},
      {R"($a+b=2$)", R"(\B{\C(a)\S(378)\C(b)\S(187)\C(2)})"},
      {R"($\alpha\Gamma\infty$)", R"(\B{\S(57)\S(14)\S(227)})"},
      // Function names, "mod" and text stay upright.
      // A thin space stands between a name and its operand, as in TeX.
      {R"($\sin x$)", R"(\B{\C)" FN R"((sin)\SP(2)\C(x)})"},
      {R"($\liminf$)", R"(\B{\C)" FN R"((lim)\SP(10)\C)" FN R"((inf)})"},
      {R"($\limsup$)", R"(\B{\C)" FN R"((lim)\SP(10)\C)" FN R"((sup)})"},
      {R"($\mathbf{\det A}$)", R"(\B{\C[,,,1,,,,2,0,](det)\SP(2)\C[,,,,,,,2,0,](A)})"},
      {R"($a\bmod b$)", R"(\B{\C(a)\SP(5)\C)" UP R"((mod)\SP(5)\C(b)})"},
      {R"($\pmod{n}$)", R"(\B{\C(\()\C)" UP R"((mod)\SP(5)\C(n)\C(\))})"},
      // Text keeps its blanks, in the document's text style.
      {R"($\mbox{if } x$)", R"(\B{\C)" TX R"((if )\C(x)})"},
      {R"($\text{ab}$)", R"(\B{\C)" TX R"((ab)})"},
      {R"($x=1\text{ if and  only if }y$)", R"(\B{\C(x)\S(187)\C(1)\C)" TX R"(( if and only if )\C(y)})"},
      {R"($\textbf{n even}$)", R"(\B{\C[,,,7,,,,2,0,](n even)})"},
      {R"($\textit{see}$)", R"(\B{\C[,,,7,,,,4,0,](see)})"},
      {R"($\text{for $x$ well-known}$)", R"(\B{\C)" TX R"((for )\C(x)\C[,,,7,0,,,,0,]( well-known)})"},
      // Primes are the prime marks of the element, also in an integrand.
      {R"($f'(x)+f''$)", R"(\B{\A(1,5){\C(f)}\C(\()\C(x)\C(\))\S(378)\A(1,6){\C(f)}})"},
      {R"($\int f' dx$)", R"(\B{\T(30){\B{\A(1,5){\C(f)}}\I(0,1)}\C(d)\C(x)})"},
      // "\color" colours everything after it; "\textcolor" its argument.
      {R"($\color{red}{x}+y$)", R"(\B{\C[,,,,,,,,128,](x)\S[,,,,,,,1,128,](378)\C[,,,,,,,,128,](y)})"},
      {R"($\textcolor{red}{x}+y$)", R"(\B{\C[,,,,,,,,128,](x)\S(378)\C(y)})"},
      {R"($a\pmod{n}$)", R"(\B{\C(a)\SP(13)\C(\()\C)" UP R"((mod)\SP(5)\C(n)\C(\))})"},
      // Other names of symbols.
      {R"($a\land b\lor\lnot c$)", R"(\B{\C(a)\S(522)\C(b)\S(519)\S(306)\C(c)})"},
      {R"($\|v\|$)", R"(\B{\S(50)\C(v)\S(50)})"},
      // A bar in math is the ordinary vertical line symbol; in text a character.
      {R"($|x|$)", R"(\B{\S(521)\C(x)\S(521)})"},
      {R"($\text{a|b}$)", R"(\B{\C[,,,7,0,,,,0,](a|b)})"},
      // "\mathrm{H}" is the Latin letter, not the Greek capital the symbol table spells so.
      {R"($\mathrm{H}$)", R"(\B{\C)" UP R"((H)})"},
      {R"($\verb|a b|$)", R"(\B{\C)" UP R"((a b)})"},
      {R"($\int x$)", R"(\B{\T(30){\B{\C(x)}\I(0,1)}})"},
      {R"($\sum x$)", R"(\B{\T(35){\B{\C(x)}\L(450,1)}})"},
      {R"(\[x $y$\])", R"(\B{\C(x)\C(y)})"},
      // Typed characters beyond ASCII: the symbol of the character, else the
      // double-byte code of the East Asian code page (not its UTF-8 bytes),
      // else the character itself when a face of the machine holds it
      // (Latin Extended-A, IPA).
      {"$\xCE\xB1+x$", R"(\B{\S(57)\S(378)\C(x)})"},
      {"$\xE2\x91\xA0$", "\\B{\\W[,,,,,,,0,,](\x87@)}"},
      {"$\xC4\x81\xC9\x99$", R"(\B{\u[,,,,,,,0,,](257)\u[,,,,,,,0,,](601)})"},
      {"$\\text{\xC4\x81}$", R"(\B{\u[,,,,,,,0,,](257)})"},
  });
  // No face holds an unassigned code point.
  EXPECT_EQ(latex("$\xCD\xB8$"), R"(\B{\C(?)})");
  EXPECT_EQ(warnings(), "The Unicode is not supported. Converted to '?' : 888\n");
  // Nor a character of the double-byte code page (circled 11).
  EXPECT_EQ(latex("$\xE2\x91\xAA$"), R"(\B{\C(?)})");
  EXPECT_EQ(warnings(), "The Unicode is not supported. Converted to '?' : 9322\n");
  // A styled letter beyond the symbols keeps its weight (bold digamma, typed
  // or in \mathbf); a Greek one in a letter alphabet is named without it.
  EXPECT_EQ(latex("$\xF0\x9D\x9F\x8A\\mathbf{\xCF\x9C}$"), R"(\B{\u[,,,,,,,2,0,](988)\u[,,,,,,,2,0,](988)})");
  EXPECT_EQ(warnings(), "");
  EXPECT_EQ(latex("$\xF0\x9D\x9E\xAA$"), R"(\B{\S[,,,,,,,6,0,](57)})");
  EXPECT_EQ(warnings(), "the sans-serif style of U+1D7AA : The alphabet is not supported. Ignored.\n");
  // A command the reader does not know is left out and named, never drawn
  // as its name; the groups after it are its arguments and go with it.
  EXPECT_EQ(latex(R"($\foo x$)"), R"(\B{\C(x)})");
  EXPECT_EQ(warnings(), "\\foo : The Command was ignored\n");
  EXPECT_EQ(latex(R"($\foo{x} + \zap y$)"), R"(\B{\S(378)\C(y)})");
  EXPECT_EQ(warnings(), "\\foo : The Command was ignored\n\\zap : The Command was ignored\n");
}

TEST_F(ReaderTest, LatexFontsAndColours) {
  expect_latex({
      {R"($\mathbf{x}$)", R"(\B{\C[,,,,,,,2,0,](x)})"},
      // "\boldsymbol" is bold as the symbol stands: letters bold italic.
      {R"($\boldsymbol{x}\boldsymbol{\mu}\bold{x}$)", R"(\B{\C[,,,,,,,6,0,](x)\S[,,,,,,,6,0,](294)\C[,,,,,,,2,0,](x)})"},
      {R"($\mathit{x}$)", R"(\B{\C(x)})"},
      {R"($\mathrm{x}$)", R"(\B{\C)" UP R"((x)})"},
      {R"($\mathbb{R}$)", R"(\B{\C[,,,33,,,,1,0,](R)})"},
      {R"($\color{Red}{x}$)", R"(\B{\C[,,,,,,,,128,](x)})"},
      {R"($\color[rgb]{1,0,0}{x}$)", R"(\B{\C[,,,,,,,,128,](x)})"},
      {R"($\color[rgb]{0.5,0,0}{x}$)", R"(\B{\C[,,,,,,,,128,](x)})"},
      {R"($\color{nope}{x}$)", R"(\B{\C(x)})"},
      // The operator keeps the colour of the text around it.
      {R"($\color{red}{x+1}$)", R"(\B{\C[,,,,,,,,128,](x)\S[,,,,,,,1,128,](378)\C[,,,,,,,,128,](1)})"},
  });
  expect_latex({{R"($\mathbb{R}$)", R"(\B{\C(R)})"}}, windows(300));
}

TEST_F(ReaderTest, LatexColourComponents) {
  // The colour of a read is the one colour record it adds; its components
  // come back as 16-bit values.
  auto colour_line = [](const std::string& tex) {
    std::string native, wrapped;
    uint8_t flag = 0;
    if (!convert_latex_to_vqf(tex, native, windows(), flag, wrapped)) return error_text();
    size_t at = native.find("\\CLR(128,");
    return at == std::string::npos ? std::string("none") : native.substr(at, native.find('\n', at) - at);
  };
  const struct {
    const char* tex;
    const char* line;
  } cases[] = {
      // Model rgb: fractions of 1, rounded to a byte (0.501961 is what the LaTeX writer gives 128).
      {R"($\color[rgb]{0.501961,0,1}{x}$)", "\\CLR(128,Color 128,1,1,32896,0,65535,0,1.0)"},
      {R"($\color[rgb]{0.5, 0.25 ,0}{x}$)", "\\CLR(128,Color 128,1,1,32896,16448,0,0,1.0)"},
      // Out of range: held within 0 and 1.
      {R"($\color[rgb]{2,-1,0.999}{x}$)", "\\CLR(128,Color 128,1,1,65535,0,65535,0,1.0)"},
      // Model RGB: whole numbers up to 255, taken as they are.
      {R"($\color[RGB]{255,128,0}{x}$)", "\\CLR(128,Color 128,1,1,65535,32896,0,0,1.0)"},
      {R"($\color[RGB]{300,0,0}{x}$)", "\\CLR(128,Color 128,1,1,65535,0,0,0,1.0)"},
  };
  for (const auto& c : cases) {
    reset_conversion_state();
    EXPECT_EQ(colour_line(c.tex), c.line) << c.tex;
  }
}

TEST_F(ReaderTest, LatexScriptsAndLimits) {
  expect_latex({
      // Plain scripts follow their base, which stays in the row.
      {R"($x^2$)", R"(\B{\C(x)\T(17){\B{\C(2)}}})"},
      {R"($x_i^2$)", R"(\B{\C(x)\T(15){\B{\C(i)}\B{\C(2)}}})"},
      {R"($x^2_i$)", R"(\B{\C(x)\T(15){\B{\C(i)}\B{\C(2)}}})"},
      {R"($^2$)", R"(\B{\T(17){\B{\C(2)}}})"},
      {R"($\hat{x}^2$)", R"(\B{\A(2,12){\C(x)}\T(17){\B{\C(2)}}})"},
      {R"($\frac{1}{2}_i$)", R"(\B{\T(6){\B{\C(2)}\B{\C(1)}\V(23)}\T(16){\B{\C(i)}}})"},
      // Integrals keep their limits at the side, also in display math, unless asked.
      {R"($\int_0^1 f$)", R"(\B{\T(32){\B{\C(f)}\B{\C(0)}\B{\C(1)}\I(0,1)}})"},
      {R"(\[\int_0^1 f\])", R"(\B{\T(32){\B{\C(f)}\B{\C(0)}\B{\C(1)}\V(1,1)}})"},
      {R"($\int\limits_0^1 f$)", R"(\B{\T(34){\B{\C(f)}\B{\C(0)}\B{\C(1)}\I(0,1)}})"},
      {R"($\int x^2 dx$)", R"(\B{\T(30){\B{\C(x)\T(17){\B{\C(2)}}}\I(0,1)}\C(d)\C(x)})"},
      // Sums set their limits below and above in display style, at the side
      // inline; the operand takes its own scripts with it.
      {R"($\sum_{i=1}^{n} a_i$)",
       R"(\B{\T(37){\B{\C(a)\T(16){\B{\C(i)}}}\B{\C(i)\S(187)\C(1)}\B{\C(n)}\L(450,1)}})"},
      {R"(\[\sum_{i=1}^{n} a_i\])",
       R"(\B{\T(39){\B{\C(a)\T(16){\B{\C(i)}}}\B{\C(i)\S(187)\C(1)}\B{\C(n)}\L(450,1)}})"},
      {R"($\sum_i x_i^2 + 1$)",
       R"(\B{\T(36){\B{\C(x)\T(15){\B{\C(i)}\B{\C(2)}}}\B{\C(i)}\L(450,1)}\S(378)\C(1)})"},
      {R"($\sum_i$)", R"(\B{\T(36){\B{}\B{\C(i)}\L(450,1)}})"},
      {R"($\sum\limits_i a$)", R"(\B{\T(38){\B{\C(a)}\B{\C(i)}\L(450,1)}})"},
      {R"(\[\sum\nolimits_i a\])", R"(\B{\T(36){\B{\C(a)}\B{\C(i)}\L(450,1)}})"},
      // LaTeX without delimiters is an equation of its own: display style.
      {R"(\sum_i a)", R"(\B{\T(38){\B{\C(a)}\B{\C(i)}\L(450,1)}})"},
      {R"($\bigoplus^n a$)", R"(\B{\T(37){\B{\C(a)}\B{}\B{\C(n)}\L(88,1)}})"},
      // "\displaystyle" switches to display style for the rest of its group.
      {R"($\displaystyle\sum_i a$)", R"(\B{\T(38){\B{\C(a)}\B{\C(i)}\L(450,1)}})"},
      {R"($x+\displaystyle\sum_i a$)", R"(\B{\C(x)\S(378)\T(38){\B{\C(a)}\B{\C(i)}\L(450,1)}})"},
      // Fractions, scripts and cells are set in text style.
      {R"(\[\frac{\sum_i a}{2}\])", R"(\B{\T(6){\B{\C(2)}\B{\T(36){\B{\C(a)}\B{\C(i)}\L(450,1)}}\V(23)}})"},
      {R"(\[\dfrac{\sum_i a}{2}\])", R"(\B{\T(6){\B{\C(2)}\B{\T(38){\B{\C(a)}\B{\C(i)}\L(450,1)}}\V(23)}})"},
      {R"(\[e^{\sum_i a}\])", R"(\B{\C(e)\T(17){\B{\T(36){\B{\C(a)}\B{\C(i)}\L(450,1)}}}})"},
      // Function names that take limits set them below in display style and
      // at the side inline; other function names always at the side.
      {R"(\[\lim_{x} f\])", R"(\B{\T(22){\B{\C)" FN R"((lim)}\B{\C(x)}}\SP(2)\C(f)})"},
      {R"($\lim_{x} f$)", R"(\B{\C)" FN R"((lim)\T(16){\B{\C(x)}}\SP(2)\C(f)})"},
      {R"(\[\max_i\])", R"(\B{\T(22){\B{\C)" FN R"((max)}\B{\C(i)}}})"},
      {R"(\[\log_2 x\])", R"(\B{\C)" FN R"((log)\T(16){\B{\C(2)}}\SP(2)\C(x)})"},
      {R"(\[\operatorname*{arg\,max}_x\])",
       R"(\B{\T(22){\B{\C)" FN R"((a)\C)" FN R"((r)\C)" FN R"((g)\SP(10)\C)" FN R"((m)\C)" FN R"((a)\C)" FN
       R"((x)}\B{\C(x)}}})"},
      {R"(\[\operatorname{tr}_x\])", R"(\B{\C)" FN R"((t)\C)" FN R"((r)\T(16){\B{\C(x)}}})"},
      // After "\mathop" the name is upright and takes limits in display style only.
      {R"(\[\mathop{lim}_{x}\])", R"(\B{\T(22){\B{\C)" UP R"((l)\C)" UP R"((i)\C)" UP R"((m)}\B{\C(x)}}})"},
      {R"($\mathop{lim}_{x}$)", R"(\B{\C)" UP R"((l)\C)" UP R"((i)\C)" UP R"((m)\T(16){\B{\C(x)}}})"},
      // Braces take their labels; "\limits" puts anything's limits below and above.
      {R"($\overbrace{x+y}^{n}$)", R"(\B{\T(3){\B{\C(x)\S(378)\C(y)}\B{\C(n)}\V(15)}})"},
      {R"($\underbrace{x}_{n}$)", R"(\B{\T(4){\B{\C(x)}\B{\C(n)}\V(16)}})"},
      {R"($x\limits^{n}$)", R"(\B{\T(23){\B{\C(x)}\B{\C(n)}}})"},
  });
  // A target without the operand templates puts the operator into the slot
  // of an operator template.
  expect_latex({{R"($\sum_i x$)", R"(\B{\T(25){\B{\T(35){\B{}\L(450,1)}}\B{\C(i)}}\C(x)})"}}, windows(500));
}

TEST_F(ReaderTest, LatexFractionsRootsAndBoxes) {
  expect_latex({
      {R"($\frac{a}{b}$)", R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}})"},
      {R"($a \over b$)", R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}})"},
      {R"($\tfrac{a}{b}$)", R"(\B{\T(7){\B{\C(b)}\B{\C(a)}\V(23)}})"},
      {R"($a \atop b$)", R"(\B{\T(52){\B{\C(a)}\B{\C(b)}}})"},
      {R"($\sqrt[3]{x}$)", R"(\B{\T(12, 0){\B{\C(x)}\B{\C(3)}\V(0)}})"},
      {R"($\sqrt{x}$)", R"(\B{\T(11, 0){\B{\C(x)}\V(0)}})"},
      {R"($\cbrt{x}\qdrt{y}$)", R"(\B{\T(12, 0){\B{\C(x)}\B{\C(3)}\V(0)}\T(12, 0){\B{\C(y)}\B{\C(4)}\V(0)}})"},
      // "\fbox" frames text, "\boxed" math.
      {R"($\fbox{a b}$)", R"(\B{\T(57){\B{\C)" TX R"((a b)}\V(38,0)}})"},
      {R"($\boxed{x}$)", R"(\B{\T(57){\B{\C(x)}\V(38,0)}})"},
      // The pair stands in a column that the parentheses grow round.
      {R"($\binom{n}{k}$)", R"(\B{\T(0,0){\B{\T(47,2,1,0,1){\R(1,0){\B{\C(n)}\B{\C(k)}}}}\V(3)\V(4)}})"},
      {R"($\cancel{x}\bcancel{y}\xcancel{z}$)",
       R"(\B{\T(56){\B{\C(x)}\V(21)}\T(56){\B{\C(y)}\V(36)}\T(56){\B{\C(z)}\V(37)}})"},
      // A phantom's content is painted white.
      {R"($\phantom{x}y$)", R"(\B{\B{\C[,,,,,,,,128,](x)}\C(y)})"},
      {R"($\oalign{a\crcr b}$)", R"(\B{\T(47,2,1,0,1){\R(1,0){\B{\C(a)}\B{\C(b)}}}})"},
      {R"($\rlap{/}{=}$)", R"(\B{\T(56){\B{\S(187)}\V(21)}})"},
      {R"($\rlap{--}{x}$)", R"(\B{\T(56){\B{\C(x)}\V(23)}})"},
  });
  // Any other lap keeps its text; its lack of width is named.
  EXPECT_EQ(latex(R"($\rlap{x}{y}$)"), R"(\B{\C)" TX R"((x)\C(y)})");
  EXPECT_EQ(warnings(), "the zero width of \\rlap : The Command was ignored\n");
  EXPECT_EQ(latex(R"($\oalign{}$)"), "error 8 at CMlLatex::ReadAlign");
}

TEST_F(ReaderTest, LatexAccentsLinesAndArrows) {
  expect_latex({
      {R"($\hat{x}$)", R"(\B{\A(2,12){\C(x)}})"},
      {R"($\hat{\frac{a}{b}}$)", R"(\B{\T(49){\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}}\A(2,12)}})"},
      {R"($\overline{x}\underbrace{y}$)", R"(\B{\T(46){\B{\C(x)}\V(23)}\T(45){\B{\C(y)}\V(16)}})"},
      {R"($\overrightarrow{AB}\underleftarrow{c}$)", R"(\B{\T(44){\B{\C(A)\C(B)}\V(30)}\T(43){\B{\C(c)}\V(29)}})"},
      {R"($\stackrel{f}{\longrightarrow}$)", R"(\B{\T(42){\B{\C(f)}\V(30)}})"},
      {R"($\xlongrightarrow[b]{a}$)", R"(\B{\T(40){\B{\C(b)}\B{\C(a)}\V(30)}})"},
      {R"($\xlongrightarrow{a}$)", R"(\B{\T(42){\B{\C(a)}\V(30)}})"},
      {R"($\xlongrightarrow[b]{}$)", R"(\B{\T(41){\B{\C(b)}\V(30)}})"},
      // One-character arguments, as TeX takes them.
      {R"($\frac12$)", R"(\B{\T(6){\B{\C(2)}\B{\C(1)}\V(23)}})"},
      {R"($\frac{1}2x$)", R"(\B{\T(6){\B{\C(2)}\B{\C(1)}\V(23)}\C(x)})"},
      {R"($\sqrt2$)", R"(\B{\T(11, 0){\B{\C(2)}\V(0)}})"},
      {R"($\overset{a}{=}$)", R"(\B{\T(23){\B{\S(187)}\B{\C(a)}}})"},
      {R"($\underset{a}{\longleftarrow}$)", R"(\B{\T(41){\B{\C(a)}\V(29)}})"},
  });
  // The wide hat and tilde exist on Windows from 3.72 (and on the Mac from 4.5).
  expect_latex({
      {R"($\widehat{xy}$)", R"(\B{\T(46){\B{\C(x)\C(y)}\V(42)}})"},
      {R"($\widetilde{xy}$)", R"(\B{\T(46){\B{\C(x)\C(y)}\V(41)}})"},
  });
  EXPECT_EQ(latex(R"($\widehat{xy}$)", mac(450)),
            R"(\B{\T[,,,,,,,,,1](46){\B{\C[,,,,,,,,,1](x)\C[,,,,,,,,,1](y)}\V[,,,,,,,,,1](42)}})");
  // An older target keeps the content, without the accent.
  EXPECT_EQ(latex(R"($\widehat{xy}$)", windows(371)), R"(\B{\C(x)\C(y)})");
  EXPECT_EQ(warnings(), "\\widehat : The Command was ignored\n");
  // Over anything but a long arrow, "\stackrel" is a limit above its base.
  EXPECT_EQ(latex(R"($\stackrel{\text{def}}{=}$)"), R"(\B{\T(23){\B{\S(187)}\B{\C)" TX R"((def)}}})");
  EXPECT_EQ(latex(R"($a \buildrel b \over = c$)"), R"(\B{\C(a)\T(23){\B{\S(187)}\B{\C(b)}}\C(c)})");
}

TEST_F(ReaderTest, LatexSpacesKernsAndRaisedText) {
  expect_latex({
      {R"($a\,b$)", R"(\B{\C(a)\SP(10)\C(b)})"},
      {R"($a\quad b\qquad c$)", R"(\B{\C(a)\SP(14)\C(b)\SP(14)\SP(14)\C(c)})"},
      {R"($\hspace{1em}x$)", R"(\B{\SP(14)\C(x)})"},
      // Any other length: the nearest space, or sum of spaces, the target holds.
      {R"($\hspace{0.2em}x$)", R"(\B{\SP(10)\C(x)})"},
      {R"($\!x$)", R"(\B{\C[-55,,,,,,,,0,](x)})"},
      {R"($\kern 3pt x$)", R"(\B{\SP(11)\C(x)})"},
      {R"($\kern 3pt\kern 2pt x$)", R"(\B{\SP(11)\SP(10)\C(x)})"},
      // A step back shifts what follows.
      {R"($\kern -3pt x$)", R"(\B{\C[-150,,,,,,,,0,](x)})"},
      {R"($\mkern-9mu x$)", R"(\B{\C[-110,,,,,,,,0,](x)})"},
      {R"($\raise 1ex{y}$)", R"(\B{\C[,-140,,,,,,,0,](y)})"},
      {R"($\lower 1ex{y}$)", R"(\B{\C[,140,,,,,,,0,](y)})"},
  });
  // Lengths no page holds are held to a bound, also when many kerns add up:
  // a room of 40 em at most, 200 em in all.
  auto quads = [](int n) {
    std::string spaces;
    for (int i = 0; i < n; ++i) spaces += "\\SP(14)";
    return spaces;
  };
  std::string many = "$";
  for (int i = 0; i < 3000; ++i) many += "\\kern 222222222222pt";
  // Backwards as well: 200 em of 4-point steps back in a 12-point equation.
  std::string back = "$";
  for (int i = 0; i < 3000; ++i) back += "\\hspace{-1000pt}";
  std::string steps_back;
  for (int i = 0; i < 600; ++i) steps_back += "\\SP(35)";
  expect_latex({
      {R"($\kern 222222222222pt x$)", "\\B{" + quads(40) + "\\C(x)}"},
      {R"($\kern -222222222222pt x$)", R"(\B{\C[-1000000,,,,,,,,0,](x)})"},
      {R"($\raise 222222222222pt{y}$)", R"(\B{\C[,-1000000,,,,,,,0,](y)})"},
      {many + " x$", "\\B{" + quads(200) + "\\C(x)}"},
      {back + " x$", "\\B{" + steps_back + "\\C(x)}"},
  });
  EXPECT_EQ(CMlLatex::BoundedLength(std::nan("")), 0);
  EXPECT_EQ(latex(R"($\hspace{7pt}x$)"), R"(\B{\SP(12)\SP(11)\C(x)})");
  EXPECT_EQ(warnings(), "");
  EXPECT_EQ(latex(R"($\!x$)", windows(300)), R"(\B{\C(x)})");
  // An old target holds no shift: a step back and a raise are named, their content stays.
  EXPECT_EQ(latex(R"($\kern -3pt x$)", windows(300)), R"(\B{\C(x)})");
  EXPECT_EQ(warnings(), "\\kern : The Command was ignored\n");
  EXPECT_EQ(latex(R"($\raise1ex\hbox{$\frac{a}{b}$}c$)", windows(300)), R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}\C(c)})");
  EXPECT_EQ(warnings(), "\\raise : The Command was ignored\n");
}

TEST_F(ReaderTest, LatexFences) {
  expect_latex({
      {R"($\left( x \right)$)", R"(\B{\T(0,0){\B{\C(x)}\V(3)\V(4)}})"},
      {R"($\left. x \right|$)", R"(\B{\T(2,0){\B{\C(x)}\V(22)}})"},
      {R"($\left( x \right.$)", R"(\B{\T(1,0){\B{\C(x)}\V(3)}})"},
      // "\bigl" and its kin are delimiters of a fixed size each.
      {R"($\bigl[ x \bigr]$)", R"(\B{\T(0,5,1){\B{\C(x)}\V(5)\V(6)}})"},
      {R"($\Bigl( \biggl( \Biggl( x \Biggr) \biggr) \Bigr)$)",
       R"(\B{\T(0,5,3){\B{\T(0,5,5){\B{\T(0,5,7){\B{\C(x)}\V(3)\V(4)}}\V(3)\V(4)}}\V(3)\V(4)}})"},
      {R"($\left\langle x \right\rangle$)", R"(\B{\T(0,0){\B{\C(x)}\V(9)\V(10)}})"},
  });
  // The other names of the delimiters.
  expect_latex({
      {R"($\left\lbrace x \right\rbrace$)", R"(\B{\T(0,0){\B{\C(x)}\V(7)\V(8)}})"},
      {R"($\left\lvert x \right\rvert$)", R"(\B{\T(0,0){\B{\C(x)}\V(22)\V(22)}})"},
      {R"($\left\Vert x \right\Vert$)", R"(\B{\T(0,0){\B{\C(x)}\V(24)\V(24)}})"},
      {R"($\left< x \right>$)", R"(\B{\T(0,0){\B{\C(x)}\V(9)\V(10)}})"},
  });
  // No delimiter at all: the content alone, nothing lost.
  EXPECT_EQ(latex(R"($\left. x \right.$)"), R"(\B{\C(x)})");
  EXPECT_EQ(warnings(), "");
  // A delimiter without a fence glyph: the content stays, between the
  // delimiters as characters, with a warning.
  EXPECT_EQ(latex(R"($\left/ x \right\backslash$)"), R"(\B{\C(/)\C(x)\S(70)})");
  EXPECT_EQ(warnings(), "\\left : The Command was ignored\n");
}

TEST_F(ReaderTest, LatexArraysAndMatrices) {
  expect_latex({
      // Rules all around frame the table; a closing "\hline" adds no row.
      {R"($\begin{array}{|c|c|} \hline a & b \\ \hline c & d \\ \hline \end{array}$)",
       R"(\B{\T(57){\B{\T(47,2,2,0,1){\HL(23,0,0,1)\VL(22,0,0,1)\R(1,0){\B{\C(a)}\B{\C(c)}}\R(1,0){\B{\C(b)}\B{\C(d)}}}})"
       R"(\V(38,0)}})"},
      {R"($\begin{array}{cc} a & b \\ \hline \end{array}$)",
       R"(\B{\T(47,1,2,0,1){\R(1,0){\B{\C(a)}}\R(1,0){\B{\C(b)}}}})"},
      {R"($\begin{smallmatrix} a \end{smallmatrix}$)",
       R"(\B{\T(47,1,1,0,1){\R(1,0){\B{\C[,,,,,,8.4,,0,](a)}}}})"},
      {R"($\sum_{\substack{i<m\\j<n}} a$)",
       R"(\B{\T(36){\B{\C(a)}\B{\M(1,0){\B{\C(i)\C(<)\C(m)}\B{\C(j)\C(<)\C(n)}}}\L(450,1)}})"},
      {R"($\begin{array}{lr} a & b \\ c & d \end{array}$)",
       R"(\B{\T(47,2,2,0,0){\R(0,0){\B{\C(a)}\B{\C(c)}}\R(2,0){\B{\C(b)}\B{\C(d)}}}})"},
      {R"($\begin{array}{c|c} a & b \end{array}$)",
       R"(\B{\T(47,1,2,0,1){\VL(22,0,0,0)\R(1,0){\B{\C(a)}}\R(1,0){\B{\C(b)}}}})"},
      {R"($\begin{array}{c} \hline a \\ b \end{array}$)", R"(\B{\T(47,2,1,0,1){\R(1,0){\B{\C(a)}\B{\C(b)}}}})"},
      // One column of lines: a stack of lines at the top, a matrix inside a construct.
      {R"($\begin{array}{c} a \\ b \end{array}$)", R"(\M(1,0){\B{\C(a)}\B{\C(b)}})"},
      {R"($\frac{\begin{array}{c} a \\ b \end{array}}{c}$)",
       R"(\B{\T(6){\B{\C(c)}\B{\T(47,2,1,0,1){\R(1,0){\B{\C(a)}\B{\C(b)}}}}\V(23)}})"},
      {R"($\begin{pmatrix} a & \begin{matrix} x & y \end{matrix} \\ c & d \end{pmatrix}$)",
       R"(\B{\T(0,0){\B{\T(47,2,2,0,1){\R(1,0){\B{\C(a)}\B{\C(c)}}\R(1,0){\B{\T(47,1,2,0,1){\R(1,0){\B{\C(x)}})"
       R"(\R(1,0){\B{\C(y)}}}}\B{\C(d)}}}}\V(3)\V(4)}})"},
      // The columns of cases are flush left.
      {R"($\begin{cases} x & y \\ z & w \end{cases}$)",
       R"(\B{\T(1,0){\B{\T(47,2,2,0,0){\R(0,0){\B{\C(x)}\B{\C(z)}}\R(0,0){\B{\C(y)}\B{\C(w)}}}}\V(7)}})"},
      {R"($\begin{aligned} \hfill a \\ b \end{aligned}$)", R"(\M(2,0){\B{\C(a)}\B{\C(b)}})"},
      // Lines aligned at their "&": a pile whose lines carry alignment marks,
      // lined up at their first relation (what stands before it ends there).
      {R"($\begin{align} a &= b \\ c &= d \end{align}$)", R"(\M(3,0){\B{\C(a)&\S(187)\C(b)}\B{\C(c)&\S(187)\C(d)}})"},
      {R"($\begin{aligned} x &= 1 \\ &= y + z \end{aligned}$)",
       R"(\M(3,0){\B{\C(x)&\S(187)\C(1)}\B{&\S(187)\C(y)\S(378)\C(z)}})"},
      {R"($\frac{\begin{aligned} a &= b \end{aligned}}{2}$)",
       R"(\B{\T(6){\B{\C(2)}\B{\M(3,0){\B{\C(a)&\S(187)\C(b)}}}\V(23)}})"},
      // One column of aligned lines in a construct: flush right, or left after a leading "&".
      {R"($\frac{\begin{aligned} a \\ bb \end{aligned}}{2}$)",
       R"(\B{\T(6){\B{\C(2)}\B{\T(47,2,1,0,2){\R(2,0){\B{\C(a)}\B{\C(b)\C(b)}}}}\V(23)}})"},
      {R"($\frac{\begin{aligned} &a \\ &bb \end{aligned}}{2}$)",
       R"(\B{\T(6){\B{\C(2)}\B{\T(47,2,1,0,0){\R(0,0){\B{\C(a)}\B{\C(b)\C(b)}}}}\V(23)}})"},
      {R"($\frac{\begin{gathered} a \\ bb \end{gathered}}{2}$)",
       R"(\B{\T(6){\B{\C(2)}\B{\T(47,2,1,0,1){\R(1,0){\B{\C(a)}\B{\C(b)\C(b)}}}}\V(23)}})"},
      // The column count is the widest row's: no cell is lost.
      {R"($\begin{pmatrix} a \\ b & c \end{pmatrix}$)",
       R"(\B{\T(0,0){\B{\T(47,2,2,0,1){\R(1,0){\B{\C(a)}\B{\C(b)}}\R(1,0){\B{}\B{\C(c)}}}}\V(3)\V(4)}})"},
      {R"($\begin{array}{l} a \\ b & c \end{array}$)",
       R"(\B{\T(47,2,2,0,0){\R(0,0){\B{\C(a)}\B{\C(b)}}\R(0,0){\B{}\B{\C(c)}}}})"},
      {R"($x \cr y \cr$)", R"(\M(0,0){\B{\C(x)}\B{\C(y)}})"},
  });
  EXPECT_EQ(latex(R"($\begin{array}{c} \end{array}$)"), "error 8 at CMlLatex::ReadArray");
}

}  // namespace
