#pragma once
// One generated font file opened with FreeType, looked up by byte code the way
// the font service does: symbol faces at U+F000 + code, text faces through
// Windows-1252.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <optional>
#include <vector>

#include "tests/fonts/font_table.h"

namespace vq::test {

// Ink box of a glyph in font units, y up.
struct ink_box {
  long x_min = 0, y_min = 0, x_max = 0, y_max = 0;
  long width() const { return x_max - x_min; }
  long height() const { return y_max - y_min; }
};

// A rendered glyph, one byte of coverage per pixel, rows top to bottom.
// left and top place the bitmap in pen coordinates (pixels, y up from the
// baseline): column c is at x = left + c, row r at y = top - r.
struct glyph_bitmap {
  int width = 0, rows = 0;
  int left = 0, top = 0;
  std::vector<unsigned char> pixels;
  bool ink(int c, int r) const { return pixels[static_cast<size_t>(r) * width + c] >= 128; }
};

class ft_font {
 public:
  ft_font(const std::filesystem::path& file, bool symbol_cmap);
  explicit ft_font(const font_face& face);
  ~ft_font();
  ft_font(const ft_font&) = delete;
  ft_font& operator=(const ft_font&) = delete;

  bool is_open() const { return face_ != nullptr; }
  FT_Face face() const { return face_; }
  FT_UInt glyph_index(int code) const;
  // Number of outline points of the code's glyph: 0 when empty or missing.
  int outline_points(int code) const;
  std::optional<ink_box> ink(int code) const;
  long advance(int code) const;
  // Renders the code's glyph at the given pixel size; empty when missing.
  glyph_bitmap render(int code, int pixel_size) const;

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  bool symbol_cmap_ = false;
};

}  // namespace vq::test
