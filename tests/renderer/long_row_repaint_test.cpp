// The repaint after a key in a long row looks only at the children near the
// view. Its picture is, pixel for pixel, the one of the repaint that looks at
// every child: after keys and deletions in the middle of the row, near either
// edge of the view, after the view was scrolled away from the caret and back,
// after the caret jumped far along the row, and in rows whose children step
// back or carry a nudge. Undo and redo of such keys give the native text back
// exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_box.h"
#include "core/native/native_document_io.h"
#include "editor/layout_check.h"
#include "tests/support/view_window.h"

namespace vq::test {
namespace {

constexpr int32_t k_width = 600, k_height = 200;

// Pixels that differ in any way (colour or alpha).
int64_t differing_pixels(const platform::cairo_dc& a, const platform::cairo_dc& b) {
  cairo_surface_flush(a.surface());
  cairo_surface_flush(b.surface());
  const unsigned char* pa = cairo_image_surface_get_data(a.surface());
  const unsigned char* pb = cairo_image_surface_get_data(b.surface());
  const int sa = cairo_image_surface_get_stride(a.surface());
  const int sb = cairo_image_surface_get_stride(b.surface());
  int64_t n = 0;
  for (int y = 0; y < k_height; ++y) {
    const auto* ra = reinterpret_cast<const uint32_t*>(pa + y * sa);
    const auto* rb = reinterpret_cast<const uint32_t*>(pb + y * sb);
    for (int x = 0; x < k_width; ++x) n += ra[x] != rb[x];
  }
  return n;
}

ceq* child_at(ceq* box, int32_t index) {
  ceq* c = box ? box->child : nullptr;
  for (int32_t i = 0; c && i < index; ++i) c = c->next;
  return c;
}

std::string document(const std::string& row) {
  return "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r\r\\SETTING\r{\r}\r"
         "\\CONTENT\r{\r\\B{" +
         row + "}\r}\r";
}

// Letters of every shape: a descender, an italic overhang, a function name.
std::string letters(int32_t n) {
  static const std::string pattern = "xfyqsinjzwlkTgf";
  std::string out;
  while (static_cast<int32_t>(out.size()) < n) out += pattern;
  out.resize(static_cast<size_t>(n));
  return "\\C(" + out + ")";
}

// The same equation in two windows driven alike: one repaints as the program
// does, the other looks at every child of the row.
class LongRowRepaint : public ::testing::Test {
 protected:
  void SetUp() override {
    layout_check().enabled = false;
    near_ = std::make_unique<view_window>(k_width, k_height);
    every_ = std::make_unique<view_window>(k_width, k_height);
    every_->r.looks_at_every_child = true;
  }
  void TearDown() override { reset_layout_check(); }

  void show(const std::string& row, int32_t caret) {
    for (view_window* w : {near_.get(), every_.get()}) {
      ASSERT_TRUE(read_native_document(w->doc, document(row)));
      w->doc.layout_zoom = w->doc.zoom;
      w->doc.relayout_full(w->doc.root);
      w->doc.set_caret(w->doc.root, child_at(w->doc.root, caret));
      w->doc.refresh_caret();
      // The caret in the middle of the window, children on both sides of it.
      const int32_t x = w->doc.caret_box_rect.left + w->doc.caret_offset - k_width / 2;
      w->doc.scroll_origin = mypoint(std::max(0, x), 0);
      w->repaint();
    }
  }
  // The same step in both windows, then the two pictures compared.
  void both(const char* step, const std::function<void(view_window&)>& run) {
    SCOPED_TRACE(step);
    run(*near_);
    run(*every_);
    ASSERT_EQ(near_->doc.scroll_origin.x, every_->doc.scroll_origin.x);
    EXPECT_EQ(differing_pixels(near_->backing, every_->backing), 0);
  }
  // A key and the repaint the window does after it.
  void key(const char* step, const std::function<void(ceqn_editor&)>& press) {
    both(step, [&](view_window& w) {
      press(w.doc);
      w.repaint();
    });
    ++keys_;
    if (passed_by(*near_)) ++partial_;
    EXPECT_FALSE(passed_by(*every_));
  }
  // The last repaint of the document's row left some of its children out.
  static bool passed_by(view_window& w) {
    const auto* row = node_info_as<cinfo_box>(w.doc.root);
    return row && row->passed_children;
  }
  void type(const std::string& text) {
    for (const char c : text) key("a letter typed", [c](ceqn_editor& ed) { ed.type_character(c); });
  }
  // The view scrolled as the scroll bars move it: laid out, drawn and shown
  // without going back to the caret.
  void scroll_to(int32_t x) {
    both("scrolled", [x](view_window& w) {
      w.r.hide_cursor(&w.backing);
      w.doc.scroll_origin = mypoint(x, w.doc.scroll_origin.y);
      w.doc.relayout(w.doc.root);
      w.r.render();
      w.r.blit_to_dc(&w.backing);
      w.r.show_cursor(&w.backing);
    });
  }
  // The caret put after the child at `index`, as a click puts it.
  void caret_to(int32_t index) {
    both("caret moved", [index](view_window& w) {
      w.doc.set_caret(w.doc.root, child_at(w.doc.root, index));
      w.doc.refresh_caret();
      w.repaint();
    });
  }

  std::unique_ptr<view_window> near_;
  std::unique_ptr<view_window> every_;
  int keys_ = 0;
  int partial_ = 0;  // keys after which the repaint looked at part of the row
};

TEST_F(LongRowRepaint, KeysInTheMiddleOfALongRowDrawWhatTheWholeRowDraws) {
  show(letters(1500), 700);
  type("abcfg");
  for (int i = 0; i < 3; ++i) key("backspace", [](ceqn_editor& ed) { ed.delete_backward(); });
  key("delete", [](ceqn_editor& ed) { ed.delete_forward(); });
  type("sin");
  // Letters that push the children at the window's right edge out of it one
  // by one, taken back one by one: each comes back to where it stood in the
  // last picture that showed it.
  const int32_t origin = near_->doc.scroll_origin.x;
  type("WWWW");
  for (int i = 0; i < 4; ++i) key("backspace", [](ceqn_editor& ed) { ed.delete_backward(); });
  scroll_to(origin + 40);
  type("MM");
  for (int i = 0; i < 2; ++i) key("backspace", [](ceqn_editor& ed) { ed.delete_backward(); });
  // Scrolled away from the caret, a little and far, both ways, then back.
  for (const int32_t x : {origin + 200, origin - 150, origin + 3000, 0, origin + 90}) scroll_to(x);
  type("m");
  // The caret far along the row, and back: the children the last pictures
  // passed by come into view, and so do those they drew.
  caret_to(1200);
  type("pq");
  caret_to(300);
  type("r");
  caret_to(705);
  type("st");
  EXPECT_EQ(partial_, keys_);
}

// Letters at the start and at the end of the row, where the view meets the
// row's ends.
TEST_F(LongRowRepaint, KeysAtTheEndsOfALongRowDrawWhatTheWholeRowDraws) {
  for (const int32_t caret : {-1, 1199}) {
    SCOPED_TRACE(caret);
    show(letters(1200), caret);
    type("abc");
    key("backspace", [](ceqn_editor& ed) { ed.delete_backward(); });
    scroll_to(near_->doc.scroll_origin.x / 2);
    type("d");
  }
  EXPECT_EQ(partial_, keys_);
}

// Rows the repaint must look at whole: a child that steps back (negative
// spaces), and a nudged child far from the caret drawn where it is moved to.
TEST_F(LongRowRepaint, RowsWhoseChildrenStepBackOrMoveDrawWhatTheWholeRowDraws) {
  std::string negative;
  for (int i = 0; i < 40; ++i) negative += "\\SP(35)";
  show(letters(600) + negative + letters(600), 620);
  type("ab");
  scroll_to(0);
  type("c");
  EXPECT_EQ(partial_, 0);
  show(letters(1200), 600);
  type("ab");
  for (view_window* w : {near_.get(), every_.get()}) {
    // A letter far in the row moved back to where the caret is (a nudge is
    // 1/32 point at 100 %).
    ceq* far = child_at(w->doc.root, 900);
    myrect at, from, extent;
    w->doc.get_absolute_rects(w->doc.cur_item, at, extent);
    w->doc.get_absolute_rects(far, from, extent);
    far->nudge = {(at.left - from.left) * 3200 / w->doc.zoom, 0};
    w->doc.nudges.add(far);
    w->doc.mark_subtree(w->doc.root, ceq_flag_drawn, false);
  }
  const int before_nudge = partial_;
  type("cd");
  key("backspace", [](ceqn_editor& ed) { ed.delete_backward(); });
  EXPECT_EQ(partial_, before_nudge);
}

// Children that leave the view and come back unchanged, as a layout moves
// them (their look unchanged, so nothing asks for their redraw): a child the
// last repaint passed by is drawn in full when it comes back, not taken from
// a picture that no longer shows it there.
TEST_F(LongRowRepaint, ChildrenMovedOutOfViewAndBackDrawWhatTheWholeRowDraws) {
  show(letters(1200), 600);
  const int32_t from = 606;  // a few children after the caret
  // The children from `from` on moved right by `dx` across, and the row with them.
  const auto moved = [from](int32_t dx) {
    return [from, dx](view_window& w) {
      for (ceq* c = child_at(w.doc.root, from); c; c = c->next) c->box.offset(dx, 0);
      w.doc.root->box.right += dx;
      w.doc.root->set_flags(ceq_flag_drawn, false);
      w.repaint();
    };
  };
  for (const int32_t dx : {700, 40, 350}) {
    both("moved out", moved(dx));
    both("moved back", moved(-dx));
  }
  EXPECT_TRUE(passed_by(*near_));
}

// Undo and redo of keys typed into the middle of a long row in the view (the
// row's tail left pending after each repaint) give the native text of each
// state back byte for byte.
TEST(LongRowUndo, UndoAndRedoOfKeysInALongRowGiveTheTextBack) {
  layout_check().enabled = false;
  view_window w(k_width, k_height);
  ASSERT_TRUE(read_native_document(w.doc, document(letters(2000))));
  w.doc.layout_zoom = w.doc.zoom;
  w.doc.relayout_full(w.doc.root);
  w.doc.set_caret(w.doc.root, child_at(w.doc.root, 1000));
  w.doc.refresh_caret();
  w.repaint();
  std::vector<std::string> states{write_native_document(w.doc)};
  // Keys that are steps of their own, a run of keys in one step, a deletion.
  for (const char* step : {"a", "b", "cde"}) {
    for (const char* c = step; *c; ++c) {
      w.doc.type_character(*c);
      w.repaint();
    }
    states.push_back(write_native_document(w.doc));
    w.doc.actions().merge = 0;
  }
  w.doc.delete_backward();
  w.repaint();
  states.push_back(write_native_document(w.doc));
  for (size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(w.doc.undo());
    w.repaint();
    EXPECT_EQ(write_native_document(w.doc), states[i - 1]) << i;
  }
  for (size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(w.doc.redo());
    w.repaint();
    EXPECT_EQ(write_native_document(w.doc), states[i]) << i;
  }
  reset_layout_check();
}

}  // namespace
}  // namespace vq::test
