// A key pressed in the middle of a long row of letters, through the view as
// the window drives it: the typing command with its undo record (each key a
// step of its own, as after a click or an arrow key), then the view's relayout,
// scroll to the caret and repaint with the caret hidden and shown around it,
// and the reads of the format bars after the key (the current attributes and
// the equation's size). The time per key must not grow with the row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/bench_rows.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "editor/first_editor_setup.h"
#include "editor/layout_check.h"
#include "tests/support/view_window.h"

namespace {

struct window : vq::test::view_window {
  window() : view_window(1000, 400) {}

  // The letters typed in as paste types a text, one layout and one repaint
  // after them, the caret after the letter in the middle of the row.
  void type_row(const std::string& letters) {
    doc.layout_deferred = 1;
    for (const char c : letters) doc.type_character(static_cast<uint8_t>(c), ceqn_editor::typed_in_flags);
    doc.layout_deferred = 0;
    doc.refresh_after_change(ceqn_editor::refresh_mark::nothing);
    ceq* item = doc.cur_box->child;
    for (size_t i = 1; i < letters.size() / 2; ++i) item = item->next;
    doc.set_caret(doc.cur_box, item);
    doc.refresh_caret();
    repaint();
  }

  // One key as the window handles it (the key press, its repaint, the format
  // bars after it and again when the key is released).
  void key(char c) {
    doc.actions().merge = 0;  // a step of its own
    doc.type_character(static_cast<uint8_t>(c), 0);
    repaint();
    for (int bars = 0; bars < 2; ++bars) {
      doc.attributes_dirty = 1;
      doc.update_current_attributes();
      myrect box, extent;
      doc.get_document_rects(box, extent);
      benchmark::DoNotOptimize(box);
    }
  }
};

// Arg: letters in the row. The row is typed in again (untimed) before it has
// grown by a tenth, so that each row times keys at its own length.
void key_through_the_view(benchmark::State& state) {
  first_editor_setup().done = true;
  layout_check().enabled = false;
  const std::string letters = letter_run(state.range(0));
  const int64_t keys_per_row = std::max<int64_t>(16, state.range(0) / 10);
  std::unique_ptr<window> w;
  int64_t keys = keys_per_row;
  for (auto _ : state) {
    if (keys == keys_per_row) {
      state.PauseTiming();
      w.reset();
      w = std::make_unique<window>();
      w->type_row(letters);
      keys = 0;
      state.ResumeTiming();
    }
    w->key('x');
    ++keys;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["per_key"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(key_through_the_view)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
