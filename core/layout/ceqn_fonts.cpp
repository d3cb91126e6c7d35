// Node fonts and sizes: which face, face bits and size a node is measured in.
#include <cstring>

#include "core/layout/node_info.h"
#include "core/layout/node_measures.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cinfo_stretch.h"

namespace {

constexpr int32_t k_variant_symbol = 2;
constexpr int32_t k_text_row = 7;
constexpr int32_t k_whole_glyph_fallback_slot = 9;

// Font-name group (0, 16, 32) and style group (0, 11, 22) of a size level.
int32_t font_group(int32_t level) {
  // Levels 2 and 10 share the third group, and a level not named here, negative ones included,
  // reads the full-size group at offset 0.
  if (level == 1) return 16;
  if (level == 2 || level == 10) return 32;
  return 0;
}
int32_t style_group(int32_t level) {
  if (level == 1) return 11;
  if (level == 2 || level == 10) return 22;
  return 0;
}

// Both halves are needed: a flagged node with an empty name falls through to the style and symbol
// tables instead of yielding an empty face.
bool own_face(const ceq* node) {
  return (node->flags & ceq_flag_face) && !node->font.face.empty();
}

// Faces fixed by styles 33..37. The monospace style takes the typewriter face
// of the program's own set: "Courier New" resolves to Liberation Mono here,
// whose letters have no serifs and read as the sans-serif style.
// clang-format off
constexpr const char* k_fixed_faces[] = {
    "VAd Idiviv",   // 33
    "ZUv Izuziv",   // 34
    "ROr Ezaravu",  // 35
    "Arial",        // 36
    "VQMono",       // 37
};
// clang-format on
constexpr int32_t k_first_fixed_style = 33;

}  // namespace

// Maps a style to a row of the style table. A negative style takes the first row of the group.
// With offset 11, style 14 becomes 11 + 14 % 11 = 14, while with offset 0 it stays 14 as long as
// it is below k_style_count.
int32_t clamp_style_index(int32_t group_offset, int32_t style) {
  if (style < 0) return group_offset;
  // Full size reads the style as given; a script level keeps the row within
  // its own group of 11 styles.
  if (group_offset == 0) return style < k_style_count ? style : style % 11;
  return group_offset + style % 11;
}

// Picks the face by kind, adding g to font-name slots and d to style rows so that scripts get
// their own entries. The order of the tests for characters decides which source wins.
void ceqn::get_node_font_name(const ceq* node, mystring& out) const {
  if (!node) {
    out = get_font_name(3);
    return;
  }
  const int32_t level = node->get_size_level();
  const int32_t g = font_group(level);
  const int32_t d = style_group(level);
  switch (node->kind) {
    case ceq_kind_char:
      // For variant symbols, styles 3, 4 and 10 win over everything, and the node's own face
      // counts only for plus, minus and equals. The rest must use the font slot of the symbol's
      // table row, since code and face belong together.
      if (node->subtype == k_variant_symbol) {
        if (node->style == 3 || node->style == 4 || node->style == 10) {
          out = get_style(clamp_style_index(d, node->style)).name;
        } else if ((node->font.code == '+' || node->font.code == '-' || node->font.code == '=') &&
                   own_face(node)) {
          out = node->font.face;
        } else {
          out = get_font_name(g + get_variant_symbol(node->value).font_slot);
        }
      } else if (own_face(node)) {
        // Tested before the value and style, so an explicit face also holds for characters outside
        // 32..127.
        out = node->font.face;
      } else if (node->value < 32 || node->value > 127) {
        // Characters outside 32..127 ignore their style and take the text row of the level: at
        // level 2 that is 22 + 7 = 29.
        out = get_style(d + k_text_row).name;
      } else if (node->style >= k_first_fixed_style && node->style <= 37) {
        // No level offset is added, so these styles keep one face at every size level. Style 35
        // reads entry 2.
        out = k_fixed_faces[node->style - k_first_fixed_style];
      } else {
        out = get_style(clamp_style_index(d, node->style)).name;
      }
      return;
    case ceq_kind_accent:
      out = get_font_name(g + ceqn_table::get_symbol(node->value).font_slot);
      return;
    case ceq_kind_variable: {
      const auto* st = node_info_as<cinfo_stretch>(node);
      // Only a glyph marked whole has a slot of its own by subtype; missing info counts as not
      // whole and gives slot 9, or 25 at level 1.
      const int32_t slot = (st && st->whole_glyph) ? ceqn_table::get_glyph_font_slot(node->subtype)
                                                   : k_whole_glyph_fallback_slot;
      out = get_font_name(g + slot);
      return;
    }
    case ceq_kind_largeop: {
      const auto* op = node_info_as<cinfo_largeop>(node);
      out = get_font_name(g + get_variant_symbol(op ? op->symbol : 0).font_slot);
      return;
    }
    case ceq_kind_widesymbol:
      out = get_font_name(g + ceqn_table::get_symbol(node->subtype).font_slot);
      return;
    case ceq_kind_integral:
      out = get_font_name(g + get_variant_symbol(k_int_symbol).font_slot);
      return;
    default:
      // The remaining kinds take slot 1 without the level offset.
      out = get_font_name(1);
      return;
  }
}

// Explicit bits win for characters and accents. Otherwise a character takes those of its style,
// with the index checked first because no clamping is done here.
int32_t ceqn::get_node_face_flags(const ceq* node) const {
  if (!node) return 0;
  switch (node->kind) {
    case ceq_kind_char:
      if (node->flags & ceq_flag_face_flags) return node->font.face_flags;
      if (node->style >= 0 && node->style < k_style_count) return get_style(node->style).face;
      return 0;
    case ceq_kind_accent:
      return (node->flags & ceq_flag_face_flags) ? node->font.face_flags : 0;
    case ceq_kind_variable:
    case ceq_kind_largeop:
    case ceq_kind_integral:
      // Only the bold bit gets through, so other face bits stored on these nodes do not affect
      // their glyphs.
      return node->font.face_flags & myfont::face_bold;
    default:
      return 0;
  }
}

// Result is in points, before the conversion to device units. An explicit size needs both its flag
// and a value other than zero, otherwise the size of the node's level applies.
float ceqn::get_node_font_size(const ceq* node) const {
  const float full = get_full_size();
  if (!node) return full;
  const float level_size = cunit::to_points(get_size(node->get_size_level()), full);
  switch (node->kind) {
    case ceq_kind_mathstrut:
    case ceq_kind_vphantom:
    case ceq_kind_hphantom:
    case ceq_kind_align:
    case ceq_kind_tab:
    case ceq_kind_hfill:
    case ceq_kind_mathstrut_ascent:
    case ceq_kind_mathstrut_descent:
    case ceq_kind_mathstrut_h:
      // These kinds ignore both the level and an explicit size, so they measure the same inside a
      // script as on the main line.
      return full;
    case ceq_kind_char:
    case ceq_kind_accent:
    case ceq_kind_largeop:
    case ceq_kind_widesymbol:
    case ceq_kind_linespace:
      if ((node->flags & ceq_flag_size) && node->font.size != 0.0f) return node->font.size;
      return level_size;
    default:
      return level_size;
  }
}

float ceqn::get_node_font_size_device(const ceq* node) const {
  return to_device(get_node_font_size(node));
}

void ceqn::get_node_font(const ceq* node, myfont& out) const {
  get_node_font_name(node, out.face);
  out.face_flags = get_node_face_flags(node);
  out.set_size(get_node_font_size_device(node), false);
}

bool ceqn::is_greek_font_node(const ceq* node) const {
  mystring name;
  get_node_font_name(node, name);
  const char* text = name.c_str();
  return text && std::strncmp(text, "VQ", 2) == 0 && std::strstr(text + 2, "Greek") != nullptr;
}

// For a character this overwrites the node's font with the resolved face, bits and size, then
// measures it, which is why the node is not const. The face flag is not set here, so the stored
// name does not start to count as an explicit one.
int32_t ceqn::get_node_center_y(ceq* node) const {
  if (!node) return 0;
  if (node->kind != ceq_kind_char) return node->box.top + node->extent.height() / 2;
  get_node_font_name(node, node->font.face);
  node->font.face_flags = get_node_face_flags(node);
  // The size is in points here, unlike in get_node_font, because the zoom is passed to the
  // measuring below. A device size would apply the zoom twice.
  node->font.set_size(get_node_font_size(node), false);
  node->font.myfont::measure(static_cast<float>(zoom));
  const int32_t a = node->font.ascent;
  // Halfway between the top of the line, baseline - a, and its bottom. With baseline 100, ascent
  // 20 and descent 6 this is 100 + 13 - 20 = 93.
  return node->baseline + (a + node->font.descent) / 2 - a;
}
