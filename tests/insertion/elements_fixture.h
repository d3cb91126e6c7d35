#pragma once
// Set-up of the element insertion tests: fake fonts, a recording notifier,
// a fixed clock, and an editor loaded from native content. Insertions are
// checked as round trips of the whole native text through undo and redo.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"

class ElementInsertTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new editor holding the content ("\B{...}" or "\M(...){...}"), laid
  // out, caret at the start of the first line, attributes up to date.
  void load(std::string_view content);
  std::string text();
  // Runs the insertion as a command does (insert, then refresh), checks
  // that undo gives back the text before and redo the text after, and ends
  // redone with the caret after the node. False when the insertion failed.
  bool round_trip(const std::function<bool(ceqn_do_result&)>& insert);

  std::unique_ptr<ceqn_editor> ed;
  std::unique_ptr<ceqn_do_result> result;
  int64_t nodes_at_start = 0;
};

// The n-th child (0-based) of a node; null past the end.
ceq* child_at(ceq* node, int n);
