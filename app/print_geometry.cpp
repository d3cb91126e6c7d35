#include "app/print_geometry.h"

#include <algorithm>

#include "core/services/layout_numbers.h"

std::int32_t print_zoom(std::int32_t ppi_x) { return ppi_x * 100 / get_layout_dpi_x(); }

print_geometry make_print_geometry(std::int32_t root_height, std::int32_t ppi_x, std::int32_t ppi_y,
                                   std::int32_t page_height) {
  print_geometry g;
  g.zoom = print_zoom(ppi_x);
  g.page_height = page_height;
  g.printed_height = ppi_x > 0 ? static_cast<std::int32_t>(root_height * (static_cast<double>(ppi_y) / ppi_x)) : 0;
  g.page_count = page_height > 0 ? (g.printed_height + page_height - 1) / page_height : 1;
  if (g.page_count < 1) g.page_count = 1;
  return g;
}

std::int32_t page_picture_width(std::int32_t root_width, std::int32_t page_width) {
  const std::int32_t width = page_width > 0 ? std::min(root_width, page_width) : root_width;
  return std::max(1, width);
}
