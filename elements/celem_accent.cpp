#include "elements/celem_accent.h"

#include <new>
#include <string>

#include "core/base/mystring.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_char.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/layout/tree_helpers.h"
#include "core/native/native_write.h"
#include "core/services/layout_numbers.h"
#include "core/services/metafile_state.h"
#include "core/services/user_settings.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_box.h"
#include "elements/element_measures.h"
#include "elements/element_paint.h"

const celem_accent celem_accent::instance;

namespace {

constexpr uint32_t k_accent_mask = 0x862;  // level, size, face flags, colour

// clang-format off
// Symbol id of each accent type; 0 for the rule types (1, 22, 23, 24).
constexpr int32_t k_type_symbols[celem_accent::type_count] = {
    320,  // 0  "\not"
    290,  // 1  "\midbar": filled rule
    71,   // 2  "\bar"
    518,  // 3  "\vec"
    463,  // 4  "\tilde"
    388,  // 5  "\prime"
    176,  // 6  "\doubleprime"
    475,  // 7  "\tripleprime"
    171,  // 8  "\dot"
    161,  // 9  "\ddot"
    160,  // 10 "\dddot"
    132,  // 11 "\check"
    217,  // 12 "\hat"
    125,  // 13 "\breve"
    54,   // 14 "\acute"
    209,  // 15 "\grave"
    110,  // 16 "\bprime"
    70,   // 17 "\backslash"
    146,  // 18 "\cross"
    176,  // 19 "\doubleprime"
    543,  // 20 "\idx_circdot"
    544,  // 21 "\degree"
    0,    // 22 rules along the top and the bottom
    0,    // 23 filled rule
    0,    // 24 rules along the left and the right
    55,   // 25 "\afrown"
    283,  // 26 "\lrvec"
    412,  // 27 "\rvec"
    398,  // 28 "\rharpoonup"
    267,  // 29 "\lharpoonup"
};
// clang-format on

// Fills l..r, t..b as a path with the selected brush.
void fill_band(vq::platform::dc& d, int32_t l, int32_t t, int32_t r, int32_t b) {
  d.begin_path();
  d.rectangle({l, t, r, b});
  d.end_path();
  d.fill_path();
}

void line(vq::platform::dc& d, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  d.move_to(x0, y0);
  d.line_to(x1, y1);
}

// Nudge of a node in device units: nudge x zoom / 3200, rounded.
int32_t nudge_device(int32_t zoom, int32_t nudge) {
  return round_to_int(static_cast<float>(zoom) / 3200.0f * static_cast<float>(nudge));
}

// The accent template that carries an accent of this position over a whole
// element, as the accent palette picks it: left, right, else above.
int32_t accent_template_for(int32_t position) {
  switch (position) {
    case celem_accent::left: return 48;
    case celem_accent::right: return 50;
    default: return 49;
  }
}

// Only a character carries accents itself: an accent over a template (as the
// converters write one) puts that template into an accent template, which
// takes its place in the list. False, changing nothing, when the first node
// is no template, the position is none or memory runs out.
bool wrap_in_accent_template(ceq* accent, ceq_ptr& content, int32_t level) {
  ceq* first = content.get();
  if (!first || first->kind != ceq_kind_template || !celem_accent::is_valid_position(accent->subtype)) return false;
  ceq_ptr templ(ceq::create(ceq_kind_template, accent_template_for(accent->subtype), 0));
  ceq* box = templ ? celem_box::make_node(0, level) : nullptr;
  if (!box) return false;
  templ->level = level;
  set_children(templ.get(), box);
  ceq* rest = first->next;
  first->next = nullptr;
  if (rest) rest->prev = nullptr;
  set_children(box, content.release());
  accent->next = accent->prev = nullptr;
  append_siblings(box, accent);
  if (rest) {
    templ->next = rest;
    rest->prev = templ.get();
  }
  content.reset(templ.release());
  return true;
}

}  // namespace

int32_t celem_accent::symbol_of_type(int32_t type) {
  return type >= 0 && type < type_count ? k_type_symbols[type] : 0;
}

bool celem_accent::is_rule_type(int32_t type) { return type == 1 || type == 22 || type == 23 || type == 24; }

int32_t celem_accent::type_of(const ceq* accent) {
  const auto* info = node_info_as<const cinfo_accent>(accent);
  return info ? info->accent_type : -1;
}

bool celem_accent::is_valid_position(int32_t p) { return p == left || p == right || p == upper || p == overstrike; }

ceq* celem_accent::make_node(int32_t position, int32_t type) {
  ceq* node = ceq::create(ceq_kind_accent, position, symbol_of_type(type));
  if (!node) return nullptr;
  auto* info = new (std::nothrow) cinfo_accent;
  if (!info) {
    delete node;
    return nullptr;
  }
  info->accent_type = type;
  node->info = info;
  return node;
}

bool celem_accent::attach_or_delete(ceq* accent, ceq* character) {
  if (!accent) return false;
  auto* info = character && character->kind == ceq_kind_char ? dynamic_cast<cinfo_char*>(character->info)
                                                             : nullptr;
  if (!info || accent->kind != ceq_kind_accent || !is_valid_position(accent->subtype)) {
    delete_node_tree(accent);
    return false;
  }
  accent->next = accent->prev = nullptr;
  accent->next_accent = nullptr;
  add_char_accent(character, accent, accent->subtype);
  return true;
}

int32_t celem_accent::chain_length(const ceq* character) {
  const auto* info = node_info_as<const cinfo_char>(character);
  int32_t n = 0;
  for (const ceq* a = info ? info->accents : nullptr; a; a = a->next_accent) ++n;
  return n;
}

void celem_accent::layout(ceqn& doc, ceq* node) const {
  if (!node) return;
  if (is_rule_type(type_of(node))) {
    // The character's layout shapes the rule; here only its thickness, at the
    // size of the parent's level.
    if (node->parent) node->box = node->parent->box;
    const element_measures m = element_measures::of_parent(doc, node);
    node->value = m.spacing_device(doc, fraction_bar_thickness);
    return;
  }
  measure_node_glyph(doc, node, ceqn_table::get_symbol(node->value).code);
  node->box.set(0, 0, node->font.ink.width(), node->font.ink.height());
  node->extent = node->box;
}

ceq* celem_accent::read_element(ceqn_import_mgr& reader, int32_t level) const {
  ceq_ptr accent(read_header(reader, level));
  reader.expect('{');
  ceq_ptr content;
  ceq* last = nullptr;
  ceq* element = nullptr;
  while (reader.read_next_element(level, element)) {
    if (!element) continue;
    if (last) {
      last->next = element;
      element->prev = last;
    } else {
      content.reset(element);
    }
    for (last = element; last->next; last = last->next) {
    }
  }
  for (ceq* n = content.get(); n; n = n->next) n->parent = nullptr;
  if (wrap_in_accent_template(accent.get(), content, level)) {
    accent.release();
  } else {
    attach_or_delete(accent.release(), content.get());
  }
  return content.release();
}

ceq* celem_accent::read_header(ceqn_import_mgr& reader, int32_t level) {
  reader.skip_blanks();
  ceq_attrib a;
  reader.read_attributes(a, k_accent_mask);
  // Position and type.
  int32_t header[2] = {0, 0};
  try {
    if (reader.read_int_arguments(header, 2) < 2) throw_vq_error(vq_err_malformed_text);
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
  const int32_t position = header[0];
  const int32_t type = header[1];
  // A type this version does not know (a newer file) is kept as it was
  // written and drawn with symbol 0; only a malformed header is refused.
  ceq* node = make_node(position, type);
  if (!node) throw_vq_error(vq_err_out_of_memory);
  node->nudge.set(a.nudge_x, a.nudge_y);
  node->level = (a.present & ceq_flag_level) ? a.level : level;
  if (a.present & ceq_flag_face_flags) node->font.face_flags = a.face;
  if ((a.present & ceq_flag_size) && a.size > 0) node->font.size = a.size;
  if (a.present & ceq_flag_color) node->color = a.color;
  node->flags |= a.present;
  return node;
}

void celem_accent::write_header(ceqn& doc, mystring& out, const ceq* accent) {
  native_put(out, "\\A");
  ceqn_export_mgr::write_attributes(doc, out, accent, k_accent_mask);
  char* at = native_room(out, 3 + 2 * k_native_int_room);
  *at++ = '(';
  at = native_emit_uint(at, static_cast<uint32_t>(accent->subtype));
  *at++ = ',';
  // Types beyond the table are written back as read (a negative one signed:
  // its unsigned form would not read back).
  at = native_emit_int(at, type_of(accent));
  *at++ = ')';
  native_commit(out, at);
}

ceq* celem_accent::write_native(ceqn& doc, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  write_header(doc, out, node);
  return node->next;
}

void celem_accent::draw_one(vq::platform::dc& d, ceqn_editor& doc, ceq* accent, int32_t dx, int32_t dy) {
  const vq_colorref color = element_color(doc, accent->color, d.text_color());
  const bool metafile = is_drawing_metafile(d);
  vq::platform::selected_brush brush(d, vq::platform::solid_brush(color));
  vq::platform::selected_pen pen(d, vq::platform::solid_pen(color, metafile ? 1 : 0));
  element_text_color text(d, doc, accent->color);

  const int32_t l = accent->box.left + dx;
  const int32_t t = accent->box.top + dy;
  const int32_t r = accent->box.right + dx;
  const int32_t b = accent->box.bottom + dy;
  const int32_t q = accent->value > 1 ? accent->value : 1;  // rule thickness
  switch (type_of(accent)) {
    case 1:
    case 23:
      if (metafile) line(d, l, t, r, t);
      else fill_band(d, l, t, r, b);
      return;
    case 22:
      if (metafile) {
        line(d, l, t, r, t);
        line(d, l, b, r, b);
      } else {
        fill_band(d, l, t, r, t + q);
        fill_band(d, l, b - q, r, b);
      }
      return;
    case 24:
      if (metafile) {
        line(d, l, t, l, b);
        line(d, r, t, r, b);
      } else {
        fill_band(d, l, t, l + q, b);
        fill_band(d, r - q, t, r, b);
      }
      return;
    default: {
      myfont f;
      doc.get_node_font(accent, f);
      ceqn_draw::draw_char(d, f, l - accent->font.bearing, b + accent->font.ink.top, accent->font.code);
    }
  }
}

void celem_accent::draw(vq::platform::dc& d, ceqn_draw& /*renderer*/, ceqn_editor& doc, ceq* node) const {
  if (!node) return;
  if (node->kind == ceq_kind_accent) {
    draw_one(d, doc, node, 0, 0);
    return;
  }
  const auto* info = node_info_as<const cinfo_char>(node);
  if (!info) return;
  const int32_t cl = node->box.left;
  const int32_t ct = node->box.top;
  const bool show_nudges = get_user_settings().SNudgedParts != 0;
  for (ceq* a = info->accents; a; a = a->next_accent) {
    if (a->nudge.is_zero()) {
      draw_one(d, doc, a, cl, ct);
      continue;
    }
    myrect at(a->box);
    at.offset(cl, ct);
    if (show_nudges) ceqn_draw::outline_nudged(&d, at, a->extent, a, false);
    const int32_t nx = nudge_device(doc.zoom, a->nudge.x);
    const int32_t ny = nudge_device(doc.zoom, a->nudge.y);
    a->box.offset(nx, ny);
    draw_one(d, doc, a, cl, ct);
    at.offset(nx, ny);
    if (show_nudges) ceqn_draw::outline_nudged(&d, at, a->extent, a, true);
    a->box.offset(-nx, -ny);
  }
}
