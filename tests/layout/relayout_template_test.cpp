// Partial relayout inside templates: scripted edits in the slots of scripts,
// fractions, radicals, fences, operators and a matrix must leave the same
// geometry in the whole tree as laying everything out again.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/native/ceqn_import_mgr.h"
#include "elements/celem_char.h"
#include "tests/layout/layout_fixture.h"

namespace vq::test {
namespace {

using relayout_templates = layout_test;

// Every box of the tree below (and including) the node, in tree order.
void collect_boxes(ceq* node, std::vector<ceq*>& out) {
  for (ceq* n = node; n; n = n->next) {
    if (n->kind == ceq_kind_box) out.push_back(n);
    collect_boxes(n->child, out);
  }
}

// Box, extent and baseline of every node of the tree, in tree order.
void geometry(const ceq* node, std::vector<int32_t>& out) {
  for (const ceq* n = node; n; n = n->next) {
    for (int32_t v : {n->kind, n->box.left, n->box.top, n->box.right, n->box.bottom, n->baseline,
                      n->extent.left, n->extent.top, n->extent.right, n->extent.bottom}) {
      out.push_back(v);
    }
    geometry(n->child, out);
  }
}

std::vector<int32_t> geometry_of(const ceq* root) {
  std::vector<int32_t> g;
  geometry(root, g);
  return g;
}

// x = (-b ± sqrt(b² - 4ac)) / 2a + sum_{i=1}^{n} x_i^2 + int_0^1 f dx + (matrix)
constexpr const char* k_equation =
    "\\B{\\C(x=)\\T(6){\\B{\\C(-b)\\S(379)\\T(11,0){\\B{\\C(b)\\T(17){\\B{\\C(2)}}\\C(-4ac)}\\V(0)}}"
    "\\B{\\C(2a)}\\V(23)}\\C(+)\\T(39,1){\\B{\\C(x)\\T(15){\\B{\\C(i)}\\B{\\C(2)}}}\\B{\\C(i=1)}"
    "\\B{\\C(n)}\\L(450,1)}\\C(+)\\T(34,0){\\B{\\C(f)}\\B{\\C(0)}\\B{\\C(1)}\\I(0,1)}"
    "\\T(0,2){\\B{\\T(47,2,2,0,0){\\R(1,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(1,0){\\B{\\C(b)}\\B{\\C(d)}}}}"
    "\\V(3)\\V(4)}}";

ceq* read_equation(const char* body) {
  std::string t = "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\r\\SETTING\r{\r}\r\\CONTENT\r{\r";
  t += body;
  t += "\r}\r";
  ceqn_import_mgr reader;
  return reader.read(t, 0);
}

TEST_F(relayout_templates, PartialMatchesFullAfterEditsInSlots) {
  ceq* root = read_equation(k_equation);
  ASSERT_NE(root, nullptr);
  doc.set_root(root);
  doc.relayout(root);
  std::vector<ceq*> boxes;
  collect_boxes(root->child, boxes);  // the slots, not the root row
  ASSERT_GT(boxes.size(), 15u);

  std::mt19937 rng(11);
  const char alphabet[] = "ab+=-(1)";
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE(step);
    ceq* box = boxes[rng() % boxes.size()];
    std::vector<ceq*> kids = children(box);
    // Only characters are deleted, so the list of slots stays valid.
    std::vector<ceq*> chars;
    for (ceq* k : kids) {
      if (k->kind == ceq_kind_char) chars.push_back(k);
    }
    const unsigned op = rng() % 3;
    if (!chars.empty() && op == 0) {
      ceq* gone = chars[rng() % chars.size()];
      ceq* neighbour = gone->next ? gone->next : gone->prev;
      remove_node_tree(gone);
      invalidate_upwards(neighbour ? neighbour : box);
    } else {
      ceq* ch = celem_char::make_node(celem_char::plain, alphabet[rng() % (sizeof(alphabet) - 1)]);
      ch->reset_format(box->level);
      if (kids.empty()) {
        set_children(box, ch);
      } else {
        insert_after(kids[rng() % kids.size()], ch);
      }
      invalidate_upwards(ch);
    }
    doc.relayout(root);
    const std::vector<int32_t> partial = geometry_of(root);
    doc.relayout_full(root);
    ASSERT_EQ(partial, geometry_of(root));
  }
}

}  // namespace
}  // namespace vq::test
