// Reading and writing boxes and row boxes in the native text.
#include <gtest/gtest.h>

#include <string>

#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_multibox.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "elements/celem_box.h"
#include "elements/celem_rowbox.h"
#include "tests/layout/layout_fixture.h"

namespace vq::test {
namespace {

using box_native = layout_test;

// Puts the content between the braces of \CONTENT, with a bare carriage return ending each line.
std::string document(const std::string& content) {
  return "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r"
         "\\SETTING\r{\r}\r\\CONTENT\r{\r" + content + "\r}\r";
}

// Owns the tree it read, which outlives the local reader. A copy would delete the same root twice.
struct read_tree {
  ceq* root = nullptr;
  explicit read_tree(const std::string& content) {
    ceqn_import_mgr reader;
    root = reader.read(document(content), 0);
  }
  ~read_tree() { delete_node_tree(root); }
};

// A null data pointer is replaced by "", so the std::string is not built from null.
std::string text_of(ceqn& doc, ceq* node) {
  mystring out;
  ceqn_export_mgr::write_node(doc, out, node);
  return std::string(out.data() ? out.data() : "", out.length());
}

// Elements that make no node must not swallow the box's closing brace: the
// inner box ends where its "}" is, and "y" belongs to the outer box.
TEST_F(box_native, ClosingBraceAfterElementsWithoutNode) {
  for (const char* ending : {"#", "\\VP{}", "\\HP{}", "\\NOSUCHWORD", "\\SP(40)", ""}) {
    SCOPED_TRACE(ending);
    // With "#" the inner box reads \B{\C(x)#}. If the ending took that brace too, the later braces
    // would pair one level off and "y" would land in the wrong box. The empty ending is the plain
    // case to compare with.
    read_tree t("\\B{\\T(15){\\B{\\C(x)" + std::string(ending) + "}\\B{\\C(2)}}\\C(y)}");
    ASSERT_NE(t.root, nullptr);
    const ceq* outer = t.root;
    const ceq* last = outer->child;
    while (last && last->next) last = last->next;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->kind, ceq_kind_char);
    EXPECT_EQ(last->value, 'y');
  }
}

TEST_F(box_native, LineSpacingIsKeptInTheBox) {
  read_tree t("\\B{\\LS(1,2,3)\\C(a)}");
  ASSERT_NE(t.root, nullptr);
  ceq* box = t.root;
  auto* info = static_cast<cinfo_box*>(box->info);
  // The second and third numbers of \LS end up here; the first is checked only through the written
  // text.
  EXPECT_EQ(info->line_spacing_1, cunit(2, 3.0f));
  ASSERT_NE(box->child, nullptr);
  EXPECT_EQ(box->child->kind, ceq_kind_char);
  EXPECT_EQ(box->child->next, nullptr);
  const std::string written = text_of(doc, box);
  EXPECT_EQ(written.rfind("\\B{\\LS(1,2,3)", 0), 0u) << written;
}

TEST_F(box_native, MalformedBoxesAreRefused) {
  // In turn: no opening brace, no closing brace, and a refused bracket option. In the second, the
  // brace that ends \CONTENT is the only one left for two open blocks.
  for (const char* body : {"\\B\\C(a)}", "\\B{\\C(a)", "\\B[L:99]{}"}) {
    SCOPED_TRACE(body);
    read_tree t(body);
    EXPECT_EQ(t.root, nullptr);
  }
}

TEST_F(box_native, RowBoxValuesRoundTrip) {
  ceq* row = celem_rowbox::make_node(3, 5);
  ceq* cell = celem_box::make_node(0, 0);
  row->child = cell;
  cell->parent = row;
  EXPECT_EQ(text_of(doc, row), "\\R(3,5){\\B{}}");
  delete_node_tree(row);

  struct row_case {
    const char* text;
    int32_t first, second;
  };
  // Arguments that are not numbers do not refuse the row: x reads as 0 and y as 1.
  for (const row_case& c : {row_case{"\\R(3,5){\\B{\\C(a)}}", 3, 5},
                            row_case{"\\R(x,y){\\B{\\C(a)}}", 0, 1}}) {
    SCOPED_TRACE(c.text);
    read_tree t(c.text);
    ASSERT_NE(t.root, nullptr);
    // Must stop the test on a mismatch, because the cast below relies on the kind.
    ASSERT_EQ(t.root->kind, ceq_kind_rowbox);
    const auto* info = static_cast<cinfo_multibox*>(t.root->info);
    EXPECT_EQ(info->align, c.first);
    EXPECT_EQ(info->align_value, c.second);
  }
  // In turn: one argument instead of two, a child that is not a box, and a row left open after its
  // box closes.
  for (const char* bad : {"\\R(3){\\B{}}", "\\R(3,5){\\C(a)}", "\\R(3,5){\\B{}"}) {
    SCOPED_TRACE(bad);
    read_tree t(bad);
    EXPECT_EQ(t.root, nullptr);
  }
}

}  // namespace
}  // namespace vq::test
