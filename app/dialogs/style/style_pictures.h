#pragma once
// The pictures of the Define Style sheet's pages, drawn by the equation engine: cards
// of a light grey ground with a sample equation (what a palette item inserts) and a
// caption, the sum and integral shapes of the Define Shape page, and the small images
// of the Define Spacing tab strip.
#include <cstdint>
#include <functional>
#include <string>

#include <wx/bitmap.h>

#include "ui/palettes/palette_groups.h"

class ceqn_editor;

struct picture_sample {
  palette_kind kind = palette_kind::template_items;
  std::int32_t group = 0;
  std::int32_t item = 0;
};

// The size of the cards of the rows.
inline constexpr int k_card_width = 120;
inline constexpr int k_card_height = 179;

// A card of the size: the sample fitted into its upper part, the caption wrapped below.
wxBitmap sample_card(const picture_sample& sample, const std::string& caption, wxSize size);
// The sample alone on a ground of the colour, drawn with settings that `prepare` sets
// on the editor (a sum or integral shape).
wxBitmap sample_picture(const picture_sample& sample, wxSize size, const wxColour& ground,
                        const std::function<void(ceqn_editor&)>& prepare = {});
