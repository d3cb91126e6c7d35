#pragma once
// Where the tabs of the tab control stand: tabs in rows across the control,
// the rows balanced and, with more than one row, stretched to the full width;
// the selected tab a little larger; the page below the last row. Pixels,
// client coordinates; a label rectangle is relative to its tab.
#include <cstdint>
#include <vector>

#include "platform/dc/dc_types.h"

struct tab_place {
  vq::platform::irect tab;
  vq::platform::irect label;
  std::int32_t row = 0;
};

struct tab_layout {
  std::vector<tab_place> tabs;
  vq::platform::irect page;
  std::int32_t rows = 0;
};

// Lays out tabs whose labels measure `label_widths`, in a control whose client
// area is `client`, with labels `text_height` (ascent + descent) high.
tab_layout lay_out_tabs(const std::vector<std::int32_t>& label_widths, const vq::platform::irect& client,
                        std::int32_t text_height, std::int32_t selected);

// The tab under a point: the selected tab first (it stands over its
// neighbours), then the others in order; -1 over none.
std::int32_t tab_at(const tab_layout& layout, std::int32_t selected, std::int32_t x, std::int32_t y);
