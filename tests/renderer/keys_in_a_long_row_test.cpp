// Keys typed in the middle and at the start of a long row, in a view driven as
// the program drives it: after each key the row's tail waits with a pending
// shift, and the window's caret, its hit tests, the places it reads and its
// picture are those of a window whose equation was laid out whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <cairo.h>

#include "core/layout/row_tail.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "tests/support/view_window.h"

namespace vq::test {
namespace {

constexpr int32_t k_width = 600, k_height = 200;

// Pixels of the two windows that differ by more than the anti-aliased edge of
// ink the window kept from its last picture and drew again over it (as the
// renderer's own guard allows).
int64_t differing_pixels(const platform::cairo_dc& a, const platform::cairo_dc& b) {
  constexpr int k_channel_tolerance = 64;
  cairo_surface_flush(a.surface());
  cairo_surface_flush(b.surface());
  const unsigned char* pa = cairo_image_surface_get_data(a.surface());
  const unsigned char* pb = cairo_image_surface_get_data(b.surface());
  const int sa = cairo_image_surface_get_stride(a.surface());
  const int sb = cairo_image_surface_get_stride(b.surface());
  int64_t n = 0;
  for (int y = 0; y < k_height; ++y) {
    for (int x = 0; x < k_width * 4; x += 4) {
      for (int c = 0; c < 3; ++c) {
        if (std::abs(pa[y * sa + x + c] - pb[y * sb + x + c]) > k_channel_tolerance) {
          ++n;
          break;
        }
      }
    }
  }
  return n;
}

ceq* child_at(ceq* box, int32_t index) {
  ceq* c = box ? box->child : nullptr;
  for (int32_t i = 0; c && i < index; ++i) c = c->next;
  return c;
}

int32_t index_of(const ceq* node) {
  if (!node) return -1;
  int32_t i = 0;
  for (const ceq* c = node->parent->child; c && c != node; c = c->next) ++i;
  return i;
}

// A view showing the text, laid out whole, with the caret after the child at
// `caret` (-1: at the row's start), scrolled from `origin` to the caret.
void show(view_window& w, const std::string& native, int32_t caret, mypoint origin) {
  ASSERT_TRUE(read_native_document(w.doc, native));
  w.doc.layout_zoom = w.doc.zoom;
  w.doc.relayout_full(w.doc.root);
  w.doc.set_caret(w.doc.root, caret < 0 ? nullptr : child_at(w.doc.root, caret));
  w.doc.refresh_caret();
  w.doc.scroll_origin = origin;
  w.repaint();
}

// The same equation, caret and scroll origin, laid out whole in a new view.
std::unique_ptr<view_window> laid_out_whole(view_window& typed) {
  auto w = std::make_unique<view_window>(k_width, k_height);
  show(*w, write_native_document(typed.doc), index_of(typed.doc.cur_item), typed.doc.scroll_origin);
  return w;
}

ceq* first_template(ceq* box) {
  ceq* c = box->child;
  while (c && c->kind != ceq_kind_template) c = c->next;
  return c;
}

// Some child of the root row far after the caret holds a shift not yet added.
bool tail_pending(view_window& w) {
  for (ceq* c = w.doc.root->child; c; c = c->next) {
    if (pending_tail_shift(c) != 0) return true;
  }
  return false;
}

TEST(keys_in_a_long_row, TheViewSeesThePlacesOfAWholeLayout) {
  const std::string row = "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r\r"
                          "\\SETTING\r{\r}\r\\CONTENT\r{\r\\B{\\C(" +
                          std::string(300, 'x') + ")\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}\\C(" + std::string(100, 'x') +
                          ")}\r}\r";
  for (const int32_t caret : {200, -1}) {
    SCOPED_TRACE(caret < 0 ? "at the start" : "in the middle");
    view_window typed(k_width, k_height);
    show(typed, row, caret, {0, 0});
    for (const char key : std::string("abcdefgh")) {
      typed.doc.type_character(key);
      // The first key reads the row to its end and keeps its tail; each
      // later one moves the tail without placing it.
      if (key != 'a') ASSERT_TRUE(tail_pending(typed)) << key;
      auto whole = laid_out_whole(typed);
      // What the view reads without settling: the caret and the places of
      // every child, the tail's with what it still owes.
      EXPECT_TRUE(typed.doc.caret_box_rect.equals_rect(whole->doc.caret_box_rect));
      EXPECT_EQ(typed.doc.caret_offset, whole->doc.caret_offset);
      EXPECT_EQ(typed.doc.caret_x, whole->doc.caret_x);
      ceq* w = whole->doc.root->child;
      for (ceq* t = typed.doc.root->child; t && w; t = t->next, w = w->next) {
        myrect ta, te, wa, we;
        typed.doc.get_absolute_rects(t, ta, te);
        whole->doc.get_absolute_rects(w, wa, we);
        ASSERT_TRUE(ta.equals_rect(wa)) << index_of(t);
      }
      // The rectangles of a run of the tail's letters, as a selection reads them.
      const int32_t run_from = index_of(typed.doc.cur_item) + 30;
      myrect tb, te, wb, we;
      typed.doc.get_range_rects(child_at(typed.doc.root, run_from), child_at(typed.doc.root, run_from + 20), tb, te);
      whole->doc.get_range_rects(child_at(whole->doc.root, run_from), child_at(whole->doc.root, run_from + 20), wb, we);
      EXPECT_TRUE(tb.equals_rect(wb));
      EXPECT_TRUE(te.equals_rect(we));
      if (key == 'e') {
        // The equation drawn as printing and the exports draw it, around the caret.
        myrect abs, extent;
        whole->doc.get_absolute_rects(whole->doc.cur_item, abs, extent);
        platform::cairo_dc t(k_width, k_height), w(k_width, k_height);
        for (const auto& [dc, v] : {std::pair{&t, &typed}, std::pair{&w, whole.get()}}) {
          dc->set_viewport_origin({100 - abs.left, 10});
          ceqn_draw plain;
          plain.set_editor(&v->doc);
          plain.draw_equation(dc, v->doc.root);
          // The walk noted each node as drawn there: the window draws it anew.
          v->doc.mark_subtree(v->doc.root, ceq_flag_drawn, false);
        }
        EXPECT_EQ(differing_pixels(t, w), 0);
      }
      // The caret put after a letter of the tail, as a command that reads no
      // other place puts it, and back.
      ceq* typed_caret = typed.doc.cur_item;
      const int32_t far = index_of(typed_caret) + 60;
      typed.doc.set_caret(typed.doc.root, child_at(typed.doc.root, far));
      typed.doc.refresh_caret();
      whole->doc.set_caret(whole->doc.root, child_at(whole->doc.root, far));
      whole->doc.refresh_caret();
      EXPECT_EQ(typed.doc.caret_offset, whole->doc.caret_offset);
      EXPECT_EQ(typed.doc.caret_x, whole->doc.caret_x);
      // The view scrolled to that caret from where it stands.
      const mypoint origin = typed.doc.scroll_origin;
      whole->doc.scroll_origin = origin;
      typed.doc.scroll_to_cursor();
      whole->doc.scroll_to_cursor();
      EXPECT_EQ(typed.doc.scroll_origin.x, whole->doc.scroll_origin.x);
      typed.doc.scroll_origin = origin;
      typed.doc.set_caret(typed.doc.root, typed_caret);
      typed.doc.refresh_caret();
      // Hit tests and clicks on the tail's letters, with the shift still
      // pending: the caret goes where it goes in the whole layout.
      if (key == 'g') {
        // A nudged fraction far in the tail takes the press where it is
        // drawn: the caret goes into its numerator.
        ceq* nudged[] = {first_template(typed.doc.root), first_template(whole->doc.root)};
        for (view_window* v : {&typed, whole.get()}) {
          ceq* n = nudged[v == &typed ? 0 : 1];
          n->nudge = {480, 0};  // three letters to the right
          v->doc.nudges.add(n);
        }
        myrect abs, extent;
        whole->doc.get_absolute_rects_nudged(nudged[1]->child, abs, extent);
        const mypoint point{abs.left + abs.width() / 2, abs.top + abs.height() / 2};
        ASSERT_TRUE(typed.doc.click(point));
        ASSERT_TRUE(whole->doc.click(point));
        EXPECT_EQ(typed.doc.cur_box->parent, nudged[0]);
        EXPECT_EQ(whole->doc.cur_box->parent, nudged[1]);
        EXPECT_EQ(typed.doc.caret_x, whole->doc.caret_x);
        for (view_window* v : {&typed, whole.get()}) {
          nudged[v == &typed ? 0 : 1]->nudge = {0, 0};
          v->doc.nudges.follow_tree(v->doc.root);
        }
        typed.doc.set_caret(typed.doc.root, typed_caret);
        typed.doc.refresh_caret();
      }
      if (key == 'c' || key == 'g') {
        for (const int32_t at : {10, 30, 60, 90}) {
          myrect abs, extent;
          whole->doc.get_absolute_rects(child_at(whole->doc.root, index_of(typed_caret) + at), abs, extent);
          const mypoint point{abs.left + abs.width() / 4, abs.top + abs.height() / 2};
          if (key == 'c') {
            ceq *tb = nullptr, *ti = nullptr, *wb = nullptr, *wi = nullptr;
            ASSERT_TRUE(typed.doc.hit_test_tree(typed.doc.root, {0, 0}, point, false, tb, ti));
            ASSERT_TRUE(whole->doc.hit_test_tree(whole->doc.root, {0, 0}, point, false, wb, wi));
            EXPECT_EQ(index_of(ti), index_of(wi)) << at;
          } else {
            ASSERT_TRUE(typed.doc.click(point));
            ASSERT_TRUE(whole->doc.click(point));
            EXPECT_EQ(index_of(typed.doc.cur_item), index_of(whole->doc.cur_item)) << at;
            EXPECT_EQ(typed.doc.caret_x, whole->doc.caret_x) << at;
            typed.doc.set_caret(typed.doc.root, typed_caret);
            typed.doc.refresh_caret();
          }
        }
      }
      // The window's picture after the repaint, with the caret shown.
      typed.repaint();
      whole = laid_out_whole(typed);
      EXPECT_EQ(typed.doc.scroll_origin.x, whole->doc.scroll_origin.x);
      EXPECT_EQ(differing_pixels(typed.backing, whole->backing), 0) << key;
    }
  }
}

}  // namespace
}  // namespace vq::test
