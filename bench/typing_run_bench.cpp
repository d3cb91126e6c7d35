// Typing a long run of letters without blanks. A pasted text that no reader
// takes is typed in letter by letter before one layout: its time per KB
// ("per_KB") must stay flat from 1 KB to 100 KB. One key typed at the end, in
// the middle or at the start of a run of n letters, with its partial layout:
// the time per key must not grow with n.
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

namespace {

// As the window sets its editor up: the zoom laid out at is the zoom drawn at,
// so an edit is laid out again in part (else each key lays the tree out whole).
std::unique_ptr<ceqn_editor> new_editor() {
  first_editor_setup().done = true;
  layout_check().enabled = false;
  auto ed = std::make_unique<ceqn_editor>();
  ed->layout_zoom = ed->zoom;
  return ed;
}

void type_in(ceqn_editor& ed, const std::string& text) {
  ed.layout_deferred = 1;
  for (const char c : text) ed.type_character(static_cast<uint8_t>(c), ceqn_editor::typed_in_flags);
  ed.layout_deferred = 0;
  ed.refresh_after_change(ceqn_editor::refresh_mark::nothing);
}

// Arg: KB of letters typed in as paste types a text, with the one layout after.
void pasted_letters_typed_in(benchmark::State& state) {
  const std::string text = letter_run(state.range(0) * 1024);
  for (auto _ : state) {
    state.PauseTiming();
    auto ed = new_editor();
    state.ResumeTiming();
    type_in(*ed, text);
    state.PauseTiming();
    ed.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["per_KB"] = benchmark::Counter(static_cast<double>(text.size()) / 1024.0,
                                                benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}
BENCHMARK(pasted_letters_typed_in)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Arg(100)->Unit(benchmark::kMillisecond);

// Where in the run the keys are typed: after its last letter, after the
// letter in its middle, before its first letter.
enum class key_place { end, middle, start };

// The caret after the letter at `place` of the run the caret ends (the box
// holding it, the run typed in).
void place_caret(ceqn_editor& ed, key_place place) {
  if (place == key_place::end) return;
  ceq* item = nullptr;
  if (place == key_place::middle) {
    int64_t letters = 0;
    for (ceq* c = ed.cur_box->child; c; c = c->next) ++letters;
    item = ed.cur_box->child;
    for (int64_t i = 1; i < letters / 2; ++i) item = item->next;
  }
  ed.set_caret(ed.cur_box, item);
  ed.refresh_caret();
}

// Arg: letters in the run; each iteration types one more letter at `place`,
// into the same typing step, with the editor's partial layout. The run is
// typed in again (untimed) before it has grown by a tenth, so that each row
// times keys at its own length.
void key_in_a_run(benchmark::State& state, key_place place) {
  const std::string run = letter_run(state.range(0));
  const int64_t keys_per_run = std::max<int64_t>(16, state.range(0) / 10);
  std::unique_ptr<ceqn_editor> ed;
  int64_t keys = keys_per_run;
  for (auto _ : state) {
    if (keys == keys_per_run) {
      state.PauseTiming();
      ed = new_editor();
      type_in(*ed, run);
      place_caret(*ed, place);
      ed->type_character('x');  // opens the typing step the keys go on in
      keys = 0;
      state.ResumeTiming();
    }
    ed->type_character('x');
    ++keys;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["per_key"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void key_at_the_end_of_a_run(benchmark::State& state) { key_in_a_run(state, key_place::end); }
void key_in_the_middle_of_a_run(benchmark::State& state) { key_in_a_run(state, key_place::middle); }
void key_at_the_start_of_a_run(benchmark::State& state) { key_in_a_run(state, key_place::start); }
BENCHMARK(key_at_the_end_of_a_run)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(key_in_the_middle_of_a_run)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(key_at_the_start_of_a_run)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
