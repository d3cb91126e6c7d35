// One keystroke as the editor window handles it: the typing command, the
// layout, the scroll to the caret, the render of the view's image and its copy
// into the window's backing image with the caret hidden and shown around it.
// The equation holds about 200 nodes (characters, fractions and scripts).
#include <benchmark/benchmark.h>

#include "bench/bench_rows.h"
#include "core/model/ceq.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"

namespace {

// The window: an editor at 300 %, its renderer and the backing image of a
// 1000 x 400 view, as the view sets them up.
struct window {
  window() {
    doc.set_view_rate(300);
    r.set_editor(&doc);
    r.view().visible = myrect(0, 0, 1000, 400);
    doc.view_size = mypoint(1000, 400);
    r.resize_images();
    // Build the equation the way a user types it: terms of fractions and scripts.
    while (count_nodes(doc.root) < 200) {
      doc.type_character('a');
      doc.insert_template(1, 0);  // a fraction
      doc.type_character('x');
      doc.go_down();
      doc.type_character('2');
      doc.go_right();
      doc.type_character('b');
      doc.insert_template(2, 0);  // a superscript
      doc.type_character('n');
      doc.go_right();
      doc.type_character('+');
    }
    keystroke_done();
  }
  // What the view does after the editor's command.
  void keystroke_done() {
    r.hide_cursor(&backing);
    doc.relayout(doc.root);
    doc.scroll_to_cursor();
    r.render();
    r.blit_to_dc(&backing);
    r.show_cursor(&backing);
  }
  ceqn_editor doc;
  ceqn_draw r;
  vq::platform::cairo_dc backing{1000, 400};
};

void keystroke_to_repaint(benchmark::State& state) {
  window w;
  w.backing.set_window_origin({-3, -3});
  state.counters["nodes"] = static_cast<double>(count_nodes(w.doc.root));
  for (auto _ : state) {
    w.doc.type_character('y');
    w.keystroke_done();
    w.doc.delete_backward();
    w.keystroke_done();
  }
  state.SetItemsProcessed(state.iterations() * 2);  // keystrokes
}
BENCHMARK(keystroke_to_repaint)->Unit(benchmark::kMicrosecond);

}  // namespace
