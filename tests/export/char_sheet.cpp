/*
 * Makes the native text of a character sheet, reads back where the layout put each character, and
 * draws the glyph that ought to stand there without using the program's own drawing. The drawing
 * path runs from a family and style through fontconfig to a font file, then through FreeType to a
 * mask of ink, and the masks are cut to their ink and compared. The fontconfig setup, the file
 * answers and the opened faces are kept in function-local statics, so later calls share them. A
 * FreeType face is therefore shared state: its size and character map stay as the last caller left
 * them, and code that uses one must set both again.
 */
#include "tests/export/char_sheet.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "platform/codepage.h"
#include "platform/fonts/font_engine.h"

namespace vq::test {
namespace {

// fontconfig with the project's faces added.
FcConfig* font_config() {
  // Loading scans the installed fonts, so it is done on the first call and the result is kept. The
  // project's folder is added to this configuration object, which is why every fontconfig call
  // here passes it instead of relying on the default one.
  static FcConfig* config = [] {
    FcConfig* c = FcInitLoadConfigAndFonts();
    FcConfigAppFontAddDir(c, reinterpret_cast<const FcChar8*>(project_font_dir().c_str()));
    return c;
  }();
  return config;
}

// fontconfig's answer for a face.
std::string match_face_file(const std::string& family, bool bold, bool italic) {
  FcConfig* config = font_config();
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // FcFontMatch expects both substitutions to have been applied, the configuration's rules first
  // and the defaults after them. Without them aliases would not be followed and unset properties
  // would stay open.
  FcConfigSubstitute(config, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, p, &result);
  FcPatternDestroy(p);
  std::string file;
  // Both strings point into the matched pattern, so the path has to be copied into `file` before
  // that pattern is destroyed.
  FcChar8* name = nullptr;
  FcChar8* path = nullptr;
  // Only the face asked for (or the face Debian puts in place of a metric
  // alias): fontconfig answers every request with some face.
  const auto asked = [&](const char* got) {
    return family == got || vq::platform::metric_alias_target(family) == got;
  };
  if (found && FcPatternGetString(found, FC_FAMILY, 0, &name) == FcResultMatch &&
      asked(reinterpret_cast<const char*>(name)) && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch) {
    file = reinterpret_cast<const char*>(path);
  }
  if (found) FcPatternDestroy(found);
  return file;
}

// Asked once per face: a sheet asks for the same few faces again and again.
std::string face_file(const std::string& family, bool bold, bool italic) {
  // An empty answer is stored as well, so a face that is not installed costs one search and not
  // one per character.
  static std::map<std::tuple<std::string, bool, bool>, std::string> files;
  const auto key = std::make_tuple(family, bold, italic);
  auto it = files.find(key);
  if (it == files.end()) it = files.emplace(key, match_face_file(family, bold, italic)).first;
  return it->second;
}

// Lets unique_ptr give a face back to FreeType. It is not called for a null pointer, so the
// entries of files that failed to open need no special case.
struct ft_face_closer {
  void operator()(FT_Face f) const { FT_Done_Face(f); }
};
using face_ptr = std::unique_ptr<std::remove_pointer_t<FT_Face>, ft_face_closer>;

// The library handle is a plain pointer that is not released, so it is still valid when the static
// map in open_face closes its faces at program exit.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    FT_Init_FreeType(&l);
    return l;
  }();
  return lib;
}

// The face of a file, opened once; null when FreeType cannot open it.
FT_Face open_face(const std::string& file) {
  // The map owns the faces and callers get a borrowed pointer, which they must not close.
  static std::map<std::string, face_ptr> faces;
  auto it = faces.find(file);
  if (it == faces.end()) {
    FT_Face raw = nullptr;
    // A failed open is stored as null, so the same file is not tried again.
    if (FT_New_Face(library(), file.c_str(), 0, &raw) != 0) raw = nullptr;
    it = faces.emplace(file, face_ptr(raw)).first;
  }
  return it->second.get();
}

}  // namespace

// Each pass of the outer loop writes one row box and counts it, and the count goes into the matrix
// header: five characters at two a row give rows of 2, 2 and 1 and the header \M(3,0). `per_row`
// is the loop's step and must be at least 1. No characters give a matrix of no rows.
std::string char_sheet_text(const std::vector<sheet_char>& chars, size_t per_row) {
  std::string rows;
  size_t count = 0;
  for (size_t i = 0; i < chars.size(); i += per_row, ++count) {
    rows += "\\B{";
    for (size_t k = i; k < std::min(chars.size(), i + per_row); ++k) {
      if (k > i) rows += "\\SP(6)";
      rows += chars[k].native;
    }
    rows += "}";
  }
  return "\\INFORMATION{}\\SETTING{}\\CONTENT{\\B{\\M(" + std::to_string(count) + ",0){" + rows + "}}}";
}

namespace {

// Walks a sibling list and goes down into children, turning boxes relative to the parent into root
// coordinates. A parent at 100 with a child box at 20 and a nudge of 5 puts the child at 125, and
// that corner is the origin for the child's own children, so nudges add up on the way down.
void collect(const ceq* n, mypoint origin, std::vector<placed_char>& out) {
  for (; n; n = n->next) {
    myrect at = n->box;
    at.offset(origin.x + n->nudge.x, origin.y + n->nudge.y);
    if (n->kind == ceq_kind_char) {
      // The extent is relative to the node's own corner. Ink may reach outside the box, as in
      // slanted letters, so the union of the two is kept.
      myrect ink = n->extent;
      ink.offset(at.left, at.top);
      myrect both = at;
      both.left = std::min(both.left, ink.left);
      both.top = std::min(both.top, ink.top);
      both.right = std::max(both.right, ink.right);
      both.bottom = std::max(both.bottom, ink.bottom);
      out.push_back({n, both});
    }
    if (n->child) collect(n->child, {at.left, at.top}, out);
  }
}

}  // namespace

std::vector<placed_char> placed_chars(const ceqn_editor& doc) {
  std::vector<placed_char> out;
  collect(doc.root, {0, 0}, out);
  return out;
}

namespace {

// The glyph of the face file, found by `find` in the face's character maps.
template <typename Find>
ink_mask render_glyph(const std::string& family, bool bold, bool italic, int32_t em, Find find) {
  ink_mask m;
  const std::string file = face_file(family, bold, italic);
  if (file.empty()) return m;
  FT_Face face = open_face(file);
  if (face == nullptr) return m;
  // `find` must select a character map itself, because the face is shared and may still have
  // another one selected. Index 0 is the missing glyph, which would draw a placeholder, so it
  // counts as not found.
  const FT_UInt index = find(face);
  if (index == 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0 ||
      FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) {
    return m;
  }
  const FT_Bitmap& b = face->glyph->bitmap;
  m.width = static_cast<int32_t>(b.width);
  m.height = static_cast<int32_t>(b.rows);
  m.ink.assign(static_cast<size_t>(m.width) * m.height, 0);
  for (int32_t y = 0; y < m.height; ++y) {
    for (int32_t x = 0; x < m.width; ++x) {
      // Rows in the bitmap are `pitch` bytes apart, which can be more than the width, while the
      // mask is packed. A pixel counts as ink from half coverage, 128 of 255, upwards.
      m.ink[static_cast<size_t>(y) * m.width + x] = b.buffer[y * b.pitch + x] >= 128 ? 1 : 0;
    }
  }
  return m;
}

FT_UInt unicode_index(FT_Face face, char32_t character) {
  return FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0 ? FT_Get_Char_Index(face, character) : 0;
}

// The generic family of a face's file by its PANOSE numbers: sans-serif for
// Latin text of a sans serif style, monospace for a fixed pitch, else serif.
std::string generic_family_of(const std::string& file) {
  FT_Face face = file.empty() ? nullptr : open_face(file);
  if (face == nullptr) return "serif";
  if (FT_IS_FIXED_WIDTH(face)) return "monospace";
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // FreeType marks an absent OS/2 table with version 0xFFFF, so the PANOSE bytes are read only
  // after that check.
  if (os2 != nullptr && os2->version != 0xFFFF && os2->panose[0] == 2 && os2->panose[1] >= 11 && os2->panose[1] <= 13)
    return "sans-serif";
  return "serif";
}

}  // namespace

std::string fallback_family(const std::string& family, bool bold, bool italic, char32_t character) {
  FcConfig* config = font_config();
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // The generic family is added second, so it ranks behind the family itself when the faces are
  // sorted.
  const std::string generic = generic_family_of(face_file(family, bold, italic));
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic.c_str()));
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, character);
  FcPatternAddCharSet(p, FC_CHARSET, wanted);
  FcCharSetDestroy(wanted);
  FcConfigSubstitute(config, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result = FcResultNoMatch;
  // Trimming is off, so faces that add no new characters stay in the list and can still be looked
  // at.
  FcFontSet* sorted = FcFontSort(config, p, FcFalse, nullptr, &result);
  FcPatternDestroy(p);
  std::string found;
  // The list is in order of preference and the loop ends at the first hit. A listed face may be
  // another style of its family, so the character set alone does not decide.
  for (int i = 0; sorted != nullptr && i < sorted->nfont && found.empty(); ++i) {
    FcCharSet* has = nullptr;
    FcChar8* name = nullptr;
    if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
        !FcCharSetHasChar(has, character) ||
        FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch)
      continue;
    // The family's own face for the style must draw it from its Unicode map.
    const std::string file = face_file(reinterpret_cast<const char*>(name), bold, italic);
    FT_Face face = file.empty() ? nullptr : open_face(file);
    if (face != nullptr && unicode_index(face, character) != 0) found = reinterpret_cast<const char*>(name);
  }
  if (sorted != nullptr) FcFontSetDestroy(sorted);
  return found;
}

ink_mask reference_glyph(const std::string& family, bool bold, bool italic, char32_t character, int32_t em) {
  return render_glyph(family, bold, italic, em, [&](FT_Face face) { return unicode_index(face, character); });
}

ink_mask reference_code_glyph(const std::string& family, bool bold, bool italic, uint8_t code, int32_t em) {
  return render_glyph(family, bold, italic, em, [&](FT_Face face) {
    // Symbol fonts keep their byte codes in the private area from U+F000: code 57 is looked up at
    // U+F039.
    if (FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0) return FT_Get_Char_Index(face, 0xF000 + code);
    return unicode_index(face, vq::platform::cp1252_to_unicode(code));
  });
}

namespace {

// The mask cut to the box of its ink.
ink_mask trimmed(const ink_mask& m, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // The bounds start inside out, so a rectangle without ink leaves them crossed and gives an empty
  // mask. Right and bottom are exclusive: a single pixel at (3, 5) ends as left 3, right 4, top 5,
  // bottom 6, a mask of one by one.
  int32_t l = right, t = bottom, r = left, b = top;
  for (int32_t y = top; y < bottom; ++y) {
    for (int32_t x = left; x < right; ++x) {
      if (!m.at(x, y)) continue;
      l = std::min(l, x);
      t = std::min(t, y);
      r = std::max(r, x + 1);
      b = std::max(b, y + 1);
    }
  }
  ink_mask out;
  if (r <= l || b <= t) return out;
  out.width = r - l;
  out.height = b - t;
  out.ink.resize(static_cast<size_t>(out.width) * out.height);
  for (int32_t y = 0; y < out.height; ++y) {
    for (int32_t x = 0; x < out.width; ++x) out.ink[static_cast<size_t>(y) * out.width + x] = m.at(l + x, t + y);
  }
  return out;
}

}  // namespace

ink_mask ink_in(const ink_mask& picture, const myrect& rect) {
  return trimmed(picture, rect.left, rect.top, rect.right, rect.bottom);
}

double glyph_difference(const ink_mask& a, const ink_mask& b) {
  const ink_mask ta = trimmed(a, 0, 0, a.width, a.height);
  const ink_mask tb = trimmed(b, 0, 0, b.width, b.height);
  // Two blank masks would have nothing to differ in, so a missing glyph has to be reported as a
  // full difference before the comparison.
  if (ta.count() == 0 || tb.count() == 0) return 1.0;
  return compare_ink(ta, tb, 0, 0, 1).share;
}

}  // namespace vq::test
