/*
 * Clears and enables the layout check around each test, and makes layout_zoom equal zoom after
 * set-up and after each load, so that commands take the partial passes the check compares.
 */
#include "tests/commands/command_fixture.h"

#include "editor/layout_check.h"

void CommandTest::SetUp() {
  EditorTest::SetUp();
  reset_layout_check();
  layout_check().enabled = true;
  ed->layout_zoom = ed->zoom;
}

void CommandTest::TearDown() {
  // Every partial relayout agreed with a full one.
  EXPECT_EQ(layout_check().layout_mismatches, 0);
  reset_layout_check();
  EditorTest::TearDown();
}

void CommandTest::load(std::string_view content) {
  EditorTest::load(content);
  ed->layout_zoom = ed->zoom;
}

void CommandTest::type(std::string_view text) {
  for (char c : text) ed->type_character(static_cast<unsigned char>(c));
}
