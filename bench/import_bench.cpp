// The direct importers: a typical TeX equation to its native text (per
// equation), and an MTEF version 5 equation to native text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "import/mtef/mtef_import.h"
#include "import/tex/tex_import.h"
#include "import/tex/tex_parse_tables.h"

namespace {

// About the size of an equation pasted from a paper: fractions, scripts,
// a sum with limits, a root, fences and a small matrix.
constexpr const char* k_equation =
    "$f(x) = \\sum_{i=0}^{n} {a_i x^i \\over i!} + \\sqrt[3]{1 + x^2} - "
    "\\left( \\frac{\\alpha}{\\beta} \\right) \\cdot \\pmatrix{a&b\\cr c&d} + \\int_0^1 \\sin t\\,dt$";

void BM_TexToNative(benchmark::State& state) {
  tex_tables();  // built once per process, not per equation
  std::string content;
  for (auto _ : state) {
    if (!tex_import_content(k_equation, content)) state.SkipWithError("equation refused");
    benchmark::DoNotOptimize(content.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_TexToNative)->Unit(benchmark::kMicrosecond);

void BM_TexParseTables(benchmark::State& state) {
  for (auto _ : state) {
    tex_parse_tables t = tex_build_parse_tables(tex_grammar());
    benchmark::DoNotOptimize(t.state_count);
  }
}
BENCHMARK(BM_TexParseTables)->Unit(benchmark::kMillisecond);

std::vector<uint8_t> mtef5_equation() {
  std::vector<uint8_t> d = {5, 1, 0, 6, 0, 'K', 0, 0, 0x01, 0x00};
  auto add = [&d](std::initializer_list<uint8_t> b) { d.insert(d.end(), b); };
  for (int i = 0; i < 20; ++i) {
    add({0x02, 0x00, 131, 'x', 0});                          // x
    add({0x03, 0x00, 11, 0x00, 0x00});                       // a fraction
    add({0x01, 0x00, 0x02, 0x00, 136, '1', 0, 0x00});        //   numerator 1
    add({0x01, 0x00, 0x02, 0x04, 134, 0xB1, 0, 0xB1, 0x00});  //   denominator +-
    add({0x00});
  }
  add({0x00, 0x00});
  return d;
}

void BM_MtefToNative(benchmark::State& state) {
  const std::vector<uint8_t> data = mtef5_equation();
  std::string out;
  for (auto _ : state) {
    out.clear();
    if (!import_mtef(data.data(), static_cast<int64_t>(data.size()), 0, out)) state.SkipWithError("refused");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_MtefToNative)->Unit(benchmark::kMicrosecond);

}  // namespace
