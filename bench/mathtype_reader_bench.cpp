// The MathType reader: MTEF into native text, as a paste or picture import
// runs it. One generated equation of n fractions, raw and in MathType's text
// form (which an EPS file carries); items are fractions.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"

namespace {

using bytes = std::vector<uint8_t>;

void append(bytes& out, std::initializer_list<uint8_t> values) { out.insert(out.end(), values); }

// Version-5 MTEF: a line of n fractions x_k / 2, each slot a line of one character.
bytes fraction_row(int64_t n) {
  bytes out = {5, 1, 0, 6, 0, 'K', 0, 0, 0x01, 0x00};
  for (int64_t k = 0; k < n; ++k) {
    append(out, {0x03, 0x00, 11, 0, 0});                        // fraction template
    append(out, {0x01, 0x00, 0x02, 0x00, 3 + 128, 'x', 0, 0});  // numerator line
    append(out, {0x01, 0x00, 0x02, 0x00, 8 + 128, '2', 0, 0});  // denominator line
    append(out, {0x00});                                        // the template's END
    append(out, {0x02, 0x00, 1 + 128, '+', 0});
  }
  append(out, {0x00, 0x00});
  return out;
}

std::string text_form(const bytes& data) {
  static const char* alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";
  std::string text = "%MathType!MTEF!2!1!+-\r\n%";
  for (size_t i = 0; i < data.size(); i += 3) {
    uint32_t group = data[i];
    if (i + 1 < data.size()) group |= static_cast<uint32_t>(data[i + 1]) << 8;
    if (i + 2 < data.size()) group |= static_cast<uint32_t>(data[i + 2]) << 16;
    for (int k = 0; k < 4; ++k) text += alphabet[group >> (6 * k) & 63];
    if (i % 45 == 42) text += "\r\n%";
  }
  return text + "!\r\n";
}

void BM_MathTypeReader(benchmark::State& state) {
  const bytes data = fraction_row(state.range(0));
  std::string native;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        convert_mtef_to_vqf(data.data(), static_cast<int32_t>(data.size()), native, ImportSettings{}));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MathTypeReader)->RangeMultiplier(4)->Range(16, 1024);

void BM_MathTypeReaderTextForm(benchmark::State& state) {
  const std::string text = text_form(fraction_row(state.range(0)));
  std::string native;
  for (auto _ : state) {
    benchmark::DoNotOptimize(convert_mtef_to_vqf(reinterpret_cast<const uint8_t*>(text.data()),
                                                 static_cast<int32_t>(text.size()), native, ImportSettings{}));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MathTypeReaderTextForm)->RangeMultiplier(4)->Range(16, 1024);

}  // namespace
