// Boxes in the EPS and the SVG: where the rule of a box whose content begins
// with tabs starts, which colours the EPS header declares, which background
// ids draw nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/base/myrbtree.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/services/color_use.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_body.h"
#include "export/eps/eps_context.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_writer.h"
#include "tests/support/fake_services.h"

namespace {

class box_rules : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    doc_.zoom = 3200;
    // A row box 500 units right of its parent's corner; with a tab first its
    // first real item lies 300 units right of the row box's own corner.
    parent_ = ceq::create(ceq_kind_box, 0, 0);
    parent_->box.set(0, 0, 3200, 1000);
    row_ = ceq::create(ceq_kind_box, 0, 0);
    row_->box.set(500, 0, 2500, 600);
    row_->extent.set(0, 0, 2000, 500);
    row_->flags |= ceq_flag_frame_4;
    row_->parent = parent_;
    parent_->child = row_;
  }
  void TearDown() override {
    delete_node_tree(parent_);
    vq::test::reset_fake_services();
  }
  void fill_row(bool tab_first) {
    delete_node_tree(row_->child);
    row_->child = nullptr;
    ceq* x = ceq::create(ceq_kind_char, 0, 'x');
    x->box.set(300, 0, 600, 600);
    x->parent = row_;
    if (!tab_first) {
      row_->child = x;
      return;
    }
    ceq* tab = ceq::create(ceq_kind_align, 0, 0);
    tab->parent = row_;
    tab->next = x;
    x->prev = tab;
    row_->child = tab;
  }
  epsf_t item() const {
    epsf_t i;
    i.node = row_;
    i.box = row_->box;  // the parent sits at the origin
    return i;
  }
  // The left end of the EPS rule, in points.
  double eps_rule_left() {
    eps_context run(doc_, eps_options{});
    epsf_t i = item();
    std::string out;
    write_eps_box(run, out, &i);
    EXPECT_NE(out.find("BUZ0line"), std::string::npos) << out;
    return std::strtod(out.substr(out.rfind('\r', out.find("BUZ0line")) + 1).c_str(), nullptr);
  }
  // The left end of the SVG rule, in points.
  double svg_rule_left() {
    epsf_t i = item();
    rb_node<epsf_t*> root;
    root.item = &i;
    svg_options options;
    options.embed_fonts = false;
    svg_writer w(doc_, options);
    std::string svg;
    EXPECT_TRUE(w.write_document(&root, "VQF.x.vqf", svg));
    const size_t rect = svg.find("<rect");
    EXPECT_NE(rect, std::string::npos) << svg;
    const size_t x = svg.find(" x=\"", rect);
    return std::strtod(svg.c_str() + x + 4, nullptr);
  }

  ceqn_editor doc_;
  ceq* parent_ = nullptr;
  ceq* row_ = nullptr;
};

TEST_F(box_rules, ATabLedRuleStartsAtTheFirstItemInEpsAndSvgAlike) {
  fill_row(false);
  const double plain = eps_rule_left();
  EXPECT_NEAR(svg_rule_left(), plain, 0.001);
  fill_row(true);
  // The children's boxes are relative to the row box: the rule starts 300
  // units (9.375 points) further right, not at the row box's left.
  EXPECT_NEAR(eps_rule_left() - plain, 300 / 32.0, 0.002);
  EXPECT_NEAR(svg_rule_left() - plain, 300 / 32.0, 0.002);
}

TEST_F(box_rules, ColourIdsZeroAndOneAreNoBackground) {
  fill_row(false);
  row_->flags &= ~static_cast<uint32_t>(ceq_flag_frame_4);
  for (const int32_t id : {0, 1, 2}) {
    row_->frame_color = id;
    eps_context run(doc_, eps_options{});
    epsf_t i = item();
    std::string out;
    write_eps_box(run, out, &i);
    EXPECT_EQ(out.find("BUZ0line") != std::string::npos, id > 1) << id << ": " << out;
  }
}

TEST_F(box_rules, ARuleColourIsInUse) {
  fill_row(false);
  row_->color = 7;
  EXPECT_TRUE(is_color_used_in_tree(7, parent_));
  row_->flags &= ~static_cast<uint32_t>(ceq_flag_frame_4);
  EXPECT_FALSE(is_color_used_in_tree(7, parent_));  // no rule, nothing drawn in it
  row_->flags |= ceq_flag_frame_8;
  EXPECT_TRUE(is_color_used_in_tree(7, parent_));
}

}  // namespace
