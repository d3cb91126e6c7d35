// An equation as large as the editor holds is written by every writer from
// its native text, and what they write is read back, whatever the writers' and
// readers' own trees make of each node.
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

std::string repeated(const std::string& piece, int64_t count) {
  std::string out;
  out.reserve(piece.size() * static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) out += piece;
  return out;
}

// A row of `count` empty oversets: the shape whose nodes take the most parts
// of the writers' tree (two each).
std::string empty_oversets(int64_t count) {
  return native_of("\\B{" + repeated("\\T(23){\\B{}\\B{}}", count) + "}");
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

// What the markup writers make of an equation as large as the editor holds,
// their readers take back in: their trees take more parts than the editor's
// nodes there too.
TEST_F(ConvertTest, TheLargestEquationsLatexIsReadBack) {
  std::string latex, from_latex, tex;
  uint8_t tex_flag = 0;
  ASSERT_TRUE(convert_vqf_to_latex(empty_oversets((k_node_budget - 1) / 3), latex, LatexExportSettings{}, "", "",
                                   ""));
  EXPECT_TRUE(convert_latex_to_vqf(latex, from_latex, ImportSettings{}, tex_flag, tex))
      << CMlError::GetInstance().GetMessageText();
  EXPECT_EQ(editor_nodes(from_latex), k_node_budget - 1);
}

TEST_F(ConvertTest, TheLargestEquationsMathMLIsReadBack) {
  // MathML drops an empty overset: each here has a letter over a letter.
  std::string mathml, from_mathml;
  const std::string text = native_of("\\B{" + repeated("\\T(23){\\B{\\C(x)}\\B{\\C(y)}}", (k_node_budget - 1) / 5) + "}");
  ASSERT_TRUE(convert_vqf_to_mathml(text, mathml, MathMLExportSettings{}, "", "", ""));
  EXPECT_TRUE(convert_mathml_to_vqf(mathml, from_mathml, ImportSettings{})) << CMlError::GetInstance().GetMessageText();
  EXPECT_EQ(editor_nodes(from_mathml), editor_nodes(text));
}

}  // namespace
