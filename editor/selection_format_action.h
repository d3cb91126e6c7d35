#pragma once
// What the commands that format the selection share: they keep the
// selection's four ends (most also the caret) and a deep copy of the
// selected nodes taken before the change; undo and redo restore the ends and
// exchange the formats of the live nodes with the copy.
#include <cstdint>
#include <functional>

#include "editor/ceqn_action.h"
#include "editor/selection_copy.h"

class ceq;

class selection_format_action : public ceqn_action {
 public:
  ~selection_format_action() override;
  bool undo() override;
  bool redo() override;
  // Attributes only: nothing is placed.
  bool placed_nodes(std::vector<const ceq*>& /*out*/) const override { return true; }

 protected:
  struct options {
    bool message_without_selection = false;  // tell the user to select first
    bool keep_caret = true;                  // save the current box and item too
    bool clear_layout_on_swap = false;       // undo and redo lay the whole tree out
  };
  selection_format_action(ceqn_editor* editor, int32_t kind, options opts);
  // Runs the change once, in state new, on a block selection.
  bool run(const std::function<void()>& change);

 private:
  bool exchange();

  options opts_;
  ceq* start_box_ = nullptr;
  ceq* start_item_ = nullptr;
  ceq* end_box_ = nullptr;
  ceq* end_item_ = nullptr;
  ceq* caret_box_ = nullptr;
  ceq* caret_item_ = nullptr;
  selection_copy copy_;
};

// The message of the formatting commands that need a selection.
extern const char* const k_select_first_message;
