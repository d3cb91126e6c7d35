// TeX texts to the native text of the tree the reader builds, one family of
// actions at a time; every accepted text also reads back as a document.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "core/model/ceq.h"
#include "import/tex/tex_import.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_reader_state.h"
#include "tests/import/tex_fixture.h"

namespace {

// One text and what tex() must return for it: the content text without its closing '\r', or
// "<fails>" for a refused text. Where the comments below speak of a field, they count the
// comma-separated places inside [ ] from one.
struct tex_case {
  const char* tex;
  const char* native;
};

class TexImport : public ImportTest {
 protected:
  // Each text is imported twice: once through tex() for the exact comparison, then as a whole
  // document that must read back. The read-back checks acceptance, not the content it yields.
  void check(const tex_case* begin, const tex_case* end) {
    for (const tex_case* c = begin; c != end; ++c) {
      EXPECT_EQ(tex(c->tex), c->native) << c->tex;
      std::string document;
      // A refused text leaves no document to read, so the row ends here; the comparison above has
      // already judged its content.
      if (!tex_import_document(c->tex, document)) continue;
      // A new ceqn for each row keeps one document from affecting the reading of the next.
      ceqn doc;
      EXPECT_TRUE(read_native_document(doc, document)) << c->tex << "\n" << document;
    }
  }
  // N is deduced from the array, so a row can be added to a table without a count to keep in step.
  // The pointer overload does the work.
  template <size_t N>
  void check(const tex_case (&cases)[N]) {
    check(cases, cases + N);
  }
};

// Letters typed as "sin" get 2 in the fourth field, while the word \sin gives a run without fields
// and an unknown word such as \foo gets 1. Parentheses are escaped in the native text because they
// also delimit the argument of \C.
TEST_F(TexImport, AtomsAndSpaces) {
  // Text between two segments joins the same row and blanks vanish: "$a$ b c $d$" ends as the
  // single run abcd. "$ $" is an empty box, unlike "$$", which RefusedTexts expects to fail. \quad
  // gives one \SP(6) and \qquad two, hence three in that row.
  const tex_case cases[] = {
      {"$x$", "\\B{\\C(x)}"},
      {"$a+b=c-1$", "\\B{\\C(a)\\S(378)\\C(b)\\S(187)\\C(c)\\S(291)\\C(1)}"},
      {"$\\alpha\\sin x$", "\\B{\\S(57)\\C(sin)\\C(x)}"},
      // Letters that spell a function name keep its upright style, in a segment and in a group.
      {"$sin x$", "\\B{\\C[,,,2,,,,,,](sin)\\C(x)}"},
      {"$a sinh b$", "\\B{\\C(a)\\C[,,,2,,,,,,](sinh)\\C(b)}"},
      {"${cos y}$", "\\B{\\C[,,,2,,,,,,](cos)\\C(y)}"},
      {"$\\foo$", "\\B{\\C[,,,1,,,,,,](foo)}"},
      {"$(x)$", "\\B{\\C(\\()\\C(x)\\C(\\))}"},
      {"$\\mathstrut$", "\\B{\\MS}"},
      {"$x\\;y\\,z\\!w\\>v\\0u\\1t$",
       "\\B{\\C(x)\\SP(3)\\C(y)\\SP(7)\\C(z)\\SP(0)\\C(w)\\SP(8)\\C(v)\\SP(0)\\C(u)\\SP(1)\\C(t)}"},
      {"$\\quad\\qquad$", "\\B{\\SP(6)\\SP(6)\\SP(6)}"},
      {"$a\\hfill b$", "\\B{\\C(a)\\HF\\C(b)}"},
      {"$\\longrightarrow$", "\\B{\\S(278)}"},
      {"$a$ b c $d$", "\\B{\\C(abcd)}"},
      {"$ $", "\\B{}"},
  };
  check(cases);
}

// A fraction stores its denominator first, so "a \over b" gives the box of b before the box of a;
// \slash, \diag and \atop keep the written order.
TEST_F(TexImport, FractionsAndInfixOperators) {
  // An infix operator takes the items on both sides up to an "&" or the line's end, as in "x & a
  // \over b & y", where x and y stay outside. Chains group to the left: in "a \over b \over c" the
  // fraction of a and b becomes the numerator over c. \choose and \binom look alike but build
  // different trees, a two-line \M in one and \T(52) in the other.
  const tex_case cases[] = {
      {"$\\frac{a}{b}$", "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}"},
      {"$\\tfrac{a}{b}$", "\\B{\\T(7){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}"},
      {"$a \\over b$", "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}"},
      {"$a+b \\over c$", "\\B{\\T(6){\\B{\\C(c)}\\B{\\C(a)\\S(378)\\C(b)}\\V(23)}}"},
      {"$a \\over b \\over c$", "\\B{\\T(6){\\B{\\C(c)}\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}\\V(23)}}"},
      {"$x & a \\over b & y$", "\\B{\\C(x)&\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}&\\C(y)}"},
      {"${a} \\tover {b}$", "\\B{\\T(7){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}"},
      {"$a \\slash b$", "\\B{\\T(10){\\B{\\C(a)}\\B{\\C(b)}\\V(21)}}"},
      {"$a \\diag b$", "\\B{\\T(8){\\B{\\C(a)}\\B{\\C(b)}\\V(21)}}"},
      {"$a \\atop b$", "\\B{\\T(51){\\B{\\M(1,0){\\B{\\C(a)}\\B{\\C(b)}}}}}"},
      {"$a \\choose b$", "\\B{\\T(0,2){\\M(1,0){\\B{\\C(a)}\\B{\\C(b)}}\\V(3)\\V(4)}}"},
      {"$a \\brack b$", "\\B{\\T(0,2){\\M(1,0){\\B{\\C(a)}\\B{\\C(b)}}\\V(5)\\V(6)}}"},
      {"$a \\mid b$", "\\B{\\T(5,0){\\B{\\C(a)}\\B{\\C(b)}\\V(22)}}"},
      {"$a \\cparallel b$", "\\B{\\T(5,2){\\B{\\C(a)}\\B{\\C(b)}\\V(24)}}"},
      {"$\\binom{a}{b}$", "\\B{\\T(0,2){\\B{\\T(52){\\B{\\C(a)}\\B{\\C(b)}}}\\V(3)\\V(4)}}"},
      {"$\\buildrel a \\over b$", "\\B{\\T(52){\\B{\\C(a)}\\B{\\C(b)}}}"},
  };
  check(cases);
}

// The lower script is stored before the upper one whatever the order in the text, so x^2_3 and
// x_3^2 give the same tree. Without braces a script takes one character: x^23 raises the 2 and
// leaves the 3 on the line.
TEST_F(TexImport, ScriptsAndLimits) {
  // The base decides where scripts go. \lim takes its script into its own template, \T(22), while
  // \sin leaves it beside as \T(16); \nolimits and \limits override that choice. Long arrows and
  // braces likewise take the script as a box of their own template.
  const tex_case cases[] = {
      {"$x^2$", "\\B{\\C(x)\\T(17){\\B{\\C(2)}}}"},
      {"$x^2_3$", "\\B{\\C(x)\\T(15){\\B{\\C(3)}\\B{\\C(2)}}}"},
      {"$x_3^2$", "\\B{\\C(x)\\T(15){\\B{\\C(3)}\\B{\\C(2)}}}"},
      {"$x^23$", "\\B{\\C(x)\\T(17){\\B{\\C(2)}}\\C(3)}"},
      {"${}^a$", "\\B{\\T(20){\\B{\\C(a)}}}"},
      {"$_a^b$", "\\B{\\T(15){\\B{\\C(a)}\\B{\\C(b)}}}"},
      {"$\\lim_{n}$", "\\B{\\T(22){\\B{\\C(lim)}\\B{\\C(n)}}}"},
      {"$\\sin_{n}$", "\\B{\\C(sin)\\T(16){\\B{\\C(n)}}}"},
      {"$\\lim\\nolimits_{n}$", "\\B{\\C(lim)\\T(16){\\B{\\C(n)}}}"},
      {"$x\\limits^{n}$", "\\B{\\T(23){\\B{\\C(x)}\\B{\\C(n)}}}"},
      {"$\\mathop{x}\\limits_a^b$", "\\B{\\T(27){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}}}"},
      {"$\\mathop{x}^b$", "\\B{\\T(26){\\B{\\C(x)}\\B{\\C(b)}}}"},
      // An operator name is upright, whatever its letters spell, with or without scripts.
      {"$\\operatorname{arg}_x$", "\\B{\\C[,,,1,,,,,,](arg)\\T(16){\\B{\\C(x)}}}"},
      {"$\\operatornamewithlimits{arg}_x$", "\\B{\\T(22){\\B{\\C[,,,1,,,,,,](arg)}\\B{\\C(x)}}}"},
      {"$\\operatorname{sgn} x$", "\\B{\\C[,,,1,,,,,,](sgn)\\C(x)}"},
      {"$\\operatornamewithlimits{argmax} f$", "\\B{\\C[,,,1,,,,,,](argmax)\\C(f)}"},
      {"$\\operatorname{}x$", "\\B{\\C(x)}"},
      {"$\\longrightarrow^{a}_{b}$", "\\B{\\T(40){\\B{\\C(b)}\\B{\\C(a)}\\V(30)}}"},
      {"$\\longleftarrow_{b}$", "\\B{\\T(41){\\B{\\C(b)}\\V(29)}}"},
      {"$\\overbrace{x}^{n}$", "\\B{\\T(3){\\B{\\C(x)}\\B{\\C(n)}\\V(15)}}"},
      {"$\\underbrace{x}_{n}$", "\\B{\\T(4){\\B{\\C(x)}\\B{\\C(n)}\\V(16)}}"},
      {"$\\division{x}^{q}$", "\\B{\\T(14){\\B{\\C(x)}\\B{\\C(q)}\\V(32)}}"},
      {"$\\rdivision{x}_{q}$", "\\B{\\T(55){\\B{\\C(x)}\\B{\\C(q)}\\V(35)}}"},
  };
  check(cases);
}

// The content box comes first, then the lower and upper limits, and it is written even when empty,
// as in \prod\limits_a^b.
TEST_F(TexImport, LargeOperators) {
  // An operator without a group takes the rest of its line as content: "\sum_i x_i + y" pulls in
  // "+ y" as well. A group right after it is the whole content, so "{x_i} + y" leaves "+ y"
  // outside, and an "&" ends the content too. Two \int words joined by \!\! merge into one sign,
  // \I(0,2).
  const tex_case cases[] = {
      {"$\\sum_{i} x$", "\\B{\\T(36,0){\\B{\\C(x)}\\B{\\C(i)}\\L(450,1)}}"},
      {"$\\sum_i x_i + y$", "\\B{\\T(36,0){\\B{\\C(x)\\T(16){\\B{\\C(i)}}\\S(378)\\C(y)}\\B{\\C(i)}\\L(450,1)}}"},
      {"$\\sum_i {x_i} + y$", "\\B{\\T(36,0){\\B{\\C(x)\\T(16){\\B{\\C(i)}}}\\B{\\C(i)}\\L(450,1)}\\S(378)\\C(y)}"},
      {"$\\sum x & y$", "\\B{\\T(35,0){\\B{\\C(x)}\\L(450,1)}&\\C(y)}"},
      {"$\\prod\\limits_a^b$", "\\B{\\T(39,0){\\B{}\\B{\\C(a)}\\B{\\C(b)}\\L(389,1)}}"},
      {"$\\int_0^1 f$", "\\B{\\T(32,0){\\B{\\C(f)}\\B{\\C(0)}\\B{\\C(1)}\\I(0,1)}}"},
      {"$\\int\\!\\!\\int$", "\\B{\\T(30,0){\\B{}\\I(0,2)}}"},
      {"$\\oiint\\limits_S$", "\\B{\\T(33,0){\\B{}\\B{\\C(S)}\\I(1,2)}}"},
      {"$\\xint_0^1$", "\\B{\\T(32,0){\\B{}\\B{\\C(0)}\\B{\\C(1)}\\V(1,1)}}"},
      {"$\\xoiint$", "\\B{\\T(30,0){\\B{}\\V(2,2)}}"},
      // An operator among the items before an infix operator still takes its content.
      {"$\\sum_i x \\over y$", "\\B{\\T(6){\\B{\\C(y)}\\B{\\T(36,0){\\B{\\C(x)}\\B{\\C(i)}\\L(450,1)}}\\V(23)}}"},
  };
  check(cases);
}

// A root stores the radicand before the index, the reverse of the text. A fence with "." on one
// side changes template, \T(1,0) for a left delimiter alone and \T(2,0) for a right one, and
// writes a single \V.
TEST_F(TexImport, RootsFencesAndMatrices) {
  // A matrix is stored by columns: after \T(47,rows,columns,...) each \R holds one column. In
  // "a&b\cr c" the second row is short, so the second column gets b and an empty box. A closing
  // \cr adds no row, as the two-row matrix with a group for each row shows. \cases stays a
  // multi-line \M with its "&" marks instead of becoming a grid.
  const tex_case cases[] = {
      {"$\\sqrt{x}$", "\\B{\\T(11,0){\\B{\\C(x)}\\V(0)}}"},
      {"$\\csqrt{x}$", "\\B{\\T(11,1){\\B{\\C(x)}\\V(0)}}"},
      {"$\\sqrt[3]{x}$", "\\B{\\T(12,0){\\B{\\C(x)}\\B{\\C(3)}\\V(0)}}"},
      {"$\\croot 3 \\of x$", "\\B{\\T(12,1){\\B{\\C(x)}\\B{\\C(3)}\\V(0)}}"},
      {"$\\sqrt[\\sqrt[3]{2}]{x}$", "\\B{\\T(12,0){\\B{\\C(x)}\\B{\\T(12,0){\\B{\\C(2)}\\B{\\C(3)}\\V(0)}}\\V(0)}}"},
      {"$\\left( x \\right)$", "\\B{\\T(0,0){\\B{\\C(x)}\\V(3)\\V(4)}}"},
      {"$\\left[ x \\right\\}$", "\\B{\\T(0,0){\\B{\\C(x)}\\V(5)\\V(8)}}"},
      {"$\\left( x \\right.$", "\\B{\\T(1,0){\\B{\\C(x)}\\V(3)}}"},
      {"$\\left. x \\right\\rangle$", "\\B{\\T(2,0){\\B{\\C(x)}\\V(10)}}"},
      {"$\\bleft( x \\bright)$", "\\B{\\T(0,1){\\B{\\C(x)}\\V(3)\\V(4)}}"},
      {"$\\cleft| x \\cright|$", "\\B{\\T(0,2){\\B{\\C(x)}\\V(22)\\V(22)}}"},
      {"$\\bigl\\lbbracket x \\bigr\\rbbracket$", "\\B{\\T(0,0){\\B{\\C(x)}\\V(33)\\V(34)}}"},
      {"$\\cases{a&b\\cr c&d}$", "\\B{\\T(1,0){\\M(0,0){\\B{\\C(a)&\\C(b)}\\B{\\C(c)&\\C(d)}}\\V(7)}}"},
      {"$\\bordermatrix{a&b\\cr c}$",
       "\\B{\\T(47,2,2,0,1){\\R(1,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(1,0){\\B{\\C(b)}\\B{}}}}"},
      {"$\\pmatrix{a&b}$", "\\B{\\T(0,2){\\B{\\T(47,1,2,0,1){\\R(1,0){\\B{\\C(a)}}\\R(1,0){\\B{\\C(b)}}}}\\V(3)\\V(4)}}"},
      {"$\\bordermatrix{\\eqright{a\\cr b}}$", "\\B{\\T(47,2,1,0,2){\\R(2,0){\\B{\\C(a)}\\B{\\C(b)}}}}"},
      {"$\\matrix{a&b\\cr c&d}$",
       "\\B{\\T(47,2,2,0,1){\\R(1,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(1,0){\\B{\\C(b)}\\B{\\C(d)}}}}"},
      // The matrix as the Plain TeX writer writes it: each row a group.
      {"$\\matrix\\eqleft{\r{a&b}\\cr\r{c&d}\\cr\r}$",
       "\\B{\\T(47,2,2,0,0){\\R(0,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(0,0){\\B{\\C(b)}\\B{\\C(d)}}}}"},
      // A group that makes no matrix stays what it was.
      {"$\\bordermatrix{a}$", "\\B{\\C(a)}"},
      {"$\\matrix{a}$", "\\B{\\C(a)}"},
      // Delimiters beside a fence word or "\\bigl" and its kin.
      {"$\\bigl\\langle x \\bigr\\rangle$", "\\B{\\T(0,0){\\B{\\C(x)}\\V(9)\\V(10)}}"},
      {"$\\Bigl\\Vert x \\Bigr\\|$", "\\B{\\T(0,0){\\B{\\C(x)}\\V(24)\\V(24)}}"},
  };
  check(cases);
}

// The expected tree is the plain fraction or pile wrapped in a fence. A "." drops its side, and
// two of them drop the fence altogether, which leaves the bare pile.
TEST_F(TexImport, FractionsWithDelimiters) {
  const std::string ab_fraction = "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}";
  const std::string ab_pile = "\\B{\\T(51){\\B{\\M(1,0){\\B{\\C(a)}\\B{\\C(b)}}}}}";
  // The expected text is put together at run time, so the row must own it as a std::string; a
  // const char* into such a temporary would dangle.
  struct row {
    const char* tex;
    std::string native;
  };
  // The thickness is read but leaves no trace in the tree: "2pt" and "3" both give the same \V(23)
  // fraction as \overwithdelims. In "()3 b" the 3 therefore must not turn up in the denominator.
  const row rows[] = {
      {"$a \\overwithdelims\\lbbracket\\rbbracket b$", "\\B{\\T(0,0){" + ab_fraction + "\\V(33)\\V(34)}}"},
      {"$a \\atopwithdelims\\lbbracket\\rbbracket b$", "\\B{\\T(0,0){" + ab_pile + "\\V(33)\\V(34)}}"},
      // Characters and words of the delimiter rule, as after "\\left".
      {"$a \\atopwithdelims ( ) b$", "\\B{\\T(0,0){" + ab_pile + "\\V(3)\\V(4)}}"},
      {"$a \\overwithdelims [ ] b$", "\\B{\\T(0,0){" + ab_fraction + "\\V(5)\\V(6)}}"},
      {"$a \\overwithdelims \\langle | b$", "\\B{\\T(0,0){" + ab_fraction + "\\V(9)\\V(22)}}"},
      {"$a\\overwithdelims\\lfloor\\rceil b$", "\\B{\\T(0,0){" + ab_fraction + "\\V(11)\\V(14)}}"},
      // The thickness follows the two delimiters.
      {"$a \\abovewithdelims \\{ \\} 2pt b$", "\\B{\\T(0,0){" + ab_fraction + "\\V(7)\\V(8)}}"},
      {"$a\\abovewithdelims()3 b$", "\\B{\\T(0,0){" + ab_fraction + "\\V(3)\\V(4)}}"},
      // "." for a side without a delimiter.
      {"$a \\overwithdelims . ) b$", "\\B{\\T(2,0){" + ab_fraction + "\\V(4)}}"},
      {"$a \\overwithdelims ( . b$", "\\B{\\T(1,0){" + ab_fraction + "\\V(3)}}"},
      {"$a \\atopwithdelims . . b$", ab_pile},
      // After the delimiters the characters are ordinary again.
      {"$a \\overwithdelims ( ) b ()$",
       "\\B{\\T(0,0){\\B{\\T(6){\\B{\\C(b)\\C(\\(\\))}\\B{\\C(a)}\\V(23)}}\\V(3)\\V(4)}}"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(tex(r.tex), r.native) << r.tex;
    std::string document;
    // These rows are all meant to be accepted, so a refusal is a failure here rather than a reason
    // to skip the read-back.
    ASSERT_TRUE(tex_import_document(r.tex, document)) << r.tex;
    ceqn doc;
    EXPECT_TRUE(read_native_document(doc, document)) << r.tex;
  }
}

// The number of backslashes decides: "\%" is a character, but in "a\\% b" the pair is a line break
// and the "%" after it starts a comment, so b is lost and c becomes the second line. Between
// segments the backslash itself is kept as a character and escaped in the native text.
TEST_F(TexImport, EscapedPercentAndHash) {
  const tex_case cases[] = {
      {"$50\\% x$", "\\B{\\C(50)\\C(%)\\C(x)}"},
      {"$\\#1$", "\\B{\\C(#)\\C(1)}"},
      // A comment still runs to the line's end, the rest of the text is read.
      {"$a\\% b % c\n d$", "\\B{\\C(a)\\C(%)\\C(bd)}"},
      {"$a\\\\% b\n c$", "\\M(0,0){\\B{\\C(a)}\\B{\\C(c)}}"},
      // Between math segments a "\\%" is no comment either: the next segment is read.
      {"$a$ 5\\% $b$", "\\B{\\C(a)\\C(5)\\C(\\\\%)\\C(b)}"},
  };
  check(cases);
  // The same texts run again after the reader has been through them once, so anything left over
  // that alters a result shows up as a difference.
  check(cases);
}

// One character is wrapped directly in \A, while a longer group needs a template with a box and
// the mark beside it: compare \hat{a} with \hat{ab}. Three primes are a single mark, \A(1,7), not
// three nested ones.
TEST_F(TexImport, AccentsAndDecorations) {
  // Marks nest from the inside out, so \dot{x'} has the prime around x and the dot around both.
  // \not marks a single symbol but leaves the group ab unmarked, and a \vphantom with nothing in
  // it leaves no node behind.
  const tex_case cases[] = {
      {"$\\hat{a}$", "\\B{\\A(2,12){\\C(a)}}"},
      {"$\\hat a$", "\\B{\\A(2,12){\\C(a)}}"},
      {"$\\hat{ab}$", "\\B{\\T(49){\\B{\\C(ab)}\\A(2,12)}}"},
      {"$\\bprime{ab}$", "\\B{\\T(48){\\B{\\C(ab)}\\A(0,16)}}"},
      {"$\\not{ab}$", "\\B{\\C(ab)}"},
      {"$\\not =$", "\\B{\\A(4,0){\\S(187)}}"},
      {"$x'$", "\\B{\\A(1,5){\\C(x)}}"},
      {"$x'''$", "\\B{\\A(1,7){\\C(x)}}"},
      {"${ab}'$", "\\B{\\T(50){\\B{\\C(ab)}\\A(1,5)}}"},
      {"$\\dot{x'}$", "\\B{\\A(2,8){\\A(1,5){\\C(x)}}}"},
      {"$\\widehat{x}$", "\\B{\\T(53){\\B{\\C(x)}\\VS(523)}}"},
      {"$\\overline{x}$", "\\B{\\T(46){\\B{\\C(x)}\\V(23)}}"},
      {"$\\underparen{x}$", "\\B{\\T(45){\\B{\\C(x)}\\V(20)}}"},
      {"$\\overleftrightarrow{x}$", "\\B{\\T(44){\\B{\\C(x)}\\V(31)}}"},
      {"$\\underleftarrow{x}$", "\\B{\\T(43){\\B{\\C(x)}\\V(29)}}"},
      {"$\\vphantom{x}$", "\\B{\\VP{\\B{\\C(x)}}}"},
      {"$\\vphantom{}$", "\\B{}"},
  };
  check(cases);
}

// A font word holds for the items after it on its own level but does not enter a group: in "\bf x
// {y}" the y has no font field. Font words add up, 2 for \bf alone against 6 for \it\bf, until \rm
// clears them.
TEST_F(TexImport, StylesFontsAndSizes) {
  // \scriptstyle marks the script template, its box and the characters inside. With \mathstyle
  // within it, the mark stops at x and the template, and the script's box stays unmarked. A size
  // of 1 comes out as 012, so small sizes are not written as given.
  const tex_case cases[] = {
      {"$\\text{ab}$", "\\B{\\C[,,,7,,,,,,](ab)}"},
      {"$\\text{a\\mathstyle{b}}$", "\\B{\\C[,,,7,,,,,,](a)\\C(b)}"},
      {"$\\bf x {y}$", "\\B{\\C[,,,,,,,2,,](x)\\C(y)}"},
      {"$\\it\\bf x \\rm y$", "\\B{\\C[,,,,,,,6,,](x)\\C(y)}"},
      {"$\\size 14 x$", "\\B{\\C[,,,,,,014,,,](x)}"},
      {"$\\size 1 x$", "\\B{\\C[,,,,,,012,,,](x)}"},
      {"$\\mathrel{x}$", "\\B{\\C[,,,,4,,,,,](x)}"},
      {"$\\bigm|$", "\\B{\\C[,,,,4,,,,,](|)}"},
      {"$\\scriptstyle{x^2}$", "\\B{\\C[,,1,,,,,,,](x)\\T[,,1,,,,,,,](17){\\B[,,1,,,,,,,,]{\\C[,,1,,,,,,,](2)}}}"},
      {"$\\scriptstyle{\\mathstyle{x^2}}$", "\\B{\\C[,,1,,,,,,,](x)\\T[,,1,,,,,,,](17){\\B{\\C(2)}}}"},
  };
  check(cases);
}

// Two or more lines turn the outer box into an \M with one box per line, and a break with nothing
// before it still makes an empty line. A single line stays a plain box even under \eqleft.
TEST_F(TexImport, LinesAndGroupAlignment) {
  // \eqcenter changes the first number of \M and \eqbottom the second. \noalign drops the "&"
  // marks, so "a&b" becomes the run ab.
  const tex_case cases[] = {
      {"$a\\cr b$", "\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}}"},
      {"$\\cr x$", "\\M(0,0){\\B{}\\B{\\C(x)}}"},
      {"$a\\cr\\cr b$", "\\M(0,0){\\B{\\C(a)}\\B{}\\B{\\C(b)}}"},
      {"$a\\\\ b\\\\ c$", "\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}\\B{\\C(c)}}"},
      {"$\\eqcenter{a\\cr b}$", "\\M(1,0){\\B{\\C(a)}\\B{\\C(b)}}"},
      {"$\\eqbottom{a\\cr b}$", "\\M(0,2){\\B{\\C(a)}\\B{\\C(b)}}"},
      {"$\\eqleft{a}$", "\\B{\\C(a)}"},
      {"$\\noalign{a&b\\cr c&d}$", "\\M(0,0){\\B{\\C(ab)}\\B{\\C(cd)}}"},
      // A multi-line group inside a line stays in its place between the items.
      {"$x {a\\cr b} y$", "\\B{\\C(x)\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}}\\C(y)}"},
      {"${a\\cr b} y\\cr z$", "\\M(0,0){\\B{\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}}\\C(y)}\\B{\\C(z)}}"},
  };
  check(cases);
}

// A syntax error anywhere refuses the whole text, so that nothing the user
// wrote is lost: recovery would leave its segment or group empty.
TEST_F(TexImport, SyntaxErrorsRefuseTheText) {
  // Valid parts do not rescue a text: the good segment "$b$" after a broken one and the x and y
  // around a broken group are refused with the rest.
  for (const char* text : {"$x^{a}^{b}$", "$\\left. x \\right.$", "$\\frac a$", "$\\def$", "$\\sum^n x$",
                           "$x {\\frac a} y$", "$\\frac a$ and $b$", "$\\dot{x}'$", "$a \\overwithdelims x y b$",
                           "$\\matrix x$"}) {
    EXPECT_EQ(tex(text), "<fails>") << text;
    // The string starts non-empty to show that a refused import clears the caller's string rather
    // than leaving the old document in it.
    std::string document = "left alone";
    EXPECT_FALSE(tex_import_document(text, document)) << text;
    EXPECT_EQ(document, "") << text;
  }
  // The parser still recovers and reads on; only the entry refuses.
  tex_reader_state& s = get_tex_reader();
  // This goes past the import entry to the parser itself. One error is counted, recovery is over
  // by the end, the input is as it was, and take_result() has no tree to hand out, so nothing
  // needs freeing.
  s.input = "$\\frac a$";
  EXPECT_FALSE(parse_tex_text());
  EXPECT_EQ(s.error_count, 1);
  EXPECT_EQ(s.recovery, 0);
  EXPECT_EQ(s.input, "$\\frac a$");
  EXPECT_EQ(s.take_result(), nullptr);
}

// A text needs at least one closed math segment with something in it: plain words, an empty "$$"
// and an unclosed "$", group or root index are each refused.
TEST_F(TexImport, RefusedTexts) {
  for (const char* text : {"", "x", "no math here", "$$", "$x", "${ x$", "$\\sqrt[3 x$", "$x}$ $"}) {
    EXPECT_EQ(tex(text), "<fails>") << text;
  }
}

TEST_F(TexImport, EntryRestoresTheInputAndKeepsNoDefinitions) {
  tex_reader_state& s = get_tex_reader();
  s.input = "$\\sqrt[3]{x}$";
  ASSERT_TRUE(parse_tex_text());
  EXPECT_EQ(s.input, "$\\sqrt[3]{x}$");
  // take_result() hands the tree to the caller, which must free it with delete_node_tree.
  ceq* root = s.take_result();
  ASSERT_NE(root, nullptr);
  delete_node_tree(root);

  // \tt becomes font number 0, written in the sixth field. The content text holds that number and
  // not the font's name.
  EXPECT_EQ(tex("$\\font\\tt=\"Times\" \\tt a$"), "\\B{\\C[,,,,,0,,,,](a)}");
  // The next text does not know \tt: it is an unknown word.
  EXPECT_EQ(tex("$\\tt a$"), "\\B{\\C[,,,1,,,,,,](tt)\\C(a)}");
  std::string document;
  // The document must also carry the definition, since the runs refer to the font by number alone.
  ASSERT_TRUE(tex_import_document("$\\font\\tt=\"Times\" \\tt a$", document));
  EXPECT_NE(document.find("\\FONT(0,Times)"), std::string::npos);
}

// The parse's own flag bits (operators waiting for operands, alignment
// given, "\\mathstyle" groups) are gone from the tree the reader hands out.
TEST_F(TexImport, ResultKeepsNoReaderBits) {
  // The texts cover operators inside a fraction, an alignment mark next to a pile, a matrix and
  // nested style groups, the last also within a root.
  for (const char* text : {"$\\sum_i x \\over y$", "$a \\atop b & {\\bf c}\\cr \\int d$", "$\\matrix{a&b\\cr c&d}$",
                           "$\\mathstyle{\\displaystyle x}$", "$\\sqrt{a \\mathstyle{\\displaystyle x} b} c$"}) {
    ceq* root = tex_import(text);
    ASSERT_NE(root, nullptr) << text;
    // The reader's bits found on any node are gathered here with OR, so one leftover bit anywhere
    // makes the final value non-zero.
    uint32_t left = 0;
    // The lambda receives itself as an argument in order to recurse, and needs the written return
    // type because it calls itself before one could be deduced. Siblings are walked in the loop
    // and children by recursion, so the call depth follows the nesting, not the length of a line.
    auto walk = [&left](auto&& self, const ceq* n) -> void {
      for (; n; n = n->next) {
        left |= n->flags & tex_reader_bits;
        self(self, n->child);
      }
    };
    walk(walk, root);
    EXPECT_EQ(left, 0u) << text;
    delete_node_tree(root);
  }
}

// A line is passed over for what its items hold, and only then: groups
// dissolve into it, operators take their operands (a group just before or
// after one being the operand alone), and a math segment or run finished
// already stays as it is in the line around it. A function name split over
// segments is still found in the whole row.
TEST_F(TexImport, LinesAreFinishedByWhatTheirItemsHold) {
  // In "{a} b \over c" the group is one of two items and keeps its box in the numerator; in "x
  // {a}\over c" it stands right before the operator and is the whole numerator, which leaves x
  // outside. "{\sum} x" and "\sum$ $x" give an empty content box, because the group or segment was
  // finished before x came.
  const tex_case cases[] = {
      {"${a}+{b}$", "\\B{\\C(a)\\S(378)\\C(b)}"},
      {"${a}$", "\\B{\\C(a)}"},
      {"${{a}b}$", "\\B{\\C(ab)}"},
      {"${a} b \\over c$", "\\B{\\T(6){\\B{\\C(c)}\\B{\\B{\\C(a)}\\C(b)}\\V(23)}}"},
      {"$x {a}\\over c$", "\\B{\\C(x)\\T(6){\\B{\\C(c)}\\B{\\C(a)}\\V(23)}}"},
      {"$a \\over {b} c$", "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}\\C(c)}"},
      {"${a\\over b}+{c\\over d}$",
       "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}\\S(378)\\T(6){\\B{\\C(d)}\\B{\\C(c)}\\V(23)}}"},
      {"$x \\over y$ $z$", "\\B{\\T(6){\\B{\\C(y)}\\B{\\C(x)}\\V(23)}\\C(z)}"},
      {"$12\\sum x$", "\\B{\\C(12)\\T(35,0){\\B{\\C(x)}\\L(450,1)}}"},
      {"${\\sum} x$", "\\B{\\T(35,0){\\B{}\\L(450,1)}\\C(x)}"},
      {"$\\sum$ $x$", "\\B{\\T(35,0){\\B{}\\L(450,1)}\\C(x)}"},
      {"$a$ {b} $c$", "\\B{\\C(a)\\C(\\{)\\C(b)\\C(\\})\\C(c)}"},
      {"$x_1+2y-z^2=c$",
       "\\B{\\C(x)\\T(16){\\B{\\C(1)}}\\S(378)\\C(2)\\C(y)\\S(291)\\C(z)\\T(17){\\B{\\C(2)}}\\S(187)\\C(c)}"},
      {"$1234567890$", "\\B{\\C(1234567890)}"},
      {"$s$ $in$", "\\B{\\C[,,,2,,,,,,](sin)}"},
      {"$x$ $sin$ y", "\\B{\\C(x)\\C[,,,2,,,,,,](sin)\\C(y)}"},
  };
  check(cases);
}

// The index ends at the first "]", with no matching of inner brackets: in "\sqrt[a[1]]{x}" the
// index is "a[1", the second "]" becomes the radicand and x follows the root. Without braces the
// radicand is one item, so the second text gives two separate roots.
TEST_F(TexImport, RootWordsAreRewrittenInOnePass) {
  EXPECT_EQ(tex("$\\sqrt[a[1]]{x}$"), "\\B{\\T(12,0){\\B{\\C(\\])}\\B{\\C(a)\\C(\\[)\\C(1)}\\V(0)}\\C(x)}");
  EXPECT_EQ(tex("$\\sqrt[2]x\\sqrt[3]y$"),
            "\\B{\\T(12,0){\\B{\\C(x)}\\B{\\C(2)}\\V(0)}\\T(12,0){\\B{\\C(y)}\\B{\\C(3)}\\V(0)}}");
}

}  // namespace
