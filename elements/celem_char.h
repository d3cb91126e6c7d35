#pragma once
// Character element (node kind 5): letters, digits, signs and symbols.
// Variants (`subtype`): 0 plain (code 0..255, or a special code 256..1279),
// 2 symbol (`value` = symbol id 0..715), 3 wide (double-byte code), 5 a
// character beyond the code page (`value` = its Unicode code point); 4 is only
// the reader's variant for "\u", which yields plain characters and variant 5.
// Variant 1 (one byte per character in "\W") is not made: "\W" always reads
// two bytes per character, so nothing could read such a node back.
#include <cstdint>
#include <string>

#include "platform/fonts/font_types.h"

#include "core/model/ceqn_element.h"

class ceq;
class mystring;
class ceqn_do_result;

class celem_char final : public ceqn_element {
 public:
  static const celem_char instance;

  enum variant : int32_t { plain = 0, single_byte = 1, symbol = 2, wide = 3, unicode_run = 4, unicode = 5 };

  // Measures the character and hangs its accents around it. Null: nothing.
  void layout(ceqn& doc, ceq* node) const override;
  // Writes nothing: characters are written in runs by write_run.
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  // Slot 9: the characters after "\C" (variant 0), "\u" (4), "\W" (3) or
  // "\S" (2): the first of a sibling list, or null when the run holds none.
  ceq* read_char(ceqn_import_mgr& reader, int32_t level, int32_t variant) const;

  // Writes the node, the following characters that can share its token and
  // the node's accents; returns the next node to write, or null at the end
  // (or when `end`'s next sibling is reached).
  ceq* write_run(ceqn& doc, mystring& out, ceq* node, ceq* end) const;

  // A character node with an empty cinfo_char; null when allocation fails.
  static ceq* make_node(int32_t variant, int32_t code);

  // Puts a plain (0, code 0..1279), symbol (2, code = symbol id 0..715) or
  // wide (3, code 0..0xFFFF) character at the caret, replacing a block
  // selection, and hands the undo record to `result`. False, with the tree
  // unchanged, for any other variant, a code out of range, no caret, or a
  // selection that could not be removed.
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t variant, int32_t code);
  // A plain character forced to the style 0..37 (math-alphabet palettes:
  // 33..35); false for any other style.
  static bool insert_styled(ceqn_editor& editor, ceqn_do_result& result, int32_t code, int32_t style);

  static bool is_capital_greek(int32_t symbol_id);
  static bool is_small_greek(int32_t symbol_id);
  // Plain codes measured and drawn as a '-' widened to a digit, 'n' or 'M'.
  static bool is_dash_code(int32_t code);

  // Where a character beyond the code page (variant 5) or a wide character
  // (variant 3, its double-byte code's character) is drawn from: the face
  // that holds it (its own face, else one the machine has) and its Unicode
  // code; with no face holding it, its own face and "?".
  struct unicode_glyph {
    std::string face;
    vq::platform::font_code code = '?';
    bool own_face = true;  // drawn from the node's own face
  };
  static unicode_glyph unicode_glyph_of(const ceqn& doc, const ceq* node);
  // True when a wide character's glyph is its own face's: it is measured and
  // drawn by its double-byte code, else as `g` says.
  static bool wide_in_own_face(const unicode_glyph& g);

  // Glyph code a symbol character is measured and drawn with in this document
  // (sum and integral variants looked up per document, Greek remap applied).
  static uint16_t symbol_glyph_code(const ceqn& doc, const ceq* node);

  void measure_plain(ceqn& doc, ceq* node) const;
  void measure_symbol(ceqn& doc, ceq* node) const;
  void measure_wide(ceqn& doc, ceq* node) const;
  void measure_unicode(ceqn& doc, ceq* node) const;

 private:
  celem_char() = default;
};
