#pragma once
// Set-up of the element insertion tests: fake fonts, a recording notifier,
// a fixed clock, and an editor loaded from native content. Insertions are
// checked as round trips of the whole native text through undo and redo.
#include <functional>
#include <memory>
#include <string_view>

#include "editor/ceqn_do_result.h"
#include "tests/editor/editor_fixture.h"

class ElementInsertTest : public EditorTest {
 protected:
  void TearDown() override;

  // A new editor holding the content ("\B{...}" or "\M(...){...}"), laid
  // out, caret at the start of the first line, attributes up to date.
  void load(std::string_view content);
  // Runs the insertion as a command does (insert, then refresh), checks
  // that undo gives back the text before and redo the text after, and ends
  // redone with the caret after the node. False when the insertion failed.
  bool round_trip(const std::function<bool(ceqn_do_result&)>& insert);
  // Puts the caret after `node` and lets the editor take its current
  // attributes from it (the node's fields are the caret's format).
  void caret_after(ceq* node);

  std::unique_ptr<ceqn_do_result> result;
};
