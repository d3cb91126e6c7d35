#pragma once
// The render corpus for the export benchmarks: tests/data/render of the
// source tree ($VQ_BENCH_DATA when set, else beside the build folder).
#include <filesystem>
#include <string>
#include <vector>

struct corpus_equation {
  std::string name;
  std::string text;  // native text
};

std::vector<corpus_equation> load_render_corpus();
