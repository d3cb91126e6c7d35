// Automatic styles while reading a whole text: the root box and the lines of
// a root multi-line box get them; other boxes keep the styles they were read with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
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

// What the automatic styles leave on each node of a row, one line a node.
std::vector<std::string> row_styles(const ceq* first) {
  std::vector<std::string> out;
  for (const ceq* n = first; n; n = n->next) {
    const auto* c = dynamic_cast<const cinfo_char*>(n->info);
    out.push_back(std::to_string(n->kind) + " " + std::to_string(n->value) + " style " + std::to_string(n->style) +
                  " flags " + std::to_string(n->flags) + " name " + (c ? std::to_string(c->function_index) : "-"));
  }
  return out;
}

// The root box is styled as it is read, each node once enough of the row
// after it is there; the lines of a root multi-line box by a pass over each
// whole line. The two agree on every row: names split over runs, at the
// row's end, after long runs, beside accents, symbols, given styles and
// other elements.
TEST_F(NativeAutoStyles, RootRowStyledAsReadAsAPassOverTheWholeRow) {
  const std::string long_run = "\\C(xxxxxxxxxxxxxxxxxxxxxxxx)";
  const std::string rows[] = {
      "\\C(s)\\C(in)",
      long_run + "\\C(si)\\C(nh)" + long_run,
      long_run + "\\C(ta)\\C(n)",
      long_run + "\\C(t)\\C(a)\\C(n)",
      "\\C(12ab)\\S(57)\\C(co)\\SP(3)\\C(s)\\C(ABC)\\C(ex)\\C(p)\\u(97)\\C(-+=<>)\\C(log)" + long_run + "\\C(lo)\\C(g)",
      "\\C(lo)\\C[,,,2,,,,,,](g)\\C(arcsi)\\C[1,2](n)" + long_run + "\\C[,,,1,,,,,,](co)\\C(s)\\C(exp)",
      long_run + "\\A(2,1){\\C(s)}\\C(in)\\C(s)\\A(2,1){\\C(i)}\\C(n)\\C(si)\\A(2,1){\\C(n)}",
      "\\C(sinsinsinsinsinsin)\\C(sin)\\C(cosh)",
      "\\C(si)\\B{\\C(n)}\\C(co)\\C(s)\\SP(3)\\C(tan)",
      // The longest names, their last letter in a run of its own.
      long_run + "\\C(varprojli)\\C(m)" + long_run + "\\C(varlimsu)\\C(p)",
  };
  for (const std::string& row : rows) {
    ceq_ptr root = read(native_text("\\B{" + row + "}"));
    ceq_ptr lines = read(native_text("\\M(2,0){\\B{" + row + "}\\B{}}"));
    ASSERT_TRUE(root && lines) << row;
    EXPECT_EQ(row_styles(root->child), row_styles(lines->child->child)) << row;
    EXPECT_GT(row_styles(root->child).size(), 2u) << row;
  }
}

// Runs are made in place in their box: linked after the children before
// them as they grow, with their parent. A run that fails halfway is taken
// out again, and the text is refused whole.
TEST_F(NativeAutoStyles, RunsAreMadeInTheirRow) {
  ceq_ptr root = read(native_text("\\B{\\C(ab)\\S(57)\\C(cd)\\B{\\C(ef)}\\C(g)}"));
  ASSERT_TRUE(root);
  std::string letters;
  const ceq* before = nullptr;
  for (const ceq* n = root->child; n; before = n, n = n->next) {
    EXPECT_EQ(n->parent, root.get());
    EXPECT_EQ(n->prev, before);
    if (n->kind == ceq_kind_char && n->subtype == 0) letters += static_cast<char>(n->value);
    if (n->kind == ceq_kind_box) {
      EXPECT_EQ(n->child->parent, n);
      EXPECT_EQ(n->child->next->parent, n);
    }
  }
  EXPECT_EQ(letters, "abcdg");
  for (const char* content : {"\\B{\\C(ab)\\u(97,x)}", "\\B{\\u(97,x)\\C(ab)}", "\\B{\\C(ab)\\B{\\C(c)\\u(97,x)}}"}) {
    EXPECT_FALSE(read(native_text(content))) << content;
  }
}

}  // namespace
