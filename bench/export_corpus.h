#pragma once
// The render corpus for the export benchmarks: tests/data/render of the
// source tree the build was configured from ($VQ_BENCH_DATA when set).
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

struct corpus_equation {
  std::string name;
  std::string text;  // native text
};

// Every .vqf file of the corpus folder, by name. Stops the program with a
// message when the folder holds none: a benchmark over nothing measures nothing.
std::vector<corpus_equation> load_render_corpus();

// Stops the program with a message naming `what` when `count` is 0 (a corpus
// derived from the render corpus that came out empty).
void require_corpus(std::size_t count, const char* what);
