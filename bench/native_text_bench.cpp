// Native equation text: reading and writing a document of thousands of nodes.
// Throughput is reported in bytes of native text per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/model/ceqn.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_document_io.h"

namespace {

// The header of a default document followed by `content`.
std::string with_header(const std::string& content) {
  ceqn doc;
  std::string header = write_native_document(doc);
  return header.substr(0, header.find("\\CONTENT")) + "\\CONTENT\r{\r" + content + "\r}\r";
}

// A multi-line box of `lines` lines, each with about 25 nodes of several kinds.
std::string large_text(int lines) {
  std::string content = "\\M(3,0){";
  for (int i = 0; i < lines; ++i) {
    content += "\\B{\\C(abc)\\C[,,,,,,,,3,](x)&\\S(57)\\u(8364)#\\C(\\(1\\,2\\))";
    content += "\\A(2,2){\\C(y)}\\SP(1)\\C(=)\\W(\x82\xa0)\\C(" + std::to_string(i) + ")}";
  }
  return with_header(content + "}");
}

// A row of `n` elements each written on its own (no runs joined).
std::string separate_elements(int64_t n) {
  static const char* const k_elements[] = {"\\C(x)", "\\S(57)", "\\C[,,,,,,,,3,](1)", "\\u(8364)", "\\C(=)"};
  std::string content = "\\B{";
  for (int64_t i = 0; i < n; ++i) content += k_elements[i % 5];
  return with_header(content + "}");
}

const std::string& text() {
  static const std::string t = large_text(400);
  return t;
}

void BM_ReadNativeText(benchmark::State& state) {
  const std::string& t = text();
  for (auto _ : state) {
    ceqn_import_mgr reader;
    ceq_ptr root(reader.read(t, 0));
    benchmark::DoNotOptimize(root.get());
    if (!root) state.SkipWithError("text refused");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(t.size()));
}
BENCHMARK(BM_ReadNativeText)->Unit(benchmark::kMillisecond);

// Per-node cost of reading a row of separately written elements: flat when
// reading is linear in the text.
void BM_ReadNativeRow(benchmark::State& state) {
  const std::string t = separate_elements(state.range(0));
  for (auto _ : state) {
    ceqn_import_mgr reader;
    ceq_ptr root(reader.read(t, 0));
    benchmark::DoNotOptimize(root.get());
    if (!root) state.SkipWithError("text refused");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ReadNativeRow)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// The information and setting blocks of a default document.
void BM_ReadNativeHeader(benchmark::State& state) {
  const std::string t = with_header("\\B{}");
  for (auto _ : state) {
    ceqn_import_mgr reader;
    benchmark::DoNotOptimize(reader.read_settings(t));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(t.size()));
}
BENCHMARK(BM_ReadNativeHeader)->Unit(benchmark::kMicrosecond);

void BM_WriteNativeText(benchmark::State& state) {
  ceqn doc;
  if (!read_native_document(doc, text())) {
    state.SkipWithError("text refused");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = write_native_document(doc);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteNativeText)->Unit(benchmark::kMillisecond);

// Writing a row of separately written elements, and a default document's header.
void BM_WriteNativeRow(benchmark::State& state) {
  ceqn doc;
  if (!read_native_document(doc, separate_elements(state.range(0)))) {
    state.SkipWithError("text refused");
    return;
  }
  for (auto _ : state) {
    std::string out = write_native_document(doc);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_WriteNativeRow)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

void BM_WriteNativeHeader(benchmark::State& state) {
  ceqn doc;
  for (auto _ : state) {
    std::string out = write_native_document(doc);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_WriteNativeHeader)->Unit(benchmark::kMicrosecond);

}  // namespace
