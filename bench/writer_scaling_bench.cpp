// How each writer grows with the equation, from 100 to 100,000 nodes: the time
// per node ("per_node", in seconds) must stay flat (within 2x) for every writer
// and shape. The writers: the converter's MathML, LaTeX, AsciiMath and speech
// text (from the native text, as copy and export take them), SVG and EPS (from
// the laid-out document). The shapes:
//   nested_fractions  fractions in denominators, as deep as the size allows up
//                     to the deepest stack an equation may hold (it nests at
//                     most 256 levels: 127 fractions), then such stacks side
//                     by side;
//   token_run         a long row of separate tokens: letters, operators, Greek
//                     letters and relations (entity references in MathML);
//   deep_scripts      superscripts on superscripts, deep as the fractions.
// The "levels" counter is the depth of the deepest stack.
// The equations are made from LaTeX once, outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "bench/bench_rows.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/armour/armoured_text.h"
#include "core/model/ceq_tree.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_writer.h"
#include "export/svg/svg_writer.h"

namespace {

// A stack of `levels` nested constructs: open(i) ... middle ... close(i).
std::string stack(int64_t levels, const std::string& open, const std::string& middle, const std::string& close) {
  std::string out;
  for (int64_t i = 0; i < levels; ++i) out += open;
  out += middle;
  for (int64_t i = 0; i < levels; ++i) out += close;
  return out;
}

bool converts(const std::string& latex, std::string& native);

// The most levels of one construct an equation may hold (the nesting limit
// decides), found once per construct.
int64_t deepest_levels(const std::string& open, const std::string& middle, const std::string& close) {
  static std::map<std::string, int64_t> found;
  auto [at, added] = found.try_emplace(open, 1);
  if (!added) return at->second;
  std::string native;
  for (int64_t levels = 256; levels > 1; --levels) {
    if (converts(stack(levels, open, middle, close), native)) {
      at->second = levels;
      break;
    }
  }
  return at->second;
}

// LaTeX of about `nodes` nodes of a shape whose one level makes `per_level` nodes.
std::string stacks(int64_t nodes, int64_t per_level, const std::string& open, const std::string& middle,
                   const std::string& close) {
  const int64_t levels = std::clamp<int64_t>(nodes / per_level, 1, deepest_levels(open, middle, close));
  std::string out;
  for (int64_t made = 0; made < nodes; made += levels * per_level) {
    if (!out.empty()) out += "+";
    out += stack(levels, open, middle, close);
  }
  return out;
}

std::string latex_of(const std::string& shape, int64_t nodes) {
  if (shape == "nested_fractions") return stacks(nodes, 6, "\\frac{a}{b+", "c", "}");
  if (shape == "deep_scripts") return stacks(nodes, 4, "x^{y+", "z", "}");
  // token_run
  static const char* const tokens[] = {"a", "+", "\\alpha", "-", "b", "<", "c", "\\cdot", "d", "=", "\\beta", ">"};
  std::string out;
  for (int64_t i = 0; i < nodes; ++i) out += std::string(tokens[i % 12]) + " ";
  return out;
}

struct equation {
  std::string native;
  int64_t nodes = 0;
  int64_t levels = 0;
};

// The native text of an equation made from LaTeX, read back as the editor keeps it.
bool converts(const std::string& latex, std::string& native) {
  ImportSettings settings;
  settings.First = 1;
  settings.CreatorVersion = 842;
  std::string made, tex;
  uint8_t direct = 0;
  if (!convert_latex_to_vqf("$" + latex + "$", made, settings, direct, tex)) return false;
  ceqn_editor doc;
  if (!read_native_document(doc, made)) return false;
  native = write_native_document(doc);
  return true;
}

const equation& equation_of(const std::string& shape, int64_t nodes) {
  static std::map<std::pair<std::string, int64_t>, equation> made;
  equation& e = made[{shape, nodes}];
  if (!e.native.empty() || !converts(latex_of(shape, nodes), e.native)) return e;
  ceqn_editor doc;
  if (!read_native_document(doc, e.native)) return e;
  e.nodes = count_nodes(doc.root);
  e.levels = nesting_depth(doc.root);
  return e;
}

using writer = std::function<bool(const std::string& native, ceqn_editor& doc, const std::string& carrier)>;

void run(benchmark::State& state, const std::string& shape, const writer& write) {
  const equation& e = equation_of(shape, state.range(0));
  ceqn_editor doc;
  if (e.native.empty() || !read_native_document(doc, e.native)) {
    state.SkipWithError("the equation could not be made");
    return;
  }
  std::string carrier;
  armour_native_text(e.native, carrier);
  if (!write(e.native, doc, carrier)) {  // caches outside the timing
    state.SkipWithError("the writer refused the equation");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(write(e.native, doc, carrier));
  state.counters["nodes"] = static_cast<double>(e.nodes);
  state.counters["levels"] = static_cast<double>(e.levels);
  state.counters["per_node"] = benchmark::Counter(static_cast<double>(e.nodes),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

const std::map<std::string, writer>& writers() {
  static const std::map<std::string, writer> table = {
      {"mathml",
       [](const std::string& native, ceqn_editor&, const std::string&) {
         std::string out;
         return convert_vqf_to_mathml(native, out, MathMLExportSettings{}, "", "", "");
       }},
      {"latex",
       [](const std::string& native, ceqn_editor&, const std::string&) {
         std::string out;
         return convert_vqf_to_latex(native, out, LatexExportSettings{}, "", "", "");
       }},
      {"asciimath",
       [](const std::string& native, ceqn_editor&, const std::string&) {
         std::string out;
         return convert_vqf_to_asciimath(native, out, AsciiMathExportSettings{});
       }},
      {"speech",
       [](const std::string& native, ceqn_editor&, const std::string&) {
         std::string out;
         return convert_vqf_to_speech(native, out, SpeechExportSettings{});
       }},
      {"svg",
       [](const std::string&, ceqn_editor& doc, const std::string& carrier) {
         std::string out;
         svg_options options;
         options.embed_fonts = false;
         return export_svg(&doc, carrier, out, options);
       }},
      {"eps",
       [](const std::string&, ceqn_editor& doc, const std::string&) {
         std::string out;
         eps_options options;
         options.warn = [](const std::string&) {};
         write_eps(&doc, out, nullptr, options);
         return !out.empty();
       }},
  };
  return table;
}

const bool registered = [] {
  for (const auto& [name, write] : writers()) {
    for (const char* shape : {"nested_fractions", "token_run", "deep_scripts"}) {
      benchmark::RegisterBenchmark(("writer_scaling/" + name + "/" + shape).c_str(),
                                   [shape, &write = write](benchmark::State& s) { run(s, shape, write); })
          ->RangeMultiplier(10)
          ->Range(100, 100000)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
