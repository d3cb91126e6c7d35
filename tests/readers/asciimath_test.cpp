// The AsciiMath reader: pieces and lines, the tokenizer, and what each
// construct becomes in native text.
#include <gtest/gtest.h>

#include "convert/readers/asciimath/CMlAsciiMath.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// Gives a failed conversion and a successful one the same return type: the error text or the
// equation's content. A test can therefore expect an error string where it would otherwise expect
// native text. A successful result must also pass editor_reads, so text that matches but that the
// editor could not read still fails.
std::string asciimath(const std::string& text, const ImportSettings& settings = windows()) {
  std::string native;
  if (!convert_asciimath_to_vqf(text, native, settings)) return error_text();
  EXPECT_TRUE(editor_reads(native)) << native;
  return content_of(native);
}

// Borrows the LaTeX case type, so c.tex holds AsciiMath here. A mismatch is reported with its
// input and the remaining cases still run.
void expect_asciimath(std::initializer_list<latex_case> cases, const ImportSettings& settings = windows()) {
  for (const latex_case& c : cases) EXPECT_EQ(asciimath(c.tex, settings), c.content) << c.tex;
}

// Each element as "kind:text(arguments)".
std::string elements_of(const std::string& text, bool array_mode = false) {
  // Runs the tokenizer alone, without building native text, so a wrong split shows up apart from a
  // wrong construct.
  CMlAsciiMath reader(windows());
  std::string out;
  for (const AsciiMathElement& e : reader.GetElements(text, CMlAttribute(), false, array_mode)) {
    if (!out.empty()) out += " ";
    out += std::to_string(e.kind) + ":" + e.text;
    if (!e.arguments.empty()) {
      out += "(";
      // Arguments are joined in stored order: "(a+b)/2" prints 2:/(2|a+b), denominator before
      // numerator.
      for (size_t i = 0; i < e.arguments.size(); ++i) out += (i ? "|" : "") + e.arguments[i];
      out += ")";
    }
  }
  return out;
}

TEST_F(ReaderTest, AsciiMathElements) {
  struct element_case {
    const char* text;
    const char* elements;
  };
  // In "x^2/3" the elements taken as numerator stay in the list under kind 17, and their text
  // returns as the fraction's second argument. Round brackets around an argument are dropped,
  // square ones kept. Unlike "to", "bb" needs no word end: "bbox" is bb applied to "o", then "x".
  // The font itself is not printed.
  for (const element_case& c : std::initializer_list<element_case>{
           {"sinx", "15:sin 12:x"},
           // "to" is a word of its own: in "top" it is no arrow.
           {"top", "12:t 12:o 12:p"},
           {"a to b", "12:a 11:rarr 12:b"},
           {"a to(b)", "12:a 11:rarr 10:b(b)"},
           {"a->b", "12:a 11:rarr 12:b"},
           {"(a+b)/2", "17:a+b(a+b) 2:/(2|a+b)"},
           {"x^2/3", "17:x 17:^(2) 2:/(3|x^2)"},
           {"sqrt(x) sqrt[x]", "4:sqrt(x) 4:sqrt([x])"},
           {"stackrel(f)(rarr)", "14:stackrel(f|rarr)"},
           {"\"AB\" \"A\"", "12:AB 11:\"A\""},
           {"bb(x)+1", "12:x 11:+ 12:1"},
           {"bbox", "12:o 12:x"},
           {"or", "15:or"},
       }) {
    EXPECT_EQ(elements_of(c.text), c.elements) << c.text;
  }
  // In array mode, groups of equal length merge into one element of kind 13 with its cells row by
  // row, a|b|c|d. Groups of unequal length stay separate, with the comma as a character.
  EXPECT_EQ(elements_of("(a,b),(c,d)", true), "13:(a,b),(c,d)(a|b|c|d)");
  EXPECT_EQ(elements_of("(a,b),(c)", true), "10:a,b(a,b) 12:, 10:c(c)");
}

TEST_F(ReaderTest, AsciiMathPiecesAndLines) {
  EXPECT_EQ(asciimath("`x^2`"), asciimath("x^2"));
  // Words outside the backquotes are dropped, and the pieces of one line are joined.
  EXPECT_EQ(asciimath("`a` and `b`"), asciimath("ab"));
  // A newline between pieces starts a new line of the pile.
  EXPECT_EQ(asciimath("`a`\n`b`"), R"(\M(0,0){\B{\C(a)}\B{\C(b)}})");
  EXPECT_EQ(asciimath("amath x+1"), asciimath("x+1"));
  // An open backquote and no closed piece: the whole text is the line.
  EXPECT_EQ(asciimath("`x+1"), R"(\B{\C(`)\C(x)\S(378)\C(1)})");
  std::string native;
  EXPECT_FALSE(convert_asciimath_to_vqf("", native, windows()));
  EXPECT_FALSE(convert_asciimath_to_vqf("caf\xC3\xA9", native, windows()));
  // Reports the non-ASCII input, the later of the two refused reads.
  EXPECT_EQ(error_text(), "error 17 at CMlAsciiMath::ReadAsciiMath");
  // A command without its argument is left out with a warning; the read
  // succeeds and leaves no error behind.
  EXPECT_EQ(asciimath("x^"), R"(\B{\C(x)})");
  EXPECT_EQ(error_text(), "error 0 at ");
  // Warnings belong to the latest read: the "sqrt" check below no longer sees this one, so each
  // check must directly follow its conversion.
  EXPECT_EQ(warnings(), "^ : The Command was ignored\n");
  EXPECT_EQ(asciimath("a+sqrt "), R"(\B{\C(a)\S(378)})");
  EXPECT_EQ(warnings(), "sqrt : The Command was ignored\n");
  // The font command has already switched to bold when its argument turns out to be missing, so an
  // empty bold run remains.
  EXPECT_EQ(asciimath("x bb"), R"(\B{\C(x)\C[,,,,,,,2,0,]()})");
  EXPECT_EQ(error_text(), "error 0 at ");
  EXPECT_EQ(warnings(), "bb : The Command was ignored\n");
  EXPECT_EQ(asciimath("x", windows(100)), "error 7 at CMlAsciiMath::ReadAsciiMath");
}

TEST_F(ReaderTest, AsciiMathConstructs) {
  // Slot order differs by template: "a/b" stores the denominator first, "a//b" the numerator. Sums
  // and integrals store operand, lower limit, upper limit. In "int_0^1 x^2 dx" the operand is x
  // with its square, and dx follows outside. "{:" and ":}" stand for a missing side, so "{:x:}"
  // has no fence at all.
  expect_asciimath({
      {"a/b", R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}})"},
      {"a//b", R"(\B{\T(10){\B{\C(a)}\B{\C(b)}\V(21)}})"},
      {"/b", R"(\B{\T(6){\B{\C(b)}\B{}\V(23)}})"},
      {"sqrt x", R"(\B{\T(11, 0){\B{\C(x)}\V(0)}})"},
      {"root(3)(x)", R"(\B{\T(12, 0){\B{\C(x)}\B{\C(3)}\V(0)}})"},
      {"hat x", R"(\B{\A(2,12){\C(x)}})"},
      {"hat(xy)", R"(\B{\T(49){\B{\C(x)\C(y)}\A(2,12)}})"},
      {"ul(x)", R"(\B{\T(45){\B{\C(x)}\V(23)}})"},
      {"stackrel(f)(rarr)", R"(\B{\T(42){\B{\C(f)}\V(30)}})"},
      {"a quad b qquad c", R"(\B{\C(a)\SP(6)\C(b)\SP(14)\C(c)})"},
      {"(x)", R"(\B{\T(0,3){\B{\C(x)}\V(3)\V(4)}})"},
      {"{:x)", R"(\B{\T(2,3){\B{\C(x)}\V(4)}})"},
      {"(x:}", R"(\B{\T(1,3){\B{\C(x)}\V(3)}})"},
      {"{:x:}", R"(\B{\C(x)})"},
      {"|x|", R"(\B{\T(0,3){\B{\C(x)}\V(22)\V(22)}})"},
      {"[(a,b),(c,d)]", R"(\B{\T(0,3){\B{\T(47,2,2,0,1){\R(1,0){\B{\C(a)}\B{\C(c)}}\R(1,0){\B{\C(b)}\B{\C(d)}}}}\V(5)\V(6)}})"},
      {"int_0^1 f", R"(\B{\T(32){\B{\C(f)}\B{\C(0)}\B{\C(1)}\I(0,1)}})"},
      {"int f", R"(\B{\T(30){\B{\C(f)}\I(0,1)}})"},
      {"oint x", R"(\B{\T(30){\B{\C(x)}\I(1,1)}})"},
      // A sum's limits go below and above it; its operand keeps its own scripts.
      {"sum_(i=1)^n i", R"(\B{\T(39){\B{\C(i)}\B{\C(i)\S(187)\C(1)}\B{\C(n)}\L(450,1)}})"},
      {"sum_(i=1)^n i^2 + 1",
       R"(\B{\T(39){\B{\C(i)\T(17){\B{\C(2)}}}\B{\C(i)\S(187)\C(1)}\B{\C(n)}\L(450,1)}\S(378)\C(1)})"},
      {"sum x_k^2", R"(\B{\T(35){\B{\C(x)\T(15){\B{\C(k)}\B{\C(2)}}}\L(450,1)}})"},
      {"int_0^1 x^2 dx", R"(\B{\T(32){\B{\C(x)\T(17){\B{\C(2)}}}\B{\C(0)}\B{\C(1)}\I(0,1)}\C(d)\C(x)})"},
      {"prod_i", R"(\B{\T(38){\B{}\B{\C(i)}\L(389,1)}})"},
      {"int^b x", R"(\B{\T(30){\B{}\I(0,1)}\T(17){\B{\C(b)}}\C(x)})"},
      {"a/b^2", R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}\T(17){\B{\C(2)}}})"},
      {"x_1^2", R"(\B{\C(x)\T(15){\B{\C(1)}\B{\C(2)}}})"},
      {"(ab)^2", R"(\B{\T(0,3){\B{\C(a)\C(b)}\V(3)\V(4)}\T(17){\B{\C(2)}}})"},
      {"sin x", R"(\B{\C[,,,,,,,0,,](sin)\C(x)})"},
      {"text(if x)", R"(\B{\C[,,,,,,,0,,](if x)})"},
      {"bbb R", R"(\B{\C[,,,33,,,,0,,](R)})"},
      {"bb(alpha)", R"(\B{\C[,,,,,,,2,0,](alpha)})"},
      {"CC", R"(\B{\C[,,,33,,,,0,,](C)})"},
      {"x 2 +", R"(\B{\C(x)\C(2)\S(378)})"},
  });
  // For this target the base moves into the script template's first slot instead of standing
  // before it in the row.
  expect_asciimath({{"(ab)^2", R"(\B{\T(26){\B{\T(0,3){\B{\C(a)\C(b)}\V(3)\V(4)}}\B{\C(2)}}})"}}, windows(500));
  // Over anything but an arrow: a limit above, as LaTeX's \stackrel reads.
  EXPECT_EQ(asciimath("stackrel(a)(=)"), R"(\B{\T(23){\B{\S(187)}\B{\C(a)}}})");
  EXPECT_EQ(asciimath("stackrel(f) rarr"), R"(\B{\T(42){\B{\C(f)}\V(30)}})");
  // The second subscript is the integral's operand: dropped with a warning.
  EXPECT_EQ(asciimath("int_a_b x"), R"(\B{\T(31){\B{}\B{\C(a)}\I(0,1)}\C(x)})");
  // The dropped subscript has used up the operand's place, so the slot stays empty and x follows
  // the integral.
  EXPECT_EQ(warnings(), "_ : The Command was ignored\n");
  ImportSettings omit = windows();
  omit.AsciiMathOmitAsterisk = 1;
  EXPECT_EQ(asciimath("a*b", omit), asciimath("ab"));
}

TEST_F(ReaderTest, AsciiMathHostileInputIsRefusedOrBounded) {
  // Each bracket has its partner, so this really nests 300 deep and must end in an error.
  EXPECT_EQ(asciimath(std::string(300, '(') + "x" + std::string(300, ')')), "error 21 at CMlAsciiMath::ReadTop");
  // Unclosed brackets are bracket symbols, not nesting.
  EXPECT_EQ(asciimath("((x"), R"(\B{\S(282)\S(282)\C(x)})");
  // The editor's grid holds 32 rows: a longer list is read as groups.
  auto rows = [](int count) {
    // rows(2) gives "[(a,b),(a,b)]".
    std::string text = "[";
    for (int r = 0; r < count; ++r) text += std::string(r ? "," : "") + "(a,b)";
    return text + "]";
  };
  // The numbers after 47 are rows and columns: 32 rows of 2 cells still form one grid.
  EXPECT_NE(asciimath(rows(32)).find(R"(\T(47,32,2,)"), std::string::npos);
  EXPECT_EQ(asciimath(rows(33)).find(R"(\T(47)"), std::string::npos);
}

}  // namespace
