// What the export's item collection gathers besides the items (the colours in
// use and the nudged nodes) must be what the walks of the whole tree find,
// phantom contents, accents and matrix rules included.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"
#include "core/model/node_info_cast.h"
#include "core/model/nudged_nodes.h"
#include "core/services/color_use.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_collector.h"
#include "export/eps/epsf_item.h"
#include "tests/export/eps_test_support.h"

namespace {

std::vector<int32_t> sides(const myrect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Every node the walks reach: the node, a character's accents, a matrix's
// line glyphs, a phantom's content, then the children.
void every_node(ceq* node, std::vector<ceq*>& out) {
  for (; node; node = node->next) {
    out.push_back(node);
    if (auto* c = node_info_as<cinfo_char>(node)) {
      for (ceq* a = c->accents; a; a = a->next_accent) out.push_back(a);
    }
    if (auto* m = node_info_as<cinfo_matrix>(node)) {
      for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
        for (ceq* g : {m->get_row_line_glyph(i), m->get_column_line_glyph(i)}) {
          if (g) out.push_back(g);
        }
      }
    }
    if (auto* p = node_info_as<cinfo_phantom>(node)) every_node(p->content, out);
    every_node(node->child, out);
  }
}

class export_tree_facts : public ::testing::TestWithParam<const char*> {
 protected:
  vq::test::real_font_services services_;
};

TEST_P(export_tree_facts, TheCollectionFindsWhatTheTreeWalksFind) {
  ceqn_editor doc;
  ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / GetParam()));
  std::vector<ceq*> nodes;
  every_node(doc.root, nodes);
  ASSERT_GT(nodes.size(), 3u);
  // A colour of its own for every node (as its colour and its background)
  // and a nudge for every second, each far enough out to widen the document.
  for (size_t i = 0; i < nodes.size(); ++i) {
    nodes[i]->color = 100 + static_cast<int32_t>(i);
    nodes[i]->frame_color = 5000 + static_cast<int32_t>(i);
    if (i % 2 == 1) nodes[i]->nudge = mypoint(40 * static_cast<int32_t>(i), -30 * static_cast<int32_t>(i));
  }
  // Set behind the editor's back, the nudges reach its list as a file's do.
  doc.nudges.follow_tree(doc.root);
  doc.relayout_full(doc.root);

  eps_item_tree items;
  eps_tree_facts facts;
  eps_collector collector(doc, items, &facts);
  ASSERT_TRUE(collector.collect(doc.root, {doc.root->box.left, doc.root->box.top}));

  EXPECT_EQ(facts.colors.ids(), colors_used_in_tree(doc.root));
  std::vector<ceq*> walked;
  collect_nudged_nodes(doc.root, walked);
  EXPECT_FALSE(walked.empty());
  EXPECT_EQ(std::set<ceq*>(facts.nudged.begin(), facts.nudged.end()), std::set<ceq*>(walked.begin(), walked.end()));

  myrect box, extent, listed_box, listed_extent;
  document_rects_with(doc, facts.nudged, box, extent);
  doc.get_document_rects(listed_box, listed_extent);
  EXPECT_EQ(sides(box), sides(listed_box));
  EXPECT_EQ(sides(extent), sides(listed_extent));
  EXPECT_NE(sides(box), sides(doc.root->box));  // the nudges widened it

  // The SVG export asks for no colours and gets none.
  eps_item_tree svg_items;
  eps_tree_facts svg_facts;
  svg_facts.with_colors = false;
  eps_collector svg_collector(doc, svg_items, &svg_facts);
  ASSERT_TRUE(svg_collector.collect(doc.root, {doc.root->box.left, doc.root->box.top}));
  EXPECT_TRUE(svg_facts.colors.ids().empty());
  EXPECT_EQ(svg_facts.nudged, facts.nudged);
}

INSTANTIATE_TEST_SUITE_P(files, export_tree_facts,
                         ::testing::Values("native/phantoms.vqf", "native/accents.vqf", "native/matrix.vqf",
                                           "export/box_fills.vqf", "export/templates_all.vqf"));

TEST(export_tree_facts_colors, ASetCountsEachIdOnceAscending) {
  color_id_set set;
  for (int32_t id : {7, 7, 3, 9, 3, 7, 0}) set.add(id);
  EXPECT_EQ(set.ids(), (std::vector<int32_t>{0, 3, 7, 9}));
}

}  // namespace
