// Layout is a function of the tree: rules that read what the previous pass
// left (a script without a base reads its row's baseline, a root's tail its
// own height, a left script its base, a fence content box the level its
// template gives it) lay out again until nothing changes, so a second full
// layout, or a partial one with nothing marked, moves nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "tests/layout/layout_fixture.h"
#include "tests/support/native_rows.h"

namespace vq::test {
namespace {

using layout_fixed_point = layout_test;

std::string geometry(const ceq* node) {
  std::string out;
  for (const ceq* n = node; n; n = n->next) {
    for (int32_t v : {n->kind, n->box.left, n->box.top, n->box.right, n->box.bottom, n->baseline,
                      n->extent.left, n->extent.top, n->extent.right, n->extent.bottom})
      out += std::to_string(v) + ",";
    out += "(" + geometry(n->child) + ")";
  }
  return out;
}

TEST_F(layout_fixed_point, FirstLayoutIsTheLayoutOfTheTree) {
  const char* const rows[] = {
      // Subscripts without a base, beside short and tall neighbours.
      "\\B{\\T(16){\\B{\\C(x)}}\\C(ab)}",
      "\\B{\\T(16){\\B{\\T(6){\\B{\\C(a)}\\B{\\T(6){\\B{\\C(b)}\\B{\\C(c)}\\V(23)}}\\V(23)}}}}",
      "\\B{\\C(a)\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}\\SP(3)\\T(16){\\B{\\C(i)}}}",
      // A root with an index around a tall radicand.
      "\\B{\\T(12,0){\\B{\\T(6){\\B{\\C(a)}\\B{\\C(b)}\\V(23)}}\\B{\\C(3)}\\V(0)}}",
      "\\B{\\T(62,0){\\B{\\T(6){\\B{\\C(a)}\\B{\\C(b)}\\V(23)}}\\B{\\C(n)}\\V(62)}}",
      // Left scripts in every mode, before a character and before a template.
      "\\B{\\T(19,1){\\B{\\C(i)}}\\C(x)\\T(20,2){\\B{\\C(j)}}\\C(y)\\T(19,3){\\B{\\C(k)}}\\C(z)}",
      ("\\B{\\T(20,4){\\B{\\C(i)}}\\C(x)\\T(19,5,20){\\B{\\C(j)}}\\C(y)\\T(18,3){\\B{\\C(k)}\\B{\\C(l)}}"
      "\\T(6){\\B{\\C(p)}\\B{\\C(q)}\\V(23)}}"),
      // A fence content box read with a level of its own.
      "\\B{\\T(0,2){\\B[,,1,,,,,,,,]{\\C(x)\\T(6){\\B{\\C(p)}\\B{\\C(q)}\\V(23)}}\\V(3)\\V(4)}}",
  };
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    ceq* root = read_content_row(row).release();
    ASSERT_NE(root, nullptr);
    delete_node_tree(doc.root);
    doc.set_root(root);
    doc.relayout_full(root);
    const std::string once = geometry(root);
    doc.relayout_full(root);
    EXPECT_EQ(geometry(root), once);
    doc.relayout(root);
    EXPECT_EQ(geometry(root), once);
  }
}

// A left script lays its base out whole, whatever zoom the base was laid out
// at before: a picture lays out a document shown at another zoom, while the
// zoom of the last partial layout stays the picture's.
TEST_F(layout_fixed_point, ALeftScriptsBaseForgetsThePreviousZoom) {
  const char* const rows[] = {
      "\\B{\\T(18,3){\\B{\\C(k)}\\B{\\C(l)}}\\T(6){\\B{\\C(p)}\\B{\\C(q)}\\V(23)}}",
      "\\B{\\T(19,1){\\B{\\C(i)}}\\T(21){\\B{\\C(v)}\\B{\\C(w)}\\B{\\C(x)}}\\C(y)}",
  };
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    std::string fresh;
    for (const int32_t before : {0, 400, 50}) {
      ceq* root = read_content_row(row).release();
      ASSERT_NE(root, nullptr);
      delete_node_tree(doc.root);
      doc.set_root(root);
      doc.layout_zoom = 100;
      if (before != 0) {
        doc.zoom = before;
        doc.relayout_full(root);
      }
      doc.zoom = 100;
      doc.relayout_full(root);
      if (before == 0)
        fresh = geometry(root);
      else
        EXPECT_EQ(geometry(root), fresh) << "laid out at " << before << " before";
    }
  }
}

}  // namespace
}  // namespace vq::test
