#pragma once
// What a cairo DC holds; shared by the files that implement it.
#include <vector>

#include <cairo.h>

#include "platform/fonts/font.h"

#include "platform/dc/cairo_damage.h"
#include "platform/dc/cairo_dc.h"
#include "platform/dc/cairo_paint.h"
#include "platform/dc/cairo_text_batch.h"

namespace vq::platform {

struct cairo_dc::state {
  cairo_surface_t* surface = nullptr;  // owned only for image DCs
  cairo_t* cr = nullptr;
  bool owns = false;
  std::vector<figure> path;  // the figures of the open or last closed path bracket
  cairo_damage damage;
  // The scaled font cairo made for each font drawn here, asked for once: the
  // face, matrix and options need not be set again for every glyph. The
  // handle keeps the font (and so its address) alive while it is a key.
  struct text_font {
    font_handle font;
    cairo_scaled_font_t* scaled = nullptr;  // one reference held
  };
  std::vector<text_font> text_fonts;
  // Text not yet shown; every other use of the context shows it first.
  cairo_text_batch text;
  void flush_text() {
    if (!text.empty()) text.flush(cr);
  }
  ~state() {
    for (text_font& t : text_fonts) cairo_scaled_font_destroy(t.scaled);
  }
};

}  // namespace vq::platform
