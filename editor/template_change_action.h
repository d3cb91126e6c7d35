#pragma once
// What the commands that change one value of a template (or node) found from
// the caret share: they keep the caret and selection as they were; undo and
// redo put those back, switch the selection off and exchange the value with
// the kept one.
#include <cstdint>

#include "editor/ceqn_action.h"
#include "editor/ceqn_editor.h"

class ceq;

// In an object selection, puts the caret after the template or character
// that holds the selected glyph or accent (the selection's ends stay).
void leave_object_selection(ceqn_editor& editor);

class template_change_action : public ceqn_action {
 public:
  bool undo() override;
  bool redo() override;

 protected:
  template_change_action(ceqn_editor* editor, int32_t kind, ceqn_editor::refresh_mark mark);
  // Keeps the caret and the selection's ends and switches the selection off
  // (an object selection first leaves its object).
  void keep_caret();
  // Exchanges the changed value with the kept one (the same step for do,
  // undo and redo); `node` for a refresh from a node.
  virtual bool exchange() = 0;
  // Refreshes and marks the command done.
  bool finish();
  ceq* changed_ = nullptr;  // where a refresh from a node starts

 private:
  void restore_caret();

  ceqn_editor::refresh_mark mark_;
  ceq* start_box_ = nullptr;
  ceq* start_item_ = nullptr;
  ceq* end_box_ = nullptr;
  ceq* end_item_ = nullptr;
  ceq* cur_box_ = nullptr;
  ceq* cur_item_ = nullptr;
};
