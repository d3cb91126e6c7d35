#pragma once
// Set-up of the template insertion tests: fake fonts, a recording notifier,
// a fixed clock and an editor loaded from native content, with the caret
// placed by child path.
#include <initializer_list>
#include <string_view>

#include "tests/editor/editor_fixture.h"

class TemplateInsertTest : public EditorTest {
 protected:
  // A new editor holding the content (a "\B{...}" text), laid out, caret at
  // the start of the root, attributes to be refreshed.
  void load(std::string_view content);
  // What an editing command does after an insertion: relayout and refresh.
  void refresh() { ed->refresh_after_edit(); }
};

namespace tmpl_test {
// The node reached from `node` by child indices (0-based); null when missing.
ceq* at(ceq* node, std::initializer_list<int> path);
}  // namespace tmpl_test
