#pragma once
// How an equation is printed: at its true size in points (the layout assumes
// 72 dots per inch), stretched vertically for printers whose pixels are not
// square, and cut into pages of the printable height.
#include <cstdint>

struct print_geometry {
  std::int32_t zoom = 100;           // the layout zoom for the printer: ppi_x x 100 / 72
  std::int32_t printed_height = 0;   // the root's height in printer pixels, vertical ppi applied
  std::int32_t page_count = 1;
  std::int32_t page_height = 0;      // height of the drawing rectangle

  // The vertical device origin of a page (1-based): the page shows the slice
  // starting (page - 1) page heights down.
  std::int32_t page_origin_y(std::int32_t page) const { return -(page - 1) * page_height; }
};

// The zoom for the printer's horizontal resolution (integer division).
std::int32_t print_zoom(std::int32_t ppi_x);

// From the root's height laid out at print_zoom, the two resolutions and the page
// height. A page height of 0 or less counts as one page.
print_geometry make_print_geometry(std::int32_t root_height, std::int32_t ppi_x, std::int32_t ppi_y,
                                   std::int32_t page_height);

// The width of a page's picture in printer pixels: the equation's width, but never wider
// than the page, which shows no more (the picture of a long equation at a printer's
// resolution would not fit in memory). A page width of 0 or less is not known.
std::int32_t page_picture_width(std::int32_t root_width, std::int32_t page_width);
