#pragma once
// Writer of the native equation text: whole documents, the header and
// settings alone, the editor's selection and colour lists. Element classes
// write their own bodies (slot 7) and call write_attributes / write_node /
// write_children / intern_font from here.
//
// Lines end with CR alone. Every text argument is escaped byte by byte
// (native_escape.h); numbers never use exponent notation.
#include <cstdint>
#include <string>

#include "core/model/ceq.h"

class ceqn;
class mystring;
struct native_selection;

class ceqn_export_mgr {
 public:
  // The whole text: information, settings (with the "\FONT" lines of every
  // face the content uses) and content.
  static bool write_document(ceqn& doc, mystring& out);
  // The same text as a std::string (its former text replaced): the setting
  // lines kept from the last write are copied straight in.
  static void write_document(ceqn& doc, std::string& out);
  // Information and setting blocks only, no "\FONT" lines and no content.
  static bool write_header_and_settings(ceqn& doc, mystring& out);
  // Information, settings and a content block holding the selection; false
  // when nothing usable is selected.
  static bool write_selection(ceqn& doc, const native_selection& selection, mystring& out);
  // Information, then a setting block with the colour lines only.
  static bool write_color_list(ceqn& doc, mystring& out);

  static void write_information(ceqn& doc, mystring& out);
  static void write_setting(ceqn& doc, mystring& out, bool colors_only = false);
  // The whole setting block appended to `out`.
  static void write_setting(ceqn& doc, std::string& out);
  static void write_content(ceqn& doc, mystring& out);

  // Writes one node through its behaviour class; returns the next sibling to
  // write, or null at the end of the list or when `end`'s next sibling is reached.
  static ceq* write_node(ceqn& doc, mystring& out, ceq* node, ceq* end = nullptr);
  // Writes every child of the node in order.
  static void write_children(ceqn& doc, mystring& out, ceq* node);
  // The attribute block "[...]" of the node for the kind's field mask; false
  // when it was omitted.
  static bool write_attributes(ceqn& doc, mystring& out, const ceq* node, uint32_t mask) {
    return has_attributes(node, mask) && write_attribute_block(doc, out, node, mask);
  }
  // False when nothing at all would be written (a box's colour and a frame
  // colour count too). Most nodes have none: the test stays inline.
  static bool has_attributes(const ceq* node, uint32_t mask) {
    return node && ((node->flags & mask) != 0 || node->nudge.x != 0 || node->nudge.y != 0 || node->color != 0 ||
                    ((mask & ceq_flag_frame_color) && node->frame_color > 1));
  }
  // Opens a multi-line box: "\M", its attributes, "(align,value){" (both 0
  // when the node holds no multi-line box record).
  static void open_multibox(ceqn& doc, mystring& out, const ceq* node);
  // Index of a face name in the current text's font dictionary; a new face
  // gets the next index (0, 1, 2, ... in order of first use).
  static int32_t intern_font(const std::string& face);
  // The "\FONT" lines of the faces interned so far.
  static void write_font_lines(mystring& out);
  // Empties the font dictionary (start and end of every write).
  static void reset_fonts();

  // The import/export option "CompactFormat": short setting keywords
  // "\st(", "\sz(", "\sp(", "\mf(". Process-wide; off after reset.
  static void set_compact_format(bool on);
  static bool compact_format();
  static void reset_options() { set_compact_format(false); }

 private:
  static bool write_attribute_block(ceqn& doc, mystring& out, const ceq* node, uint32_t mask);
};
