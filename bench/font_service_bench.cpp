// Measuring as the engine does it: a font per character, then its glyph metrics.
#include <benchmark/benchmark.h>

#include "platform/dc/cairo_dc.h"
#include "platform/fonts/ft_font_engine.h"

namespace {

using namespace vq::platform;

void BM_CreateFontAndMeasure(benchmark::State& state) {
  ft_font_engine fonts;
  std::uint16_t code = 'A';
  for (auto _ : state) {
    // create_font runs in every iteration on one long-lived engine; BM_GlyphMetrics makes the font
    // once, so the difference between the two is the cost of asking for it.
    const auto f = fonts.create_font({"Liberation Serif", 48});
    benchmark::DoNotOptimize(f->glyph_metrics_for(code));
    code = code == 'z' ? 'A' : code + 1;
  }
}
BENCHMARK(BM_CreateFontAndMeasure);

void BM_GlyphMetrics(benchmark::State& state) {
  ft_font_engine fonts;
  const auto f = fonts.create_font({"Liberation Serif", 48});
  std::uint16_t code = 'A';
  for (auto _ : state) {
    benchmark::DoNotOptimize(f->glyph_metrics_for(code));
    // Runs through the 58 codes from 'A' (65) to 'z' (122), including the six punctuation marks
    // between 'Z' and 'a'.
    code = code == 'z' ? 'A' : code + 1;
  }
}
BENCHMARK(BM_GlyphMetrics);

void BM_CairoTextOut(benchmark::State& state) {
  ft_font_engine fonts;
  cairo_dc d(400, 100);
  // Declared after d, so it is destroyed before the surface it refers to.
  selected_font f(d, fonts.create_font({"Liberation Serif", 48}));
  d.set_bk_mode(background_mode::transparent);
  std::int32_t x = 0;
  for (auto _ : state) {
    d.text_out(x, 10, "M");
    // Keeps x between 0 and 349, so each "M" starts inside the 400 wide surface.
    x = (x + 37) % 350;
  }
}
BENCHMARK(BM_CairoTextOut);

}  // namespace
