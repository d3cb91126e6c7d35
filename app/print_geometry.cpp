/*
 * Computes the numbers a print run needs: layout zoom, page count, picture width and printable
 * area. make_print_geometry expects a root height already laid out at print_zoom for the same
 * horizontal resolution. toolkit_page_margins gives inches from the GTK paper table, and
 * printable_area turns those into printer pixels.
 */
#include "app/print_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtk/gtk.h>

#include "core/services/layout_numbers.h"

// Multiplying first keeps the precision: at a layout of 72 dpi, 600 ppi gives 60000 / 72 = 833.
std::int32_t print_zoom(std::int32_t ppi_x) { return ppi_x * 100 / get_layout_dpi_x(); }

print_geometry make_print_geometry(std::int32_t root_height, std::int32_t ppi_x, std::int32_t ppi_y,
                                   std::int32_t page_height) {
  print_geometry g;
  g.zoom = print_zoom(ppi_x);
  g.page_height = page_height;
  // The layout is scaled by the horizontal resolution, so only the ratio is applied here: a height
  // of 1000 at 600 x 1200 ppi becomes 2000.
  g.printed_height = ppi_x > 0 ? static_cast<std::int32_t>(root_height * (static_cast<double>(ppi_y) / ppi_x)) : 0;
  // Rounds up, so 2001 pixels on pages of 1000 take 3 pages. A height of 0 would give 0 pages,
  // which the next line raises to 1.
  g.page_count = page_height > 0 ? (g.printed_height + page_height - 1) / page_height : 1;
  if (g.page_count < 1) g.page_count = 1;
  return g;
}

std::int32_t page_picture_width(std::int32_t root_width, std::int32_t page_width) {
  const std::int32_t width = page_width > 0 ? std::min(root_width, page_width) : root_width;
  return std::max(1, width);
}

page_margins toolkit_page_margins(std::int32_t paper_width_mm, std::int32_t paper_height_mm) {
  page_margins m;
  // The toolkit's own paper table (its default margins by paper), matched to
  // the whole millimetre either way up.
  const auto near = [](double a, std::int32_t b) { return std::abs(a - b) <= 1.0; };
  GList* papers = gtk_paper_size_get_paper_sizes(FALSE);
  for (GList* at = papers; at; at = at->next) {
    auto* paper = static_cast<GtkPaperSize*>(at->data);
    const double w = gtk_paper_size_get_width(paper, GTK_UNIT_MM);
    const double h = gtk_paper_size_get_height(paper, GTK_UNIT_MM);
    // The table holds fractions of a millimetre, so Letter (215.9 x 279.4) has to match 216 x 279.
    // A size given as 0 matches no paper and the default margins stay.
    if ((near(w, paper_width_mm) && near(h, paper_height_mm)) || (near(h, paper_width_mm) && near(w, paper_height_mm))) {
      m.left = gtk_paper_size_get_default_left_margin(paper, GTK_UNIT_INCH);
      m.top = gtk_paper_size_get_default_top_margin(paper, GTK_UNIT_INCH);
      m.right = gtk_paper_size_get_default_right_margin(paper, GTK_UNIT_INCH);
      m.bottom = gtk_paper_size_get_default_bottom_margin(paper, GTK_UNIT_INCH);
      break;
    }
  }
  // The caller owns both the list and its papers; the margins are already copied out as plain
  // numbers.
  g_list_free_full(papers, reinterpret_cast<GDestroyNotify>(gtk_paper_size_free));
  return m;
}

page_area printable_area(std::int32_t paper_width, std::int32_t paper_height, std::int32_t ppi_x,
                         std::int32_t ppi_y, const page_margins& margins) {
  const auto pixels = [](double inches, std::int32_t ppi) { return static_cast<std::int32_t>(std::lround(inches * ppi)); };
  page_area a;
  a.left = pixels(margins.left, ppi_x);
  a.top = pixels(margins.top, ppi_y);
  // 5100 pixels at 600 ppi with quarter-inch margins leave 5100 - 150 - 150 = 4800. Margins wider
  // than the paper still leave 1 pixel, so 0 keeps its meaning of an unknown side.
  if (paper_width > 0) a.width = std::max(1, paper_width - a.left - pixels(margins.right, ppi_x));
  if (paper_height > 0) a.height = std::max(1, paper_height - a.top - pixels(margins.bottom, ppi_y));
  return a;
}
