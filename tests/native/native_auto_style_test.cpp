// Automatic styles while reading a whole text: the root box and the lines of
// a root multi-line box get them; other boxes keep the styles they were read with.
#include <gtest/gtest.h>

#include <functional>

#include "core/model/ceq.h"
#include "tests/native/native_fixture.h"

namespace {

using NativeAutoStyles = NativeTest;

constexpr int32_t k_function_style = 1;

TEST_F(NativeAutoStyles, RootBoxAndRootLinesOnly) {
  // "s" and "in" written apart: only the pass over the whole line sees "sin".
  const struct {
    const char* content;
    std::function<ceq*(ceq*)> run;  // first node of the run, from the root
    bool styled;
  } cases[] = {
      {"\\B{\\C(s)\\C(in)}", [](ceq* r) { return r->child; }, true},
      {"\\M(2,0){\\B{\\C(x)}\\B{\\C(s)\\C(in)}}", [](ceq* r) { return r->child->next->child; }, true},
      {"\\M(2,0){\\B{\\C(s)\\C(in)}\\B{\\M(2,0){\\B{\\C(s)\\C(in)}}}}",
       [](ceq* r) { return r->child->next->child->child->child; }, false},
      {"\\R(0,0){\\M(2,0){\\B{\\C(s)\\C(in)}}}", [](ceq* r) { return r->child->child->child; }, false},
  };
  for (const auto& c : cases) {
    ceq_ptr root = read(native_text(c.content));
    ASSERT_TRUE(root) << c.content;
    int letters = 0;
    for (ceq* n = c.run(root.get()); n; n = n->next, ++letters) {
      EXPECT_EQ(n->style == k_function_style, c.styled) << c.content << " letter " << letters;
    }
    EXPECT_EQ(letters, 3) << c.content;
  }
}

}  // namespace
