// Content markup of the MathML reader: applications and their operators,
// numbers, identifiers, constants, qualifiers, calculus, sets, vectors,
// matrices and statistics.
#include <gtest/gtest.h>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// Both halves belong together: the opening half leaves a \T template and its \B box open, and the
// closing half ends the box, adds the two fence characters and ends the template. Using one
// without the other unbalances the braces of the expected text.
constexpr const char* k_paren_open = "\\T(0,3){\\B{";
constexpr const char* k_paren_close = "}\\V(3)\\V(4)}";

// The fence the reader writes around an operand that needs brackets: parens("\\C(x)") is
// \T(0,3){\B{\C(x)}\V(3)\V(4)}. An empty argument still gives a fence, with an empty box in it.
// Fences with other end characters are spelled out in the rows, since only \V(3) and \V(4) are
// built here.
std::string parens(const std::string& inside) { return k_paren_open + inside + k_paren_close; }

// The same inner application is written with or without a fence depending on what holds it. The
// cases therefore come in contrasting pairs, and a change to the bracketing rule should be checked
// against all of them.
TEST_F(ReaderTest, ApplicationsAreBracketedByTheirSurroundings) {
  // An application directly under the math element gets no fence, and the older reln element is
  // read just as apply is.
  expect_mathml({
      {"<apply><plus/><ci>a</ci><cn>2</cn></apply>", "\\B{\\C(a)\\S(378)\\C(2)}"},
      {"<reln><eq/><ci>a</ci><ci>b</ci></reln>", "\\B{\\C(a)\\S(187)\\C(b)}"},
  });
  // A sum as a factor must be fenced, or c would multiply b alone. The product itself writes no
  // sign between its factors.
  EXPECT_EQ(mathml("<apply><times/><apply><plus/><ci>a</ci><ci>b</ci></apply><ci>c</ci></apply>"),
            "\\B{" + parens("\\C(a)\\S(378)\\C(b)") + "\\C(c)}");
  // The reverse nesting needs no fence, because a product binds tighter than the sum around it.
  EXPECT_EQ(mathml("<apply><plus/><apply><times/><ci>a</ci><ci>b</ci></apply><ci>c</ci></apply>"),
            "\\B{\\C(a)\\C(b)\\S(378)\\C(c)}");
  // A function takes a single identifier bare, but a product as its argument is fenced, so that it
  // is clear how far the argument reaches.
  EXPECT_EQ(mathml("<apply><sin/><apply><times/><cn>2</cn><ci>x</ci></apply></apply>"),
            "\\B{\\C(sin)" + parens("\\C(2)\\C(x)") + "}");
  // The fraction template holds the denominator box first, so c comes before a+b although the
  // markup names it last. The sum needs no fence, as its box already bounds it.
  EXPECT_EQ(mathml("<apply><divide/><apply><plus/><ci>a</ci><ci>b</ci></apply><ci>c</ci></apply>"),
            "\\B{\\T(6){\\B{\\C(c)}\\B{\\C(a)\\S(378)\\C(b)}\\V(23)}}");
  // The \T(17) template has a box for the exponent only and simply follows the base. Without the
  // fence the 2 would belong to b alone.
  EXPECT_EQ(mathml("<apply><power/><apply><plus/><ci>a</ci><ci>b</ci></apply><cn>2</cn></apply>"),
            "\\B{" + parens("\\C(a)\\S(378)\\C(b)") + "\\T(17){\\B{\\C(2)}}}");
  // A fence the bracketing rule makes stays empty when the application is.
  EXPECT_EQ(mathml("<apply><plus/><apply/></apply>"), "\\B{\\S(378)" + parens("") + "}");
  // A declare application writes nothing, its operand x included, and reading goes on with the
  // next sibling.
  EXPECT_EQ(mathml("<apply><declare/><ci>x</ci></apply><ci>y</ci>"), "\\B{\\C(y)}");
}

// With n operands the operator is written n-1 times, and with a single operand it goes in front,
// as in a negative number. The last cases cover what depends on the target and what happens to an
// operator the reader does not know.
TEST_F(ReaderTest, InfixOperatorsStandBetweenTheirOperands) {
  // Four operands of minus give three \S(291), one in each gap. Times is the exception that leaves
  // its gaps empty, and rem writes the word mod with its own blanks, as text rather than as a
  // symbol.
  expect_mathml({
      // Every operand is written, a two-operand operator's too.
      {"<apply><minus/><ci>a</ci><ci>b</ci><ci>c</ci><ci>d</ci></apply>",
       "\\B{\\C(a)\\S(291)\\C(b)\\S(291)\\C(c)\\S(291)\\C(d)}"},
      {"<apply><implies/><ci>p</ci><ci>q</ci><ci>r</ci><ci>s</ci></apply>",
       "\\B{\\C(p)\\S(37)\\C(q)\\S(37)\\C(r)\\S(37)\\C(s)}"},
      {"<apply><minus/><cn>3</cn></apply>", "\\B{\\S(291)\\C(3)}"},
      {"<apply><plus/><ci>a</ci></apply>", "\\B{\\S(378)\\C(a)}"},
      {"<apply><times/><cn>2</cn><ci>x</ci></apply>", "\\B{\\C(2)\\C(x)}"},
      {"<apply><rem/><ci>a</ci><ci>b</ci></apply>", "\\B{\\C(a)\\C( mod )\\C(b)}"},
      {"<apply><and/><ci>p</ci><ci>q</ci><ci>r</ci></apply>", "\\B{\\C(p)\\S(522)\\C(q)\\S(522)\\C(r)}"},
      {"<apply><gt/><ci>x</ci><cn>0</cn></apply>", "\\B{\\C(x)\\C(>)\\C(0)}"},
      {"<apply><subset/><ci>A</ci><ci>B</ci></apply>", "\\B{\\C(A)\\S(438)\\C(B)}"},
  });
  // The same markup as the gt row above: on this target the sign is a symbol, \S(575), and no
  // longer the plain character. The spelling of an operator therefore cannot be tested apart from
  // the target settings.
  expect_mathml({{"<apply><gt/><ci>x</ci><cn>0</cn></apply>", "\\B{\\C(x)\\S(575)\\C(0)}"}}, mac(570));
  // The set relations with the symbols that mean them, on every target.
  for (const ImportSettings& target : {windows(), mac(570)}) {
    // The target is passed on explicitly, and both passes must give the same symbols, unlike gt
    // just before.
    expect_mathml({
                      {"<apply><notin/><ci>a</ci><ci>B</ci></apply>", "\\B{\\C(a)\\S(321)\\C(B)}"},
                      {"<apply><notsubset/><ci>A</ci><ci>B</ci></apply>", "\\B{\\C(A)\\S(329)\\C(B)}"},
                      {"<apply><notprsubset/><ci>A</ci><ci>B</ci></apply>", "\\B{\\C(A)\\S(557)\\C(B)}"},
                      {"<apply><setdiff/><ci>A</ci><ci>B</ci></apply>", "\\B{\\C(A)\\S(414)\\C(B)}"},
                  },
                  target);
  }
  // An empty list proves that the operators so far were recognised and not skipped. It has to be
  // checked before the foo case, which does leave a warning.
  EXPECT_EQ(warnings(), "");
  // A symbol newer than the target's symbol set is written as a "?".
  EXPECT_EQ(mathml("<apply><notprsubset/><ci>A</ci><ci>B</ci></apply>", windows(370)),
            "\\B{\\C(A)\\C[,,,,,,10.5,0,,](?)\\C(B)}");
  // Only the unknown operator is dropped. Its operand is still written, so the content of the
  // formula survives.
  EXPECT_EQ(mathml("<apply><foo/><ci>a</ci></apply>"), "\\B{\\C(a)}");
  // The comparison is exact: one line, with the element name in front and a line feed at its end.
  EXPECT_EQ(warnings(), "foo : The Tag is not supported. Ignored.\n");
}

// These operators bring a layout of their own instead of standing in the gaps between operands.
// The rows fix the template, the order of its boxes and whether the operands are fenced.
TEST_F(ReaderTest, OperatorsOfOneFixedLayout) {
  // Several arguments are joined by \C(\,) inside one fence. A lone argument stays bare after sin,
  // log or ln, but is fenced after a csymbol, image or real. Box order need not follow the markup:
  // the degree of a root comes first in the source and second in \T(12, 0). Quotient writes a
  // before b in \T(10), whereas divide puts the divisor first in \T(6). A function element such as
  // cos also reads outside an apply, as its bare name.
  expect_mathml({
      {"<apply><sin/><ci>x</ci></apply>", "\\B{\\C(sin)\\C(x)}"},
      {"<apply><sin/><ci>x</ci><ci>y</ci></apply>", "\\B{\\C(sin)" + parens("\\C(x)\\C(\\,)\\C(y)") + "}"},
      {"<cos/>", "\\B{\\C(cos)}"},
      {"<apply><root/><ci>x</ci></apply>", "\\B{\\T(11, 0){\\B{\\C(x)}\\V(0)}}"},
      {"<apply><root/><degree><cn>3</cn></degree><ci>x</ci></apply>",
       "\\B{\\T(12, 0){\\B{\\C(x)}\\B{\\C(3)}\\V(0)}}"},
      {"<apply><tendsto type=\"below\"/><ci>x</ci><cn>0</cn></apply>", "\\B{\\C(x)\\S(305)\\C(0)}"},
      {"<apply><log/><logbase><cn>2</cn></logbase><ci>x</ci></apply>",
       "\\B{\\T(25){\\B{\\C(log)}\\B{\\C(2)}}\\C(x)}"},
      {"<apply><log/><ci>x</ci></apply>", "\\B{\\C(log)\\C(x)}"},
      {"<apply><fn><ci>f</ci></fn><ci>x</ci><ci>y</ci></apply>", "\\B{\\C(f)" + parens("\\C(x)\\C(\\,)\\C(y)") + "}"},
      {"<apply><ci>f</ci><ci>x</ci><ci>y</ci></apply>", "\\B{\\C(f)" + parens("\\C(x)\\C(\\,)\\C(y)") + "}"},
      {"<apply><csymbol>g</csymbol><ci>x</ci></apply>", "\\B{\\C(g)" + parens("\\C(x)") + "}"},
      {"<apply><inverse/><ci>f</ci></apply>", "\\B{\\C(f)\\T(17){\\B{\\S(291)\\C[,,,,,,,0,,](1)}}}"},
      {"<apply><image/><ci>f</ci></apply>", "\\B{\\C(image)" + parens("\\C(f)") + "}"},
      {"<apply><quotient/><ci>a</ci><ci>b</ci></apply>",
       "\\B{\\T(0,3){\\B{\\T(10){\\B{\\C(a)}\\B{\\C(b)}\\V(21)}}\\V(5)\\V(6)}}"},
      {"<apply><factorial/><ci>n</ci></apply>", "\\B{\\C(n)\\C(!)}"},
      {"<apply><gcd/><ci>a</ci><ci>b</ci></apply>", "\\B{\\C(gcd)" + parens("\\C(a)\\C(\\,)\\C(b)") + "}"},
      {"<apply><not/><ci>p</ci></apply>", "\\B{\\S(306)\\C(p)}"},
      {"<apply><abs/><ci>x</ci></apply>", "\\B{\\T(0,3){\\B{\\C(x)}\\V(22)\\V(22)}}"},
      {"<apply><conjugate/><ci>z</ci></apply>", "\\B{\\T(46){\\B{\\C(z)}\\V(23)}}"},
      {"<apply><real/><ci>z</ci></apply>", "\\B{\\S(35)" + parens("\\C(z)") + "}"},
      {"<apply><floor/><ci>x</ci></apply><apply><ceiling/><ci>y</ci></apply>",
       "\\B{\\T(0,3){\\B{\\C(x)}\\V(11)\\V(12)}\\T(0,3){\\B{\\C(y)}\\V(13)\\V(14)}}"},
      {"<apply><factorof/><ci>a</ci><ci>b</ci></apply>", "\\B{\\T(5){\\B{\\C(a)}\\B{\\C(b)}\\V(22)}}"},
      {"<apply><exp/><ci>x</ci></apply>", "\\B{\\C(e)\\T(17){\\B{\\C(x)}}}"},
      {"<apply><ln/><ci>x</ci></apply>", "\\B{\\C(ln)\\C(x)}"},
      {"<apply><determinant/><ci>A</ci></apply>", "\\B{\\C(det)\\C(A)}"},
      {"<apply><transpose/><ci>A</ci></apply>", "\\B{\\C(A)\\T(17){\\B{\\C(T)}}}"},
      {"<apply><selector/><ci>A</ci><cn>1</cn><cn>2</cn></apply>", "\\B{\\C(A)\\T(16){\\B{\\C(1)\\C(\\,)\\C(2)}}}"},
  });
}

// A wrong number of operands fails the whole conversion, and the helper then returns the error
// text in place of the content. Both the code and the place are compared.
TEST_F(ReaderTest, OperandCountsAreChecked) {
  // The place names the method that found the fault, which need not resemble the element:
  // factorial reports ReadQuotient, codomain reports ReadDomain, and sin without an argument is
  // caught in ReadChildNode. Renaming a method or moving a check therefore changes these texts.
  // Too many operands fail as well, as the two of codomain show.
  expect_mathml({
      {"<apply><sin/></apply>", "error 5 at CMlMathML::ReadChildNode"},
      {"<apply><power/><ci>x</ci></apply>", "error 5 at CMlMathML::ReadPower"},
      {"<apply><inverse/></apply>", "error 5 at CMlMathML::ReadInverse"},
      {"<apply><codomain/><ci>f</ci><ci>g</ci></apply>", "error 5 at CMlMathML::ReadDomain"},
      {"<apply><factorial/></apply>", "error 5 at CMlMathML::ReadQuotient"},
      {"<apply><exp/></apply>", "error 5 at CMlMathML::ReadExp"},
      // One operand is enough for max and min.
      {"<apply><min/><ci>a</ci></apply>", "\\B{\\C(min)\\T(0,3){\\B{\\C(a)}\\V(7)\\V(8)}}"},
  });
}

// Tokens of content markup: how the parts of a number are joined, how the characters of a name
// become characters or symbols, and how constants are written.
TEST_F(ReaderTest, NumbersIdentifiersAndConstants) {
  // Blanks around a number are trimmed, and a blank one writes nothing. The type decides what
  // stands for sep: a slash, a plus with a closing i, a comma or a power of ten. A rational
  // without sep keeps its slash and an empty second part. A base other than 10 becomes a
  // subscript, and beside complex-polar it takes the place of the Polar form. A character outside
  // the plain letters gets its own item: &#xBD; is 11*16+13, hence 189. An identifier of type set
  // brings \S(226) with it, but after the in operator the symbol is written once, not twice.
  expect_mathml({
      {"<cn>  3.14 \n</cn><cn>  </cn>", "\\B{\\C(3.14)}"},
      {"<cn type=\"rational\">1<sep/>2</cn>", "\\B{\\C(1)\\C(/)\\C(2)}"},
      {"<cn type=\"rational\">5</cn>", "\\B{\\C(5)\\C(/)\\C()}"},
      {"<cn type=\"complex-cartesian\">3<sep/>4</cn>", "\\B{\\C(3)\\S(378)\\C(4)\\C(i)}"},
      {"<cn type=\"complex-polar\">2<sep/>0.5</cn>", "\\B{\\C(Polar)" + parens("\\C(2)\\C(\\,)\\C(0.5)") + "}"},
      {"<cn base=\"16\">FF</cn><cn base=\"10\">9</cn>", "\\B{\\C(FF)\\T(16){\\B{\\C(16)}}\\C(9)}"},
      {"<cn base=\"8\" type=\"complex-polar\">1<sep/>2</cn>", "\\B{\\C(1)\\C(\\,)\\C(2)\\T(16){\\B{\\C(8)}}}"},
      // Every character of a token, not only its first.
      {"<cn>3&#xBD;</cn>", "\\B{\\C(3)\\u[,,,,,,,0,,](189)}"},
      {"<ci>xy</ci>", "\\B{\\C(xy)}"},
      {"<ci>&#x3B1;&#x3B2;</ci>", "\\B{\\S(57)\\S(81)}"},
      {"<ci>&#x3B8;1</ci>", "\\B{\\S(460)\\C(1)}"},
      // The invisible operators are nothing to write.
      {"<ci>a</ci><ci>&#x2062;</ci><ci>b</ci>", "\\B{\\C(a)\\C(b)}"},
      // A mantissa and an exponent of ten.
      {"<cn type=\"e-notation\">12.5<sep/>3</cn>", "\\B{\\C(12.5)\\S(464)\\C(10)\\T(17){\\B{\\C(3)}}}"},
      {"<apply><eq/><ci type=\"set\">A</ci><ci>B</ci></apply>", "\\B{\\S(226)\\C(A)\\S(187)\\C(B)}"},
      {"<apply><in/><ci>x</ci><ci type=\"set\">A</ci></apply>", "\\B{\\C(x)\\S(226)\\C(A)}"},
      {"<mstyle mathvariant=\"bold\"><ci type=\"vector\">v</ci></mstyle>", "\\B{\\C(v)}"},
      // The number sets are their double-struck capitals.
      {"<naturalnumbers/><integers/><rationals/><pi/><exponentiale/>",
       "\\B{\\C[,,,33,,,,0,,](N)\\C[,,,33,,,,0,,](Z)\\C[,,,33,,,,0,,](Q)\\S[,,,,,,,0,,](376)\\C[,,,,,,,0,,](e)}"},
      {"<reals/><complexes/><primes/>", "\\B{\\C[,,,33,,,,0,,](R)\\C[,,,33,,,,0,,](C)\\C[,,,33,,,,0,,](P)}"},
      {"<fn><ci>f</ci></fn>", "\\B{\\C(f)}"},
      {"<fn><apply><plus/><ci>f</ci><ci>g</ci></apply></fn>", "\\B{" + parens("\\C(f)\\S(378)\\C(g)") + "}"},
  });
  // Between the parts of a number sep is expected. A token element in its place is an error, not a
  // second part.
  EXPECT_EQ(mathml("<cn type=\"rational\">1<mn>2</mn></cn>"), "error 5 at CMlMathML::ReadCN");
  // Before the letter alphabets: the plain upright capital.
  EXPECT_EQ(mathml("<integers/><reals/>", windows(371)), "\\B{\\C[,,,,,,,0,,](Z)\\C[,,,,,,,0,,](R)}");
  // An element inside a token is read once.
  EXPECT_EQ(mathml("<ci><mi>a</mi><mi>b</mi></ci>"), "\\B{\\C(a)\\C(b)}");
}

// The qualifiers stand before the body in the markup but after it in the templates, so they have
// to be collected before anything can be written. Which limits were found then selects the
// template.
TEST_F(ReaderTest, IntegralsSumsAndLimits) {
  // An integral without limits is \T(30) with one box, with a lower limit \T(31) with two, with
  // both \T(32) with three, in the order body, lower, upper. That order is why an upper limit
  // alone needs \T(32) with an empty middle box. An interval supplies both limits and must have
  // two ends. Integrals append d and the variable to the body. Sums and products use the variable
  // only in front of the lower limit, as in i=1, so it vanishes when there is none. A limit writes
  // its function after the template, not inside it.
  expect_mathml({
      {"<apply><int/><ci>f</ci></apply>", "\\B{\\T(30){\\B{\\C(f)}\\I(0,1)}}"},
      {"<apply><int/><bvar><ci>x</ci></bvar><lowlimit><cn>0</cn></lowlimit><uplimit><cn>1</cn></uplimit>"
       "<ci>f</ci></apply>",
       "\\B{\\T(32){\\B{\\C(f)\\C(d)\\C(x)}\\B{\\C(0)}\\B{\\C(1)}\\I(0,1)}}"},
      {"<apply><int/><bvar><ci>x</ci></bvar><interval><ci>a</ci><ci>b</ci></interval><ci>f</ci></apply>",
       "\\B{\\T(32){\\B{\\C(f)\\C(d)\\C(x)}\\B{\\C(a)}\\B{\\C(b)}\\I(0,1)}}"},
      {"<apply><int/><bvar><ci>x</ci></bvar><condition><ci>D</ci></condition><ci>f</ci></apply>",
       "\\B{\\T(31){\\B{\\C(f)\\C(d)\\C(x)}\\B{\\C(D)}\\I(0,1)}}"},
      {"<apply><int/><domainofapplication><ci>D</ci></domainofapplication><ci>f</ci></apply>",
       "\\B{\\T(31){\\B{\\C(f)}\\B{\\C(D)}\\I(0,1)}}"},
      // One limit alone, the other box empty.
      {"<apply><int/><bvar><ci>x</ci></bvar><lowlimit><cn>0</cn></lowlimit><ci>f</ci></apply>",
       "\\B{\\T(31){\\B{\\C(f)\\C(d)\\C(x)}\\B{\\C(0)}\\I(0,1)}}"},
      {"<apply><int/><bvar><ci>x</ci></bvar><uplimit><cn>1</cn></uplimit><ci>f</ci></apply>",
       "\\B{\\T(32){\\B{\\C(f)\\C(d)\\C(x)}\\B{}\\B{\\C(1)}\\I(0,1)}}"},
      {"<apply><int/><bvar><ci>x</ci></bvar><ci>f</ci></apply>", "\\B{\\T(30){\\B{\\C(f)\\C(d)\\C(x)}\\I(0,1)}}"},
      // The bound variable is written whole.
      {"<apply><int/><bvar><ci>xy</ci></bvar><ci>f</ci></apply>", "\\B{\\T(30){\\B{\\C(f)\\C(d)\\C(xy)}\\I(0,1)}}"},
      {"<apply><int/><bvar><ci>&#x3B8;1</ci></bvar><ci>f</ci></apply>",
       "\\B{\\T(30){\\B{\\C(f)\\C(d)\\S(460)\\C(1)}\\I(0,1)}}"},
      {"<apply><int/><bvar><ci>x</ci></bvar><interval><ci>a</ci></interval><ci>f</ci></apply>",
       "error 5 at CMlMathML::ReadChildNode"},
      {"<apply><sum/><bvar><ci>i</ci></bvar><uplimit><ci>n</ci></uplimit><ci>a</ci></apply>",
       "\\B{\\T(37){\\B{\\C(a)}\\B{}\\B{\\C(n)}\\L(450,1)}}"},
      {"<apply><sum/><bvar><ci>k</ci></bvar><lowlimit><cn>10</cn></lowlimit><ci>a</ci></apply>",
       "\\B{\\T(36){\\B{\\C(a)}\\B{\\C(k)\\S(187)\\C(10)}\\L(450,1)}}"},
      {"<apply><sum/><bvar><ci>i</ci></bvar><lowlimit><cn>1</cn></lowlimit><ci>a</ci></apply>",
       "\\B{\\T(36){\\B{\\C(a)}\\B{\\C(i)\\S(187)\\C(1)}\\L(450,1)}}"},
      {"<apply><sum/><bvar><ci>i</ci></bvar><lowlimit><cn>1</cn></lowlimit><uplimit><ci>n</ci></uplimit><ci>a</ci>"
       "</apply>",
       "\\B{\\T(37){\\B{\\C(a)}\\B{\\C(i)\\S(187)\\C(1)}\\B{\\C(n)}\\L(450,1)}}"},
      {"<apply><product/><domainofapplication><ci>S</ci></domainofapplication><ci>a</ci></apply>",
       "\\B{\\T(36){\\B{\\C(a)}\\B{\\C(S)}\\L(389,1)}}"},
      {"<apply><product/><domainofapplication><ci>ST</ci></domainofapplication><ci>a</ci></apply>",
       "\\B{\\T(36){\\B{\\C(a)}\\B{\\C(ST)}\\L(389,1)}}"},
      {"<apply><product/><ci>a</ci><ci>b</ci></apply>", "error 5 at CMlMathML::ReadSum"},
      {"<apply><limit/><bvar><ci>x</ci></bvar><lowlimit><cn>0</cn></lowlimit><ci>f</ci></apply>",
       "\\B{\\T(28){\\B{\\C(lim)}\\B{\\C(x)\\S(401)\\C(0)}}\\C(f)}"},
      {"<apply><limit/><condition><ci>c</ci></condition><ci>f</ci></apply>",
       "\\B{\\T(28){\\B{\\C(lim)}\\B{\\C(c)}}\\C(f)}"},
      // A limit over a domain reads as a sum over one does.
      {"<apply><limit/><domainofapplication><ci>D</ci></domainofapplication><ci>f</ci></apply>",
       "\\B{\\T(28){\\B{\\C(lim)}\\B{\\C(D)}}\\C(f)}"},
      {"<apply><limit/><ci>f</ci></apply>", "\\B{\\T(28){\\B{\\C(lim)}\\B{}}\\C(f)}"},
  });
}

// Derivatives come in three forms: a fraction when a variable is bound, a prime when none is, and
// a D with an index for a list of positions. The operators built on \S(301) are covered by the
// last rows.
TEST_F(ReaderTest, DerivativesAndVectorCalculus) {
  // The denominator box comes first here too. For diff the degree is written twice, on x below and
  // on d above, and f joins the numerator, while partialdiff puts f after the fraction. The total
  // order of a partial derivative is the number of variables when none has a degree, so x and y
  // give 2. Otherwise the degrees are strung together without being added up: 2 and 1 appear as
  // 2+1, and n with a missing one as n+1. A degree outside the variables is taken as the total
  // itself. Without a variable, a sum is fenced before its prime.
  expect_mathml({
      {"<apply><diff/><bvar><ci>x</ci></bvar><ci>f</ci></apply>",
       "\\B{\\T(6){\\B{\\C(d)\\C(x)}\\B{\\C(d)\\C(f)}\\V(23)}}"},
      {"<apply><diff/><bvar><ci>x</ci><degree><cn>3</cn></degree></bvar><ci>f</ci></apply>",
       "\\B{\\T(6){\\B{\\C(d)\\C(x)\\T(17){\\B{\\C(3)}}}\\B{\\C(d)\\T(17){\\B{\\C(3)}}\\C(f)}\\V(23)}}"},
      {"<apply><diff/><ci>f</ci></apply>", "\\B{\\A(1,5){\\C(f)}}"},
      {"<apply><diff/><apply><plus/><ci>x</ci><cn>1</cn></apply></apply>",
       "\\B{\\T(26){\\B{" + parens("\\C(x)\\S(378)\\C(1)") + "}\\B{\\C(')}}}"},
      // The prime goes on one character only: "sin x" keeps its name.
      {"<apply><diff/><apply><sin/><ci>x</ci></apply></apply>",
       "\\B{\\T(26){\\B{\\C(sin)\\C(x)}\\B{\\C(')}}}"},
      {"<apply><diff/><ci>fg</ci></apply>", "\\B{\\T(26){\\B{\\C(fg)}\\B{\\C(')}}}"},
      {"<apply><partialdiff/><bvar><ci>x</ci></bvar><bvar><ci>y</ci></bvar><ci>f</ci></apply>",
       "\\B{\\T(6){\\B{\\S(373)\\C(x)\\S(373)\\C(y)}\\B{\\S(373)\\T(17){\\B{\\C(2)}}}\\V(23)}\\C(f)}"},
      {"<apply><partialdiff/><bvar><ci>x</ci><degree><cn>2</cn></degree></bvar><bvar><ci>y</ci><degree><cn>1</cn>"
       "</degree></bvar><ci>f</ci></apply>",
       "\\B{\\T(6){\\B{\\S(373)\\C(x)\\T(17){\\B{\\C(2)}}\\S(373)\\C(y)\\T(17){\\B{\\C(1)}}}\\B{\\S(373)\\T(17){\\B{"
       "\\C(2)\\S(378)\\C(1)}}}\\V(23)}\\C(f)}"},
      {"<apply><partialdiff/><bvar><ci>x</ci></bvar><degree><cn>3</cn></degree><ci>f</ci></apply>",
       "\\B{\\T(6){\\B{\\S(373)\\C(x)}\\B{\\S(373)\\T(17){\\B{\\C(3)}}}\\V(23)}\\C(f)}"},
      // A first derivative has no exponent; degrees missing beside others count 1.
      {"<apply><partialdiff/><bvar><ci>x</ci></bvar><ci>f</ci></apply>",
       "\\B{\\T(6){\\B{\\S(373)\\C(x)}\\B{\\S(373)}\\V(23)}\\C(f)}"},
      {"<apply><partialdiff/><bvar><ci>x</ci></bvar><bvar><ci>y</ci></bvar><bvar><ci>z</ci></bvar><ci>f</ci></apply>",
       "\\B{\\T(6){\\B{\\S(373)\\C(x)\\S(373)\\C(y)\\S(373)\\C(z)}\\B{\\S(373)\\T(17){\\B{\\C(3)}}}\\V(23)}\\C(f)}"},
      {"<apply><partialdiff/><bvar><ci>x</ci><degree><ci>n</ci></degree></bvar><bvar><ci>y</ci></bvar><ci>f</ci>"
       "</apply>",
       "\\B{\\T(6){\\B{\\S(373)\\C(x)\\T(17){\\B{\\C(n)}}\\S(373)\\C(y)}\\B{\\S(373)\\T(17){\\B{\\C(n)\\S(378)"
       "\\C(1)}}}\\V(23)}\\C(f)}"},
      {"<apply><partialdiff/><list><cn>1</cn><cn>2</cn></list><ci>f</ci></apply>",
       "\\B{\\C(D)\\T(16){\\B{\\T(0,3){\\B{\\C(1)\\C(\\,)\\C(2)}\\V(5)\\V(6)}}}\\C(f)}"},
      {"<apply><laplacian/><ci>f</ci></apply>", "\\B{\\S[,,,,,,,0,,](301)\\T(17){\\B{\\C(2)}}\\C(f)}"},
      {"<apply><grad/></apply>", "\\B{\\S[,,,,,,,0,,](301)}"},
      {"<apply><divergence/><ci>F</ci></apply><apply><curl/><ci>G</ci></apply>",
       "\\B{\\S[,,,,,,,0,,](301)\\S(129)\\C(F)\\S[,,,,,,,0,,](301)\\S(464)\\C(G)}"},
  });
}

// Constructs with fences of their own, where the kind of fence carries meaning, and binding
// constructs, where the bound variable, its condition and the body are rearranged for output.
TEST_F(ReaderTest, SetsIntervalsFunctionsAndQuantifiers) {
  // A set with a condition is written as expression, bar, condition, and its bound variable is not
  // written separately. Likewise exists with a condition shows "x > 0" once instead of repeating
  // x. The closure picks each end of an interval on its own: open-closed pairs \V(3) with \V(6),
  // no closure gives \V(5) and \V(6), and an unknown word is an error. A lambda puts its domain
  // after the variable, or as a subscript to the body when there is no variable. Piecewise fills a
  // two by two table column by column: values a and c, then p and otherwise.
  expect_mathml({
      {"<set><ci>a</ci><ci>b</ci></set>", "\\B{\\T(0,3){\\B{\\C(a)\\C(\\,)\\C(b)}\\V(7)\\V(8)}}"},
      {"<list><ci>a</ci><ci>b</ci></list><set/>",
       "\\B{\\T(0,3){\\B{\\C(a)\\C(\\,)\\C(b)}\\V(5)\\V(6)}\\T(0,3){\\B{}\\V(7)\\V(8)}}"},
      {"<set><bvar><ci>x</ci></bvar><condition><apply><gt/><ci>x</ci><cn>0</cn></apply></condition><ci>x</ci></set>",
       "\\B{\\T(0,3){\\B{\\C(x)\\C(|)\\C(x)\\C(>)\\C(0)}\\V(7)\\V(8)}}"},
      {"<interval closure=\"open-closed\"><cn>0</cn><cn>1</cn></interval>",
       "\\B{\\T(0,3){\\B{\\C(0)\\C(\\,)\\C(1)}\\V(3)\\V(6)}}"},
      {"<interval><cn>0</cn><cn>1</cn></interval>", "\\B{\\T(0,3){\\B{\\C(0)\\C(\\,)\\C(1)}\\V(5)\\V(6)}}"},
      {"<interval type=\"open\"><cn>0</cn><cn>1</cn></interval>", "\\B{" + parens("\\C(0)\\C(\\,)\\C(1)") + "}"},
      {"<interval closure=\"weird\"><cn>0</cn><cn>1</cn></interval>", "error 5 at CMlMathML::CreateFence"},
      {"<interval><cn>0</cn><cn>1</cn><cn>2</cn></interval>", "error 5 at CMlMathML::ReadInterval"},
      {"<lambda><bvar><ci>x</ci></bvar><ci>f</ci></lambda>", "\\B{\\S(240)" + parens("\\C(x)\\C(\\,)\\C(f)") + "}"},
      {"<lambda><bvar><ci>x</ci></bvar><domainofapplication><ci>D</ci></domainofapplication><ci>f</ci></lambda>",
       "\\B{\\S(240)" + parens("\\C(x)\\C(:)\\C(D)\\C(\\,)\\C(f)") + "}"},
      {"<lambda><domainofapplication><ci>D</ci></domainofapplication><ci>f</ci></lambda>",
       "\\B{\\C(f)\\T(16){\\B{\\C(D)}}}"},
      {"<lambda><ci>a</ci><ci>b</ci></lambda>", "error 5 at CMlMathML::ReadLambda"},
      // Set-builder notation keeps its expression.
      {"<set><bvar><ci>x</ci></bvar><condition><apply><gt/><ci>x</ci><cn>0</cn></apply></condition><apply><power/>"
       "<ci>x</ci><cn>2</cn></apply></set>",
       "\\B{\\T(0,3){\\B{\\C(x)\\T(17){\\B{\\C(2)}}\\C(|)\\C(x)\\C(>)\\C(0)}\\V(7)\\V(8)}}"},
      {"<piecewise><piece><ci>a</ci><ci>p</ci></piece><otherwise><ci>c</ci></otherwise></piecewise>",
       "\\B{\\T(1,3){\\B{\\T(47,2,2,0,0){\\R(0,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(0,0){\\B{\\C(p)}\\B{\\C(otherwise)}}}}"
       "\\V(7)}}"},
      {"<piecewise><piece><ci>a</ci></piece></piecewise>", "error 5 at CMlMathML::ReadChildNode"},
      {"<apply><forall/><bvar><ci>x</ci></bvar><ci>P</ci></apply>", "\\B{\\S(195)\\C(x)\\C(:)\\C(P)}"},
      {"<apply><exists/><bvar><ci>x</ci></bvar><condition><apply><gt/><ci>x</ci><cn>0</cn></apply></condition>"
       "<ci>P</ci></apply>",
       "\\B{\\S(192)\\C(x)\\C(>)\\C(0)\\C(:)\\C(P)}"},
      {"<apply><forall/><ci>P</ci></apply>", "error 5 at CMlMathML::ReadForall"},
      {"<apply><union/><ci>A</ci><ci>B</ci><ci>E</ci></apply>", "\\B{\\C(A)\\S(147)\\C(B)\\S(147)\\C(E)}"},
      {"<apply><intersect/><bvar><ci>x</ci></bvar><domainofapplication><ci>S</ci></domainofapplication><ci>A</ci>"
       "</apply>",
       "\\B{\\T(22){\\B{\\S(128)}\\B{\\C(x)\\S(226)\\C(S)}}\\C(A)}"},
      {"<apply><max/><ci>a</ci><ci>b</ci><ci>c</ci></apply>",
       "\\B{\\C(max)\\T(0,3){\\B{\\C(a)\\C(\\,)\\C(b)\\C(\\,)\\C(c)}\\V(7)\\V(8)}}"},
      {"<apply><max/><bvar><ci>x</ci></bvar><condition><ci>c</ci></condition><ci>f</ci></apply>",
       "\\B{\\C(max)\\T(0,3){\\B{\\C(f)\\C(|)\\C(c)}\\V(7)\\V(8)}}"},
  });
  // A lambda of its body only is written as a function of it; no error is left behind.
  std::string native;
  // Converted directly rather than through the helper, because the error state after a success is
  // of interest here too.
  EXPECT_TRUE(convert_mathml_to_vqf(math("<lambda><ci>f</ci></lambda><mi>z</mi>"), native, windows()));
  // The z proves that reading goes on normally behind the lambda.
  EXPECT_EQ(content_of(native), "\\B{\\S(240)" + parens("\\C(f)") + "\\C(z)}");
  // Code 0 with an empty place is the state without an error. A lambda without a variable must not
  // leave a code behind while the conversion reports success.
  EXPECT_EQ(error_text(), "error 0 at ");
}

// Tables and the statistics operators. The first numbers of \T(47) are the columns and the rows,
// so a column vector of two has 1,2 and a row vector 2,1.
TEST_F(ReaderTest, VectorsMatricesAndStatistics) {
  // Vectors are written row by row, but a matrix column by column: its first \R holds a and d. The
  // rows of three and two cells give two columns, and the surplus c shares the cell of b, so no
  // content is lost. An empty vector is an empty fence, while a matrix without rows or without
  // cells is an error. Variance is the text of sdev with an exponent 2 behind the fence. Moment
  // writes its degree but not the point it is taken about.
  expect_mathml({
      {"<vector><ci>a</ci><ci>b</ci></vector>",
       "\\B{" + parens("\\T(47,1,2,1,0){\\R(0,1){\\B{\\C(a)}}\\R(0,1){\\B{\\C(b)}}}") + "}"},
      {"<vector type=\"row\"><ci>a</ci><ci>b</ci></vector>",
       "\\B{" + parens("\\T(47,2,1,1,0){\\R(0,1){\\B{\\C(a)}\\B{\\C(b)}}}") + "}"},
      {"<vector/>", "\\B{" + parens("") + "}"},
      {"<matrix><matrixrow><ci>a</ci><ci>b</ci><ci>c</ci></matrixrow><matrixrow><ci>d</ci><ci>e</ci></matrixrow>"
       "</matrix>",
       "\\B{" + parens("\\T(47,2,2,0,1){\\R(1,0){\\B{\\C(a)}\\B{\\C(d)}}\\R(1,0){\\B{\\C(b)\\C(c)}\\B{\\C(e)}}}") +
           "}"},
      {"<matrix/>", "error 5 at CMlMathML::ReadMatrix"},
      {"<matrix><matrixrow/></matrix>", "error 5 at CMlMathML::ReadMatrix"},
      {"<apply><variance/><ci>X</ci></apply>", "\\B{\\S(418)" + parens("\\C(X)") + "\\T(17){\\B{\\C(2)}}}"},
      {"<apply><sdev/><ci>X</ci></apply>", "\\B{\\S(418)" + parens("\\C(X)") + "}"},
      {"<apply><mean/><ci>X</ci><ci>Y</ci></apply>", "\\B{\\T(0,3){\\B{\\C(X)\\C(\\,)\\C(Y)}\\V(9)\\V(10)}}"},
      {"<apply><moment/><degree><cn>3</cn></degree><momentabout><ci>m</ci></momentabout><ci>X</ci></apply>",
       "\\B{\\T(0,3){\\B{\\C(X)\\T(17){\\B{\\C(3)}}}\\V(9)\\V(10)}}"},
      {"<apply><mode/><ci>a</ci><ci>b</ci></apply>", "\\B{\\C(mode)" + parens("\\C(a)\\C(\\,)\\C(b)") + "}"},
  });
}

}  // namespace
