#pragma once
// An equation view as the program drives it, without the toolkit: an editor
// at 300 %, its renderer, and the window's backing image (window origin -3,
// -3), with the repaint the view does after every editor command. Header
// only, so that the benchmarks use it without the test framework.
#include <cstdint>

#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"

namespace vq::test {

struct view_window {
  view_window(int32_t width, int32_t height) : backing{width, height} {
    doc.set_view_rate(300);
    r.set_editor(&doc);
    r.caret_kept_in_tree = true;
    r.view().visible = myrect(0, 0, width, height);
    doc.view_size = mypoint(width, height);
    r.resize_images();
    backing.set_window_origin({-3, -3});
  }
  // The renderer keeps the editor's address.
  view_window(const view_window&) = delete;
  view_window& operator=(const view_window&) = delete;

  // The view after the editor's command: caret hidden, layout, scroll to the
  // caret, render, copy to the window, caret shown.
  void repaint() {
    r.hide_cursor(&backing);
    doc.relayout(doc.root);
    doc.scroll_to_cursor();
    r.render();
    r.blit_to_dc(&backing);
    r.show_cursor(&backing);
  }

  ceqn_editor doc;
  ceqn_draw r;
  platform::cairo_dc backing;
};

}  // namespace vq::test
