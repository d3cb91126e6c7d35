#pragma once
// Paste: takes an equation from a drop or the clipboard in whichever form it
// comes (native text, an embedded object, a metafile or PNG carrying native
// data, MathML, LaTeX, AsciiMath, spoken math, TeX, plain text) and inserts
// it at the caret, replacing a block selection. With the convert-TeX switch
// and a selection, the selected characters are read as TeX and replaced by
// the equation. Texts that are typed in record their own typing steps.
#include <cstdint>
#include <string>

#include "editor/ceqn_action.h"
#include "editor/native_insertion.h"

struct paste_outcome;

class caction_paste final : public ceqn_action {
 public:
  static constexpr int32_t kind_code = 26;
  static constexpr size_t max_text_paste = 500;

  explicit caction_paste(ceqn_editor* editor) : ceqn_action(editor, kind_code, true) {}

  bool execute() override;
  bool undo() override;
  bool redo() override;
  bool placed_nodes(std::vector<const ceq*>& out) const override { return insertion_.placed_nodes(out); }

 private:
  paste_outcome from_clipboard();
  paste_outcome convert_selection();
  // Each byte as if typed: CR is Enter, LF is skipped, a zero byte ends.
  void type_in(const std::string& text);

  native_insertion insertion_;
};
