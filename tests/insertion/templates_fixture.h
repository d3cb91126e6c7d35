#pragma once
// Set-up of the template insertion tests: fake fonts, a recording notifier,
// a fixed clock and an editor loaded from native content, with the caret
// placed by child path.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "editor/ceqn_editor.h"

class TemplateInsertTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new editor holding the content (a "\B{...}" text), laid out, caret at
  // the start of the root.
  void load(std::string_view content);
  // The whole document as native text.
  std::string text();
  // What an editing command does after an insertion: relayout and refresh.
  void refresh() { ed->refresh_after_edit(); }

  std::unique_ptr<ceqn_editor> ed;
  int64_t nodes_at_start = 0;
};

namespace tmpl_test {
// The node reached from `node` by child indices (0-based); null when missing.
ceq* at(ceq* node, std::initializer_list<int> path);
}  // namespace tmpl_test
