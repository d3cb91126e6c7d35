// The MathML reader against the LaTeX reader on the same real-world
// equations: each equation's MathML as KaTeX, Temml and MathJax wrote it, and
// its LaTeX source, into native text as a paste runs them. Items are
// equations: the time per equation is one over the items rate, and the MathML
// reader should cost at most three times the LaTeX reader. The LaTeX goes on
// to MathML too, through an equation as a paste makes it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/io/markup_formats.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/svg/svg_writer.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

// tests/data/realworld of the source tree (beside $VQ_BENCH_DATA when set).
fs::path realworld_dir() {
  if (const char* env = std::getenv("VQ_BENCH_DATA"); env && *env) return fs::path(env).parent_path() / "realworld";
  return vq::platform::program_dir().parent_path().parent_path() / "tests" / "data" / "realworld";
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct realworld_equation {
  std::string latex;  // between dollar signs, as pasted
  std::vector<std::string> mathml;  // KaTeX, Temml, MathJax
};

// The equations that both readers take.
const std::vector<realworld_equation>& corpus() {
  static const std::vector<realworld_equation> equations = [] {
    std::vector<realworld_equation> out;
    std::istringstream lines(read_text(realworld_dir() / "equations.tsv"));
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> fields;
      std::istringstream cells(line);
      for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
      if (fields.size() < 4) continue;
      realworld_equation e;
      e.latex = "$" + fields[3] + "$";
      for (const char* producer : {"katex", "temml", "mathjax"}) {
        e.mathml.push_back(read_text(realworld_dir() / producer / (fields[0] + ".mml")));
      }
      std::string native, tex;
      uint8_t flag = 0;
      bool read = convert_latex_to_vqf(e.latex, native, ImportSettings{}, flag, tex);
      for (const std::string& m : e.mathml) read = read && convert_mathml_to_vqf(m, native, ImportSettings{});
      if (read) out.push_back(std::move(e));
    }
    return out;
  }();
  return equations;
}

void BM_RealWorldLatexToNative(benchmark::State& state) {
  const auto& equations = corpus();
  std::string native, tex;
  uint8_t flag = 0;
  for (auto _ : state) {
    for (const realworld_equation& e : equations) {
      benchmark::DoNotOptimize(convert_latex_to_vqf(e.latex, native, ImportSettings{}, flag, tex));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * equations.size()));
  state.counters["equations"] = static_cast<double>(equations.size());
}
BENCHMARK(BM_RealWorldLatexToNative);

// Every real-world equation pasted as LaTeX into an equation, then written
// out by `write`: the roads a user takes from a paste to MathML.
template <typename Write>
void run_pasted_equations(benchmark::State& state, Write write) {
  const auto& equations = corpus();
  std::string native, tex, mathml;
  uint8_t flag = 0;
  for (auto _ : state) {
    for (const realworld_equation& e : equations) {
      ceqn_editor doc;
      const bool ok = convert_latex_to_vqf(e.latex, native, ImportSettings{}, flag, tex) &&
                      read_native_document(doc, native) && write(doc, mathml);
      benchmark::DoNotOptimize(ok);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * equations.size()));
}

// The equation's text converted: it carries the editor's whole settings block.
void BM_RealWorldLatexToMathML(benchmark::State& state) {
  run_pasted_equations(state, [](ceqn_editor& doc, std::string& mathml) {
    return convert_vqf_to_mathml(write_native_document(doc), mathml, MathMLExportSettings{}, "", "", "");
  });
}
BENCHMARK(BM_RealWorldLatexToMathML);

// The program's MathML export, which carries the equation's native text packed
// as an annotation.
void BM_RealWorldMathMLExport(benchmark::State& state) {
  run_pasted_equations(state, [](ceqn_editor& doc, std::string& mathml) { return export_mathml_text(doc, mathml); });
}
BENCHMARK(BM_RealWorldMathMLExport);

// Argument: 0 KaTeX, 1 Temml, 2 MathJax.
void BM_RealWorldMathMLToNative(benchmark::State& state) {
  const auto& equations = corpus();
  const auto producer = static_cast<size_t>(state.range(0));
  std::string native;
  for (auto _ : state) {
    for (const realworld_equation& e : equations) {
      benchmark::DoNotOptimize(convert_mathml_to_vqf(e.mathml[producer], native, ImportSettings{}));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * equations.size()));
  state.counters["equations"] = static_cast<double>(equations.size());
}
BENCHMARK(BM_RealWorldMathMLToNative)->Arg(0)->Arg(1)->Arg(2);

// A megabyte of MathML in attributes. Argument 0: one element of 100,000
// attributes (refused: the parser's tree looked each up among all before it, for
// minutes); 1: elements of 256 attributes each, the most one may carry, to a
// megabyte (read). Either must take well under two seconds.
std::string attributes_megabyte(bool at_the_limit) {
  std::string out = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow>";
  const int per_element = at_the_limit ? 256 : 100000;
  while (out.size() < 1000000) {
    out += "<mi";
    for (int k = 0; k < per_element; ++k) out += " a" + std::to_string(k) + "=\"1\"";
    out += ">x</mi>";
  }
  return out + "</mrow></math>";
}

void BM_MegabyteOfAttributes(benchmark::State& state) {
  const std::string text = attributes_megabyte(state.range(0) == 1);
  std::string native;
  bool read = false;
  for (auto _ : state) {
    read = convert_mathml_to_vqf(text, native, ImportSettings{});
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["read"] = read ? 1 : 0;
}
BENCHMARK(BM_MegabyteOfAttributes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// What a few lines of a document type declaration ask for, as the hostile
// files have it, in MathML (through its reader) and in the program's own SVG
// picture (through its carrier's read-back). Argument 0: an attribute list of
// 100,000 attributes (the parser built their defaults with one look-up per
// attribute among those before it); 1: entities of markup nesting the
// document 100,000 deep (the parser resolved each element's prefix up its
// element stack); 2: a document's own entity, read. Each is refused, or read,
// well under a second; "read" says which.
std::string declaring(bool svg, int64_t kind) {
  std::string subset, body = "<mi>x</mi>";
  if (kind == 0) {
    subset = std::string("<!ATTLIST ") + (svg ? "svg" : "mi");
    for (int k = 0; k < 100000; ++k) subset += " a" + std::to_string(k) + " CDATA \"1\"";
    subset += ">";
  } else if (kind == 1) {
    const std::string open = svg ? "<g>" : "<mrow>", close = svg ? "</g>" : "</mrow>";
    subset = std::string("<!ENTITY e0 \"") + (svg ? "<g/>" : "<mi>x</mi>") + "\">";
    for (int k = 1; k <= 1000; ++k) {
      subset += "<!ENTITY e" + std::to_string(k) + " \"";
      for (int i = 0; i < 100; ++i) subset += open;
      subset += "&e" + std::to_string(k - 1) + ";";
      for (int i = 0; i < 100; ++i) subset += close;
      subset += "\">";
    }
    body = "&e1000;";
  } else {
    subset = "<!ENTITY myq \"q\">";
    body = svg ? "<g id=\"&myq;\"/>" : "<mi>a</mi><mi>&myq;</mi>";
  }
  if (!svg) {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE math [" + subset + "]>\n"
           "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">" + body + "</math>";
  }
  std::ifstream in(realworld_dir().parent_path() / "readers" / "document_files" / "sum_row.svg", std::ios::binary);
  std::string picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  picture.erase(0, 1);  // the fuzz target's choice of reader
  picture.insert(picture.rfind("</svg>"), body);
  return picture.insert(picture.find("<svg"), "<!DOCTYPE svg [" + subset + "]>\n");
}

void BM_DeclarationAsksPastTheLimits(benchmark::State& state) {
  const bool svg = state.range(0) == 1;
  const std::string text = declaring(svg, state.range(1));
  ImportSettings settings;
  settings.IgnoreDTDPath = 1;  // as the editor's options have it
  bool read = false;
  for (auto _ : state) {
    std::string out;
    read = svg ? read_svg_embedded_data(text, out) : convert_mathml_to_vqf(text, out, settings);
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["read"] = read ? 1 : 0;
}
BENCHMARK(BM_DeclarationAsksPastTheLimits)
    ->ArgNames({"svg", "kind"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
