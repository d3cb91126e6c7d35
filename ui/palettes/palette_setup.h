#pragma once
// What every palette window of a main frame shares: the display mode, the zoom
// percents of zoom mode, the scale record of scaled-icon mode, and the cache of
// pictures drawn by the engine.
#include <cstdint>

#include "ui/palettes/CPaletteScale.h"
#include "ui/palettes/palette_geometry.h"
#include "ui/palettes/palette_pictures.h"

struct palette_setup {
  explicit palette_setup(vq_colorref face) : pictures(face), face_colour(face) {}

  palette_mode mode = palette_mode::scaled;
  std::int32_t docked_zoom = 100;    // zoom mode: the docked strips and their pop-ups
  std::int32_t tear_off_zoom = 100;  // zoom mode: the tear-off windows
  palette_pictures pictures;
  vq_colorref face_colour;

  palette_geometry docked() const {
    palette_geometry g;
    g.mode = mode;
    g.m = get_palette_scale().metrics(CPaletteScale::docked);
    g.z = static_cast<float>(docked_zoom) / 100.0f;
    return g;
  }
  palette_geometry tear_off() const {
    palette_geometry g;
    g.mode = mode;
    g.m = get_palette_scale().metrics(CPaletteScale::tear_off);
    g.z = static_cast<float>(tear_off_zoom) / 100.0f;
    return g;
  }
};
