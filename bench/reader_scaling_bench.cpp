// How each reader of outside text grows with its input, from 1 KB to 1 MB: the
// time per KB ("per_KB") must stay flat (within 2x), and no input of 1 MB may take
// more than 2 s. For each reader three shapes: a long row of ordinary terms, a
// deep nesting (elements inside elements, or commands taking the next as their
// argument) and one long token (a number, a name). Inputs past the node budget or
// the nesting limit are refused; the time to refuse them is what is measured then.
// The MathML, Office Math and MTEF readers have theirs in reader_scaling_markup_bench.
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
  // One read before the clock starts: a large input is read only once in the
  // timed loop, and that read would otherwise pay alone for the first touch of
  // every page of its tree (tens of microseconds a page on a virtual machine),
  // which the small inputs' many reads share out. Both are timed warm.
  read(text);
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

// A run of `size` digits.
std::string digits(int64_t size) {
  std::string out(static_cast<size_t>(size), '0');
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>('1' + i % 9);
  return out;
}

void BM_AsciiMathRow(benchmark::State& s) { asciimath(s, repeated("", "x^2+y_1/(a+b) ", "", s.range(0))); }
void BM_AsciiMathOpenBrackets(benchmark::State& s) { asciimath(s, repeated("", "(", "", s.range(0))); }
void BM_AsciiMathOpenFractions(benchmark::State& s) { asciimath(s, repeated("", "1/(", "", s.range(0))); }
void BM_AsciiMathNested(benchmark::State& s) { asciimath(s, nested("(", "x", ")", s.range(0))); }
void BM_AsciiMathRootChain(benchmark::State& s) { asciimath(s, repeated("", "sqrt ", "x", s.range(0))); }
void BM_AsciiMathNumber(benchmark::State& s) { asciimath(s, digits(s.range(0))); }
void BM_LatexRow(benchmark::State& s) { latex(s, repeated("$", "\\frac{x_{1}}{k+1}+", "y$", s.range(0))); }
void BM_LatexSegments(benchmark::State& s) { latex(s, repeated("", "$x$ ", "", s.range(0))); }
void BM_LatexNested(benchmark::State& s) { latex(s, "$" + nested("{", "x", "}", s.range(0)) + "$"); }
void BM_LatexNestedFences(benchmark::State& s) { latex(s, "$" + nested("\\left(", "x", "\\right)", s.range(0)) + "$"); }
void BM_LatexRootChain(benchmark::State& s) { latex(s, repeated("$", "\\sqrt", " x$", s.range(0))); }
void BM_LatexNumber(benchmark::State& s) { latex(s, "$" + digits(s.range(0)) + "$"); }
void BM_LatexCommandName(benchmark::State& s) { latex(s, repeated("$\\", "a", "$", s.range(0))); }
void BM_LatexLetters(benchmark::State& s) { latex(s, repeated("$", "x", "$", s.range(0))); }
void BM_SpeechRow(benchmark::State& s) { speech(s, repeated("", "x squared plus ", "y", s.range(0))); }
void BM_SpeechNested(benchmark::State& s) { speech(s, repeated("", "squareroot ", "x", s.range(0))); }
void BM_SpeechNumber(benchmark::State& s) { speech(s, digits(s.range(0))); }
void BM_NativeRow(benchmark::State& s) { native(s, repeated(k_native_head, "\\C(x)\\C(+)", "}}", s.range(0))); }
void BM_NativeNested(benchmark::State& s) { native(s, k_native_head + nested("\\B{", "\\C(x)", "}", s.range(0)) + "}}"); }
void BM_NativeRun(benchmark::State& s) { native(s, repeated(k_native_head + "\\C(", "x", ")}}", s.range(0))); }
void BM_TexRow(benchmark::State& s) { tex(s, repeated("$", "{a\\over b}+", "c$", s.range(0))); }
void BM_TexPlainRow(benchmark::State& s) { tex(s, repeated("$", "x_1+2y-z^2=", "c$", s.range(0))); }
void BM_TexNested(benchmark::State& s) { tex(s, "$" + nested("{", "x", "}", s.range(0)) + "$"); }
void BM_TexRootChain(benchmark::State& s) { tex(s, repeated("$", "\\sqrt", " x$", s.range(0))); }
void BM_TexNumber(benchmark::State& s) { tex(s, "$" + digits(s.range(0)) + "$"); }

}  // namespace

// 1 KB, 64 KB and 1 MB.
#define VQ_SCALING(name) BENCHMARK(name)->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20)->Unit(benchmark::kMillisecond)
VQ_SCALING(BM_AsciiMathRow);
VQ_SCALING(BM_AsciiMathOpenBrackets);
VQ_SCALING(BM_AsciiMathOpenFractions);
VQ_SCALING(BM_AsciiMathNested);
VQ_SCALING(BM_AsciiMathRootChain);
VQ_SCALING(BM_AsciiMathNumber);
VQ_SCALING(BM_LatexRow);
VQ_SCALING(BM_LatexSegments);
VQ_SCALING(BM_LatexNested);
VQ_SCALING(BM_LatexNestedFences);
VQ_SCALING(BM_LatexRootChain);
VQ_SCALING(BM_LatexNumber);
VQ_SCALING(BM_LatexCommandName);
VQ_SCALING(BM_LatexLetters);
VQ_SCALING(BM_SpeechRow);
VQ_SCALING(BM_SpeechNested);
VQ_SCALING(BM_SpeechNumber);
VQ_SCALING(BM_NativeRow);
VQ_SCALING(BM_NativeNested);
VQ_SCALING(BM_NativeRun);
VQ_SCALING(BM_TexRow);
VQ_SCALING(BM_TexPlainRow);
VQ_SCALING(BM_TexNested);
VQ_SCALING(BM_TexRootChain);
VQ_SCALING(BM_TexNumber);
