// Typing, Enter and the deletion keys, with their merge rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/entry/editor_conversion_hooks.h"
#include "core/layout/row_tail.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/char_function_index.h"
#include "editor/caction_blockdelete.h"
#include "editor/ceqn_editor.h"
#include "editor/conversion_hooks.h"
#include "editor/layout_check.h"
#include "elements/celem_char.h"
#include "platform/key_state.h"
#include "platform/scripted_key_state.h"
#include "tests/commands/command_fixture.h"

namespace {

class Typing : public CommandTest {
 protected:
  struct keys_case {
    const char* name;
    std::string row;  // the root row's content
    int caret;        // the child the caret follows: -1 the row's start, k_last its last child
    std::function<void()> keys;
  };
  static constexpr int k_last = -2;

  // The caret after the root row's child at `place` (-1: at the row's start).
  void caret_after(int place) {
    ed->set_caret(ed->root, place == k_last ? last_sibling(ed->root->child)
                                            : place < 0 ? nullptr : nth_child(ed->root, place));
    ed->refresh_caret();
  }
  // A letter typed into each box after the child given (null: at its start),
  // as paste types a text: one layout after the last.
  void typed_in_at(const std::vector<std::pair<ceq*, ceq*>>& places) {
    ed->layout_deferred = 1;
    for (const auto& [box, after] : places) {
      ed->set_caret(box, after);
      ed->type_character('a', ceqn_editor::typed_in_flags);
    }
    ed->layout_deferred = 0;
    ed->refresh_after_change(ceqn_editor::refresh_mark::nothing);
  }
  // Each case's keys on its row, compared with a full layout after every key
  // (each key then reads what a full layout left), then at the end alone
  // (each reads what the last partial layout kept).
  void expect_partial_layouts_agree(const std::vector<keys_case>& cases) {
    for (const bool every_key : {true, false}) {
      for (const keys_case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (every_key ? ", compared after every key" : ", compared at the end"));
        load("\\B{" + c.row + "}");
        // The keys of the last case are not undone in this tree.
        ed->actions().forget_history();
        caret_after(c.caret);
        layout_check().enabled = every_key;
        c.keys();
        layout_check().enabled = true;
        EXPECT_TRUE(check_against_full_layout(*ed, ed->root));
        EXPECT_EQ(layout_check().layout_mismatches, 0);
        layout_check().layout_mismatches = 0;
      }
    }
  }
};

TEST_F(Typing, MinusBetweenLettersIsTheMinusSymbol) {
  type("a-b");
  ceq* a = nth_child(ed->root, 0);
  ceq* m = nth_child(ed->root, 1);
  ceq* b = nth_child(ed->root, 2);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->kind, ceq_kind_char);
  EXPECT_EQ(a->subtype, celem_char::plain);
  EXPECT_EQ(a->value, 'a');
  EXPECT_EQ(m->subtype, celem_char::symbol);
  EXPECT_EQ(m->value, 291);
  EXPECT_EQ(b->subtype, celem_char::plain);
  EXPECT_EQ(b->value, 'b');
  EXPECT_EQ(ed->cur_item, b);
}

// Keys at the end of a long row lay out only its end again: the row keeps
// the height, depth and baseline of a tall child far back (the layout check
// compares every key with a full layout), also after a tall child at its end
// is deleted, and a function name typed at the end is still recognised.
TEST_F(Typing, KeysAtTheEndOfALongRowKeepItsShapeAndFindNames) {
  const std::string fraction = "\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}";
  const std::string run = "\\C(" + std::string(300, 'x') + ")";
  for (const std::string& row : {fraction + run, run, run + fraction, fraction + run + fraction}) {
    SCOPED_TRACE(row);
    load("\\B{" + row + "}");
    ed->set_caret(ed->root, last_sibling(ed->root->child));
    // A fraction at the end is deleted first: the row shrinks back to the run.
    for (int i = 0; i < 2 && last_sibling(ed->root->child)->kind == ceq_kind_template; ++i) ed->delete_backward();
    ASSERT_EQ(last_sibling(ed->root->child)->kind, ceq_kind_char);
    type("yqsin");
    ceq* last = last_sibling(ed->root->child);
    ceq* name[] = {last->prev->prev, last->prev, last};
    for (ceq* n : name) {
      EXPECT_EQ(n->style, 1);
      EXPECT_EQ(function_index_of(n), function_index_of(last));
    }
    EXPECT_NE(function_index_of(last), -1);
    EXPECT_EQ(last->prev->prev->prev->style, 2);
    type("zz");
    ed->delete_backward();
    EXPECT_EQ(last_sibling(ed->root->child)->value, 'z');
  }
  EXPECT_GT(layout_check().checks, 0);
}

// Keys at the end of a long row, each laid out in part from what the last
// layout kept of the row, leave every box as a full layout places it: with a
// tall child far back, a baseline moved at the end and back, a tall end
// deleted, a function name completed; and letters typed in at two places of
// the row, either first, with one layout after both (it starts at the earlier).
TEST_F(Typing, PartialLayoutsAtTheEndOfALongRowAgreeWithAFullOne) {
  const std::string run = "\\C(" + std::string(200, 'x') + ")";
  const std::string fraction = "\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}";
  // A letter typed after each of the row's children at `places`.
  const auto typed_after = [this](std::vector<int> places) {
    std::vector<std::pair<ceq*, ceq*>> at;
    for (const int place : places) at.emplace_back(ed->root, nth_child(ed->root, place));
    typed_in_at(at);
  };
  expect_partial_layouts_agree({
      {"letters", run, k_last, [this] { type("abcdefgh"); }},
      {"letters after a tall child far back", fraction + run, k_last, [this] { type("abcdefgh"); }},
      {"a function name completed", run, k_last, [this] { type("qsinq"); }},
      {"a fraction typed at the end", run, k_last,
       [&] {
         type("ab");
         ASSERT_TRUE(ed->insert_template(1, 0));
         type("1");
         caret_after(k_last);
         type("cd");
       }},
      {"a superscript typed at the end", run, k_last,
       [&] {
         type("ab");
         ASSERT_TRUE(ed->insert_template(2, 0));
         type("2");
         caret_after(k_last);
         type("cd");
       }},
      {"a tall end deleted", run + fraction, k_last,
       [this] {
         ed->delete_backward();
         ed->delete_backward();
         ASSERT_EQ(last_sibling(ed->root->child)->kind, ceq_kind_char);
         type("ab");
         ed->delete_backward();
         type("cd");
       }},
      {"two letters laid out at once, the second just after the first", run, k_last, [&] { typed_after({60, 110}); }},
      {"two letters laid out at once, the second far after the first", run, k_last, [&] { typed_after({20, 180}); }},
      {"two letters laid out at once, the second before the first", run, k_last, [&] { typed_after({150, 50}); }},
  });
}

// Keys in the middle and at the start of a long row, each laid out in part
// from the tail the last layout kept (a pending shift of the children after
// the caret, added when something reads them), leave every box as a full
// layout places it: letters, a tall child in the tail or far back, a fraction
// or superscript typed in the middle (the baseline moves), deletions either
// way, a function name completed across the caret, the caret moved back
// before the tail (also once the tail moved further than it is long) or into
// it, a tail that runs left of the row's start, Enter and Undo.
TEST_F(Typing, PartialLayoutsInTheMiddleOfALongRowAgreeWithAFullOne) {
  const std::string run = "\\C(" + std::string(200, 'x') + ")";
  const std::string fraction = "\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}";
  std::string negative_spaces;
  for (int i = 0; i < 100; ++i) negative_spaces += "\\SP(35)";
  expect_partial_layouts_agree({
      {"letters in the middle", run, 100, [this] { type("abcdefghij"); }},
      {"letters at the start", run, -1, [this] { type("abcdefghij"); }},
      {"letters before a tall child in the tail", run + fraction, 60, [this] { type("abcdefgh"); }},
      {"letters after a tall child far back", fraction + run, 120, [this] { type("abcdefgh"); }},
      {"a fraction typed in the middle", run, 100,
       [&] {
         type("ab");
         ASSERT_TRUE(ed->insert_template(1, 0));
         type("1");
         caret_after(104);
         type("cd");
       }},
      {"a superscript typed in the middle", run, 100,
       [&] {
         type("ab");
         ASSERT_TRUE(ed->insert_template(2, 0));
         type("2");
         caret_after(104);
         type("cd");
       }},
      {"letters deleted backwards and forwards", run, 100,
       [this] {
         type("abcd");
         for (int i = 0; i < 6; ++i) ed->delete_backward();
         for (int i = 0; i < 20; ++i) ed->delete_forward();
         type("ef");
       }},
      {"a function name completed across the caret", run.substr(0, 103) + "inx" + run.substr(103), 99,
       [this] { type("qs"); }},
      {"a function name typed before the tail", run, 100, [this] { type("qsinqlimq"); }},
      {"the caret moved back before the tail", run, 150,
       [&] {
         type("abcd");
         caret_after(20);
         type("ef");
         caret_after(10);
         type("gh");
       }},
      // The tail moved further than it is long: the children that join it
      // from the left are taken back to where its records stand.
      {"many letters before a short tail, then the caret moved back before it", run, 160,
       [&] {
         type(std::string(40, 'a'));
         caret_after(60);
         type("ef");
       }},
      // Negative spaces carry the tail left of the row's start: its ink is
      // the leftmost of the row.
      {"letters at the start of a row the tail runs back left of", "\\C(xxxx)" + negative_spaces + run, -1,
       [this] { type("abcdefghij"); }},
      {"the caret moved into the tail", run, 50,
       [&] {
         type("abcd");
         caret_after(150);
         type("ef");
       }},
      {"letters laid out at once far before the kept tail and just before it", run, 50,
       [&] {
         type("ab");
         typed_in_at({{ed->root, nth_child(ed->root, 20)}, {ed->root, nth_child(ed->root, 60)}});
       }},
      {"letters laid out at once before the kept tail and in it", run, 50,
       [&] {
         type("ab");
         typed_in_at({{ed->root, nth_child(ed->root, 40)}, {ed->root, nth_child(ed->root, 150)}});
       }},
      // The second letter between a digit and a fraction, neither of which
      // the letter makes measure again.
      {"letters laid out at once before the kept tail and before a fraction in it",
       run + "\\C(1)" + fraction + run, 50,
       [&] {
         type("ab");
         ASSERT_EQ(nth_child(ed->root, 203)->kind, ceq_kind_template);
         typed_in_at({{ed->root, nth_child(ed->root, 40)}, {ed->root, nth_child(ed->root, 202)}});
       }},
      {"letters laid out at once before the kept tail and in a fraction of it", run + fraction + run, 50,
       [&] {
         type("ab");
         ASSERT_EQ(nth_child(ed->root, 202)->kind, ceq_kind_template);
         ceq* numerator = nth_child(ed->root, 202)->child;
         typed_in_at({{ed->root, nth_child(ed->root, 40)}, {numerator, numerator->child}});
       }},
      {"Enter in the middle", run, 100,
       [this] {
         type("ab");
         ed->insert_return();
         type("cd");
       }},
      {"the keys undone", run, 100,
       [this] {
         type("abcd");
         ed->undo();
         type("ef");
       }},
  });
}

// A key in the middle of a long row leaves the row's tail where the last
// layout put it, with the distance it still has to move kept aside: the
// children after the caret are not read again (the test above shows the
// places agree), and what reads them sees them in their places.
TEST_F(Typing, AKeyInTheMiddleOfALongRowKeepsItsTailPending) {
  load("\\B{\\C(" + std::string(300, 'x') + ")}");
  ed->set_caret(ed->root, nth_child(ed->root, 150));
  ed->refresh_caret();
  layout_check().enabled = false;
  type("ab");
  ceq* far = nth_child(ed->root, 280);
  ASSERT_TRUE(in_kept_tail(far));
  const int32_t pending = pending_tail_shift(far);
  EXPECT_GT(pending, 0);
  const myrect before = far->box;
  const myrect placed = placed_box(far);
  EXPECT_EQ(placed.left, before.left + pending);
  // Laid out again with nothing changed, the row and its tail stand as they stood.
  std::vector<myrect> places;
  for (const ceq* c = ed->root->child; c; c = c->next) places.push_back(placed_box(c));
  const myrect row = ed->root->box;
  ed->root->flags |= ceq_flag_needs_layout;
  ed->relayout(ed->root);
  size_t at = 0;
  for (const ceq* c = ed->root->child; c; c = c->next, ++at) ASSERT_TRUE(placed_box(c).equals_rect(places[at])) << at;
  EXPECT_TRUE(ed->root->box.equals_rect(row));
  EXPECT_EQ(pending_tail_shift(far), pending);
  myrect abs, extent;
  ed->get_absolute_rects(far, abs, extent);
  ed->settle_row_tails();
  EXPECT_EQ(pending_tail_shift(far), 0);
  EXPECT_TRUE(in_kept_tail(far));
  EXPECT_EQ(far->box.left, placed.left);
  myrect settled_abs;
  ed->get_absolute_rects(far, settled_abs, extent);
  EXPECT_EQ(settled_abs.left, abs.left);
  // A typed key reads no place: as a step of its own too, it leaves the tail
  // pending. Every other command finds the places as they stand; the tail
  // stays kept for the next key.
  type("zz");
  const int32_t owed = pending_tail_shift(far);
  ASSERT_GT(owed, 0);
  ed->actions().merge = 0;
  type("i");
  EXPECT_TRUE(in_kept_tail(far));
  EXPECT_GT(pending_tail_shift(far), owed);
  const auto any_pending = [this] {
    for (const ceq* c = ed->root->child; c; c = c->next) {
      if (pending_tail_shift(c) != 0) return true;
    }
    return false;
  };
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"left", [this] { return ed->go_left(); }},
      {"colour", [this] { return ed->set_colour(2); }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    type("cd");
    ASSERT_TRUE(any_pending());
    command();
    EXPECT_FALSE(any_pending());
  }
  layout_check().enabled = true;
  EXPECT_TRUE(check_against_full_layout(*ed, ed->root));
}

TEST_F(Typing, PlusAndEqualsAreSymbolsToo) {
  type("+=");
  EXPECT_EQ(nth_child(ed->root, 0)->value, 378);
  EXPECT_EQ(nth_child(ed->root, 1)->value, 187);
  EXPECT_EQ(nth_child(ed->root, 1)->subtype, celem_char::symbol);
}

// The content block of a LaTeX text as the LaTeX reader makes it.
std::string content_of_latex(const std::string& latex) {
  std::string vqf, wrapped;
  std::uint8_t flag = 0;
  if (!convert_latex_to_vqf(latex, vqf, ImportSettings{}, flag, wrapped)) return "refused";
  // "\CONTENT", a line end, "{", a line end, the content, a line end, "}".
  const std::size_t open = vqf.find('{', vqf.find("\\CONTENT"));
  const std::size_t close = vqf.rfind('}');
  if (open == std::string::npos || close == std::string::npos || close <= open) return vqf;
  std::string content;
  for (const char c : vqf.substr(open + 1, close - open - 1)) {
    if (c != '\r' && c != '\n') content += c;
  }
  return content;
}

// An operator typed from the keyboard is the symbol the readers make of it: "a±b"
// typed is "a\pm b" read from LaTeX, with its face, size and spacing. A character that
// is no operator keeps the plain form; one that the plain form cannot hold becomes
// its symbol rather than nothing.
TEST_F(Typing, TypedOperatorsAreTheSymbolsTheReadersMake) {
  install_editor_conversion_hooks();
  const struct {
    std::u32string typed;
    std::string latex;
  } rows[] = {
      {U"a\u00B1b", "$a\\pm b$"},
      {U"a\u00D7b\u00F7c\u00B7d", "$a\\times b\\div c\\cdot d$"},
      {U"x\u2264y\u2260z\u2192w", "$x\\le y\\ne z\\rightarrow w$"},
      {U"a\u2212b", "$a-b$"},
      {U"1/\u221E", "$1/\\infty$"},
  };
  for (const auto& r : rows) {
    load("\\B{}");
    for (const char32_t c : r.typed) ed->type_character(static_cast<int32_t>(c));
    EXPECT_EQ(content(), content_of_latex(r.latex)) << r.latex;
  }
  // Letters stay what they are: "\u00E9" and "\u03B1" typed are plain characters.
  load("\\B{}");
  ed->type_character(0xE9);
  ed->type_character(0x3B1);
  ASSERT_NE(nth_child(ed->root, 1), nullptr);
  EXPECT_EQ(nth_child(ed->root, 0)->subtype, celem_char::plain);
  EXPECT_EQ(nth_child(ed->root, 1)->subtype, celem_char::plain);
  EXPECT_EQ(nth_child(ed->root, 1)->value, 0x3B1);
  reset_conversion_hooks();
}

TEST_F(Typing, ThreeLettersUndoAsOneStep) {
  const std::string before = content();
  type("abc");
  EXPECT_EQ(ed->actions().undo_count(), 1);
  const std::string typed = content();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), before);
  EXPECT_EQ(ed->root->child, nullptr);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), typed);
}

TEST_F(Typing, AMoveEndsTheTypedStep) {
  type("ab");
  ed->go_left();
  type("c");
  EXPECT_EQ(ed->actions().undo_count(), 2);
  ed->undo();
  EXPECT_EQ(count_siblings(ed->root->child), 2);
  ed->undo();
  EXPECT_EQ(ed->root->child, nullptr);
}

TEST_F(Typing, BlankTakesTheSpaceTypeOfItsSetting) {
  auto keys = std::make_unique<vq::platform::scripted_key_state>();
  auto* k = keys.get();
  vq::platform::set_key_state(std::move(keys));
  type(" ");
  k->set_down(vq::platform::modifier_key::shift, true);
  type(" ");
  vq::platform::reset_key_state();
  ceq* plain = nth_child(ed->root, 0);
  ceq* shifted = nth_child(ed->root, 1);
  ASSERT_NE(shifted, nullptr);
  EXPECT_EQ(plain->kind, ceq_kind_space);
  EXPECT_EQ(plain->subtype, 5);
  EXPECT_EQ(shifted->subtype, 6);
}

TEST_F(Typing, TypingOverASelectionUndoesBackToIt) {
  load("\\B{\\C(abc)}");
  const std::string before = content();
  ed->select_range(ed->root, ed->root->child, ed->root, nth_child(ed->root, 2));
  type("xy");
  EXPECT_EQ(content(), "\\B{\\C(axy)}");
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), before);
  EXPECT_EQ(ed->block_sel, 1);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), "\\B{\\C(axy)}");
}

TEST_F(Typing, UndoThatCannotRemoveTheRunKeepsTheReplacedSelection) {
  // Forced failure: the typed run is taken out behind the command's back,
  // so its removal finds nothing to remove.
  load("\\B{\\C(abc)}");
  ed->select_range(ed->root, nullptr, ed->root, nth_child(ed->root, 2));
  type("x");
  ceq* x = ed->root->child;
  ASSERT_EQ(x->value, 'x');
  x->parent->child = nullptr;
  x->parent = nullptr;
  EXPECT_FALSE(ed->undo());
  EXPECT_TRUE(ed->actions().can_undo());  // the step stays, with the selection it replaced
  ed->root->child = x;
  x->parent = ed->root;
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), "\\B{\\C(abc)}");
}

}  // namespace
