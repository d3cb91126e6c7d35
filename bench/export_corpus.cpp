#include "bench/export_corpus.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/paths.h"

namespace fs = std::filesystem;

std::vector<corpus_equation> load_render_corpus() {
  fs::path dir;
  if (const char* env = std::getenv("VQ_BENCH_DATA"); env && *env) {
    dir = env;
  } else {
    // <source>/<build>/bench/vq_bench -> <source>/tests/data/render
    dir = vq::platform::program_dir().parent_path().parent_path() / "tests" / "data" / "render";
  }
  std::vector<corpus_equation> out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".vqf") continue;
    std::ifstream in(it->path(), std::ios::binary);
    out.push_back({it->path().stem().string(),
                   std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())});
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return out;
}
