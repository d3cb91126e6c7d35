/*
 * Turns a FreeType face into a font that answers metrics, outlines and glyph lookups in device
 * units. open() prepares the face in a fixed order: missing styles, then the character map, then
 * the font-wide metrics, whose x and y scales every later outline uses. A glyph query goes from
 * code to glyph index to unscaled outline to scaled contours, and glyph metrics are derived from
 * those contours and cached. Drawing through cairo uses a second FreeType face, opened at first
 * need, whose lifetime cairo controls.
 */
#include "platform/fonts/ft_font.h"

#include <cmath>

#include <cairo-ft.h>
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include "platform/fonts/code_map.h"
#include "platform/fonts/outline_bounds.h"

namespace vq::platform {
namespace {

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int32_t round_units(double v) { return std::int32_t(std::lround(v)); }

// FreeType's decomposition into our contours, scaled from font units.
struct outline_sink {
  glyph_outline* out;
  double sx, sy, slant;

  // Flips y, since font units grow up and device units down, and shears x by the scaled height.
  // With sx = sy = 0.01 and a slant of 0.2, the point (100, 500) maps to x = 1 + 0.2 * 5 = 2 and y
  // = -5.
  outline_point map(const FT_Vector* v) const {
    const double ux = double(v->x), uy = double(v->y);
    return {ux * sx + slant * uy * sy, -uy * sy};
  }
  static outline_sink& self(void* user) { return *static_cast<outline_sink*>(user); }

  static int move_to(const FT_Vector* to, void* user) {
    auto& s = self(user);
    s.out->contours.push_back({s.map(to), {}});
    return 0;
  }
  static int line_to(const FT_Vector* to, void* user) {
    auto& s = self(user);
    // A segment needs a contour opened by move_to. The nonzero return stops FT_Outline_Decompose,
    // and outline_of_index then answers nullopt.
    if (s.out->contours.empty()) return 1;
    s.out->contours.back().segments.push_back({segment_kind::line, {s.map(to), {}, {}}});
    return 0;
  }
  static int conic_to(const FT_Vector* c, const FT_Vector* to, void* user) {
    auto& s = self(user);
    if (s.out->contours.empty()) return 1;
    s.out->contours.back().segments.push_back({segment_kind::quadratic, {s.map(c), s.map(to), {}}});
    return 0;
  }
  static int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto& s = self(user);
    if (s.out->contours.empty()) return 1;
    s.out->contours.back().segments.push_back(
        {segment_kind::cubic, {s.map(c1), s.map(c2), s.map(to)}});
    return 0;
  }
};

void destroy_face_holder(void* holder) { delete static_cast<ft_face_holder*>(holder); }

// Only the address of this key matters to cairo, so its content stays empty.
const cairo_user_data_key_t face_holder_key{};

}  // namespace

// A null metrics cache gets replaced by a private one, so glyph_metrics_ is never null. Entries
// are looked up by code alone: a shared cache must therefore come from fonts of the same face,
// scales and synthesised styles.
ft_font::ft_font(const font_request& request, ft_face_source source,
                 std::unique_ptr<ft_face_holder> face, std::shared_ptr<glyph_metrics_cache> metrics)
    : font(request),
      source_(std::move(source)),
      face_(std::move(face)),
      glyph_metrics_(metrics ? std::move(metrics) : std::make_shared<glyph_metrics_cache>()) {}

ft_font::~ft_font() {
  // The scaled font holds the face: it goes first.
  if (image_scaled_font_ != nullptr) cairo_scaled_font_destroy(image_scaled_font_);
  if (cairo_face_ != nullptr) cairo_font_face_destroy(cairo_face_);
}

// The first scaled font offered wins and later ones are ignored. The font takes a reference of its
// own, which the destructor drops.
void ft_font::keep_image_scaled_font(cairo_scaled_font_t* scaled) const {
  if (image_scaled_font_ != nullptr || scaled == nullptr) return;
  image_scaled_font_ = cairo_scaled_font_reference(scaled);
}

std::shared_ptr<ft_font> ft_font::open(const std::shared_ptr<ft_library>& library,
                                       const font_request& request, const ft_face_source& source,
                                       std::shared_ptr<glyph_metrics_cache> metrics) {
  auto holder = open_ft_face(library, source.file, source.index);
  // Every scale below divides by units_per_EM, so a face with an em of zero must not get past this
  // point.
  if (!holder || !FT_IS_SCALABLE(holder->face) || holder->face->units_per_EM == 0) return nullptr;
  std::shared_ptr<ft_font> f(new ft_font(request, source, std::move(holder), std::move(metrics)));
  FT_Face face = f->face_->face;
  // What the face itself lacks is synthesised (fontconfig's own answer only
  // says "oblique" for a slanted match, real or not).
  f->source_.synthetic_bold = request.weight >= 600 && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;
  f->source_.synthetic_italic = request.italic && (face->style_flags & FT_STYLE_FLAG_ITALIC) == 0;
  // Only the first Microsoft symbol map is tried. If it cannot be selected, symbol_encoded_ stays
  // false and the face is read through its Unicode map instead.
  for (FT_Int i = 0; i < face->num_charmaps; ++i) {
    if (face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL) {
      f->symbol_encoded_ = FT_Set_Charmap(face, face->charmaps[i]) == 0;
      break;
    }
  }
  if (!f->symbol_encoded_) FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  f->compute_metrics();
  return f;
}

void ft_font::compute_metrics() {
  FT_Face face = face_->face;
  const double upem = face->units_per_EM;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));

  y_ppem_ = request().height;
  // Without a positive OS/2 average, half an em stands in, which also keeps the division below
  // away from zero.
  double avg_units = (os2 != nullptr && os2->xAvgCharWidth > 0) ? os2->xAvgCharWidth : upem / 2;
  // A forced average width stretches x only: x_ppem = width x em / natural average.
  x_ppem_ = request().width > 0 ? request().width * upem / avg_units : y_ppem_;
  // For example, a forced width of 10 with an em of 2048 and an average of 1024 gives x_ppem_ =
  // 20, whatever the height is.
  const double sx = x_ppem_ / upem, sy = y_ppem_ / upem;

  // Cell ascent and descent as Windows takes them: the OS/2 "win" values, else hhea.
  double asc = face->ascender, desc = -double(face->descender);
  // FreeType marks an absent OS/2 table with version 0xFFFF. A table whose two win values are both
  // zero is passed over too, as it would give a cell of no height.
  if (os2 != nullptr && os2->version != 0xFFFF && (os2->usWinAscent + os2->usWinDescent) > 0) {
    asc = os2->usWinAscent;
    desc = os2->usWinDescent;
  }
  double gap = 0;
  if (hhea != nullptr) {
    // The line gap is reduced by what the chosen cell already adds over the hhea cell. With a cell
    // of 1900 + 500, an hhea ascender of 1800 and descender of -400, and a line gap of 300, this
    // leaves 300 - (2400 - 2200) = 100; a negative rest becomes 0.
    gap = hhea->Line_Gap - ((asc + desc) - (hhea->Ascender - hhea->Descender));
    if (gap < 0) gap = 0;
  }
  metrics_.ascent = round_units(asc * sy);
  metrics_.descent = round_units(desc * sy);
  // Summed from the rounded parts so that height equals ascent + descent exactly: 14.5 and 3.5
  // give 15 + 4 = 19, where rounding their sum would give 18.
  metrics_.height = metrics_.ascent + metrics_.descent;
  metrics_.internal_leading = metrics_.height - request().height;
  metrics_.external_leading = round_units(gap * sy);
  // A forced width is reported as requested, without a rounding trip through the scale.
  metrics_.ave_char_width = request().width > 0 ? request().width : round_units(avg_units * sx);
  metrics_.max_char_width = round_units(face->max_advance_width * sx);
}

// The fixed-width flag is tested first, so a monospaced sans face answers "monospace". A face with
// no usable PANOSE data falls through to "serif".
const char* ft_font::generic_family() const {
  FT_Face face = face_->face;
  if (FT_IS_FIXED_WIDTH(face)) return "monospace";
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // PANOSE: family kind 2 (Latin text), serif style 11-13 (normal, obtuse, perpendicular sans).
  constexpr FT_Byte k_latin_text = 2, k_first_sans = 11, k_last_sans = 13;
  if (os2 != nullptr && os2->version != 0xFFFF && os2->panose[0] == k_latin_text && os2->panose[1] >= k_first_sans &&
      os2->panose[1] <= k_last_sans)
    return "sans-serif";
  return "serif";
}

std::string ft_font::glyph_name(font_code code) const {
  const auto index = glyph_index(code);
  if (!index || !FT_HAS_GLYPH_NAMES(face_->face)) return {};
  // FreeType cuts a longer name to fit and ends it with a terminator.
  char name[64] = {};
  if (FT_Get_Glyph_Name(face_->face, *index, name, sizeof name) != 0) return {};
  return name;
}

std::optional<std::uint32_t> ft_font::glyph_index(font_code code) const {
  FT_Face face = face_->face;
  const char32_t ch = font_code_to_unicode(code, symbol_encoded_);
  if (ch == 0) return std::nullopt;
  FT_UInt index = FT_Get_Char_Index(face, ch);
  // Some symbol faces map the bare byte rather than U+F000 + byte.
  if (index == 0 && symbol_encoded_ && code <= 0xFF) index = FT_Get_Char_Index(face, code);
  // Index 0 is the face's missing-glyph box, so it counts as having no glyph.
  if (index == 0) return std::nullopt;
  return index;
}

// Loads the glyph in font units and scales it in floating point, so no hinting or pixel rounding
// enters the outline. The slot belongs to the face and the next load overwrites it, which is why
// the contours are copied out before returning.
std::optional<glyph_outline> ft_font::outline_of_index(std::uint32_t index) const {
  FT_Face face = face_->face;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
    return std::nullopt;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return std::nullopt;
  const double upem = face->units_per_EM;
  double advance = double(slot->metrics.horiAdvance);
  if (source_.synthetic_bold) {
    // Same strength as FreeType's FT_GlyphSlot_Embolden, which cairo uses when drawing.
    const FT_Pos strength = FT_Pos(face->units_per_EM / 24);
    // Changes the slot's outline in place, so it has to run before the decomposition. An em of
    // 2048 gives a strength of 2048 / 24 = 85 units, and an advance of 1024 becomes 1109.
    FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    advance += double(strength);
  }
  glyph_outline out;
  outline_sink sink{&out, x_ppem_ / upem, y_ppem_ / upem, slant()};
  const FT_Outline_Funcs funcs{&outline_sink::move_to, &outline_sink::line_to,
                               &outline_sink::conic_to, &outline_sink::cubic_to, 0, 0};
  if (FT_Outline_Decompose(&slot->outline, &funcs, &sink) != 0) return std::nullopt;
  out.advance_x = advance * x_ppem_ / upem;
  return out;
}

std::optional<glyph_outline> ft_font::outline(font_code code) const {
  const auto index = glyph_index(code);
  if (!index) return std::nullopt;
  return outline_of_index(*index);
}

std::optional<glyph_metrics> ft_font::glyph_metrics_for(font_code code) const {
  if (const auto* kept = glyph_metrics_->find(code)) return *kept;
  std::optional<glyph_metrics> answer;
  if (const auto out = outline(code)) answer = metrics_from_outline(*out);
  // A failed lookup is stored as well, as an empty answer, so that asking again for a code without
  // a glyph does not repeat the work.
  glyph_metrics_->store(code, answer);
  return answer;
}

// Creates the cairo face at first call and keeps it. A failure leaves cairo_face_ null, so the
// next call tries again. The caller gets a borrowed pointer, as the destructor drops this font's
// reference.
cairo_font_face_t* ft_font::cairo_face() const {
  if (cairo_face_ != nullptr) return cairo_face_;
  auto holder = open_ft_face(face_->library, source_.file, source_.index);
  if (!holder) return nullptr;
  cairo_font_face_t* cf =
      cairo_ft_font_face_create_for_ft_face(holder->face, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cf);
    return nullptr;
  }
  // Cairo may keep the face in its caches after this font is gone: the FreeType
  // face (and its library) live until cairo drops its last reference.
  if (cairo_font_face_set_user_data(cf, &face_holder_key, holder.get(), &destroy_face_holder) !=
      CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cf);
    return nullptr;
  }
  // From here cairo's destroy callback owns the holder. Releasing it earlier would leak it when
  // cairo refuses the user data, and not releasing it would delete it twice.
  holder.release();
  if (source_.synthetic_bold) cairo_ft_font_face_set_synthesize(cf, CAIRO_FT_SYNTHESIZE_BOLD);
  cairo_face_ = cf;
  return cairo_face_;
}

}  // namespace vq::platform
