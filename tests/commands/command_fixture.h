#pragma once
// Set-up of the command tests: the editor fixture with the layout check on,
// so that every command's partial relayout is compared with a full one.
#include <string>
#include <string_view>

#include "tests/editor/editor_fixture.h"

class CommandTest : public EditorTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the content and lays it out as the view would have drawn it (the
  // zoom of the last layout equals the zoom: partial passes run).
  void load(std::string_view content);
  // Types each byte through the typing entry point.
  void type(std::string_view text);
};
