// The render tool's picture of an equation (editor/equation_image.h), which the
// exported, copied, converted and printed pictures are held to, holds all of the
// equation's ink, what reaches past the root's box too: a picture cut to the box
// would be followed by every road held to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "editor/equation_image.h"
#include "platform/dc/cairo_dc.h"

namespace {

using vq::platform::cairo_dc;

// A document of one row's content that deletes its tree when it goes.
struct row_document {
  ceqn_editor doc;
  bool read = false;
  explicit row_document(const std::string& content)
      : read(read_native_document(doc, "\\INFORMATION{\\VERSION(5, 7, 0)}\\SETTING{}\\CONTENT{\\B{" + content + "}}") &&
             doc.root != nullptr) {}
  ~row_document() {
    delete_node_tree(doc.root);
    doc.root = nullptr;
  }
};

// Pixels that are not white.
int ink_of(const cairo_dc& dc) {
  int ink = 0;
  for (int32_t y = 0; y < dc.height(); ++y)
    for (int32_t x = 0; x < dc.width(); ++x) ink += dc.pixel(x, y).value_or(0xFFFFFF) != 0xFFFFFF ? 1 : 0;
  return ink;
}

TEST(equation_image, TheBoundsHoldTheBoxAndTheInkOnEachSide) {
  // A box at (10, 20)-(110, 70); the ink (relative to the box's corner) inside
  // it, then reaching out of it on one side at a time.
  struct row {
    const char* side;
    myrect extent;
    myrect bounds;
  };
  const row rows[] = {
      {"inside", myrect(5, 5, 95, 45), myrect(10, 20, 110, 70)},
      {"left", myrect(-7, 5, 95, 45), myrect(3, 20, 110, 70)},
      {"top", myrect(5, -9, 95, 45), myrect(10, 11, 110, 70)},
      {"right", myrect(5, 5, 104, 45), myrect(10, 20, 114, 70)},
      {"bottom", myrect(5, 5, 95, 61), myrect(10, 20, 110, 81)},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.side);
    ceq root(ceq_kind_box, 0, 0);
    root.box = myrect(10, 20, 110, 70);
    root.extent = r.extent;
    const myrect b = equation_ink_bounds(root);
    EXPECT_EQ(b.left, r.bounds.left);
    EXPECT_EQ(b.top, r.bounds.top);
    EXPECT_EQ(b.right, r.bounds.right);
    EXPECT_EQ(b.bottom, r.bounds.bottom);
  }
}

TEST(equation_image, ThePictureHoldsTheInkThatReachesPastTheBox) {
  // Symbols whose glyphs reach below their box.
  for (const char* content : {"\\C(x)\\S(646)", "\\S(133)\\C(y)"}) {
    SCOPED_TRACE(content);
    row_document owned(content);
    ASSERT_TRUE(owned.read);
    ceqn_editor& doc = owned.doc;
    lay_out_for_image(doc, 300, false, false);
    const myrect box = doc.root->box;
    ASSERT_GT(box.top + doc.root->extent.bottom, box.bottom);  // the case this is about

    // The same equation drawn from its box with room to spare on every side.
    constexpr int32_t room = 64;
    cairo_dc roomy(box.width() + 2 * room, box.height() + 2 * room);
    roomy.set_bk_mode(vq::platform::background_mode::transparent);
    ceqn_draw renderer;
    renderer.set_editor(&doc);
    renderer.draw_node_plain(roomy, doc.root, {room - box.left, room - box.top},
                             myrect(-roomy.width(), -roomy.height(), 2 * roomy.width(), 2 * roomy.height()));

    const std::unique_ptr<cairo_dc> picture = draw_equation_image(doc, 0, 20000);
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->height(), box.height());
    EXPECT_EQ(ink_of(*picture), ink_of(roomy));
  }
}

// A picture may be `max_side` units across and down, and not one more, on
// either side: a wide row and a tall fraction, each at its longer side.
TEST(equation_image, ASideMayBeTheLongestAllowedAndNoLonger) {
  struct row {
    const char* shape;
    const char* content;
    bool wide;
  };
  const row rows[] = {{"wide", "\\C(xxxxxxxx)", true}, {"tall", "\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}", false}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.shape);
    row_document owned(r.content);
    ASSERT_TRUE(owned.read);
    ceqn_editor& doc = owned.doc;
    lay_out_for_image(doc, 300, false, false);
    constexpr int32_t margin = 3;
    const auto [w, h] = equation_image_size(*doc.root, margin);
    ASSERT_EQ(w > h, r.wide) << w << " x " << h;
    const auto longest = static_cast<int32_t>(std::max(w, h));
    const std::unique_ptr<cairo_dc> fits = draw_equation_image(doc, margin, longest);
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(fits->width(), w);
    EXPECT_EQ(fits->height(), h);
    EXPECT_EQ(draw_equation_image(doc, margin, longest - 1), nullptr);
  }
}

}  // namespace
