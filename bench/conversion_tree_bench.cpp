// The conversion tree: building and serialising the MathML of a mid-size
// equation (the quadratic formula with a sum and a matrix beside it), and the
// symbol table look-ups, per look-up.
#include <benchmark/benchmark.h>

#include <string>

#include "convert/native/mathml_text_passes.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "convert/tree/xml/markup_document.h"

namespace {

// The whole string becomes one character node, so "-4ac" adds a single child and not four. Nothing
// here deletes the node; it is left to the box.
void run(CMlBox* box, const char* text) { box->AddChild(new CMlCharacter(text, 0, 0)); }

// About forty nodes: x = (-b ± √(b² - 4ac)) / 2a + Σ_{i=1}^n x_i + a 2x2 matrix.
void build(CMlTopEquation& root) {
  root.Attribute().mode = 1;
  root.Attribute().size = 12;
  root.Attribute().style = 0;
  // The order of the AddChild calls is the order of the row: "x=", the fraction, "+", the sum, "+"
  // and the matrix, six children in all. Each container is attached first and then filled through
  // the pointer that AddChild returns.
  CMlBox* row = root.AddChild(new CMlBox());
  run(row, "x=");
  CMlFraction* f = row->AddChild(new CMlFraction(6, -1));
  run(f->GetNumerator(), "-b");
  f->GetNumerator()->AddChild(new CMlSymbol(379, 0));
  CMlRoot* r = f->GetNumerator()->AddChild(new CMlRoot(11));
  run(r->GetRadicand(), "b");
  // This script node gets no base: the "b" before it is a separate sibling in the radicand. The
  // x_i below is built the other way, with "x" inside the script's own base, so the tree exercises
  // both shapes.
  CMlMultiScript* square = r->GetRadicand()->AddChild(new CMlMultiScript(0, 1));
  square->SetPostScriptKind(0, 17);
  run(square->GetPostSuperscript(0), "2");
  run(r->GetRadicand(), "-4ac");
  run(f->GetDenominator(), "2a");
  run(row, "+");
  CMlSum* sum = row->AddChild(new CMlSum(39, 450));
  run(sum->GetLower(), "i=1");
  run(sum->GetUpper(), "n");
  CMlMultiScript* xi = sum->GetOperand()->AddChild(new CMlMultiScript(0, 1));
  run(xi->GetBase(), "x");
  // The kind has to match the slot that is filled: 16 goes with the post-subscript here, 17 with
  // the post-superscript of the square above.
  xi->SetPostScriptKind(0, 16);
  run(xi->GetPostSubscript(0), "i");
  run(row, "+");
  CMlMatrix* m = row->AddChild(new CMlMatrix(2, 2, 0, 1));
  const char* cells[] = {"a", "b", "c", "d"};
  // The flat index is split into two cell indices: i = 2 gives GetCell(1, 0), which receives "c".
  for (int i = 0; i < 4; ++i) run(m->GetCell(i / 2, i % 2), cells[i]);
}

void BM_MathMLOfMidSizeEquation(benchmark::State& state) {
  MathMLExportSettings options;
  for (auto _ : state) {
    // Tree and document are made anew in each iteration, so the time covers building and
    // destroying them as well as writing the MathML.
    CMlTopEquation root;
    build(root);
    markup_document doc;
    doc.CreateByRoot("root", "");
    markup_element top = doc.GetRootElement();
    markup_element math = doc.CreateElement("math");
    top.AppendChild(math);
    root.GenerateMathML(doc, math, 0, 0, options);
    // The math element was hung under a wrapper element named "root", so the serialised text still
    // has that wrapper around it. Entity references are restored on the full text first, and the
    // result is then cut to the math element.
    std::string xml = cut_to_math_element(restore_entity_references(doc.GetXML(0)), "math");
    benchmark::DoNotOptimize(xml.data());
  }
}
BENCHMARK(BM_MathMLOfMidSizeEquation);

void BM_LatexOfMidSizeEquation(benchmark::State& state) {
  LatexExportSettings options;
  options.LaTeXExpPackages = 0x1;
  for (auto _ : state) {
    CMlTopEquation root;
    build(root);
    // No markup document is involved here: the tree returns its LaTeX directly as a string, so
    // this timing and the MathML one share only the cost of build().
    std::string latex = root.GenerateLatex(options);
    benchmark::DoNotOptimize(latex.data());
  }
}
BENCHMARK(BM_LatexOfMidSizeEquation);

// Look-ups by number (the writers' road) and the reverse scans of the readers.
void BM_SymbolLookupByNumber(benchmark::State& state) {
  int32_t n = 0;
  for (auto _ : state) {
    std::string entity = get_symbol_entity(n, 1);
    benchmark::DoNotOptimize(entity.data());
    // 97 and 716 have no common factor, so n visits all 716 numbers from 0 to 715 before
    // repeating, in jumps rather than in sequence: 0, 97, ... 679, then 60. Changing either number
    // can shorten the cycle.
    n = (n + 97) % 716;
  }
}
BENCHMARK(BM_SymbolLookupByNumber);

void BM_SymbolLookupByUnicode(benchmark::State& state) {
  // The modulus in the loop must equal the number of keys. The last key lies beyond 16 bits,
  // unlike the other four.
  const int32_t keys[] = {0x221E, 0x2299, 0x3B1, 0x2192, 0x1F600};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(find_symbol_by_unicode(keys[i++ % 5]));
  }
}
BENCHMARK(BM_SymbolLookupByUnicode);

void BM_SymbolLookupByLatex(benchmark::State& state) {
  // The keys are std::string objects built before the loop, so no conversion from a literal is
  // timed. "\\nosuchthing" is not a LaTeX command, so one look-up in four asks for a name that a
  // symbol table has no reason to hold.
  const std::string keys[] = {"\\infty", "\\to", "\\alpha", "\\nosuchthing"};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(find_symbol_by_latex(keys[i++ % 4]));
  }
}
BENCHMARK(BM_SymbolLookupByLatex);

}  // namespace
