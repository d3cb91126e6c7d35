#pragma once
// Changes the fences of the fence template at the caret (both, left only,
// right only), or removes them (both -1), keeping the content.
#include <cstdint>
#include <vector>

#include "editor/ceqn_action.h"

class ceq;

class caction_change_fence_type : public ceqn_action {
 public:
  explicit caction_change_fence_type(ceqn_editor* editor);
  ~caction_change_fence_type() override;

  // Glyph subtypes of the fence glyph table; -1 = none on that side. A
  // code outside the table beeps and changes nothing.
  bool do_action(int16_t left, int16_t right);
  bool undo() override;
  bool redo() override;

 private:
  // The template's subtype and its glyphs after the slot.
  struct shape {
    int32_t subtype = 0;
    ceq* first = nullptr;
    ceq* second = nullptr;
  };
  void apply(const shape& s);
  bool remove_fences();
  void put_back_fences();
  void take_out_fences();
  void swap_state();

  ceq* templ_ = nullptr;
  shape before_;
  shape after_;
  bool done_shape_ = true;  // which shape stands: after (done) or before
  // Removal: the template's place and the copies of its content.
  bool removal_ = false;
  ceq* parent_ = nullptr;
  ceq* prev_ = nullptr;
  ceq* copy_first_ = nullptr;
  ceq* copy_last_ = nullptr;
  // The editor state to put back by the next undo or redo.
  uint8_t block_sel_ = 0;
  ceq* start_box_ = nullptr;
  ceq* start_item_ = nullptr;
  ceq* end_box_ = nullptr;
  ceq* end_item_ = nullptr;
  ceq* cur_box_ = nullptr;
  ceq* cur_item_ = nullptr;
};
