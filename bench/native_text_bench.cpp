// Native equation text: reading and writing a document of thousands of nodes.
// Throughput is reported in bytes of native text per second.
#include <benchmark/benchmark.h>

#include <string>

#include "core/model/ceqn.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_document_io.h"

namespace {

// A multi-line box of `lines` lines, each with about 25 nodes of several kinds.
std::string large_text(int lines) {
  std::string content = "\\M(3,0){";
  for (int i = 0; i < lines; ++i) {
    content += "\\B{\\C(abc)\\C[,,,,,,,,3,](x)&\\S(57)\\u(8364)#\\C(\\(1\\,2\\))";
    content += "\\A(2,2){\\C(y)}\\SP(1)\\C(=)\\W(\x82\xa0)\\C(" + std::to_string(i) + ")}";
  }
  content += "}";
  ceqn doc;
  std::string header = write_native_document(doc);
  return header.substr(0, header.find("\\CONTENT")) + "\\CONTENT\r{\r" + content + "\r}\r";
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

}  // namespace
