// Throughput of the compressed block against plain zlib on the same bytes:
// compress_block/uncompress_block (raw deflate, level 6, own header and
// CRC-32) versus compress2/uncompress (zlib wrapper, Adler-32), level 6.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/base/compressed_block.h"

namespace {

// Native-text-like input: short tokens over a small alphabet, so it
// compresses roughly as equation files do.
std::string sample(size_t n) {
  static const char* tokens[] = {"\\F(", "\\T(", ")", "\\S", "x", "y", "2", "+", "=", "[0,0,2]", "\\alpha", " "};
  // The seed is fixed and the standard defines the sequence of mt19937, so a given n yields the
  // same bytes in every run and both libraries work on identical text.
  std::mt19937 rng(5);
  std::string s;
  // The loop can overshoot n by at most 6 characters, as the longest token, "[0,0,2]", has 7; the
  // spare 16 therefore prevents a reallocation. The resize below cuts back to exactly n, possibly
  // in mid-token, so that the byte counts reported from range(0) hold.
  s.reserve(n + 16);
  while (s.size() < n) s += tokens[rng() % std::size(tokens)];
  s.resize(n);
  return s;
}

void BM_compress_block(benchmark::State& state) {
  const std::string text = sample(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    int32_t n = 0;
    // Each iteration receives a new block and lets go of it at the end of the loop body, so that
    // cost is part of the timing; the zlib counterpart writes into one buffer made beforehand.
    block_ptr b(compress_block(text.data(), static_cast<int32_t>(text.size()), n));
    benchmark::DoNotOptimize(b.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_zlib_compress2(benchmark::State& state) {
  const std::string text = sample(static_cast<size_t>(state.range(0)));
  // compressBound is the worst case for this input length, so compress2 cannot run out of room,
  // even on text that does not shrink.
  std::vector<Bytef> out(compressBound(static_cast<uLong>(text.size())));
  for (auto _ : state) {
    // len goes in as the capacity and comes back as the compressed size, so it must be reset for
    // each call; otherwise the next call would be offered only the previous result's size as room.
    uLongf len = static_cast<uLongf>(out.size());
    compress2(out.data(), &len, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 6);
    benchmark::DoNotOptimize(len);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_uncompress_block(benchmark::State& state) {
  const std::string text = sample(static_cast<size_t>(state.range(0)));
  int32_t n = 0;
  // Packed once, outside the timing. The n filled in here is the length handed to
  // uncompress_block, while the throughput below counts the unpacked bytes, as in the compression
  // benchmarks.
  block_ptr packed(compress_block(text.data(), static_cast<int32_t>(text.size()), n));
  for (auto _ : state) {
    int32_t out = 0;
    block_ptr b(uncompress_block(packed->data, static_cast<uint32_t>(n), out));
    if (!b) state.SkipWithError("block refused");
    benchmark::DoNotOptimize(b.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_zlib_uncompress(benchmark::State& state) {
  const std::string text = sample(static_cast<size_t>(state.range(0)));
  std::vector<Bytef> packed(compressBound(static_cast<uLong>(text.size())));
  uLongf plen = static_cast<uLongf>(packed.size());
  compress2(packed.data(), &plen, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 6);
  std::vector<Bytef> out(text.size() + 1);
  for (auto _ : state) {
    // Reset for the same reason as in compression: uncompress overwrites the capacity with the
    // unpacked length.
    uLongf len = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &len, packed.data(), plen) != Z_OK) state.SkipWithError("zlib refused");
    benchmark::DoNotOptimize(len);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// 1 KiB (one equation), 64 KiB (a large one), 1 MiB (a batch of them).
BENCHMARK(BM_compress_block)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(BM_zlib_compress2)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);
// The sizes must stay equal across the four registrations (1024, 65536 and 1048576 bytes), or the
// rates no longer compare like with like.
BENCHMARK(BM_uncompress_block)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(BM_zlib_uncompress)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

}  // namespace
