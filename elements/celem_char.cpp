#include "elements/celem_char.h"

#include <algorithm>
#include <new>

#include "core/base/font_measure.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_char.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_accent.h"
#include "elements/char_accent_layout.h"
#include "elements/char_run_reader.h"
#include "elements/char_run_writer.h"
#include "elements/element_paint.h"
#include "elements/greek_code_remap.h"
#include "platform/codepage.h"
#include "platform/fonts/code_map.h"

const celem_char celem_char::instance;

namespace {

constexpr uint16_t k_minus = 45;  // '-', the glyph stretched over a dash

// clang-format off
constexpr int32_t k_capital_greek[] = {0, 2, 5, 7, 10, 11, 14, 16, 18, 19, 27, 28, 29, 30, 32, 33, 34,
                                       36, 41, 44, 45, 48, 52, 53, 673};
constexpr int32_t k_small_greek[] = {57, 81, 133, 163, 183, 189, 197, 233, 239, 240, 294, 339, 347, 348,
                                     375, 376, 391, 400, 418, 458, 460, 498, 501, 503, 504, 507, 512, 528,
                                     530, 674, 675};
// Symbols centred on the math axis: "\div", "\equal", "\minus", "\plus", "\times".
constexpr int32_t k_axis_symbols[] = {169, 187, 291, 378, 464};
// clang-format on

template <size_t N>
bool contains(const int32_t (&set)[N], int32_t id) {
  return std::find(std::begin(set), std::end(set), id) != std::end(set);
}

// The ascent part of the font size, m = trunc(dev x ((100 - bd) / 100)), and
// the descent part De = trunc(dev x (bd / 100)), at the character's own level.
struct char_size {
  float s;
  int32_t m;
  int32_t de;
};

char_size size_of(const ceqn& doc, const ceq* n) {
  char_size cs{};
  cs.s = doc.get_size(n->get_size_level()).convert(2, doc.get_full_size());
  const float dev = doc.to_device(cs.s);
  const float bd = doc.get_spacing(baseline_displacement).value;
  cs.m = static_cast<int32_t>(dev * ((100.0f - bd) / 100.0f));
  cs.de = static_cast<int32_t>(dev * (bd / 100.0f));
  return cs;
}

// Fills the font record from the document and measures `code` (in
// `drawn_face` when given: the record keeps the node's own face); then box,
// extent and baseline from the ink. The box reaches at least m above the
// baseline; the extent is the ink at its true height.
void measure_code(ceqn& doc, ceq* n, vq::platform::font_code code, int32_t m,
                  const std::string* drawn_face = nullptr) {
  mychar& f = n->font;
  doc.get_node_font_name(n, f.face);
  f.face_flags = doc.get_node_face_flags(n);
  f.set_size(doc.get_node_font_size(n), false);
  f.code = code;
  if (drawn_face) {
    const mystring own = f.face;
    f.face.assign_bytes(drawn_face->data(), static_cast<uint32_t>(drawn_face->size()));
    f.measure(static_cast<float>(doc.zoom));
    f.face = own;
  } else {
    f.measure(static_cast<float>(doc.zoom));
  }
  const myrect& ink = f.ink;  // top/bottom: lower/upper ink ends, upward from the baseline
  const int32_t a = ink.bottom < m ? m : ink.bottom;
  f.ascent = a;
  n->box.set(0, 0, ink.width(), a + f.descent);
  n->extent.set(0, 0, ink.width(), ink.height());
  n->extent.offset(0, a - ink.bottom);
  n->baseline = a;
}

cinfo_char* char_info(const ceq* n) { return node_info_as<cinfo_char>(n); }

}  // namespace

bool celem_char::is_capital_greek(int32_t id) { return contains(k_capital_greek, id); }
bool celem_char::is_small_greek(int32_t id) { return contains(k_small_greek, id); }

bool celem_char::wide_in_own_face(const unicode_glyph& g) {
  return g.own_face && vq::platform::is_unicode_font_code(g.code);
}

bool celem_char::is_dash_code(int32_t code) { return code == 301 || code == 464 || code == 465; }

celem_char::unicode_glyph celem_char::unicode_glyph_of(const ceqn& doc, const ceq* n) {
  myfont own;
  doc.get_node_font_name(n, own.face);
  own.face_flags = doc.get_node_face_flags(n);
  unicode_glyph g;
  g.face.assign(own.face.data() ? own.face.data() : "", own.face.length());
  const auto code_point = n->subtype == wide
                              ? static_cast<char32_t>(vq::platform::dbcs_to_unicode(static_cast<uint16_t>(n->value)))
                              : static_cast<char32_t>(n->value);
  if (n->value <= 0 || vq::platform::font_code_to_unicode(vq::platform::unicode_font_code(code_point), false) == 0) {
    return g;
  }
  std::string face = face_for_char(own, code_point);
  if (face.empty()) return g;
  g.own_face = face == g.face;
  g.face = std::move(face);
  g.code = vq::platform::unicode_font_code(code_point);
  return g;
}

// The record first: when the node cannot be made the record is all there is
// to drop, and no node id is spent.
ceq* celem_char::make_node(int32_t variant, int32_t code) {
  auto* info = new (std::nothrow) cinfo_char;
  if (!info) return nullptr;
  ceq* node = ceq::create(ceq_kind_char, variant, code);
  if (!node) {
    delete info;
    return nullptr;
  }
  node->info = info;
  return node;
}

uint16_t celem_char::symbol_glyph_code(const ceqn& doc, const ceq* n) {
  const uint16_t code = doc.get_variant_symbol(n->value).code;
  if ((n->style == 3 || n->style == 4) && !doc.is_greek_font_node(n)) return remap_greek_code(code);
  return code;
}

void celem_char::measure_plain(ceqn& doc, ceq* n) const {
  measure_code(doc, n, static_cast<uint16_t>(n->value), size_of(doc, n).m);
}

// Measured in the face that holds the character: a face without it would
// measure its .notdef, which draws nothing.
void celem_char::measure_wide(ceqn& doc, ceq* n) const {
  const unicode_glyph g = unicode_glyph_of(doc, n);
  if (wide_in_own_face(g)) {
    measure_code(doc, n, static_cast<uint16_t>(n->value), size_of(doc, n).m);
  } else {
    measure_code(doc, n, g.code, size_of(doc, n).m, &g.face);
  }
}

void celem_char::measure_unicode(ceqn& doc, ceq* n) const {
  const unicode_glyph g = unicode_glyph_of(doc, n);
  measure_code(doc, n, g.code, size_of(doc, n).m, &g.face);
}

void celem_char::measure_symbol(ceqn& doc, ceq* n) const {
  const char_size cs = size_of(doc, n);
  // The face is needed before the Greek test, so name it first.
  doc.get_node_font_name(n, n->font.face);
  measure_code(doc, n, symbol_glyph_code(doc, n), cs.m);
  if (contains(k_axis_symbols, n->value)) {
    // Ink centre (m - De) / 2 above the baseline, whatever the glyph's height.
    n->baseline = (n->extent.top + n->extent.bottom) / 2 - (cs.m + cs.de) / 2 + cs.m;
  }
}

void celem_char::layout(ceqn& doc, ceq* n) const {
  if (!n) return;
  cinfo_char* info = char_info(n);
  for (ceq* a = info ? info->accents : nullptr; a; a = a->next_accent) celem_accent::instance.layout(doc, a);

  switch (n->subtype) {
    case plain:
    case single_byte: measure_plain(doc, n); break;
    case symbol: measure_symbol(doc, n); break;
    case wide: measure_wide(doc, n); break;
    case unicode: measure_unicode(doc, n); break;
    default: return;
  }
  if (info && info->accents) char_accent_layout::place(doc, n, size_of(doc, n).s);

  // After a horizontal strut the character is at least as wide as the strut,
  // its ink centred (code 3) or at the right (code 5).
  const ceq* p = n->prev;
  if (p && p->kind == ceq_kind_mathstrut_h) {
    n->box.right = n->box.left + std::max(p->extent.width(), n->box.width());
    const int32_t spare = n->box.width() - n->extent.width();
    if (p->value == 3) n->extent.offset(spare / 2, 0);
    else if (p->value == 5) n->extent.offset(spare, 0);
  }
}

ceq* celem_char::write_native(ceqn& /*doc*/, mystring& /*out*/, ceq* node) const {
  return node ? node->next : nullptr;
}

void celem_char::draw(vq::platform::dc& d, ceqn_draw& renderer, ceqn_editor& doc, ceq* n) const {
  if (!n) return;
  if (n->subtype != plain && n->subtype != single_byte && n->subtype != symbol && n->subtype != wide &&
      n->subtype != unicode)
    return;
  uint16_t code = static_cast<uint16_t>(n->value);
  if (n->subtype == symbol) {
    // Measured again with this document's glyph (sum and integral variants).
    code = symbol_glyph_code(doc, n);
    n->font.code = code;
    n->font.measure(static_cast<float>(doc.zoom));
  }
  myfont f;
  doc.get_node_font(n, f);
  const int32_t x = n->box.left + n->extent.left - n->font.bearing;
  int32_t y;
  const cinfo_char* info = char_info(n);
  if (info && info->accents) {
    celem_accent::instance.draw(d, renderer, doc, n);
    y = n->box.top + n->extent.bottom + n->font.ink.top;
  } else {
    y = n->box.bottom - n->font.descent;
  }
  element_text_color color(d, doc, n->color);
  const unicode_glyph g = n->subtype == wide || n->subtype == unicode ? unicode_glyph_of(doc, n) : unicode_glyph{};
  if (n->subtype == wide && wide_in_own_face(g)) {
    ceqn_draw::draw_dbcs_char(d, f, x, y, code);
  } else if (n->subtype == wide || n->subtype == unicode) {
    f.face.assign_bytes(g.face.data(), static_cast<uint32_t>(g.face.size()));
    ceqn_draw::draw_font_code(d, f, x, y, g.code);
  } else if (n->subtype != symbol && is_dash_code(code)) {
    myrect r = n->extent;
    r.offset(n->box.left, n->box.top);
    ceqn_draw::draw_char_in_rect(d, f, r, k_minus);
  } else {
    ceqn_draw::draw_char(d, f, x, y, code);
  }
}

ceq* celem_char::read_char(ceqn_import_mgr& reader, int32_t level, int32_t variant) const {
  return char_run_reader::read(reader, level, variant);
}

ceq* celem_char::write_run(ceqn& doc, mystring& out, ceq* node, ceq* end) const {
  return char_run_writer::write(doc, out, node, end);
}
