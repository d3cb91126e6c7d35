/*
 * Writes a document as native text by walking its node tree. Content is built in a buffer of its
 * own before the settings, because writing nodes is what gives each face its index, and the parts
 * are then joined as information, settings, content. All steps share one font dictionary, so a
 * write must not start inside another: it would empty the indices already handed out. Node writing
 * moves along sibling lists by the pointer that write_node returns.
 */
#include "core/native/ceqn_export_mgr.h"

#include <string>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceq_kept_format.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_multibox.h"
#include "core/native/native_font_dictionary.h"
#include "core/native/native_format.h"
#include "core/native/native_write.h"
#include "elements/celem_char.h"

namespace {

bool& compact_flag() {
  static bool compact = false;
  return compact;
}

// Empties the dictionary when a write ends, however it ends.
struct font_scope {
  // Clearing on entry matters too: faces interned outside a write would otherwise hold the first
  // indices of this text.
  font_scope() { writer_font_dictionary().clear(); }
  ~font_scope() { writer_font_dictionary().clear(); }
};

}  // namespace

void ceqn_export_mgr::set_compact_format(bool on) { compact_flag() = on; }
bool ceqn_export_mgr::compact_format() { return compact_flag(); }

int32_t ceqn_export_mgr::intern_font(const std::string& face) {
  return writer_font_dictionary().intern(face);
}

void ceqn_export_mgr::reset_fonts() { writer_font_dictionary().clear(); }

void ceqn_export_mgr::write_font_lines(mystring& out) {
  for (const auto& [index, face] : writer_font_dictionary().lines()) {
    native_put(out, "\\FONT(");
    native_put_int(out, index);
    native_put(out, ',');
    native_put_escaped(out, face);
    native_put(out, ')');
    native_put(out, k_native_eol);
  }
}

bool ceqn_export_mgr::write_document(ceqn& doc, mystring& out) {
  font_scope fonts;
  out.clear();
  write_information(doc, out);
  mystring content;
  write_content(doc, content);  // first, so that every face it uses is interned
  write_setting(doc, out);
  out.append(content);
  return true;
}

void ceqn_export_mgr::write_document(ceqn& doc, std::string& out) {
  font_scope fonts;
  mystring information;
  mystring content;
  // Room for as much as this thread's last content took: it grows in steps,
  // each a copy.
  thread_local uint32_t last_content = 0;
  // Both remembered lengths only size the next reservation; a wrong guess costs time or memory,
  // not text.
  thread_local size_t last_setting = 0;
  content.reserve(last_content);
  write_information(doc, information);
  write_content(doc, content);  // first, so that every face it uses is interned
  last_content = content.length();
  out.clear();
  out.reserve(size_t{information.length()} + last_setting + content.length());
  out.append(information.view());
  const size_t setting_at = out.size();
  write_setting(doc, out);
  last_setting = out.size() - setting_at;
  out.append(content.view());
}

bool ceqn_export_mgr::write_header_and_settings(ceqn& doc, mystring& out) {
  font_scope fonts;
  out.clear();
  write_information(doc, out);
  write_setting(doc, out);
  return true;
}

bool ceqn_export_mgr::write_color_list(ceqn& doc, mystring& out) {
  font_scope fonts;
  out.clear();
  write_information(doc, out);
  write_setting(doc, out, true);
  native_put(out, k_native_eol);
  return true;
}

void ceqn_export_mgr::write_content(ceqn& doc, mystring& out) {
  native_put(out, "\\CONTENT");
  native_put(out, k_native_eol);
  native_put(out, '{');
  native_put(out, k_native_eol);
  // A document without a tree still writes a readable text: one empty box.
  if (doc.root)
    write_node(doc, out, doc.root, doc.root);
  else
    native_put(out, "\\B{}");
  native_put(out, k_native_eol);
  native_put(out, '}');
  native_put(out, k_native_eol);
}

// Callers continue from the returned node and not from node->next, since a run of characters can
// take up several siblings in one call. For the same reason the end is found by comparing with
// end->next: with siblings a, b, c and end b, the walk stops once c would be next.
ceq* ceqn_export_mgr::write_node(ceqn& doc, mystring& out, ceq* node, ceq* end) {
  // Null also ends the loops of the callers, so nothing after such a node in its list is written.
  if (!node || node->kind < 1 || node->kind > k_node_kind_count) return nullptr;
  ceq* next = node->next;
  if (node->kind == ceq_kind_char) {
    next = celem_char::instance.write_run(doc, out, node, end);
    if (end && next == end->next) return nullptr;
    return next;
  }
  const ceqn_element* element = get_node_element(node);
  if (node->kind == ceq_kind_template) {
    native_put(out, "\\T");
    write_attributes(doc, out, node, ceq_flag_level);
    if (element) next = element->write_native(doc, out, node);
  } else if (node->kind == ceq_kind_variable) {
    native_put(out, "\\V");
    // In the bits of ceq_attrib.h the mask is level 0x2, size 0x20, face flags 0x40, colour 0x800
    // and frame colour 0x400000.
    write_attributes(doc, out, node, 0x400862);
    if (element) next = element->write_native(doc, out, node);
  } else if (element) {
    next = element->write_native(doc, out, node);
  }
  if (end && next == end->next) return nullptr;
  return next;
}

void ceqn_export_mgr::write_children(ceqn& doc, mystring& out, ceq* node) {
  if (!node) return;
  for (ceq* child = node->child; child;) child = write_node(doc, out, child);
}

// Fields are told apart by position alone, so a field that is not given still leaves its comma. A
// node with nothing but colour 5, of a kind without box frames, gives [,,,,,,,,5,] with the colour
// in the ninth place.
bool ceqn_export_mgr::write_attribute_block(ceqn&, mystring& out, const ceq* node, uint32_t mask) {
  const bool box_frames = (mask & 0x3C0000) != 0;
  const bool frame_color = (mask & ceq_flag_frame_color) && node->frame_color > 1;
  auto on = [&](uint32_t bit) { return (mask & bit) && (node->flags & bit); };
  // Brackets, eleven commas, ten numbers and the size.
  constexpr uint32_t k_block_room = 2 + 11 + 10 * k_native_int_room + k_native_float_room;
  // What follows writes through a bare pointer until native_commit takes its end, so the room must
  // cover the longest possible block. A new field needs its share added to k_block_room.
  char* at = native_room(out, k_block_room);
  *at++ = '[';
  if (node->nudge.x) at = native_emit_int(at, node->nudge.x);
  *at++ = ',';
  if (node->nudge.y) at = native_emit_int(at, node->nudge.y);
  *at++ = ',';
  // Level, face and size as stored: layout may have put computed ones in place.
  if (on(ceq_flag_level)) at = native_emit_int(at, stored_size_level(node));
  *at++ = ',';
  if (on(ceq_flag_style)) at = native_emit_int(at, node->style);
  *at++ = ',';
  if (on(ceq_flag_spacing_class)) at = native_emit_int(at, node->spacing_class);
  *at++ = ',';
  if (on(ceq_flag_face)) at = native_emit_int(at, intern_font(std::string(stored_face(node))));
  *at++ = ',';
  if (on(ceq_flag_size)) at = native_emit_size(at, stored_font_size(node));
  *at++ = ',';
  if (on(ceq_flag_face_flags)) {
    int32_t face = node->font.face_flags & 0x1F;
    // Doubling keeps 1 free for flags that are given but all clear, which an empty field could not
    // express: flags 3 are written as 6, flags 0 as 1.
    at = native_emit_int(at, face ? face * 2 : 1);
  }
  *at++ = ',';
  // Colour depends on neither mask nor flag, in step with has_attributes, which counts any
  // non-zero colour. The two tests have to change together.
  if (node->color) at = native_emit_int(at, node->color);
  *at++ = ',';
  if (box_frames) {
    int32_t bits = 0;
    if (on(ceq_flag_frame_line_1)) bits |= 1;
    if (on(ceq_flag_frame_line_2)) bits |= 2;
    // The two rules exclude each other, and 4 wins when both are set; the line bits still combine
    // with it, so both lines and this rule give 7.
    if (on(ceq_flag_frame_4))
      bits |= 4;
    else if (on(ceq_flag_frame_8))
      bits |= 8;
    if (bits) at = native_emit_int(at, bits);
    *at++ = ',';
    if (frame_color) at = native_emit_int(at, node->frame_color);
  } else if (frame_color) {
    *at++ = ',';
    // The extra comma just written closes an empty tenth field, so that the frame colour lands in
    // the eleventh as it does for boxes.
    at = native_emit_int(at, node->frame_color);
  }
  *at++ = ']';
  native_commit(out, at);
  return true;
}

// Leaves the brace open: the caller writes the lines and then the closing brace.
void ceqn_export_mgr::open_multibox(ceqn& doc, mystring& out, const ceq* node) {
  const auto* info = node_info_as<const cinfo_multibox>(node);
  native_put(out, "\\M");
  write_attributes(doc, out, node, ceq_flag_level);
  native_put(out, '(');
  native_put_int(out, info ? info->align : 0);
  native_put(out, ',');
  native_put_int(out, info ? info->align_value : 0);
  native_put(out, "){");
}
