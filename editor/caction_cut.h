#pragma once
// Cut: Copy, then the selection is deleted. When the deletion refuses after
// the copy, the cut fails and records nothing; the clipboard keeps the copy.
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
  bool placed_nodes(std::vector<const ceq*>& out) const override;

 private:
  std::unique_ptr<caction_blockdelete> deletion_;
};
