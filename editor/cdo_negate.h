#pragma once
// Template group 4: strokes through the character before the caret (items 0-6) and negation templates (7-13).
#include <cstdint>

#include "editor/ceqn_do.h"

class cdo_negate final : public ceqn_do {
 public:
  explicit cdo_negate(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 14; }

  // The stroke of items 0-6 on the character before the caret (the negated
  // symbols of symbol group 4 use it too); an error beep and false without
  // such a character or with a block selection.
  static bool stroke_character(ceqn_editor& editor, ceqn_do_result& result, int32_t type);
  // Accent type of stroke item 0-6, else -1.
  static int32_t stroke_type(int32_t item);

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
