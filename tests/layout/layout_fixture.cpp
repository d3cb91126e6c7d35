/*
 * Gives layout tests a document measured with a fixed glyph table and default user settings. Setup
 * installs both, a test builds a row and runs the layout itself, and the two readers then list the
 * row's children or their left edges. Teardown frees the tree and resets the font service and
 * settings.
 */
#include "tests/layout/layout_fixture.h"

#include <memory>

#include "core/layout/auto_styles.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/services/user_settings.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"

namespace vq::test {

void layout_test::SetUp() {
  platform::fake_face face = platform::default_fake_face();
  face.glyphs['M'] = platform::fake_glyph{1000, 0, 1000, 0, 700};
  // Parentheses reach above the ascent part of the size and below the baseline.
  face.glyphs['('] = platform::fake_glyph{300, 50, 250, -250, 950};
  face.glyphs[')'] = platform::fake_glyph{300, 50, 250, -250, 950};
  platform::set_font_service_for_tests(
      std::make_unique<platform::fake_font_engine>(std::vector<platform::fake_face>{face}));
  reset_user_settings();
  doc.sizes[0] = cunit(cunit::points, 10.0f);
  doc.zoom = 1000;
  doc.layout_zoom = 1000;
}

void layout_test::TearDown() {
  delete_node_tree(doc.root);
  // The document outlives this call, so it must not keep pointing at the freed tree.
  doc.root = nullptr;
  platform::reset_font_service();
  reset_user_settings();
}

ceq* layout_test::make_row(std::string_view text) {
  // Node pointers kept from an earlier row dangle after this.
  delete_node_tree(doc.root);
  ceq* box = celem_box::make_node(0, 0);
  for (char c : text) {
    // The cast keeps a byte such as 0xE9 at 233 where char is signed.
    ceq* ch = celem_char::make_node(celem_char::plain, static_cast<uint8_t>(c));
    // The first character has no sibling to follow; empty text leaves the box childless.
    if (box->child) {
      append_siblings(box->child, ch);
    } else {
      set_children(box, ch);
    }
  }
  apply_auto_styles(box);
  doc.set_root(box);
  return box;
}

std::vector<ceq*> layout_test::children(const ceq* box) {
  std::vector<ceq*> out;
  for (ceq* c = box->child; c; c = c->next) out.push_back(c);
  return out;
}

std::vector<int32_t> layout_test::lefts(const ceq* box) {
  std::vector<int32_t> out;
  // These are stored positions, meaningful only after a relayout, which make_row does not run.
  for (const ceq* c = box->child; c; c = c->next) out.push_back(c->box.left);
  return out;
}

}  // namespace vq::test
