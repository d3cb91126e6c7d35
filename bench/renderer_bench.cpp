// Screen render of a long row on cairo images: drawing everything, an
// unchanged re-render (every node kept) and a scroll by a few pixels (every
// node copied from the previous picture).
#include <benchmark/benchmark.h>

#include "bench/bench_rows.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"

namespace {

// The editor holding a laid-out row of `n` characters at 100 %, and a
// renderer whose view shows it.
struct scene {
  explicit scene(int64_t n) {
    ceq* box = long_row(n);
    delete_node_tree(doc.root);
    doc.set_root(box);
    doc.zoom = doc.layout_zoom = 100;
    doc.relayout(box);
    doc.cur_box = box;
    doc.cur_item = nullptr;
    r.set_editor(&doc);
    r.view().visible = myrect(0, 0, 1600, 200);
    doc.scroll_origin = mypoint(-10, -10);
    r.resize_images();
  }
  ceqn_editor doc;
  ceqn_draw r;
};

void full_render(benchmark::State& state) {
  scene s(state.range(0));
  for (auto _ : state) {
    s.doc.zoom = s.doc.zoom == 100 ? 101 : 100;  // no node passes the equal-zoom test
    s.doc.scroll_origin.x = s.doc.scroll_origin.x == -10 ? -11 : -10;
    s.r.render();
  }
}
BENCHMARK(full_render)->Arg(200);

void unchanged_render(benchmark::State& state) {
  scene s(state.range(0));
  s.r.render();
  for (auto _ : state) s.r.render();
}
BENCHMARK(unchanged_render)->Arg(200);

void scrolled_render(benchmark::State& state) {
  scene s(state.range(0));
  s.r.render();
  for (auto _ : state) {
    s.doc.scroll_origin.x = s.doc.scroll_origin.x == -10 ? -13 : -10;
    s.r.render();
  }
}
BENCHMARK(scrolled_render)->Arg(200);

}  // namespace
