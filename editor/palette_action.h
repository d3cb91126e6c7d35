#pragma once
// Shared frame of the two palette commands: looks the group up in one of
// the editor's group lists, lets it perform the item, and turns the
// do-result it filled into the command's undo step.
#include <cstdint>

#include "editor/ceqn_action.h"
#include "editor/ceqn_do_result.h"

class ceqn_do;

class palette_action : public ceqn_action {
 public:
  // Acts once, on a new command; false (nothing recorded) in an object
  // selection, for a missing group or when the item answers false.
  bool do_action(int32_t group, int32_t item);
  bool undo() override;
  bool redo() override;
  bool placed_nodes(std::vector<const ceq*>& out) const override { return result_.placed_nodes(out); }

  int32_t group() const { return group_; }
  int32_t item() const { return item_; }
  const ceqn_do_result& result() const { return result_; }

 protected:
  palette_action(ceqn_editor* editor, int32_t kind) : ceqn_action(editor, kind, true) {}
  virtual ceqn_do* find_group(int32_t group) const = 0;
  // The template command refreshes the current attributes and sets the
  // attributes-dirty flag; the symbol command only marks the document.
  virtual bool refreshes_attributes() const = 0;

 private:
  void refresh_after_change();
  void caret_after_character();

  int32_t group_ = 0;
  int32_t item_ = 0;
  ceqn_do_result result_;
};
