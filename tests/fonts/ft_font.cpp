/*
 * Opens a font file and measures or renders the glyph behind a byte code. Construction picks the
 * charmap, glyph_index resolves the code, and the other methods load that glyph into the face's
 * one glyph slot, replacing what was there. After a failed open face_ is null, so glyph_index
 * returns 0, the missing glyph, and callers get empty results.
 */
#include "tests/fonts/ft_font.h"

#include FT_OUTLINE_H

#include "platform/codepage.h"
#include "tests/support/test_env.h"

namespace vq::test {

ft_font::ft_font(const std::filesystem::path& file, bool symbol_cmap) : symbol_cmap_(symbol_cmap) {
  if (FT_Init_FreeType(&library_) != 0) return;
  if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
    face_ = nullptr;
    return;
  }
  // A file lacking the wanted charmap counts as not open, because codes would be looked up in the
  // wrong encoding.
  if (FT_Select_Charmap(face_, symbol_cmap ? FT_ENCODING_MS_SYMBOL : FT_ENCODING_UNICODE) != 0) {
    FT_Done_Face(face_);
    face_ = nullptr;
  }
}

ft_font::ft_font(const font_face& face) : ft_font(font_build_dir() / face.file, face.symbol_cmap) {}

ft_font::~ft_font() {
  if (face_ != nullptr) FT_Done_Face(face_);
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

FT_UInt ft_font::glyph_index(int code) const {
  if (face_ == nullptr || code < 0 || code > 255) return 0;
  // Code 65 is looked up as 0xF041.
  if (symbol_cmap_) return FT_Get_Char_Index(face_, 0xF000u + static_cast<FT_ULong>(code));
  const std::uint16_t cp = vq::platform::cp1252_to_unicode(static_cast<std::uint16_t>(code));
  return cp == 0 ? 0 : FT_Get_Char_Index(face_, cp);
}

int ft_font::outline_points(int code) const {
  const FT_UInt index = glyph_index(code);
  if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return 0;
  if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return 0;
  return face_->glyph->outline.n_points;
}

std::optional<ink_box> ft_font::ink(int code) const {
  // This call also loads the glyph unscaled, so the outline read below is current and in font
  // units.
  if (outline_points(code) == 0) return std::nullopt;
  FT_BBox box;
  // The control box includes off-curve points, so it can exceed the exact ink.
  FT_Outline_Get_CBox(&face_->glyph->outline, &box);
  return ink_box{box.xMin, box.yMin, box.xMax, box.yMax};
}

long ft_font::advance(int code) const {
  const FT_UInt index = glyph_index(code);
  if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return 0;
  return face_->glyph->advance.x;
}

glyph_bitmap ft_font::render(int code, int pixel_size) const {
  glyph_bitmap out;
  const FT_UInt index = glyph_index(code);
  // Width 0 tells FreeType to use the height for both.
  if (index == 0 || FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixel_size)) != 0) return out;
  if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return out;
  const FT_Bitmap& bm = face_->glyph->bitmap;
  out.width = static_cast<int>(bm.width);
  out.rows = static_cast<int>(bm.rows);
  out.left = face_->glyph->bitmap_left;
  out.top = face_->glyph->bitmap_top;
  out.pixels.resize(static_cast<size_t>(out.width) * out.rows);
  for (int y = 0; y < out.rows; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // Source rows lie pitch bytes apart, which can exceed the width; the copy is packed without
      // padding.
      out.pixels[static_cast<size_t>(y) * out.width + x] = bm.buffer[y * bm.pitch + x];
    }
  }
  return out;
}

}  // namespace vq::test
