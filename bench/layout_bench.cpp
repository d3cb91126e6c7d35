// Layout throughput: a full layout of a long row and of a deeply nested
// document, and the partial relayout after one character is typed into the
// middle of a long row (the path that keeps typing fast).
#include <benchmark/benchmark.h>

#include "bench/bench_rows.h"
#include "core/layout/auto_styles.h"
#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"

namespace {

ceq* char_node(char c) { return celem_char::make_node(celem_char::plain, static_cast<uint8_t>(c)); }

// Boxes nested `depth` deep, each holding a letter, the inner box and a digit.
ceq* nested(int64_t depth) {
  ceq* inner = nullptr;
  for (int64_t i = 0; i < depth; ++i) {
    ceq* box = celem_box::make_node(0, 0);
    set_children(box, char_node('a'));
    if (inner) append_siblings(box->child, inner);
    append_siblings(box->child, char_node('2'));
    apply_auto_styles(box);
    inner = box;
  }
  return inner;
}

// Full layouts of the tree `root`, built for the benchmark's argument (one
// item per unit of it); the tree is deleted afterwards.
void full_layouts(benchmark::State& state, ceq* root) {
  ceqn doc;
  doc.set_root(root);
  for (auto _ : state) doc.relayout_full(doc.root);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  delete_node_tree(doc.root);
  doc.root = nullptr;
}

void BM_FullLayoutLongRow(benchmark::State& state) { full_layouts(state, long_row(state.range(0))); }
BENCHMARK(BM_FullLayoutLongRow)->Arg(100)->Arg(1000);

void BM_FullLayoutNested(benchmark::State& state) { full_layouts(state, nested(state.range(0))); }
BENCHMARK(BM_FullLayoutNested)->Arg(50)->Arg(200);

// One character typed in the middle and laid out, then taken out again and
// laid out: two partial relayouts per iteration.
void BM_PartialRelayoutAfterTyping(benchmark::State& state) {
  ceqn doc;
  ceq* box = long_row(state.range(0));
  doc.set_root(box);
  doc.relayout(box);
  ceq* middle = box->child;
  for (int64_t i = 0; i < state.range(0) / 2; ++i) middle = middle->next;
  for (auto _ : state) {
    ceq* typed = char_node('+');
    insert_after(middle, typed);
    invalidate_upwards(typed);
    doc.relayout(box);
    ceq* neighbour = typed->next ? typed->next : middle;
    remove_node_tree(typed);
    invalidate_upwards(neighbour);
    doc.relayout(box);
  }
  delete_node_tree(doc.root);
  doc.root = nullptr;
}
BENCHMARK(BM_PartialRelayoutAfterTyping)->Arg(100)->Arg(1000);

}  // namespace
