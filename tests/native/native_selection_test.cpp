// The selection writer.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_document_io.h"
#include "core/native/native_selection.h"
#include "tests/native/native_fixture.h"

namespace {

// A document of three lines, "abc", "d" and "ef", with rectangles set by hand so that the tests
// need no layout or fonts.
class NativeSelection : public NativeTest {
 protected:
  void SetUp() override {
    NativeTest::SetUp();
    ASSERT_TRUE(read_native_document(doc, native_text("\\M(2,0){\\B{\\C(abc)}\\B{\\C(d)}\\B{\\C(ef)}}")));
    line1 = doc.root->child;
    line2 = line1->next;
    line3 = line2->next;
    // The tops 0, 20 and 40 rise in list order, so position and list order name the same first
    // line.
    line1->box.set(0, 0, 30, 10);
    line2->box.set(0, 20, 10, 30);
    line3->box.set(0, 40, 20, 50);
    int x = 0;
    for (ceq* c = line1->child; c; c = c->next, x += 10) c->box.set(x, 0, x + 10, 10);
  }
  // The content block of the written selection, or "" when refused.
  std::string content_of(const native_selection& s) {
    mystring out;
    if (!ceqn_export_mgr::write_selection(doc, s, out)) return "";
    std::string text(out.data(), out.length());
    ceqn back;
    EXPECT_TRUE(read_native_document(back, text));
    // The 11 is the length of the search text itself, and the last 3 characters close the block
    // after the row.
    size_t at = text.find("\\CONTENT\r{\r") + 11;
    return text.substr(at, text.size() - at - 3);
  }
  ceqn doc;
  // These point into the tree of doc and are valid only while it stands.
  ceq *line1 = nullptr, *line2 = nullptr, *line3 = nullptr;
};

TEST_F(NativeSelection, PartsOfOneBox) {
  ceq* a = line1->child;
  ceq* c = a->next->next;
  // A selection end names the item just before it: from after a to after c is "bc". Null means
  // before the first item, so b with null gives "ab". Two nulls take the whole box, while the same
  // item twice gives an empty box that is still written.
  EXPECT_EQ(content_of({2, nullptr, line1, line1, a, c}), "\\B{\\C(bc)}");
  EXPECT_EQ(content_of({2, nullptr, line1, line1, c, a}), "\\B{\\C(bc)}");
  EXPECT_EQ(content_of({2, nullptr, line1, line1, nullptr, nullptr}), "\\B{\\C(abc)}");
  EXPECT_EQ(content_of({2, nullptr, line1, line1, a->next, nullptr}), "\\B{\\C(ab)}");
  EXPECT_EQ(content_of({2, nullptr, line1, line1, a, a}), "\\B{}");
}

TEST_F(NativeSelection, PiecesOfSeveralLines) {
  ceq* a = line1->child;
  ceq* e = line3->child;
  EXPECT_EQ(content_of({2, nullptr, line1, line3, a, e}), "\\M(2,0){\\B{\\C(bc)}\\B{\\C(d)}\\B{\\C(e)}}");
  // Start and end given bottom-up: the upper box is still the first line.
  EXPECT_EQ(content_of({2, nullptr, line3, line1, e, a}), "\\M(2,0){\\B{\\C(bc)}\\B{\\C(d)}\\B{\\C(e)}}");
  EXPECT_EQ(content_of({2, nullptr, doc.root, doc.root, nullptr, nullptr}).substr(0, 8), "\\M(2,0){");
}

TEST_F(NativeSelection, NothingUsable) {
  EXPECT_EQ(content_of({0, nullptr, line1, line1, nullptr, nullptr}), "");
  // The cursor box directly in a template, in state 1.
  ceq_ptr templ(ceq::create(ceq_kind_template, 6, 0));
  // Only the parent link is changed. It has to be put back before templ is freed at the end of the
  // test, or line2 would point at a dead node.
  ceq* parent = line2->parent;
  line2->parent = templ.get();
  EXPECT_EQ(content_of({1, line2, line2, line2, nullptr, nullptr}), "");
  line2->parent = parent;
  // An empty box.
  ceq* d = line2->child;
  // The detached d is linked back below; otherwise the tree would lose it.
  line2->child = nullptr;
  EXPECT_EQ(content_of({2, nullptr, line2, line2, nullptr, nullptr}), "");
  line2->child = d;
}

}  // namespace
