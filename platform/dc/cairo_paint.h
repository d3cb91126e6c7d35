#pragma once
// Painting for the cairo DC: figures (path builders) filled with a brush and
// stroked with a pen, under the copy or the not-xor mix.
#include <functional>
#include <optional>
#include <vector>

#include <cairo.h>

#include "platform/dc/cairo_damage.h"
#include "platform/dc/cairo_text_batch.h"
#include "platform/dc/dc_types.h"

namespace vq::platform {

// A figure adds itself to a cairo path in the fill form or the stroke form
// (see cairo_shapes.h); `o` is the stroke form's offset to pixel centres.
using figure = std::function<void(cairo_t*, bool fill_form, double o)>;

struct paint_job {
  const std::vector<figure>* figures = nullptr;
  const brush* fill = nullptr;   // null or hollow: no fill
  const pen* stroke = nullptr;   // null or pen_style::none: no outline
};

void set_source(cairo_t* cr, vq_colorref c);

// Fills, then strokes. Not-xor (~(colour ^ pixel)) applies on RGB image
// surfaces, aliased so that painting twice restores the pixels exactly; other
// surfaces paint with copy. What is painted is added to `damage` when given;
// the waiting glyphs of `text` it may cover are shown first.
void paint(cairo_t* cr, cairo_surface_t* surface, bool not_xor_mix, const paint_job& job,
           cairo_damage* damage = nullptr, cairo_text_batch* text = nullptr);

// Before painting `ink` (nullopt: anywhere): adds it to `damage` and shows
// the glyphs of `text` under it. The box is only asked for when needed.
template <typename Ink>
void before_painting(cairo_t* cr, Ink&& ink, cairo_damage* damage, cairo_text_batch* text) {
  const bool tracked = damage != nullptr && damage->tracking();
  const bool waiting = text != nullptr && !text->empty();
  if (!tracked && !waiting) return;
  const std::optional<device_box> box = ink(cr);
  if (tracked) damage->add(box);
  if (waiting) text->flush_under(cr, box);
}

}  // namespace vq::platform
