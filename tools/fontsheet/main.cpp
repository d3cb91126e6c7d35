// fontsheet: renders the 256 byte codes of one face of the project's font set
// into a PNG grid with code labels, so that the font set can be looked at.
//
//   fontsheet FAMILY [STYLE] OUT.png [FONT_DIR]
//
// STYLE is Regular (default), Bold, Italic or BoldItalic. FONT_DIR defaults to
// $VQ_FONT_DIR. Symbol faces are read through their symbol cmap (code c at
// U+F000 + c), text faces through Windows-1252. Codes without a glyph are
// shaded; every glyph is scaled down, never up, to fit its cell.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/codepage.h"

namespace {

struct face_entry {
  const char* family;
  const char* style;
  const char* ps_name;
  const char* file;
  int symbol_cmap;
  const char* layout;
};

constexpr face_entry k_faces[] = {
#define VQ_FONT_FACE(family, style, ps, file, symbol, layout) {family, style, ps, file, symbol, layout},
#include "vq/font_faces.inc"
#undef VQ_FONT_FACE
};

// Sheet geometry in pixels.
constexpr int k_columns = 16;
constexpr int k_cell = 72;
constexpr int k_label = 14;
constexpr double k_glyph_px = 40.0;

const face_entry* find_face(const std::string& family, const std::string& style) {
  for (const auto& f : k_faces) {
    if (family == f.family && style == f.style) return &f;
  }
  return nullptr;
}

struct ft_library_deleter {
  void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct ft_face_deleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct cairo_surface_deleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct cairo_deleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
// Cairo keeps the FreeType face alive until its font face is gone: it owns it.
const cairo_user_data_key_t k_ft_face_key{};
void done_face(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

struct cairo_font_face_deleter {
  void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
};

// Glyph index of a byte code, or 0 when the face has none.
FT_UInt glyph_of(FT_Face face, bool symbol_cmap, int code) {
  if (symbol_cmap) return FT_Get_Char_Index(face, 0xF000u + static_cast<unsigned>(code));
  const std::uint16_t cp = vq::platform::cp1252_to_unicode(static_cast<std::uint16_t>(code));
  if (cp == 0 || code < 32) return 0;
  return FT_Get_Char_Index(face, cp);
}

void draw_cell(cairo_t* cr, cairo_font_face_t* font, FT_UInt glyph, int code, double x, double y) {
  char label[16];
  std::snprintf(label, sizeof label, "%d %02X", code, code);
  cairo_set_source_rgb(cr, glyph ? 1.0 : 0.85, glyph ? 1.0 : 0.85, glyph ? 1.0 : 0.85);
  cairo_rectangle(cr, x, y, k_cell, k_cell);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
  cairo_rectangle(cr, x + 0.5, y + 0.5, k_cell - 1, k_cell - 1);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10.0);
  cairo_set_source_rgb(cr, 0.1, 0.3, 0.8);
  cairo_move_to(cr, x + 3, y + 11);
  cairo_show_text(cr, label);
  if (!glyph) return;

  cairo_set_font_face(cr, font);
  cairo_set_font_size(cr, k_glyph_px);
  cairo_glyph_t g{glyph, 0.0, 0.0};
  cairo_text_extents_t ext;
  cairo_glyph_extents(cr, &g, 1, &ext);
  // Fit the ink box into the cell below the label, shrinking only.
  const double room_w = k_cell - 8.0, room_h = k_cell - k_label - 6.0;
  double scale = 1.0;
  if (ext.width > room_w) scale = room_w / ext.width;
  if (ext.height * scale > room_h) scale = room_h / ext.height;
  if (scale < 1.0) {
    cairo_set_font_size(cr, k_glyph_px * scale);
    cairo_glyph_extents(cr, &g, 1, &ext);
  }
  g.x = x + (k_cell - ext.width) / 2.0 - ext.x_bearing;
  g.y = y + k_label + (k_cell - k_label - ext.height) / 2.0 - ext.y_bearing;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_show_glyphs(cr, &g, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fontsheet FAMILY [STYLE] OUT.png [FONT_DIR]\n");
    return 2;
  }
  const std::string family = argv[1];
  int next = 2;
  std::string style = "Regular";
  if (argc > 3 && find_face(family, argv[2])) style = argv[next++];
  const std::string out = argv[next++];
  const char* env_dir = std::getenv("VQ_FONT_DIR");
  const std::string dir = next < argc ? argv[next] : (env_dir ? env_dir : "");

  const face_entry* entry = find_face(family, style);
  if (!entry) {
    std::fprintf(stderr, "fontsheet: no face \"%s\" %s in the font set\n", family.c_str(), style.c_str());
    return 1;
  }
  if (dir.empty()) {
    std::fprintf(stderr, "fontsheet: give FONT_DIR or set VQ_FONT_DIR\n");
    return 1;
  }
  const std::string path = dir + "/" + entry->file;

  FT_Library raw_lib = nullptr;
  if (FT_Init_FreeType(&raw_lib)) return 1;
  std::unique_ptr<FT_LibraryRec_, ft_library_deleter> lib(raw_lib);
  FT_Face raw_face = nullptr;
  if (FT_New_Face(lib.get(), path.c_str(), 0, &raw_face)) {
    std::fprintf(stderr, "fontsheet: cannot open %s\n", path.c_str());
    return 1;
  }
  std::unique_ptr<FT_FaceRec_, ft_face_deleter> face(raw_face);
  FT_Face ft = face.get();  // stays valid while cairo owns it below
  const bool symbol = entry->symbol_cmap != 0;
  if (FT_Select_Charmap(face.get(), symbol ? FT_ENCODING_MS_SYMBOL : FT_ENCODING_UNICODE)) {
    std::fprintf(stderr, "fontsheet: %s has no %s cmap\n", path.c_str(), symbol ? "symbol" : "Unicode");
    return 1;
  }

  const int title_h = 28;
  const int width = k_columns * k_cell, height = title_h + (256 / k_columns) * k_cell;
  std::unique_ptr<cairo_surface_t, cairo_surface_deleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  std::unique_ptr<cairo_t, cairo_deleter> cr(cairo_create(surface.get()));
  std::unique_ptr<cairo_font_face_t, cairo_font_face_deleter> font(
      cairo_ft_font_face_create_for_ft_face(face.get(), 0));
  if (cairo_font_face_set_user_data(font.get(), &k_ft_face_key, face.get(), done_face) ==
      CAIRO_STATUS_SUCCESS) {
    face.release();
  }

  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  cairo_set_source_rgb(cr.get(), 0, 0, 0);
  cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr.get(), 16.0);
  cairo_move_to(cr.get(), 6, 20);
  const std::string title = family + " " + style + "  (" + entry->file + ")";
  cairo_show_text(cr.get(), title.c_str());

  for (int code = 0; code < 256; ++code) {
    const double x = (code % k_columns) * k_cell;
    const double y = title_h + (code / k_columns) * k_cell;
    draw_cell(cr.get(), font.get(), glyph_of(ft, symbol, code), code, x, y);
  }
  cr.reset();
  if (cairo_surface_write_to_png(surface.get(), out.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "fontsheet: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
