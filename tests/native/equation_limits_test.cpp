// The native reader keeps the equation limits: a text nests as deep as the limit
// and no deeper, makes at most the node budget, and a refusal says which limit.
#include <string>

#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "core/base/node_budget.h"
#include "core/model/ceq_tree.h"
#include "tests/native/native_fixture.h"

namespace {

class EquationLimits : public NativeTest {
 protected:
  void SetUp() override {
    NativeTest::SetUp();
    take_input_refusal();
  }
};

std::string boxes(int32_t levels) {
  std::string out;
  for (int32_t i = 0; i < levels; ++i) out += "\\B{";
  return out + std::string(static_cast<size_t>(levels), '}');
}

TEST_F(EquationLimits, TextsNestAsDeepAsTheLimitAndNoDeeper) {
  const ceq_ptr deepest = read(native_text(boxes(k_max_nesting)));
  ASSERT_NE(deepest, nullptr);
  EXPECT_EQ(nesting_depth(deepest.get()), k_max_nesting);
  EXPECT_EQ(take_input_refusal(), input_refusal::none);
  EXPECT_EQ(read(native_text(boxes(k_max_nesting + 1))), nullptr);
  EXPECT_EQ(take_input_refusal(), input_refusal::too_deep);
  // A text malformed otherwise is no refusal at a limit.
  EXPECT_EQ(read(native_text("\\B{\\C(x)")), nullptr);
  EXPECT_EQ(take_input_refusal(), input_refusal::none);
}

TEST_F(EquationLimits, ATextPastTheNodeBudgetIsRefusedAsTooLarge) {
  // The root box and its letters: one node each, 200,000 in all and one more.
  const ceq_ptr fits = read(native_text("\\B{\\C(" + std::string(199999, 'x') + ")}"));
  ASSERT_NE(fits, nullptr);
  EXPECT_EQ(count_tree_nodes(fits.get()), 200000);
  EXPECT_EQ(take_input_refusal(), input_refusal::none);
  EXPECT_EQ(read(native_text("\\B{\\C(" + std::string(200000, 'x') + ")}")), nullptr);
  EXPECT_EQ(take_input_refusal(), input_refusal::too_large);
  // Nodes made outside a read are not counted.
  EXPECT_NE(read(native_text("\\B{\\C(x)}")), nullptr);
}

TEST(InputRefusal, EachLimitIsNamedInWordsAndTakenOnce) {
  EXPECT_EQ(input_refusal_message(input_refusal::too_large),
            "The equation is too large: Velmorant opens equations of at most 200000 parts.");
  EXPECT_EQ(input_refusal_message(input_refusal::too_deep),
            "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.");
  EXPECT_EQ(input_refusal_message(input_refusal::table_too_large),
            "The table is too large: Velmorant keeps at most 32 rows and 32 columns.");
  EXPECT_EQ(input_refusal_message(input_refusal::none), "");
  note_input_refusal(input_refusal::too_deep);
  EXPECT_EQ(take_input_refusal(), input_refusal::too_deep);
  EXPECT_EQ(take_input_refusal(), input_refusal::none);
}

TEST(NodeBudget, TheDefaultBudgetIsTwoHundredThousandNodes) {
  node_budget_scope budget;
  for (int i = 0; i < 200000; ++i) ASSERT_TRUE(node_budget_scope::take_node()) << i;
  EXPECT_FALSE(budget.spent());
  EXPECT_FALSE(node_budget_scope::take_node());
  EXPECT_TRUE(budget.spent());
  EXPECT_EQ(budget.used(), 200000);
}

TEST(NodeBudget, EveryScopeAroundANodeCountsItAndARefusalSpendsThemAll) {
  node_budget_scope outer(3);
  EXPECT_TRUE(node_budget_scope::take_node());
  {
    node_budget_scope inner(10);
    EXPECT_TRUE(node_budget_scope::take_node());
    EXPECT_TRUE(node_budget_scope::take_node());
    EXPECT_FALSE(node_budget_scope::take_node());  // the outer budget is spent
    EXPECT_TRUE(inner.spent());
    EXPECT_EQ(inner.used(), 2);
  }
  EXPECT_TRUE(outer.spent());
  EXPECT_EQ(outer.used(), 3);
}

}  // namespace
