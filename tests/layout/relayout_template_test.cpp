// Partial relayout inside templates: scripted edits (characters, whole
// templates and phantoms inserted and deleted) in the slots of scripts,
// fractions, radicals, fences, operators and a matrix must leave the same
// geometry in the whole tree as laying everything out again.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_phantom.h"
#include "core/native/ceqn_import_mgr.h"
#include "elements/celem_char.h"
#include "elements/templates/script_placement.h"
#include "tests/layout/layout_fixture.h"
#include "tests/support/native_rows.h"

namespace vq::test {
namespace {

using relayout_templates = layout_test;

// Every box of the tree below (and including) the node, in tree order.
void collect_boxes(ceq* node, std::vector<ceq*>& out) {
  for (ceq* n = node; n; n = n->next) {
    if (n->kind == ceq_kind_box) out.push_back(n);
    if (const auto* ph = dynamic_cast<const cinfo_phantom*>(n->info)) collect_boxes(ph->content, out);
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
    if (const auto* ph = dynamic_cast<const cinfo_phantom*>(n->info)) geometry(ph->content, out);
    geometry(n->child, out);
  }
}

// A script standing against a phantom keeps the placement it had before the
// pass (it has no ink to place against), so its geometry depends on the
// history of layouts, not on the tree alone.
bool script_on_phantom(ceq* node) {
  for (ceq* n = node; n; n = n->next) {
    if (is_script_template(n)) {
      const ceq* base = script_placement::find_base(n, n->subtype >= 18);
      if (base && (base->kind == ceq_kind_vphantom || base->kind == ceq_kind_hphantom)) return true;
    }
    if (const auto* ph = dynamic_cast<const cinfo_phantom*>(n->info)) {
      if (script_on_phantom(ph->content)) return true;
    }
    if (script_on_phantom(n->child)) return true;
  }
  return false;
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

ceq* read_equation(const char* body) { return vq::test::read_content_row(body).release(); }

// A template read on its own, unlinked from its row (level 0).
ceq* read_template(const char* text) {
  ceq* row = read_equation(text);
  if (!row) return nullptr;
  ceq* t = row->child;
  unlink_node(t);
  delete_node_tree(row);
  return t;
}

TEST_F(relayout_templates, PartialMatchesFullAfterEditsInSlots) {
  ceq* root = read_equation(k_equation);
  ASSERT_NE(root, nullptr);
  doc.set_root(root);
  doc.relayout(root);

  std::mt19937 rng(11);
  const char alphabet[] = "ab+=-(1)";
  const char* const pieces[] = {
      "\\B{\\T(17){\\B{\\C(2)}}}",
      "\\B{\\T(6){\\B{\\C(y)}\\B{\\C(x)}\\V(23)}}",
      "\\B{\\T(0,2){\\B{\\C(z)}\\V(3)\\V(4)}}",
      "\\B{\\VP{\\B{\\C(q)}}}",
      "\\B{\\HP{\\B{\\C(M)}}}",
  };
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    std::vector<ceq*> boxes;
    collect_boxes(root, boxes);
    ceq* box = boxes[rng() % boxes.size()];
    std::vector<ceq*> kids = children(box);
    const unsigned op = rng() % 4;
    if (!kids.empty() && op == 0) {
      ceq* gone = kids[rng() % kids.size()];
      ceq* neighbour = gone->next ? gone->next : gone->prev;
      remove_node_tree(gone);
      invalidate_upwards(neighbour ? neighbour : box);
    } else {
      ceq* added = nullptr;
      if (op == 1 && box->level == 0) {
        added = read_template(pieces[rng() % std::size(pieces)]);
        ASSERT_NE(added, nullptr);
      } else {
        added = celem_char::make_node(celem_char::plain, alphabet[rng() % (sizeof(alphabet) - 1)]);
        added->reset_format(box->level);
      }
      if (kids.empty()) {
        set_children(box, added);
      } else {
        insert_after(kids[rng() % kids.size()], added);
      }
      invalidate_upwards(added);
    }
    if (script_on_phantom(root)) {
      doc.relayout_full(root);
      continue;
    }
    doc.relayout(root);
    const std::vector<int32_t> partial = geometry_of(root);
    doc.relayout_full(root);
    ASSERT_EQ(partial, geometry_of(root));
  }
}

// Size and baseline of a template and the geometry inside it.
std::vector<int32_t> own_geometry(const ceq* node) {
  std::vector<int32_t> g{node->box.width(), node->box.height(), node->baseline};
  geometry(node->child, g);
  return g;
}

// A script stands against its base, a sibling: a taller character typed
// between a script and its base (after it for a superscript, before it for
// a left superscript) moves the script at the next partial relayout.
TEST_F(relayout_templates, ScriptFollowsANewBase) {
  struct base_case {
    const char* text;
    int32_t script_at;  // child index of the script template
    int32_t insert_after;  // child index of the new base's left neighbour
  };
  // clang-format off
  const base_case cases[] = {
      {"\\B{\\C(x)\\T(15){\\B{\\C(i)}\\B{\\C(2)}}}", 1, 0},
      // Other scripts between a script and its base are passed over.
      {"\\B{\\C(x)\\T(16){\\B{\\C(j)}}\\T(15){\\B{\\C(i)}\\B{\\C(2)}}}", 2, 0},
      {"\\B{\\T(18){\\B{\\C(i)}\\B{\\C(2)}}\\C(x)}", 0, 0},
  };
  // clang-format on
  for (const base_case& c : cases) {
    SCOPED_TRACE(c.text);
    ceq* root = read_equation(c.text);
    ASSERT_NE(root, nullptr);
    delete_node_tree(doc.root);
    doc.set_root(root);
    doc.relayout(root);
    const ceq* script = children(root)[c.script_at];
    const std::vector<int32_t> before = own_geometry(script);
    ceq* paren = celem_char::make_node(celem_char::plain, '(');
    insert_after(children(root)[c.insert_after], paren);
    invalidate_upwards(paren);
    doc.relayout(root);
    const std::vector<int32_t> partial = geometry_of(root);
    const std::vector<int32_t> moved = own_geometry(script);
    doc.relayout_full(root);
    EXPECT_EQ(partial, geometry_of(root));
    EXPECT_NE(moved, before);  // the new base did change the script
  }
}

// Deleting the base leaves the scripts after it to the node before: every
// script of the run is laid out again, not only the neighbour the edit names.
TEST_F(relayout_templates, ScriptsFollowTheBaseBeforeADeletedOne) {
  ceq* root = read_equation("\\B{\\C(1x)\\T(16){\\B{\\C(j)}}\\T(15){\\B{\\C(i)}\\B{\\C(2)}}}");
  ASSERT_NE(root, nullptr);
  doc.set_root(root);
  doc.relayout(root);
  const ceq* pair = children(root)[3];
  const std::vector<int32_t> before = own_geometry(pair);
  ceq* x = children(root)[1];
  ceq* after = x->next;
  remove_node_tree(x);
  invalidate_upwards(after);
  doc.relayout(root);
  const std::vector<int32_t> partial = geometry_of(root);
  EXPECT_NE(own_geometry(pair), before);
  doc.relayout_full(root);
  EXPECT_EQ(partial, geometry_of(root));
}

// Other elements laid out against a sibling: a negative space takes no room
// first in its row, and a character after a horizontal strut is as wide as
// the strut. Edits that change that sibling re-measure them.
TEST_F(relayout_templates, ElementsFollowTheirLeftNeighbour) {
  struct edit_case {
    const char* text;
    int32_t at;             // child index edited
    bool insert;            // insert the strut before it, else delete it
    int32_t watched;        // child index, after the edit, whose width changes
  };
  // clang-format off
  const edit_case cases[] = {
      {"\\B{\\C(a)\\SP(33)\\C(b)}", 0, false, 0},  // the space becomes first
      {"\\B{\\SP(33)\\C(b)}",         0, true,  1},  // the space is no longer first
      {"\\B{\\C(a1)}",                 1, true,  2},  // a strut before 1 widens it
  };
  // clang-format on
  for (const edit_case& c : cases) {
    SCOPED_TRACE(c.text);
    ceq* root = read_equation(c.text);
    ASSERT_NE(root, nullptr);
    delete_node_tree(doc.root);
    doc.set_root(root);
    doc.relayout(root);
    ceq* target = children(root)[c.at];
    ceq* changed = nullptr;
    if (c.insert) {
      changed = read_template("\\B{\\MSH(3)}");
      ASSERT_NE(changed, nullptr);
      insert_before(target, changed);
    } else {
      changed = target->next;
      remove_node_tree(target);
    }
    const int32_t width_before = c.insert ? children(root)[c.watched]->box.width()
                                          : changed->box.width();
    invalidate_upwards(changed);
    doc.relayout(root);
    const std::vector<int32_t> partial = geometry_of(root);
    EXPECT_NE(children(root)[c.watched]->box.width(), width_before);
    doc.relayout_full(root);
    EXPECT_EQ(partial, geometry_of(root));
  }
}

// Partial relayout after appending `piece` to the row `text`.
void expect_partial_as_full(ceqn& doc, const char* text, const char* piece) {
  SCOPED_TRACE(text);
  ceq* root = read_equation(text);
  ASSERT_NE(root, nullptr);
  delete_node_tree(doc.root);
  doc.set_root(root);
  doc.relayout(root);
  ceq* added = read_template(piece);
  ASSERT_NE(added, nullptr);
  append_siblings(root->child, added);
  invalidate_upwards(added);
  doc.relayout(root);
  const std::vector<int32_t> partial = geometry_of(root);
  doc.relayout_full(root);
  EXPECT_EQ(partial, geometry_of(root));
}

// A vphantom advances nothing: "a" pairs with what follows it, so typing a
// relation after the phantom widens the gap after "a".
TEST_F(relayout_templates, NeighbourAcrossASpacer) {
  expect_partial_as_full(doc, "\\B{\\C(a)\\VP{\\B{\\C(q)}}}", "\\B{\\C(=)}");
}

}  // namespace
}  // namespace vq::test
