#pragma once
// Accent element (node kind 6, token "\A"): a prime, dot, bar, hat, arrow,
// strike-through or frame line hung on a character (in its left, right,
// upper or overstrike slot) or standing as the second child of an accent
// template. `subtype` is the position slot, `value` the symbol id of the
// glyph (rule types: the rule thickness after layout), the info record a
// cinfo_accent with the accent type 0..29.
#include <cstdint>

#include "core/model/ceqn_element.h"

class ceq;
class mystring;
class ceqn_do_result;

class celem_accent final : public ceqn_element {
 public:
  static const celem_accent instance;

  static constexpr int32_t type_count = 30;
  enum position : int32_t { left = 0, right = 1, upper = 2, overstrike = 4 };

  // Sizes the accent's glyph (or, for a rule, its thickness); the character
  // or template places it.
  void layout(ceqn& doc, ceq* node) const override;
  // After "\A": the header, then the accented content in braces. The accent
  // is hung on the content's first node; the content list is the result. A
  // first node that is a template goes with the accent into an accent
  // template (48 left, 50 right, else 49); an accent that can be neither hung
  // nor so carried is deleted, the content kept.
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  // The header alone, "[attributes](position,type)" (accent templates). A
  // type outside 0..29 is kept (drawn with symbol 0); a header that is not
  // two numbers is malformed text (code 2).
  static ceq* read_header(ceqn_import_mgr& reader, int32_t level);
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  // A kind-6 node draws itself; a character draws every accent of its chain.
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  // Kind 6 with subtype = position, value = the type's symbol id and a
  // cinfo_accent of the type (a type outside 0..29 gets symbol 0). Null
  // when allocation fails.
  static ceq* make_node(int32_t position, int32_t type);
  // Hangs a new accent on a character with undo. False, changing nothing,
  // in block-selection mode, for a node that is no character, a type outside
  // 0..29 or a position other than 0, 1, 2 and 4.
  static bool append_with_undo(ceqn_editor& editor, ceqn_do_result& result, ceq* character, int32_t position,
                               int32_t type);
  // "\A", the attribute block (mask 0x862) and "(" position "," type ")".
  static void write_header(ceqn& doc, mystring& out, const ceq* accent);

  // Symbol id of an accent type (0 for the rule types and outside 0..29).
  static int32_t symbol_of_type(int32_t type);
  static bool is_rule_type(int32_t type);
  static int32_t type_of(const ceq* accent);
  // Positions an accent can be hung at on a character: 0, 1, 2 and 4.
  static bool is_valid_position(int32_t position);

  // Hangs the accent on a character at its position (end of that slot's
  // list, end of the character's chain). An accent that cannot be hung (no
  // character target, position 3 or outside 0..4) is deleted: false.
  static bool attach_or_delete(ceq* accent, ceq* character);
  // Number of accents in a character's chain.
  static int32_t chain_length(const ceq* character);

  // Draws one accent with its box moved by (dx, dy).
  static void draw_one(vq::platform::dc& dc, ceqn_editor& doc, ceq* accent, int32_t dx, int32_t dy);

 private:
  celem_accent() = default;
};
