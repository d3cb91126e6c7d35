#pragma once
// How an equation is printed: at its true size in points (the layout assumes
// 72 dots per inch), stretched vertically for printers whose pixels are not
// square, and cut into pages of the printable height; the printable area lies
// inside the margins the toolkit's printing keeps round the paper.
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

// The margins, in inches, the toolkit's printing keeps round the paper (its default
// page setup, from its table of papers: a quarter inch, and 0.56 inch at the foot
// of Letter, Legal and A4); a quarter inch round a paper it does not know.
// The paper is given in millimetres, either way up; 0 when not known.
struct page_margins {
  double left = 0.25, top = 0.25, right = 0.25, bottom = 0.25;
};
page_margins toolkit_page_margins(std::int32_t paper_width_mm, std::int32_t paper_height_mm);

// The part of a page inside its margins, in printer pixels from the paper's corner.
// A side of the paper not known (0 or less) gives 0 for that side's extent.
struct page_area {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
};
page_area printable_area(std::int32_t paper_width, std::int32_t paper_height, std::int32_t ppi_x,
                         std::int32_t ppi_y, const page_margins& margins);
