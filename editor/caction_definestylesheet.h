#pragma once
// Replaces the document's style sheet (sizes, styles, spacings and the gap
// table) as one step; undo and redo exchange it with the kept one.
#include "editor/ceqn_action.h"
#include "editor/ceqn_style_sheet.h"

class caction_definestylesheet : public ceqn_action {
 public:
  explicit caction_definestylesheet(ceqn_editor* editor)
      : ceqn_action(editor, action_kind_definestylesheet, true) {}

  // The whole sheet is checked first: a sheet with a missing or malformed
  // entry changes nothing and fails.
  bool do_action(const ceqn_style_sheet& sheet);
  bool undo() override;
  bool redo() override;
  // Attributes only: nothing is placed.
  bool placed_nodes(std::vector<const ceq*>& /*out*/) const override { return true; }

  static bool is_complete(const ceqn_style_sheet& sheet);

 private:
  void swap();

  ceqn_style_sheet sheet_;  // to install; after a swap, the one replaced
};
