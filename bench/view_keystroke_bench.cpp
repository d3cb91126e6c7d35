// Keystrokes as the editor window handles them: the typing command, the
// layout, the scroll to the caret, the render of the view's image and its copy
// into the window's backing image with the caret hidden and shown around it.
// Four equations: about 200 nodes of terms (characters, fractions and
// scripts), about 400 nodes nested 50 fractions deep (typed at the bottom),
// and about 8,000 and 10,000 nodes of terms in one row. An iteration is TWO
// keystrokes (a character typed, then deleted with backspace), so the time
// column is that of two; the per_key column is the time of one keystroke to
// the repainted view.
#include <benchmark/benchmark.h>

#include "bench/bench_rows.h"
#include "core/model/ceq.h"
#include "tests/support/view_window.h"

namespace {

// The view of a 1000 x 400 window, with equations typed the way a user
// types them.
struct window : vq::test::view_window {
  window() : view_window(1000, 400) {}
  // Terms of fractions and scripts.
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
};

void keystroke_to_repaint(benchmark::State& state, window& w) {
  w.repaint();
  state.counters["nodes"] = static_cast<double>(count_nodes(w.doc.root));
  for (auto _ : state) {
    w.doc.type_character('y');
    w.repaint();
    w.doc.delete_backward();
    w.repaint();
  }
  state.SetItemsProcessed(state.iterations() * 2);  // keystrokes
  state.counters["per_key"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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

// Past the size where the checks after each keystroke once walked a list of
// the whole row (and mapped fresh memory for it every time).
void keystroke_10000_nodes(benchmark::State& state) {
  window w;
  w.type_terms(10000);
  keystroke_to_repaint(state, w);
}
BENCHMARK(keystroke_10000_nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
