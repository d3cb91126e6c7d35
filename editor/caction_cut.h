#pragma once
// Cut: Copy, then the selection is deleted. The cut counts as done once the
// copy succeeded, even when the deletion then fails (its undo and redo then
// change nothing).
#include <cstdint>
#include <memory>

#include "editor/ceqn_action.h"

class caction_blockdelete;

class caction_cut final : public ceqn_action {
 public:
  static constexpr int32_t kind_code = 8;
  explicit caction_cut(ceqn_editor* editor);
  ~caction_cut() override;

  bool execute() override;
  bool undo() override;
  bool redo() override;

 private:
  std::unique_ptr<caction_blockdelete> deletion_;  // null when it failed
};
