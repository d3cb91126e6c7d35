// Editing commands as the view runs them: each key is the command, its
// partial relayout and a render of the screen picture that reuses the
// unchanged nodes. Typing grows an equation key by key; one keystroke in
// equations of several sizes; a large block deletion is undone and redone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_rows.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "editor/first_editor_setup.h"
#include "editor/layout_check.h"

namespace {

constexpr int32_t k_keys = 1000;

// An editor with a renderer showing it, as a view holds them.
struct view {
  view() {
    first_editor_setup().done = true;
    layout_check().enabled = false;
    ed = std::make_unique<ceqn_editor>();
    r.set_editor(ed.get());
    r.view().visible = myrect(0, 0, 1600, 300);
    ed->view_size = mypoint(1600, 300);
    r.resize_images();
    r.render();
  }
  ~view() { r.set_editor(nullptr); }
  std::unique_ptr<ceqn_editor> ed;
  ceqn_draw r;
};

// 1,000 typed characters, each rendered. Arg 0: into the row; arg 1: into
// the numerator of a fraction that follows the typed part; arg 2: into the
// row, each key followed by a full relayout and a full redraw (for comparison).
void typing_1000_keys(benchmark::State& state) {
  const std::string formula = "a+b=c-2x";
  for (auto _ : state) {
    state.PauseTiming();
    view v;
    if (state.range(0) == 1) {
      v.ed->insert_template(1, 0);
      v.r.render();
    }
    state.ResumeTiming();
    for (int32_t i = 0; i < k_keys; ++i) {
      v.ed->type_character(static_cast<unsigned char>(formula[static_cast<size_t>(i) % formula.size()]));
      if (state.range(0) == 2) {
        v.ed->mark_subtree(v.ed->root, ceq_flag_drawn, false);
        v.ed->relayout_full(v.ed->root);
      }
      v.r.render();
    }
    state.PauseTiming();
    v.ed.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * k_keys);
}
BENCHMARK(typing_1000_keys)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One keystroke in a row of terms of about n nodes, the caret in its middle:
// a character typed and deleted again, each with the view's scroll to the
// caret and render. Reported per keystroke.
void keystroke(benchmark::State& state) {
  view v;
  ceqn empty;
  const std::string header = write_native_document(empty);
  const std::string text = header.substr(0, header.find("\\CONTENT")) + "\\CONTENT\r{\r" +
                           term_row_text(state.range(0)) + "\r}\r";
  if (!read_native_document(*v.ed, text)) {
    state.SkipWithError("text refused");
    return;
  }
  v.ed->relayout_full(v.ed->root);
  int64_t items = 0;
  for (ceq* c = v.ed->root->child; c; c = c->next) ++items;
  ceq* middle = v.ed->root->child;
  for (int64_t i = items / 2; i > 0; --i) middle = middle->next;
  v.ed->set_caret(v.ed->root, middle);
  v.ed->scroll_to_cursor();
  v.r.render();
  state.counters["nodes"] = static_cast<double>(count_nodes(v.ed->root));
  for (auto _ : state) {
    v.ed->type_character('y');
    v.ed->scroll_to_cursor();
    v.r.render();
    v.ed->delete_backward();
    v.ed->scroll_to_cursor();
    v.r.render();
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["per_key"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(keystroke)->Arg(25)->Arg(200)->Arg(8000)->Unit(benchmark::kMicrosecond);

// A row of n characters; the middle half is deleted as one block. Each
// iteration undoes and redoes the deletion, each step laid out and rendered.
void undo_redo_block_deletion(benchmark::State& state) {
  view v;
  const int64_t n = state.range(0);
  ceq* row = long_row(n);
  delete_node_tree(v.ed->root);
  v.ed->set_root(row);
  v.ed->relayout_full(row);
  v.ed->caret_to_root_start();
  v.r.render();
  ceq* before = row->child;
  for (int64_t i = 1; i < n / 4; ++i) before = before->next;
  ceq* last = before;
  for (int64_t i = 0; i < n / 2; ++i) last = last->next;
  v.ed->select_range(row, before, row, last);
  v.ed->delete_forward();
  v.r.render();
  for (auto _ : state) {
    v.ed->undo();
    v.r.render();
    v.ed->redo();
    v.r.render();
  }
}
BENCHMARK(undo_redo_block_deletion)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
