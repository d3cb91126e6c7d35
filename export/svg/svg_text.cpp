// Every character of the picture as one "text" element at its baseline
// origin, recorded under its font key for embedding.
#include <algorithm>
#include <string_view>

#include "core/base/font_measure.h"
#include "core/base/mychar.h"
#include "core/base/mystring.h"
#include "core/layout/node_info.h"
#include "core/layout/node_measures.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_largeop.h"
#include "core/services/code_page.h"
#include "elements/celem_char.h"
#include "elements/celem_integral.h"
#include "elements/largeop_native.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_writer.h"
#include "platform/codepage.h"

namespace {

// An empty mystring may hand back a null pointer, which std::string must not be given; the empty
// literal stands in for it.
std::string face_of(const ceqn& doc, const ceq* n) {
  mystring f;
  doc.get_node_font_name(n, f);
  return std::string(f.data() ? f.data() : "", f.length());
}

// Takes the face from a font slot instead of a node, for signs whose font is fixed by their
// symbol.
std::string slot_face(const ceqn& doc, int32_t slot) {
  const mystring& f = doc.get_font_name(slot);
  return std::string(f.data() ? f.data() : "", f.length());
}

// The glyph origin: the ink exactly on the laid-out glyph rectangle.
int32_t origin_x(const epsf_t* p) { return p->box.left + p->node->extent.left - p->node->font.bearing; }
// The extent is relative to the item's box, so box.top + extent.bottom is the lower edge of the
// glyph rectangle in the picture, and the ink offset leads from there to the baseline.
int32_t origin_y(const epsf_t* p) { return p->box.top + p->node->extent.bottom + p->node->font.ink.top + 1; }

// Measures at 3200 percent, the scale of the layout units, so that the ink and bearing can be set
// directly against layout rectangles. A negative size is raised to 0 first.
mychar measured(const std::string& face, int32_t flags, float size, uint16_t code) {
  mychar c;
  c.face.assign_bytes(face.data(), static_cast<uint32_t>(face.size()));
  c.face_flags = flags;
  c.size = std::max(0.0f, size);
  c.code = code;
  c.measure(3200.0f);
  return c;
}

// The character a viewer must look up for a byte code of the face. A face
// with a symbol character map holds its glyphs at U+F000 + code; viewers
// find codes 32..127 and 160..255 there under their Latin-1 value too, but
// 128..159 would be taken for the Windows-1252 characters of another face
// (code 133 of a symbol face is no ellipsis).
uint32_t viewer_character(const std::string& face, int32_t flags, uint16_t code) {
  constexpr uint16_t k_first_c1 = 128, k_last_c1 = 159;
  constexpr uint32_t k_symbol_base = 0xF000;
  if (code >= k_first_c1 && code <= k_last_c1) {
    // The font is made only for codes 128 to 159, the one range where its encoding changes the
    // answer. Code 133 of a symbol face becomes 0xF000 + 133 = 61573.
    const vq::platform::font_handle f = make_measuring_font(myfont(face.c_str(), flags, 12), 100);
    if (f && f->is_symbol_encoded()) return k_symbol_base + code;
  }
  const uint16_t unicode = code < 128 ? code : cp1252_to_unicode(code);
  // A code without a Windows-1252 character converts to 0 and then stands for itself.
  return unicode != 0 ? unicode : code;
}

}  // namespace

// Takes x and y in points and leaves the element without text, which the caller appends. Weight
// and style are written only when bit 1 or bit 2 of the flags is set; the order of the calls is
// free because the markup sorts attributes by name.
svg_element svg_writer::text_element(float x, float y, const std::string& font, float size, int32_t flags,
                                     int32_t color) {
  svg_element e = element("text");
  e.set_attribute("font-size", format_svg_number(size));
  e.set_attribute("font-family", font);
  e.set_attribute("x", format_svg_number(x));
  e.set_attribute("y", format_svg_number(y));
  if (flags & 1) e.set_attribute("font-weight", "bold");
  if (flags & 2) e.set_attribute("font-style", "italic");
  e.set_attribute("fill", color_text(color));
  return e;
}

void svg_writer::write_text_char(float x, float y, uint16_t code, const std::string& font, float size,
                                 int32_t flags, int32_t color) {
  svg_element e = text_element(x, y, font, size, flags, color);
  // Codes from 128 on become numeric references (see fix_char_refs); the
  // five codes Windows-1252 leaves undefined keep their own value, never "&#0;".
  std::string text;
  if (code < 128) {
    text.assign(1, static_cast<char>(code));
  } else {
    // In an ordinary face code 233 gives "&##233;" and code 128, the euro sign, gives "&##8364;".
    // The doubled "#" belongs to the form that fix_char_refs expects, so it has to stay.
    text = "&##" + std::to_string(viewer_character(font, flags, code)) + ";";
  }
  e.append_text(text);
  // The glyph is recorded by its byte code in the font, not by the character written into the
  // text, and under a key that also holds the style flags.
  add_used_glyph(svg_font_key(font, flags), code);
}

// Takes layout units and passes 0 as flags, so signs written this way carry no bold or italic
// attribute whatever their node says.
void svg_writer::write_text_char_at(int32_t x, int32_t y, uint16_t code, const std::string& font, float size,
                                    int32_t color) {
  write_text_char(static_cast<float>(x) / 32, static_cast<float>(y) / 32, code, font, size, 0, color);
}

// Uses the rectangle to find the origin only: the element has no transform, so the glyph is drawn
// at the given size. write_char_fitted is the variant that also stretches the ink.
void svg_writer::write_char_in_rect(const myrect& r, const std::string& font, int32_t flags, float size,
                                    uint16_t code, int32_t color) {
  const mychar c = measured(font, flags, size, code);
  const float rw = static_cast<float>(std::max(1, r.width()));
  const float rh = static_cast<float>(std::max(1, r.height()));
  // A blank glyph has no ink and a rectangle may be empty; the minimum of 1 keeps the divisions
  // below from dividing by zero.
  const float ih = static_cast<float>(std::max(1, c.ink.height()));
  const float iw = static_cast<float>(std::max(1, c.ink.width()));
  // The horizontal stretch divided by the vertical one. Ink of 100 by 100 in a rectangle of 200 by
  // 100 gives 2, so a bearing of 5 moves the origin 10 units left of the rectangle's edge.
  const float sx = rw / ((rh / ih) * iw);
  const float x = (static_cast<float>(r.left) - static_cast<float>(c.bearing) * sx) / 32;
  const float y = (static_cast<float>(c.ink.top) * rh / ih + static_cast<float>(r.bottom) + 1) / 32;
  write_text_char(x, y, code, font, size, flags, color);
}

void svg_writer::write_char_fitted(const myrect& r, const std::string& font, int32_t flags, float size,
                                   uint16_t code, int32_t color) {
  const mychar c = measured(font, flags, size, code);
  const float rw = static_cast<float>(std::max(1, r.width()));
  const float rh = static_cast<float>(std::max(1, r.height()));
  const float ih = static_cast<float>(std::max(1, c.ink.height()));
  const float iw = static_cast<float>(std::max(1, c.ink.width()));
  const float sx = rw / ((rh / ih) * iw);
  // Example: with r.left = 320, no bearing, ink 40 wide and a rectangle 80 wide, 10 points become
  // 5 here, and the scale of 2 below brings them back to 10.
  const float x = ((static_cast<float>(r.left) - static_cast<float>(c.bearing) * sx) / 32) * (iw / rw);
  const float y = ((static_cast<float>(c.ink.top) * rh / ih + static_cast<float>(r.bottom) + 1) / 32) * (ih / rh);
  svg_element e = text_element(x, y, font, size, flags, color);
  // The position above is divided by the stretch; the scale puts it back and
  // stretches the ink to the rectangle (without it the sign stays small and
  // lands off its place).
  e.set_attribute("transform", "scale(" + format_svg_number(rw / iw) + " " + format_svg_number(rh / ih) + ")");
  const uint32_t character = viewer_character(font, flags, static_cast<uint16_t>(code & 0xFF));
  // Only codes 128 to 159 of a symbol face reach 0xF000 and need a reference; other codes go out
  // as one raw byte, which the file's conversion reads as Windows-1252.
  e.append_text(character >= 0xF000 ? "&##" + std::to_string(character) + ";"
                                    : std::string(1, static_cast<char>(code & 0xFF)));
  add_used_glyph(svg_font_key(font, flags), code);
}

// Writes one element per item, each with its own node's face, size, style and colour. The node's
// value is the byte code, and the chain ends at a null link or at the first item without a node.
void svg_writer::write_plain_chars(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    write_text_char(static_cast<float>(origin_x(p)) / 32, static_cast<float>(origin_y(p)) / 32,
                    static_cast<uint16_t>(n->value), face_of(doc, n), doc.get_node_font_size(n),
                    doc.get_node_face_flags(n), n->color);
  }
}

// Differs from write_plain_chars in the code alone: symbol_glyph_code supplies it, since the
// node's value is not used as the glyph code here.
void svg_writer::write_symbol_chars(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    write_text_char(static_cast<float>(origin_x(p)) / 32, static_cast<float>(origin_y(p)) / 32,
                    celem_char::symbol_glyph_code(doc, n), face_of(doc, n), doc.get_node_font_size(n),
                    doc.get_node_face_flags(n), n->color);
  }
}

void svg_writer::write_wide_chars(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    // The walker picks this writer by the first item of a chain, so the subtype is tested again
    // for each item and items other than subtype 3 are passed over.
    if (n->subtype != 3) continue;
    const celem_char::unicode_glyph g = celem_char::unicode_glyph_of(doc, n);
    // A character that its own face lacks goes to write_unicode_char, which can draw it from
    // another face as an outline.
    if (!celem_char::wide_in_own_face(g)) {
      write_unicode_char(p, g);
      continue;
    }
    const auto code = static_cast<uint16_t>(n->value);
    svg_element e = element("text");
    e.set_attribute("font-size", format_svg_number(doc.get_node_font_size(n)));
    e.set_attribute("font-family", face_of(doc, n));
    e.set_attribute("x", format_svg_number(static_cast<float>(p->box.left - n->font.bearing) / 32));
    // The baseline comes from the box's bottom and the font's descent, not from the glyph's ink as
    // for single-byte characters.
    e.set_attribute("y", format_svg_number(static_cast<float>(p->box.bottom - n->font.descent + 1) / 32));
    const int32_t flags = doc.get_node_face_flags(n);
    if (flags & 1) e.set_attribute("font-weight", "bold");
    if (flags & 2) e.set_attribute("font-style", "italic");
    // The double-byte code page's character as a numeric reference: the
    // file's conversion to UTF-8 reads single bytes as Windows-1252.
    std::string text;
    // Codes below 256 and pairs that the code page does not map (result 0) leave the text empty,
    // but the element is still written.
    if (code >= 256) {
      if (const char16_t unicode = vq::platform::dbcs_to_unicode(code)) {
        text = "&##" + std::to_string(static_cast<uint32_t>(unicode)) + ";";
      }
    }
    e.append_text(text);
    // A double-byte character has no single-byte code to record, so the face is entered with code
    // 0.
    add_used_glyph(svg_font_key(face_of(doc, n), flags), 0);
  }
}

void svg_writer::write_large_operators(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    const auto* info = node_info_as<cinfo_largeop>(n);
    if (!info) continue;
    const uint16_t code = doc.get_variant_symbol(info->symbol).code;
    // The clamped value is the number of copies of the sign. Each copy stands one advance further
    // right: three copies with an advance of 200 start at offsets 0, 200 and 400 layout units.
    const int32_t count = largeop_native::clamp_limits(info->limits);
    for (int32_t i = 0; i < count; ++i) {
      write_text_char(static_cast<float>(origin_x(p) + i * n->font.advance) / 32,
                      static_cast<float>(origin_y(p)) / 32, code, face_of(doc, n), doc.get_node_font_size(n),
                      doc.get_node_face_flags(n), n->color);
    }
  }
}

// The face is looked up once, from the font slot of symbol 523, and serves the whole chain; the
// node's subtype selects the glyph within it. The position comes from the box itself, without the
// extent used by origin_x and origin_y.
void svg_writer::write_wide_symbols(epsf_t* first) {
  const std::string face = slot_face(doc, ceqn_table::get_symbol(523).font_slot);
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    write_text_char(static_cast<float>(p->box.left - n->font.bearing) / 32,
                    static_cast<float>(p->box.bottom + n->font.ink.top + 1) / 32,
                    doc.get_variant_symbol(n->subtype).code, face, doc.get_node_font_size(n),
                    doc.get_node_face_flags(n), n->color);
  }
}

// Draws accent types 1, 22, 23 and 24 as filled bars and finds a glyph for the others in the
// table. A type found in neither place draws nothing, so a new type needs an entry here or a case
// below.
void svg_writer::write_accents(epsf_t* first) {
  static constexpr struct {
    int32_t type;
    int32_t symbol;
  } symbols[] = {{0, 320},  {2, 71},   {3, 518},  {4, 463},  {5, 388},  {6, 176},  {19, 176}, {7, 475}, {8, 171},
                 {9, 161},  {10, 160}, {11, 132}, {12, 217}, {13, 125}, {14, 54},  {15, 209}, {16, 110},
                 {17, 70},  {18, 146}, {20, 543}, {21, 544}, {25, 55},  {26, 283}, {27, 412}, {28, 398},
                 {29, 267}};
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    const auto* info = node_info_as<cinfo_accent>(n);
    if (!info) continue;
    const double l = p->box.left, t = p->box.top, r = p->box.right, b = p->box.bottom, v = n->value;
    // The continue statements move on to the next item and skip the glyph search. For types 22 and
    // 24 the node's value is the bar thickness: with top 0, bottom 100 and value 10, type 22 fills
    // 0 to 10 and 90 to 100.
    switch (info->accent_type) {
      case 1:
      case 23: filled_bar(l, t, r, b, n); continue;
      case 22:
        filled_bar(l, t, r, t + v, n);
        filled_bar(l, b - v, r, b, n);
        continue;
      case 24:
        filled_bar(l, t, l + v, b, n);
        filled_bar(r - v, t, r, b, n);
        continue;
      default: break;
    }
    for (const auto& s : symbols) {
      if (s.type != info->accent_type) continue;
      write_text_char(static_cast<float>(origin_x(p)) / 32, static_cast<float>(origin_y(p)) / 32,
                      doc.get_variant_symbol(s.symbol).code, face_of(doc, n), doc.get_node_font_size(n),
                      doc.get_node_face_flags(n), n->color);
      break;
    }
  }
}

void svg_writer::write_integrals(epsf_t* first) {
  if (!first || !first->node) return;
  // The first item decides for the whole chain: if its subtype is 1, every item goes to the
  // contour writer, which does not test the subtype again.
  if (first->node->subtype == 1) return write_contour_integral(first);
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    const celem_integral::signs signs = celem_integral::signs_of(doc, n);
    const int32_t count = signs.count;
    const uint16_t code = signs.code;
    const std::string face = face_of(doc, n);
    const float size = doc.get_node_font_size(n);
    for (int32_t i = 0; i < count; ++i) {
      write_text_char_at(p->box.left + i * n->font.advance - n->font.bearing, p->box.bottom + n->font.ink.top, code,
                         face, size, n->color);
    }
    if (n->subtype == 2 || n->subtype == 3) {
      const ceqn_symbol& arrow = doc.get_variant_symbol(n->subtype == 2 ? 666 : 665);
      const auto e = static_cast<int16_t>(doc.get_integral_advance(n));
      // The width spanned by all the signs: an advance of 100, three signs and e = 80 give 2 * 100
      // + 80 = 280.
      const int32_t w = n->font.advance * (count - 1) + e;
      // Shifts the arrow sign by 7 percent of that width, left for subtype 2 and right for subtype
      // 3. With w = 280 and a box from 0 to 400, left is 60 - 19.6, cut to 40, or 60 + 19.6, cut
      // to 79.
      const double dx = 0.07 * w * (n->subtype == 2 ? -1 : 1);
      const int32_t left = static_cast<int32_t>((p->box.left + p->box.right) / 2 - w / 2 + dx);
      const int32_t top = (p->box.top + p->box.bottom) / 2 - e / 2;
      // Half the size is cut to a whole number, so an integral of size 25 gets an arrow of size
      // 12.
      write_char_in_rect(myrect(left, top, left + w, top + e), slot_face(doc, arrow.font_slot), 0,
                         static_cast<float>(static_cast<int32_t>(size / 2)), arrow.code, n->color);
    }
  }
}

void svg_writer::write_contour_integral(epsf_t* first) {
  // The ring's line width is taken from the first node for the whole chain and is at least one
  // layout unit, so the stroke cannot vanish.
  const int32_t lw = std::max(1, get_fraction_space_type(first->node));
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    const celem_integral::signs signs = celem_integral::signs_of(doc, n);
    const int32_t count = signs.count;
    // A sign that already contains its ring must skip the ellipse below, or the ring would be
    // drawn twice.
    if (signs.one_glyph) {
      // The font set's double or triple contour sign holds its ring.
      write_text_char_at(p->box.left - n->font.bearing, p->box.bottom + n->font.ink.top, signs.code, face_of(doc, n),
                         doc.get_node_font_size(n), n->color);
      continue;
    }
    const auto e = static_cast<int16_t>(doc.get_integral_advance(n));
    const int32_t w = n->font.advance * (count - 1) + e;
    const int32_t left = (p->box.left + p->box.right) / 2 - w / 2;
    const int32_t top = (p->box.top + p->box.bottom) / 2 - e / 2;
    // The ring is added before the integral signs, so they are painted over it, and it has no fill
    // because SVG would otherwise fill it with black.
    svg_element el = element("ellipse");
    el.set_attribute("cx", format_svg_number(static_cast<float>((left + left + w) / 2 - lw) / 32));
    el.set_attribute("cy", format_svg_number(static_cast<float>((top + top + e) / 2) / 32));
    // Dividing by 64 halves the width and converts it to points in one step: w = 320 gives a
    // radius of 5 points.
    el.set_attribute("rx", format_svg_number(static_cast<float>(w) / 64));
    el.set_attribute("ry", format_svg_number(static_cast<float>(e) / 64));
    el.set_attribute("stroke-width", format_svg_number(static_cast<float>(lw) / 32));
    el.set_attribute("stroke", color_text(n->color));
    el.set_attribute("fill", "none");
    // Here the ring is separate, so the plain integral sign is repeated count times instead of
    // using signs.code.
    const uint16_t code = doc.get_variant_symbol(k_int_symbol).code;
    for (int32_t i = 0; i < count; ++i) {
      write_text_char_at(p->box.left + i * n->font.advance - n->font.bearing, p->box.bottom + n->font.ink.top + 1,
                         code, face_of(doc, n), doc.get_node_font_size(n), n->color);
    }
  }
}
