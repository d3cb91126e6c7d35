/*
 * Gives each renderer test the same small equation tree and turns a recorded drawing into strings
 * a test can compare. Setup installs the fake fonts and default settings, then places every node
 * by hand, so the geometry doesn't come from a layout pass. Teardown deletes the tree and resets
 * the font service and settings, which are shared beyond the fixture.
 */
#include "tests/renderer/draw_fixture.h"

#include <memory>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/services/user_settings.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"

namespace vq::test {

void draw_test::SetUp() {
  platform::set_font_service_for_tests(std::make_unique<platform::fake_font_engine>());
  reset_user_settings();
  doc.colors.install_defaults();
  doc.zoom = doc.layout_zoom = 100;
  root = celem_box::make_node(0, 0);
  root->box.set(0, 0, 100, 40);
  root->extent.set(0, 0, 100, 40);
  root->baseline = 30;
  delete_node_tree(doc.root);  // the editor's own empty box
  doc.set_root(root);
  doc.cur_box = root;
  doc.cur_item = nullptr;
  a = add_node(root, celem_char::make_node(celem_char::plain, 'a'), {0, 0, 10, 40});
  templ = add_node(root, ceq::create(ceq_kind_template, 10, 0), {10, 0, 60, 40});
  slot = add_node(templ, celem_box::make_node(0, 0), {5, 5, 45, 35});
  b = add_node(slot, celem_char::make_node(celem_char::plain, 'b'), {0, 0, 10, 30});
  c = add_node(root, celem_char::make_node(celem_char::plain, 'c'), {60, 0, 70, 40});
}

void draw_test::TearDown() {
  delete_node_tree(doc.root);
  // The document outlives this call, so it must not keep a pointer to the deleted tree.
  doc.root = nullptr;
  platform::reset_font_service();
  reset_user_settings();
}

ceq* draw_test::add_node(ceq* parent, ceq* node, myrect box) {
  node->box = box;
  node->extent.set(0, 0, box.width(), box.height());
  // Integer division rounds down: height 40 gives baseline 30, height 30 gives 22.
  node->baseline = box.height() * 3 / 4;
  if (parent->child) {
    append_siblings(parent->child, node);
  } else {
    set_children(parent, node);
  }
  return node;
}

std::vector<std::string> draw_test::texts(const platform::recording_dc& dc) {
  std::vector<std::string> out;
  platform::ipoint view{};
  for (const platform::dc_record& r : dc.records()) {
    // Each origin replaces the last and holds for later text: origin (10, 5) and text at (3, 4)
    // give "13 9".
    if (r.op == platform::dc_op::set_viewport_origin) view = {int32_t(r.args[0]), int32_t(r.args[1])};
    if (r.op == platform::dc_op::text_out) {
      out.push_back(std::to_string(r.args[0] + view.x) + " " + std::to_string(r.args[1] + view.y) +
                    " '" + r.text + "'");
    }
  }
  return out;
}

bool draw_test::has(const std::vector<std::string>& calls, const std::string& prefix) {
  return count(calls, prefix) > 0;
}

int draw_test::count(const std::vector<std::string>& calls, const std::string& prefix) {
  int n = 0;
  // Searching backwards from position 0 matches only at the start; prefix "1" also counts "10 0
  // 'a'".
  for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

}  // namespace vq::test
