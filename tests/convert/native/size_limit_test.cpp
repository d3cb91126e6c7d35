// An equation as large as the editor holds is written by every writer from
// its native text, whatever the writers' own tree makes of each node.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "core/base/equation_limits.h"
#include "core/base/node_budget.h"
#include "core/model/ceq_tree.h"
#include "core/native/ceqn_import_mgr.h"
#include "tests/convert/native_fixture.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// A row of `count` empty oversets: the shape whose nodes take the most parts
// of the writers' tree (two each).
std::string empty_oversets(int64_t count) {
  std::string content = "\\B{";
  for (int64_t i = 0; i < count; ++i) content += "\\T(23){\\B{}\\B{}}";
  return native_of(content + "}");
}

// The nodes the editor makes of a native text; 0 when it refuses it.
int64_t editor_nodes(const std::string& text) {
  node_budget_scope count;
  ceqn_import_mgr reader;
  ceq* root = reader.read(text, 0);
  const int64_t made = root ? count.used() : 0;
  delete_node_tree(root);
  return made;
}

TEST_F(ConvertTest, AnEquationAtTheEditorsSizeLimitIsWritten) {
  // The root and three nodes for each overset: one node short of the limit.
  const std::string text = empty_oversets((k_node_budget - 1) / 3);
  ASSERT_EQ(editor_nodes(text), k_node_budget - 1);
  std::string mathml;
  EXPECT_TRUE(convert_vqf_to_mathml(text, mathml, MathMLExportSettings{}, "", "", ""))
      << CMlError::GetInstance().GetMessageText();
  EXPECT_NE(mathml.find("<mover"), std::string::npos);
}

}  // namespace
