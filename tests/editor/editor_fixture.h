#pragma once
// Shared set-up of the editor tests: a recording notifier, fake fonts, a
// fixed clock, and an editor loaded from native content.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "editor/ceqn_editor.h"
#include "platform/recording_notifier.h"

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new editor holding the content (a "\B{...}" or "\M(...){...}" text).
  void load(std::string_view content);
  // The whole document as native text.
  std::string text();
  // The content block alone.
  std::string content();

  std::unique_ptr<ceqn_editor> ed;
  vq::platform::recording_notifier* notes = nullptr;
  int64_t nodes_at_start = 0;
};

// The n-th child (0-based) of a node; null past the end.
ceq* nth_child(ceq* node, int n);
