/*
 * Loads native text and marks the editor's attributes stale, and follows paths of child indices to
 * nodes.
 */
#include "tests/insertion/templates_fixture.h"

void TemplateInsertTest::load(std::string_view content) {
  EditorTest::load(content);
  if (HasFatalFailure()) return;
  ed->attributes_dirty = 1;
}

namespace tmpl_test {

ceq* at(ceq* node, std::initializer_list<int> path) {
  for (int index : path) node = nth_child(node, index);
  return node;
}

}  // namespace tmpl_test
