/*
 * Loads the .vqf files of one folder into memory as pairs of name and text, and ends the process
 * through require_corpus when there are none, so a caller of load_render_corpus never gets an
 * empty list.
 */
#include "bench/export_corpus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

fs::path corpus_dir() {
  // An empty variable counts as unset.
  if (const char* env = std::getenv("VQ_BENCH_DATA"); env && *env) return env;
  // Where the build was configured from, wherever the build folder lies.
  return fs::path(VQ_SOURCE_DIR) / "tests" / "data" / "render";
}

}  // namespace

void require_corpus(std::size_t count, const char* what) {
  if (count > 0) return;
  std::fprintf(stderr, "vq_bench: %s is empty: nothing to measure (corpus folder %s; set VQ_BENCH_DATA)\n", what,
               corpus_dir().string().c_str());
  std::exit(1);
}

std::vector<corpus_equation> load_render_corpus() {
  const fs::path dir = corpus_dir();
  std::vector<corpus_equation> out;
  std::error_code ec;
  // With the error_code overloads a missing folder does not throw: the loop body never runs and
  // require_corpus sees a count of 0.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".vqf") continue;
    std::ifstream in(it->path(), std::ios::binary);
    out.push_back({it->path().stem().string(),
                   std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())});
  }
  require_corpus(out.size(), "the render corpus");
  // Directory iteration has no specified order; sorting keeps the benchmark order stable between
  // machines.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return out;
}
