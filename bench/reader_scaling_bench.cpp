// How each reader of outside text grows with its input, from 1 KB to 1 MB: the
// time per KB ("per_KB") must stay flat. For each reader a plain input (a long row
// of ordinary terms) and a hostile one (what once took minutes: brackets that never
// close, thousands of "$x$" segments, elements nested a hundred thousand deep).
// Inputs past the node budget or the nesting limit are refused; the time to refuse
// them is what is measured then.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceq_tree.h"
#include "core/native/ceqn_import_mgr.h"
#include "import/tex/tex_import.h"

namespace {

// `piece` repeated to `size` bytes, between `head` and `tail`.
std::string repeated(const std::string& head, const std::string& piece, const std::string& tail, int64_t size) {
  std::string out = head;
  while (static_cast<int64_t>(out.size() + tail.size()) < size) out += piece;
  return out + tail;
}

// An element nested `size` bytes deep: opens, a middle, as many closes.
std::string nested(const std::string& open, const std::string& middle, const std::string& close, int64_t size) {
  const int64_t n = std::max<int64_t>(1, size / static_cast<int64_t>(open.size() + close.size()));
  std::string out;
  out.reserve(static_cast<size_t>(n * static_cast<int64_t>(open.size() + close.size()) + 64));
  for (int64_t i = 0; i < n; ++i) out += open;
  out += middle;
  for (int64_t i = 0; i < n; ++i) out += close;
  return out;
}

ImportSettings settings() {
  ImportSettings s;
  s.First = 1;
  s.CreatorVersion = 842;
  s.UncheckedText = 1;
  return s;
}

void run(benchmark::State& state, const std::string& text, const std::function<void(const std::string&)>& read) {
  for (auto _ : state) read(text);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["per_KB"] = benchmark::Counter(static_cast<double>(text.size()) / 1024.0,
                                                benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}

void asciimath(benchmark::State& state, const std::string& text) {
  run(state, text, [](const std::string& t) {
    std::string native;
    benchmark::DoNotOptimize(convert_asciimath_to_vqf(t, native, settings()));
  });
}
void latex(benchmark::State& state, const std::string& text) {
  run(state, text, [](const std::string& t) {
    std::string native, tex;
    uint8_t flag = 0;
    benchmark::DoNotOptimize(convert_latex_to_vqf(t, native, settings(), flag, tex));
  });
}
void mathml(benchmark::State& state, const std::string& text) {
  run(state, text, [](const std::string& t) {
    std::string native;
    benchmark::DoNotOptimize(convert_mathml_to_vqf(t, native, settings()));
  });
}
void speech(benchmark::State& state, const std::string& text) {
  run(state, text, [](const std::string& t) {
    std::string native;
    benchmark::DoNotOptimize(convert_speech_to_vqf(t, native, settings()));
  });
}
void native(benchmark::State& state, const std::string& text) {
  run(state, text, [](const std::string& t) {
    ceqn_import_mgr reader;
    ceq* root = reader.read(t, 0);
    benchmark::DoNotOptimize(root);
    delete_node_tree(root);
  });
}
void tex(benchmark::State& state, const std::string& text) {
  run(state, text, [](const std::string& t) {
    ceq* root = tex_import(t);
    benchmark::DoNotOptimize(root);
    delete_node_tree(root);
  });
}

const std::string k_native_head =
    "\\INFORMATION{\\VERSION(5, 7, 0)}\\SETTING{}\\CONTENT{\\B{";

void BM_AsciiMathRow(benchmark::State& s) { asciimath(s, repeated("", "x^2+y_1/(a+b) ", "", s.range(0))); }
void BM_AsciiMathOpenBrackets(benchmark::State& s) { asciimath(s, repeated("", "(", "", s.range(0))); }
void BM_AsciiMathNested(benchmark::State& s) { asciimath(s, nested("(", "x", ")", s.range(0))); }
void BM_LatexRow(benchmark::State& s) { latex(s, repeated("$", "\\frac{x_{1}}{k+1}+", "y$", s.range(0))); }
void BM_LatexSegments(benchmark::State& s) { latex(s, repeated("", "$x$ ", "", s.range(0))); }
void BM_LatexNested(benchmark::State& s) { latex(s, "$" + nested("{", "x", "}", s.range(0)) + "$"); }
void BM_MathMLRow(benchmark::State& s) {
  mathml(s, repeated("<math><mrow>", "<mi>x</mi><mo>+</mo><mn>1</mn>", "</mrow></math>", s.range(0)));
}
void BM_MathMLNested(benchmark::State& s) { mathml(s, "<math>" + nested("<mrow>", "<mi>x</mi>", "</mrow>", s.range(0)) + "</math>"); }
void BM_SpeechRow(benchmark::State& s) { speech(s, repeated("", "x squared plus ", "y", s.range(0))); }
void BM_NativeRow(benchmark::State& s) { native(s, repeated(k_native_head, "\\C(x)\\C(+)", "}}", s.range(0))); }
void BM_NativeNested(benchmark::State& s) { native(s, k_native_head + nested("\\B{", "\\C(x)", "}", s.range(0)) + "}}"); }
void BM_TexRow(benchmark::State& s) { tex(s, repeated("$", "{a\\over b}+", "c$", s.range(0))); }
void BM_TexPlainRow(benchmark::State& s) { tex(s, repeated("$", "x_1+2y-z^2=", "c$", s.range(0))); }
void BM_TexNested(benchmark::State& s) { tex(s, "$" + nested("{", "x", "}", s.range(0)) + "$"); }

}  // namespace

#define VQ_SCALING(name) BENCHMARK(name)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond)
VQ_SCALING(BM_AsciiMathRow);
VQ_SCALING(BM_AsciiMathOpenBrackets);
VQ_SCALING(BM_AsciiMathNested);
VQ_SCALING(BM_LatexRow);
VQ_SCALING(BM_LatexSegments);
VQ_SCALING(BM_LatexNested);
VQ_SCALING(BM_MathMLRow);
VQ_SCALING(BM_MathMLNested);
VQ_SCALING(BM_SpeechRow);
VQ_SCALING(BM_NativeRow);
VQ_SCALING(BM_NativeNested);
VQ_SCALING(BM_TexRow);
VQ_SCALING(BM_TexPlainRow);
VQ_SCALING(BM_TexNested);
