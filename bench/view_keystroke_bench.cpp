// One keystroke as the editor window handles it: the typing command, the
// layout, the scroll to the caret, the render of the view's image and its copy
// into the window's backing image with the caret hidden and shown around it.
// Three equations: about 200 nodes of terms (characters, fractions and
// scripts), about 400 nodes nested 50 fractions deep (typed at the bottom),
// and about 8,000 nodes of terms.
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
    backing.set_window_origin({-3, -3});
  }
  // Terms of fractions and scripts, typed the way a user types them.
  void type_terms(int64_t nodes) {
    while (count_nodes(doc.root) < nodes) {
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
  }
  // Fractions in numerators, `depth` deep, then characters at the bottom up
  // to `nodes`; the caret stays at the bottom.
  void type_nested(int depth, int64_t nodes) {
    for (int i = 0; i < depth; ++i) {
      doc.type_character('a');
      doc.type_character('+');
      doc.insert_template(1, 0);
    }
    while (count_nodes(doc.root) < nodes) doc.type_character('c');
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

void keystroke_to_repaint(benchmark::State& state, window& w) {
  w.keystroke_done();
  state.counters["nodes"] = static_cast<double>(count_nodes(w.doc.root));
  for (auto _ : state) {
    w.doc.type_character('y');
    w.keystroke_done();
    w.doc.delete_backward();
    w.keystroke_done();
  }
  state.SetItemsProcessed(state.iterations() * 2);  // keystrokes
}

void keystroke_200_nodes(benchmark::State& state) {
  window w;
  w.type_terms(200);
  keystroke_to_repaint(state, w);
}
BENCHMARK(keystroke_200_nodes)->Unit(benchmark::kMicrosecond);

void keystroke_400_nodes_nested_50(benchmark::State& state) {
  window w;
  w.type_nested(50, 400);
  keystroke_to_repaint(state, w);
}
BENCHMARK(keystroke_400_nodes_nested_50)->Unit(benchmark::kMicrosecond);

void keystroke_8000_nodes(benchmark::State& state) {
  window w;
  w.type_terms(8000);
  keystroke_to_repaint(state, w);
}
BENCHMARK(keystroke_8000_nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
