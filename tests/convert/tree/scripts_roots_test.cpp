// Scripts, multi-scripts, roots, big operators and the box's query rewriting.
#include <gtest/gtest.h>

#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// Fills the base and both script slots for every kind, even kinds that write only one script. The
// expected strings therefore prove which slots a kind uses: kind 22 comes out as a munder with l
// only, although the upper slot holds "u". Leave all three filled when adding cases.
CMlScript* script(tree& t, int32_t kind, const char* base = "X") {
  CMlScript* s = t.add(new CMlScript(kind));
  chars(s->GetBase(), base);
  chars(s->GetLower(), "l");
  chars(s->GetUpper(), "u");
  return s;
}

// Checks that the kind alone picks the MathML element and the slots written. Kinds 21 to 23 place
// scripts under or over the base, while 24 and 26 use sub and super elements. Kinds 24, 26 and 28
// also wrap the base in an enlarged mstyle, at 140% or 145%, which the native text does not show.
TEST_F(ConvertTest, ScriptMathMLAndNative) {
  const struct {
    int32_t kind;
    const char* mathml;
    const char* native;
  } cases[] = {
      {21, "<munderover><mi>X</mi><mi>l</mi><mi>u</mi></munderover>", "\\T(21){\\B{\\C(X)}\\B{\\C(l)}\\B{\\C(u)}}"},
      {22, "<munder><mi>X</mi><mi>l</mi></munder>", "\\T(22){\\B{\\C(X)}\\B{\\C(l)}}"},
      {23, "<mover><mi>X</mi><mi>u</mi></mover>", "\\T(23){\\B{\\C(X)}\\B{\\C(u)}}"},
      {24, "<msubsup><mstyle displaystyle=\"true\" mathsize=\"140%\"><mi>X</mi></mstyle><mi>l</mi><mi>u</mi></msubsup>",
       "\\T(24){\\B{\\C(X)}\\B{\\C(l)}\\B{\\C(u)}}"},
      {26, "<msup><mstyle displaystyle=\"true\" mathsize=\"145%\"><mi>X</mi></mstyle><mi>u</mi></msup>",
       "\\T(26){\\B{\\C(X)}\\B{\\C(u)}}"},
      {28, "<munder><mstyle displaystyle=\"true\" mathsize=\"140%\"><mi>X</mi></mstyle><mi>l</mi></munder>",
       "\\T(28){\\B{\\C(X)}\\B{\\C(l)}}"},
  };
  for (const auto& c : cases) {
    tree t;
    CMlScript* s = script(t, c.kind);
    EXPECT_EQ(mathml_body(t.root, mathml_settings()), c.mathml) << c.kind;
    // The native text is asked of the node itself, so it has no enclosing \B{...}; the editor
    // content below, taken from the root, does have one.
    EXPECT_EQ(s->GenerateVqf(windows_842()), c.native) << c.kind;
  }
  // Puts all kinds from 21 to 29 side by side in one tree, which also brings in 25, 27 and 29,
  // absent from the table above.
  tree all;
  for (int32_t kind = 21; kind <= 29; ++kind) script(all, kind);
  // A find result of 0 means the text starts with this. The outer \B{ is left open in the expected
  // prefix because the other eight scripts follow inside it.
  EXPECT_EQ(editor_content(all.root).find("\\B{\\T(21){\\B{\\C(X)}\\B{\\C(l)}\\B{\\C(u)}}"), 0u);
  EXPECT_NE(editor_content(all.root), "<refused>");
}

// Follows the same three filled slots through the text formats. Kinds 21 to 23 have no AsciiMath
// form and give an empty string, yet the query still names them, as in UnderScript[X,l]. Kinds 24
// and 25 read the same in AsciiMath and in the query.
TEST_F(ConvertTest, ScriptLatexAndText) {
  const struct {
    int32_t kind;
    const char* latex;
    const char* mediawiki;
    const char* asciimath;
    const char* query;
    const char* speech;
  } cases[] = {
      {21, "\\mathop{X}\\limits_{l}\\limits^{u}", "\\underset{l}{\\overset{u}{X}}", "",
       "UnderOverScript[X,l,u]", "underoverscript capital x under l over u end underoverscript"},
      {22, "\\mathop{X}\\limits_{l}", "\\underset{l}{X}", "", "UnderScript[X,l]",
       "underscript capital x under l end underscript"},
      {23, "\\mathop{X}\\limits^{u}", "\\overset{u}{X}", "", "OverScript[X,u]", "overscript capital x over u end overscript"},
      {24, "\\mathop{\\mbox{\\Large $X$}}\\nolimits_{l}\\nolimits^{u}", "\\mathop{X}\\nolimits_{l}\\nolimits^{u}",
       " X _( l )^( u )", " X _( l )^( u )", "subsuperscript capital x sub l super u end subsuperscript"},
      {25, "\\mathop{\\mbox{\\Large $X$}}\\nolimits_{l}", "\\mathop{X}\\nolimits_{l}", " X _( l )",
       " X _( l )", "subscript capital x sub l end subscript"},
  };
  for (const auto& c : cases) {
    tree t;
    script(t, c.kind);
    EXPECT_EQ(latex_of(t.root, latex_settings()), c.latex) << c.kind;
    // The MediaWiki form gets an identical tree of its own, so its result cannot depend on the
    // LaTeX call already made on t.
    tree wiki;
    script(wiki, c.kind);
    EXPECT_EQ(wiki.root.GenerateLatex(latex_settings(2)), c.mediawiki) << c.kind;
    EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), c.asciimath) << c.kind;
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), c.query) << c.kind;
    EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), c.speech) << c.kind;
  }
  // Searches for one message instead of comparing the whole text, because the loop's other cases
  // may have left warnings as well.
  EXPECT_NE(warnings().find("The Equation was not converted : under script"), std::string::npos);
  tree short_clause;
  CMlScript* s = script(short_clause, 25);
  // With false the closing words are shortened: "end subscript" becomes a single comma after the
  // last script.
  EXPECT_EQ(s->GenerateMathSpeech(speech_settings(false)), "subscript capital x sub l,");
  // An empty slot does not drop its script. LaTeX keeps the empty braces and the query keeps the
  // comma with nothing behind it.
  tree empty_lower;
  CMlScript* e = empty_lower.add(new CMlScript(22));
  chars(e->GetBase(), "Y");
  EXPECT_EQ(latex_of(empty_lower.root, latex_settings()), "\\mathop{Y}\\limits_{}");
  EXPECT_EQ(empty_lower.root.GenerateQuery(ascii_settings()), "UnderScript[Y,]");
}

// A limit cannot be written node by node: its condition sits in the script, but the query wants it
// after the operand. The box therefore writes "limit", then the siblings sin and x, and only then
// "as" with the lower script x->0.
TEST_F(ConvertTest, LimitScriptsBecomeQueryLimits) {
  tree t;
  CMlScript* lim = t.add(new CMlScript(22));
  chars(lim->GetBase(), "lim");
  chars(lim->GetLower(), "x->0");
  chars(t.box, "sin");
  chars(t.box, "x");
  EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), "limit  sin  x  as  x->0 ");
  // Starts with a marker text, so the check below can tell an untouched output argument from one
  // that was cleared.
  std::string condition = "kept";
  // The same base "lim" in an over script, kind 23, is no limit: the call must return false and
  // leave the condition alone.
  CMlScript other(23);
  chars(other.GetBase(), "lim");
  EXPECT_FALSE(other.GetLimitCondition(ascii_settings(), condition));
  EXPECT_EQ(condition, "kept");
}

// Fills both slots of every pair, a and b before the base, i and n after it, but sets no kinds.
// The caller must set a kind for each pair it wants written, since a pair without one is left out.
CMlMultiScript* multi(tree& t, int32_t pre, int32_t post, const char* base = "x") {
  CMlMultiScript* m = t.add(new CMlMultiScript(pre, post));
  chars(m->GetBase(), base);
  for (int32_t i = 0; i < pre; ++i) {
    chars(m->GetPreSubscript(i), "a");
    chars(m->GetPreSuperscript(i), "b");
  }
  for (int32_t i = 0; i < post; ++i) {
    chars(m->GetPostSubscript(i), "i");
    chars(m->GetPostSuperscript(i), "n");
  }
  return m;
}

TEST_F(ConvertTest, MultiScriptPostAndPreScripts) {
  tree t;
  CMlMultiScript* tensor = multi(t, 1, 1, "T");
  tensor->SetPreScriptKind(0, 19);
  tensor->SetPostScriptKind(0, 17);
  EXPECT_EQ(mathml_body(t.root, mathml_settings()),
            "<mmultiscripts><mi>T</mi><none/><mi>n</mi><mprescripts/><mi>a</mi><none/></mmultiscripts>");
  EXPECT_EQ(latex_of(t.root, latex_settings()), "{}_{a}{T}^{n}");
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), "{::}_( a ) T ^( n )");
  EXPECT_EQ(t.box->GenerateVqf(windows_842()), "\\B{\\T(19){\\B{\\C(a)}}\\C(T)\\T(17){\\B{\\C(n)}}}");
  // Query and speech have no form for scripts in front of the base, so the whole result is empty,
  // without even the T.
  EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), "");
  EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), "");
  // The entire text is compared: just these two messages may be there, so the MathML, LaTeX,
  // AsciiMath and native calls above must not have left any.
  EXPECT_EQ(warnings(), "The Equation was not converted : mid\nThe Equation was not converted : script\n");
  EXPECT_EQ(editor_content(t.root), "\\B{\\T(19){\\B{\\C(a)}}\\C(T)\\T(17){\\B{\\C(n)}}}");

  tree two;
  CMlMultiScript* m = multi(two, 0, 2);
  m->SetPostScriptKind(0, 15);
  m->SetPostScriptKind(1, 15);
  // The second pair needs its own empty group {}, because LaTeX rejects a second subscript or
  // superscript on the same base.
  EXPECT_EQ(latex_of(two.root, latex_settings()), "{x}_{i}^{n}{}_{i}^{n}");
  EXPECT_EQ(mathml_body(two.root, mathml_settings()),
            "<mmultiscripts><mi>x</mi><mi>i</mi><mi>n</mi><mi>i</mi><mi>n</mi></mmultiscripts>");
  m->SetPostScriptKind(5, 15);  // outside the pairs: ignored
  // Two pairs have the indexes 0 and 1, so 2 is the first one past the end and gives null; callers
  // must check the index or the pointer.
  EXPECT_EQ(m->GetPostSubscript(2), nullptr);
}

// With a single pair after the base, MathML uses msubsup, msub or msup instead of mmultiscripts.
// Both slots are filled each time, so kind 16 proves that the superscript is skipped and kind 17
// that the subscript is. The superscripts 2 and 3 also have their own speech, "squared" and
// "cubed", and stand without parentheses in the query, while n gives ^( n ).
TEST_F(ConvertTest, MultiScriptSinglePairs) {
  const struct {
    int32_t kind;
    const char* base;
    const char* sup;
    const char* mathml;
    const char* query;
    const char* speech;
  } cases[] = {
      {15, "x", "n", "<msubsup><mi>x</mi><mi>i</mi><mi>n</mi></msubsup>", " x _( i )^( n )", "x sub i super n end subsuper"},
      {16, "x", "n", "<msub><mi>x</mi><mi>i</mi></msub>", " x _( i )", "x sub i end sub"},
      {17, "x", "2", "<msup><mi>x</mi><mn>2</mn></msup>", " x ^2", "x squared "},
      {17, "x", "3", "<msup><mi>x</mi><mn>3</mn></msup>", " x ^3", "x cubed"},
      {17, "ab", "n", "<msup><mi>ab</mi><mi>n</mi></msup>", " ab ^( n )", "a b to the power of n,"},
  };
  for (const auto& c : cases) {
    tree t;
    // Built by hand instead of with multi(), because the superscript changes from case to case.
    CMlMultiScript* m = t.add(new CMlMultiScript(0, 1));
    chars(m->GetBase(), c.base);
    chars(m->GetPostSubscript(0), "i");
    chars(m->GetPostSuperscript(0), c.sup);
    m->SetPostScriptKind(0, c.kind);
    EXPECT_EQ(mathml_body(t.root, mathml_settings()), c.mathml) << c.kind;
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), c.query) << c.kind;
    EXPECT_EQ(m->GenerateMathSpeech(speech_settings()), c.speech) << c.kind;
  }
}

// A log with a subscript is a function with a base, not a variable with an index. The query joins
// the two as log2 and takes the next node of the box, x, as the argument in parentheses; an
// ordinary base of kind 16 would give " x _( i )".
TEST_F(ConvertTest, LogarithmWithABase) {
  tree t;
  CMlMultiScript* log = t.add(new CMlMultiScript(0, 1));
  log->GetBase()->AddChild(new CMlCharacter("log", 0, 0));
  chars(log->GetPostSubscript(0), "2");
  log->SetPostScriptKind(0, 16);
  chars(t.box, "x");
  EXPECT_TRUE(log->IsLogWithBase(ascii_settings()));
  EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), " log2( x )");
  tree unset;
  CMlMultiScript* never_set = multi(unset, 0, 1);
  EXPECT_EQ(never_set->GenerateVqf(windows_842()), "\\C(x)");  // a pair without a kind is not written
  // The native text above still holds the base, but the MathML body is empty: with no kind on the
  // pair, the base is not written here either.
  EXPECT_EQ(mathml_body(unset.root, mathml_settings()), "");
}

// Kind 11 is a plain square root, 12 has an index, and 62 is an indexed root whose MathML is set
// right to left. The index changes more than its own place: 3 gives root3( x ) and "cuberoot", n
// gives root( n )( x ) and "root index n". The query turns an index into a power, so 3 becomes ( x
// )^(1/3).
TEST_F(ConvertTest, RootsInEveryFormat) {
  const struct {
    int32_t kind;
    const char* index;
    const char* mathml;
    const char* native;
    const char* latex;
    const char* asciimath;
    const char* query;
    const char* speech;
  } cases[] = {
      {11, "", "<msqrt><mi>x</mi></msqrt>", "\\T(11, 0){\\B{\\C(x)}\\V(0)}", "\\sqrt{x}", "sqrt( x )", "sqrt( x )",
       "squareroot x end squareroot"},
      {12, "3", "<mroot><mi>x</mi><mn>3</mn></mroot>", "\\T(12, 0){\\B{\\C(x)}\\B{\\C(3)}\\V(0)}", "\\sqrt[3]{x}",
       "root3( x )", "( x )^(1/3)", "cuberoot x end root"},
      {62, "n", "<mrow dir=\"rtl\"><mroot><mi>x</mi><mi>n</mi></mroot></mrow>",
       "\\T(62, 0){\\B{\\C(x)}\\B{\\C(n)}\\V(62)}", "\\sqrt[n]{x}", "root( n )( x )", "( x )^(1/n)",
       "root index n root x end root"},
  };
  for (const auto& c : cases) {
    tree t;
    CMlRoot* r = t.add(new CMlRoot(c.kind));
    chars(r->GetRadicand(), "x");
    // Kind 11 has an empty index text in the table, so its index slot is left alone.
    if (*c.index) chars(r->GetIndex(), c.index);
    EXPECT_EQ(mathml_body(t.root, mathml_settings()), c.mathml) << c.kind;
    EXPECT_EQ(r->GenerateVqf(windows_842()), c.native) << c.kind;
    EXPECT_EQ(latex_of(t.root, latex_settings()), c.latex) << c.kind;
    EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), c.asciimath) << c.kind;
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), c.query) << c.kind;
    EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), c.speech) << c.kind;
    EXPECT_NE(editor_content(t.root), "<refused>");
  }
  // A square root has no degree element in content markup, because MathML takes a missing degree
  // as 2.
  tree content;
  CMlRoot* sqrt = content.add(new CMlRoot(11));
  chars(sqrt->GetRadicand(), "2");
  MathMLExportSettings markup = mathml_settings();
  markup.MathMLExpContentMarkup = 1;
  // Content markup rides in the presentation's MathML-Content annotation.
  EXPECT_EQ(mathml_body(content.root, markup),
            "<semantics><msqrt><mn>2</mn></msqrt><annotation-xml encoding=\"MathML-Content\"><apply><root/><cn>2</cn>"
            "</apply></annotation-xml></semantics>");
  // Two nodes under the root are grouped in an mrow, and content markup puts that whole group into
  // one ci. The index is a number and so becomes a cn inside degree.
  tree indexed;
  CMlRoot* cube = indexed.add(new CMlRoot(12));
  chars(cube->GetRadicand(), "x");
  chars(cube->GetRadicand(), "+");
  chars(cube->GetIndex(), "3");
  EXPECT_EQ(mathml_body(indexed.root, markup),
            "<semantics><mroot><mrow><mi>x</mi><mo>+</mo></mrow><mn>3</mn></mroot><annotation-xml "
            "encoding=\"MathML-Content\"><apply><root/><degree><cn>3</cn></degree><ci><mrow><mi>x</mi><mo>+</mo></mrow>"
            "</ci></apply></annotation-xml></semantics>");
  // With both slots empty the brackets and braces are still written, so the command keeps its
  // shape.
  tree empty_index;
  empty_index.add(new CMlRoot(12));
  EXPECT_EQ(latex_of(empty_index.root, latex_settings()), "\\sqrt[]{}");
}

// Sets the operand and both limits whatever the kind, so the output shows what the kind uses: 35
// writes no limits, 36 the lower one, 37 and 39 both. op is the number of the operator's symbol,
// such as 450 for the sum or 389 for the product.
CMlSum* sum(tree& t, int32_t kind, int32_t op) {
  CMlSum* s = t.add(new CMlSum(kind, op));
  chars(s->GetOperand(), "x");
  chars(s->GetLower(), "i=1");
  chars(s->GetUpper(), "n");
  return s;
}

TEST_F(ConvertTest, BigOperatorsInEveryFormat) {
  tree t;
  CMlSum* s = sum(t, 39, 450);
  // With settings value 1 the operator is the named entity &sum;. The default settings used
  // further down write numeric references such as &#x220f; instead.
  EXPECT_EQ(mathml_body(t.root, mathml_settings(1)),
            "<mrow><munderover><mo>&sum;</mo><mi>i=1</mi><mi>n</mi></munderover><mi>x</mi></mrow>");
  EXPECT_EQ(s->GenerateVqf(windows_842()), "\\T(39){\\B{\\C(x)}\\B{\\C(i=1)}\\B{\\C(n)}\\L(450,1)}");
  // The two Mac versions lie on either side of a change in notation: 570 writes \T(39,0), while
  // 569 puts its options in square brackets before the kind. Only the opening is compared, 12 and
  // 21 characters long.
  EXPECT_EQ(s->GenerateVqf(mac(570)).substr(0, 12), "\\T(39,0){\\B{");
  EXPECT_EQ(s->GenerateVqf(mac(569)).substr(0, 21), "\\T[,,,,,,,,,1](39){\\B");
  EXPECT_EQ(latex_of(t.root, latex_settings()), "\\mathop{\\sum}\\limits_{i=1}\\limits^{n}{x}");
  EXPECT_EQ(t.root.GenerateLatex(latex_settings(2)), "\\underset{i=1}{\\overset{n}{\\sum}}{x}");
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), "sum_( i=1 )^( n ) x ");
  EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), "sum  x  from i=1 to n");
  EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), "sum under i = 1 over n end underover x");
  EXPECT_EQ(s->GenerateMathSpeech(speech_settings(false)), "sum under i = 1 over n,x");
  // The editor content splits the lower limit i=1 into two characters and the symbol 187, where
  // the node's own native text above keeps it as one \C(i=1).
  EXPECT_EQ(editor_content(t.root), "\\B{\\T(39,0){\\B{\\C(x)}\\B{\\C(i)\\S(187)\\C(1)}\\B{\\C(n)}\\L(450,1)}}");
}

// An operator that a format cannot express must not take its operand with it. The query then gives
// " x " alone, without operator or limits, and so does AsciiMath, except for 95 and 96, which have
// vvv and ^^^. LaTeX keeps the limits even around the empty \mathop{} of 641, and speech falls
// back to "symbol of" and a name.
TEST_F(ConvertTest, BigOperatorsWithoutWordsKeepTheirOperand) {
  const struct {
    int32_t op;
    const char* latex;
    const char* asciimath;
    const char* speech;
  } cases[] = {
      {88, "\\mathop{\\bigoplus}\\limits_{i=1}\\limits^{n}{x}", " x ",
       "symbol of bigoplus under i = 1 over n end underover x"},
      {95, "\\mathop{\\bigvee}\\limits_{i=1}\\limits^{n}{x}", "vvv_( i=1 )^( n ) x ",
       "symbol of bigvee under i = 1 over n end underover x"},
      {96, "\\mathop{\\bigwedge}\\limits_{i=1}\\limits^{n}{x}", "^^^_( i=1 )^( n ) x ",
       "symbol of bigwedge under i = 1 over n end underover x"},
      // Outside the operator table: the symbol table's forms.
      {85, "\\mathop{\\bigcirc}\\limits_{i=1}\\limits^{n}{x}", " x ",
       "symbol of bigcirc under i = 1 over n end underover x"},
      {641, "\\mathop{}\\limits_{i=1}\\limits^{n}{x}", " x ", "symbol of bighat under i = 1 over n end underover x"},
  };
  for (const auto& c : cases) {
    tree t;
    sum(t, 39, c.op);
    EXPECT_EQ(latex_of(t.root, latex_settings()), c.latex) << c.op;
    EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), c.asciimath) << c.op;
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), " x ") << c.op;
    EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), c.speech) << c.op;
  }
  EXPECT_NE(warnings().find("The Equation was not converted : big operator"), std::string::npos);
}

// Varies kind and operator together, to show what happens when limits, words or markup are
// lacking.
TEST_F(ConvertTest, BigOperatorKindsAndOperators) {
  tree lower_only;
  sum(lower_only, 36, 389);
  // Kind 36 has no upper limit, but the query form needs one, so it writes \[Infinity]. The "n"
  // set by sum() must not appear.
  EXPECT_EQ(lower_only.root.GenerateQuery(ascii_settings()), "prod  x  from i=1 to \\[Infinity]");
  EXPECT_EQ(latex_of(lower_only.root, latex_settings()), "\\mathop{\\prod}\\nolimits_{i=1}{x}");
  // Kind 35 ignores both filled limits, so LaTeX gives a bare \bigcup and the query has no from
  // and to.
  tree bare;
  sum(bare, 35, 86);
  EXPECT_EQ(latex_of(bare.root, latex_settings()), "\\bigcup{x}");
  EXPECT_EQ(bare.root.GenerateQuery(ascii_settings()), "union x ");
  tree coproduct;
  sum(coproduct, 35, 145);
  // No AsciiMath form: the operand stays, with the warning.
  EXPECT_EQ(coproduct.root.GenerateAsciiMath(ascii_settings()), " x ");
  // An exact comparison: the product and union calls above must not have left a warning.
  EXPECT_EQ(warnings(), "The Equation was not converted : co-product\n");
  MathMLExportSettings markup = mathml_settings();
  markup.MathMLExpContentMarkup = 1;
  tree product;
  sum(product, 37, 389);
  // Kind 37 sets its limits beside the operator with msubsup, where kind 39 uses munderover. In
  // the annotation the lower limit stays whole as one ci, i=1, and no bound variable is split from
  // it.
  EXPECT_EQ(mathml_body(product.root, markup),
            "<semantics><mrow><msubsup><mo>&#x220f;</mo><mi>i=1</mi><mi>n</mi></msubsup><mi>x</mi></mrow>"
            "<annotation-xml encoding=\"MathML-Content\"><apply><product/><lowlimit><ci>i=1</ci></lowlimit><uplimit>"
            "<ci>n</ci></uplimit><ci>x</ci></apply></annotation-xml></semantics>");
  // Content markup names the sum and the product only: others stay presentation.
  tree union_markup;
  sum(union_markup, 35, 86);
  // The n-ary union, not the binary one.
  EXPECT_EQ(mathml_body(union_markup.root, markup), "<mrow><mo>&#x22c3;</mo><mi>x</mi></mrow>");
  tree or_markup;
  sum(or_markup, 35, 95);
  // U+22C1 is likewise the n-ary or, not the binary U+2228, and no annotation is added.
  EXPECT_EQ(mathml_body(or_markup.root, markup), "<mrow><mo>&#x22c1;</mo><mi>x</mi></mrow>");
  // A symbol number without a MathML form makes the whole export fail. The document is built by
  // hand because the return value is what counts here.
  tree unknown;
  sum(unknown, 35, 711);
  markup_document doc;
  // ASSERT stops the test if there is no document, since the root element is fetched from it next.
  ASSERT_TRUE(doc.CreateByRoot("math", ""));
  markup_element math = doc.GetRootElement();
  EXPECT_FALSE(unknown.root.GenerateMathML(doc, math, 0, 0, mathml_settings()));
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlSum::GenerateMathML");
}

}  // namespace
