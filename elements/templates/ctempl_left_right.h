#pragma once
// Fence on both sides of the content (template subtype 0): children content
// box, left glyph, right glyph. Opening class on the left, closing on the
// right; the content keeps the template's size level.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_left_right final : public ctempl {
 public:
  static const ctempl_left_right instance;

  void layout(ceqn& doc, ceq* node) const override;
  // Header "(0," mode ["," steps] ")"; a header without the mode is refused.
  ceq* read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  // Empty content box and the glyphs of the two codes (any code on either
  // side; unknown codes make the fallback glyph), fence alignment mode from
  // "valign". Null when memory runs out.
  static ceq* make_node(int32_t left_code, int32_t right_code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t left_code, int32_t right_code);

 private:
  ctempl_left_right();
};
