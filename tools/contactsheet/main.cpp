// contactsheet: puts pictures side by side for a review by eye.
//
//   contactsheet [--rows N] [--column PIXELS] OUTPUT_PREFIX ROWS.tsv
//
// Each line of ROWS.tsv is a label, then the PNG files of one row (any
// number; "-" or a missing file leaves its cell marked empty). Every picture
// is cropped to its ink and scaled down to the column width when it is
// wider. The sheets are OUTPUT_PREFIX-01.png, -02.png ..., N rows each.
// tools/realworld/contact-sheet runs it on our rendering of the real-world
// corpus (as each input route imports it) beside pdflatex's.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_format.h"

namespace {

// Lets unique_ptr release cairo's reference on each return path, including the early ones in
// load_cropped.
struct surface_deleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct context_deleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using surface_ptr = std::unique_ptr<cairo_surface_t, surface_deleter>;
using context_ptr = std::unique_ptr<cairo_t, context_deleter>;

constexpr int k_min_label_width = 230;
constexpr int k_gap = 12;

// The sizes include the white margin around the ink and stay 0 when there is no image, so an empty
// cell adds nothing to its row's height.
struct picture {
  surface_ptr image;  // cropped; null when the file is missing or holds no ink
  int width = 0;
  int height = 0;
};

struct row {
  std::string label;
  std::vector<picture> cells;
};

// A pixel that is neither transparent nor near white.
bool is_ink(const unsigned char* p) {
  // Expects a four-byte ARGB32 pixel with alpha in the last byte, as on little-endian machines.
  // The three colour bytes get the same test, so their order does not matter: pure yellow counts
  // as ink because its blue is 0.
  const unsigned alpha = p[3];
  if (alpha < 16) return false;
  return p[0] < 235 || p[1] < 235 || p[2] < 235;
}

// The picture of a PNG file cropped to its ink.
picture load_cropped(const std::string& path) {
  picture out;
  if (path == "-") return out;
  surface_ptr png(cairo_image_surface_create_from_png(path.c_str()));
  if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return out;
  // A PNG may load in another pixel format. Redrawing it on white in ARGB32 gives the scan below
  // its four bytes per pixel and turns transparent areas into blank ground.
  surface_ptr argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(png.get()),
                                              cairo_image_surface_get_height(png.get())));
  {
    context_ptr cr(cairo_create(argb.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_set_source_surface(cr.get(), png.get(), 0, 0);
    cairo_paint(cr.get());
  }
  // Cairo requires a flush before the pixels are read directly, so that pending drawing has
  // reached them.
  cairo_surface_flush(argb.get());
  const int w = cairo_image_surface_get_width(argb.get());
  const int h = cairo_image_surface_get_height(argb.get());
  const int stride = cairo_image_surface_get_stride(argb.get());
  const unsigned char* data = cairo_image_surface_get_data(argb.get());
  // The box starts inside out, so the first ink pixel sets all four sides; right still at -1 after
  // the scan means no ink was found.
  int left = w, top = h, right = -1, bottom = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!is_ink(data + y * stride + x * 4)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return out;
  const int margin = 4;
  // Both edges are inclusive, hence the + 1: ink from x = 10 to 19 is 10 wide, and 18 with the
  // margins.
  out.width = right - left + 1 + 2 * margin;
  out.height = bottom - top + 1 + 2 * margin;
  out.image.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height));
  context_ptr cr(cairo_create(out.image.get()));
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  // Shifts the source so that the ink begins right after the margin: with left = 10 the offset is
  // -6, and column 10 lands on 4.
  cairo_set_source_surface(cr.get(), argb.get(), margin - left, margin - top);
  cairo_paint(cr.get());
  return out;
}

std::vector<row> read_rows(const std::string& path) {
  std::vector<row> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    row r;
    std::getline(fields, r.label, '\t');
    // Pictures are decoded here, so the whole list is in memory before the first sheet is drawn.
    // An empty field between two tabs fails to load and keeps its place as an empty cell.
    for (std::string file; std::getline(fields, file, '\t');) r.cells.push_back(load_cropped(file));
    rows.push_back(std::move(r));
  }
  return rows;
}

// Only shrinks: at column 520 a picture 1040 wide gives 0.5, while one 300 wide keeps 1.0.
double scale_of(const picture& p, int column) {
  return p.width > column ? static_cast<double>(column) / p.width : 1.0;
}

int row_height(const row& r, int column) {
  int h = 40;
  // The + 1 makes up for the truncation: a height of 333 at scale 0.5 is 166.5, cut to 166 and
  // raised to 167. The starting 40 leaves room for the label or the "(no picture)" text.
  for (const picture& p : r.cells) h = std::max(h, static_cast<int>(p.height * scale_of(p, column)) + 1);
  return h + k_gap;
}

// Measuring and drawing share this font; if they differed, label_width would no longer fit what
// draw_label writes.
void select_label_font(cairo_t* cr) {
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 15);
}

// The width of the label column: the widest label of the sheet's rows fits.
int label_width(const std::vector<row>& rows, size_t first, size_t count) {
  // Text can only be measured through a context, and the sheet cannot exist before its width is
  // known, so a one-pixel surface stands in.
  surface_ptr scratch(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
  context_ptr cr(cairo_create(scratch.get()));
  select_label_font(cr.get());
  double widest = 0;
  for (size_t i = first; i < first + count; ++i) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr.get(), rows[i].label.c_str(), &extents);
    widest = std::max(widest, extents.x_advance);
  }
  // The 8 matches the left inset at which draw_label starts the text.
  return std::max(k_min_label_width, static_cast<int>(widest) + 8 + k_gap);
}

void draw_label(cairo_t* cr, const std::string& label, double y) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  select_label_font(cr);
  // Cairo places text by its baseline, so the 22 brings the letters down into the row whose top is
  // y.
  cairo_move_to(cr, 8, y + 22);
  cairo_show_text(cr, label.c_str());
}

void draw_cell(cairo_t* cr, const picture& p, double x, double y, int column) {
  if (!p.image) {
    cairo_set_source_rgb(cr, 0.8, 0, 0);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    cairo_move_to(cr, x + 8, y + 22);
    cairo_show_text(cr, "(no picture)");
    return;
  }
  const double s = scale_of(p, column);
  // The translation comes before the scale so that x and y stay in sheet pixels, and the restore
  // keeps both from carrying over into the next cell.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, p.image.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Draws rows first to first + count - 1, which must all exist. The cell count comes from the
// caller, so sheets of one run have the same number of columns even where their rows are shorter.
// With labels at 230, column 520 and three cells, the width is 230 + 3 * 532 = 1826.
bool write_sheet(const std::vector<row>& rows, size_t first, size_t count, int column, size_t cells,
                 const std::string& path) {
  const int labels = label_width(rows, first, count);
  const int width = labels + static_cast<int>(cells) * (column + k_gap);
  int height = 0;
  for (size_t i = first; i < first + count; ++i) height += row_height(rows[i], column);
  surface_ptr sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, std::max(height, 1)));
  context_ptr cr(cairo_create(sheet.get()));
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  double y = 0;
  for (size_t i = first; i < first + count; ++i) {
    const row& r = rows[i];
    const int h = row_height(r, column);
    // Rows alternate their ground, and a rule ends each, so a tall picture
    // stays with its label.
    cairo_set_source_rgb(cr.get(), i % 2 == 0 ? 1.0 : 0.94, i % 2 == 0 ? 1.0 : 0.96, 1.0);
    cairo_rectangle(cr.get(), 0, y, width, h);
    cairo_fill(cr.get());
    draw_label(cr.get(), r.label, y);
    for (size_t c = 0; c < r.cells.size(); ++c) {
      const double x = labels + static_cast<double>(c) * (column + k_gap);
      // Half the gap goes above the picture; row_height has counted the whole gap, so the other
      // half remains below it.
      draw_cell(cr.get(), r.cells[c], x, y + k_gap / 2.0, column);
    }
    cairo_set_source_rgb(cr.get(), 0.6, 0.6, 0.6);
    // The rule takes the last pixel line inside the row, where the next row's ground cannot paint
    // over it.
    cairo_rectangle(cr.get(), 0, y + h - 1, width, 1);
    cairo_fill(cr.get());
    y += h;
  }
  // A surface cairo could not create, for instance because it is too large, keeps its error
  // status, so that failure also comes out as false here.
  return cairo_surface_write_to_png(sheet.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

int usage() {
  std::fputs("usage: contactsheet [--rows N] [--column PIXELS] OUTPUT_PREFIX ROWS.tsv\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int per_sheet = 20;
  int column = 520;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if ((a == "--rows" || a == "--column") && i + 1 < argc) {
      const auto v = vq::platform::parse_int32(argv[++i]);
      // The lower bound matters to the sheet loop, which would never advance with 0 rows per
      // sheet.
      if (!v || *v < 1 || *v > 5000) return usage();
      (a == "--rows" ? per_sheet : column) = *v;
    } else {
      names.emplace_back(a);
    }
  }
  if (names.size() != 2) return usage();
  const std::vector<row> rows = read_rows(names[1]);
  size_t cells = 0;
  // The longest row of the whole list sets the column count for the sheets.
  for (const row& r : rows) cells = std::max(cells, r.cells.size());
  int sheet = 0;
  // With 20 rows per sheet, 45 rows make sheets of 20, 20 and 5. An empty list writes no sheet and
  // still ends with status 0.
  for (size_t first = 0; first < rows.size(); first += static_cast<size_t>(per_sheet)) {
    // Room for the dash, the ten digits of the largest int, ".png" and the closing zero.
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%02d.png", ++sheet);
    const std::string path = names[0] + suffix;
    const size_t count = std::min(rows.size() - first, static_cast<size_t>(per_sheet));
    // Sheets already written stay on disk when a later one fails.
    if (!write_sheet(rows, first, count, column, cells, path)) {
      std::fprintf(stderr, "contactsheet: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s: %zu rows\n", path.c_str(), count);
  }
  return 0;
}
