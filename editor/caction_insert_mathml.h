#pragma once
// Inserts MathML from the handwriting input panel at the caret, replacing a
// block selection, with undo.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/ceqn_action.h"
#include "editor/native_insertion.h"

class caction_insert_mathml final : public ceqn_action {
 public:
  static constexpr int32_t kind_code = 64;
  caction_insert_mathml(ceqn_editor* editor, std::string_view mathml)
      : ceqn_action(editor, kind_code, true), mathml_(mathml) {}

  // A failed conversion shows the import message and changes nothing.
  bool execute() override;
  bool undo() override;
  bool redo() override;
  bool placed_nodes(std::vector<const ceq*>& out) const override { return insertion_.placed_nodes(out); }

 private:
  std::string mathml_;
  native_insertion insertion_;
};
