// Random editing sessions: after every command the tree's links hold, the
// caret stands in the tree, the partial layout agrees with a full one, and
// every undoable step undoes to the text before it and redoes to the text
// after it; the caret stands in a line and the nudge list holds the tree's
// nudged nodes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/layout/row_tail.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "editor/layout_check.h"
#include "tests/commands/command_fixture.h"

namespace {

using RandomEditing = CommandTest;

// Parent, sibling and child links agree below `node`.
bool links_hold(const ceq* node) {
  const ceq* prev = nullptr;
  for (const ceq* c = node->child; c; prev = c, c = c->next) {
    if (c->parent != node || c->prev != prev || !links_hold(c)) return false;
  }
  return true;
}

bool in_tree(const ceq* root, const ceq* node) {
  for (const ceq* n = node; n; n = n->parent) {
    if (n == root) return true;
  }
  return false;
}

// The nudged nodes below `node` (the editing here nudges no accents).
void collect_nudged(const ceq* node, std::set<const ceq*>& out) {
  if (!node->nudge.is_zero()) out.insert(node);
  for (const ceq* c = node->child; c; c = c->next) collect_nudged(c, out);
}

// The document's nudge list holds exactly the nudged nodes of its tree.
bool nudge_list_follows_tree(ceqn_editor& e) {
  std::set<const ceq*> in_tree_nudged;
  collect_nudged(e.root, in_tree_nudged);
  std::set<const ceq*> listed;
  for (ceq_nudge* r = e.nudges.first(); r; r = e.nudges.after(r)) listed.insert(r->node);
  return listed == in_tree_nudged;
}

struct command {
  const char* name;
  std::function<bool(ceqn_editor&)> run;
};

// Shift+Left: the selection grows from the caret's place.
bool extend_left(ceqn_editor& e) {
  e.extending = e.step_over_items = 1;
  if (!e.block_sel) {
    e.anchor_box = e.cur_box;
    e.anchor_item = e.cur_item;
  }
  const bool ok = e.go_left();
  e.extend_selection_to_caret();
  e.extending = e.step_over_items = 0;
  return ok;
}

TEST_F(RandomEditing, CommandsKeepTheTreeSoundAndUndoExactly) {
  const std::vector<command> commands = {
      {"type a", [](ceqn_editor& e) { return e.type_character('a'); }},
      {"type -", [](ceqn_editor& e) { return e.type_character('-'); }},
      {"type blank", [](ceqn_editor& e) { return e.type_character(' '); }},
      {"enter", [](ceqn_editor& e) { return e.insert_return(); }},
      {"backspace", [](ceqn_editor& e) { return e.delete_backward(); }},
      {"delete", [](ceqn_editor& e) { return e.delete_forward(); }},
      {"left", [](ceqn_editor& e) { return e.go_left(); }},
      {"right", [](ceqn_editor& e) { return e.go_right(); }},
      {"up", [](ceqn_editor& e) { return e.go_up(); }},
      {"down", [](ceqn_editor& e) { return e.go_down(); }},
      {"home", [](ceqn_editor& e) { return e.go_home(); }},
      {"tab", [](ceqn_editor& e) { return e.go_tab(); }},
      {"extend left", extend_left},
      {"fraction", [](ceqn_editor& e) { return e.insert_template(1, 0); }},
      {"parentheses", [](ceqn_editor& e) { return e.insert_template(0, 0); }},
      {"matrix", [](ceqn_editor& e) { return e.insert_template(13, 5); }},
      {"bold", [](ceqn_editor& e) { return e.apply_face(1, true); }},
      {"size", [](ceqn_editor& e) { return e.apply_size(1); }},
      {"colour", [](ceqn_editor& e) { return e.set_colour(2); }},
      {"nudge", [](ceqn_editor& e) { return e.nudge_right(); }},
      {"select all", [](ceqn_editor& e) { return e.select_all(); }},
      {"add row", [](ceqn_editor& e) { return e.add_matrix_lines(1, 0); }},
      {"add column", [](ceqn_editor& e) { return e.add_matrix_lines(2, 1); }},
      {"delete row", [](ceqn_editor& e) { return e.delete_matrix_lines(1); }},
      {"brackets", [](ceqn_editor& e) { return e.change_fence_type(5, 6); }},
      {"no fences", [](ceqn_editor& e) { return e.change_fence_type(-1, -1); }},
      {"undo", [](ceqn_editor& e) { return e.undo(); }},
      {"redo", [](ceqn_editor& e) { return e.redo(); }},
  };
  std::mt19937 rng(109);  // a seed that once found a caret left in a multi-line cell
  for (int session = 0; session < 4; ++session) {
    ed = std::make_unique<ceqn_editor>();  // a new document: no undo steps of the last one
    load("\\B{\\C(xy)}");
    std::string trace;
    for (int step = 0; step < 90; ++step) {
      const command& c = commands[rng() % commands.size()];
      trace += std::string(c.name) + "; ";
      SCOPED_TRACE(trace);
      const std::string before = content();
      const int32_t undo_before = ed->actions().undo_count();
      const bool ok = c.run(*ed);
      ASSERT_TRUE(links_hold(ed->root));
      ASSERT_EQ(ed->root->parent, nullptr);
      if (ed->cur_box) {
        ASSERT_TRUE(in_tree(ed->root, ed->cur_box));
        ASSERT_EQ(ed->cur_box->kind, ceq_kind_box) << "the caret stands in a line";
      }
      ASSERT_TRUE(nudge_list_follows_tree(*ed));
      ASSERT_EQ(layout_check().layout_mismatches, 0);
      const std::string name = c.name;
      if (!ok || name == "undo" || name == "redo" || ed->actions().undo_count() <= undo_before) continue;
      // A new undo step: it must take the document back and forth exactly.
      const std::string after = content();
      ASSERT_TRUE(ed->undo());
      ASSERT_EQ(content(), before);
      ASSERT_EQ(layout_check().layout_mismatches, 0) << "after its undo";
      ASSERT_TRUE(ed->redo());
      ASSERT_EQ(content(), after);
      ASSERT_EQ(layout_check().layout_mismatches, 0) << "after its redo";
    }
  }
}

// Random commands in a long row, laid out in part with the layout check off
// for a few commands at a time: each partial layout goes on from the tail the
// last one kept, moved but not placed, and the caret and the places read in
// between are those of a full layout.
TEST_F(RandomEditing, CommandsInALongRowAgreeWithAFullLayoutBetweenChecks) {
  const std::vector<command> commands = {
      {"type a", [](ceqn_editor& e) { return e.type_character('a'); }},
      {"type a", [](ceqn_editor& e) { return e.type_character('a'); }},
      {"type s", [](ceqn_editor& e) { return e.type_character('s'); }},
      {"type n", [](ceqn_editor& e) { return e.type_character('n'); }},
      {"type -", [](ceqn_editor& e) { return e.type_character('-'); }},
      {"type =", [](ceqn_editor& e) { return e.type_character('='); }},
      {"type blank", [](ceqn_editor& e) { return e.type_character(' '); }},
      {"backspace", [](ceqn_editor& e) { return e.delete_backward(); }},
      {"delete", [](ceqn_editor& e) { return e.delete_forward(); }},
      {"left", [](ceqn_editor& e) { return e.go_left(); }},
      {"right", [](ceqn_editor& e) { return e.go_right(); }},
      {"home", [](ceqn_editor& e) { return e.go_home(); }},
      {"end", [](ceqn_editor& e) { return e.go_end(); }},
      {"fraction", [](ceqn_editor& e) { return e.insert_template(1, 0); }},
      {"superscript", [](ceqn_editor& e) { return e.insert_template(2, 0); }},
      {"extend left", extend_left},
      {"bold", [](ceqn_editor& e) { return e.apply_face(1, true); }},
      {"enter", [](ceqn_editor& e) { return e.insert_return(); }},
      {"undo", [](ceqn_editor& e) { return e.undo(); }},
      {"redo", [](ceqn_editor& e) { return e.redo(); }},
  };
  std::mt19937 rng(76);
  int32_t pending_steps = 0;
  for (int session = 0; session < 6; ++session) {
    ed = std::make_unique<ceqn_editor>();
    load("\\B{\\C(" + std::string(120, 'x') + "sinx" + std::string(120, 'y') + ")}");
    ed->set_caret(ed->root, nth_child(ed->root, static_cast<int>(rng() % 240)));
    ed->refresh_caret();
    layout_check().enabled = false;
    std::string trace;
    for (int step = 0; step < 60; ++step) {
      std::string name;
      const uint32_t pick = rng() % (commands.size() + 2);
      if (pick == commands.size()) {
        // The caret put anywhere in the first line, as a click puts it.
        ceq* line = ed->root->kind == ceq_kind_multibox ? ed->root->child : ed->root;
        int32_t count = 0;
        for (ceq* c = line->child; c; c = c->next) ++count;
        const int32_t at = count ? static_cast<int32_t>(rng() % count) : 0;
        name = "caret to " + std::to_string(at);
        ed->set_caret(line, nth_child(line, at));
        ed->refresh_caret();
      } else if (pick == commands.size() + 1) {
        // A press on a child of the first line where a full layout draws it.
        ceq* line = ed->root->kind == ceq_kind_multibox ? ed->root->child : ed->root;
        int32_t count = 0;
        for (ceq* c = line->child; c; c = c->next) ++count;
        ceq* target = count ? nth_child(line, static_cast<int>(rng() % count)) : nullptr;
        name = "click";
        if (target) {
          myrect abs, extent;
          ed->get_absolute_rects(target, abs, extent);
          ed->click({abs.left + 1, abs.top + abs.height() / 2});
        }
      } else {
        name = commands[pick].name;
        commands[pick].run(*ed);
      }
      trace += name + "; ";
      SCOPED_TRACE(trace);
      ASSERT_TRUE(links_hold(ed->root));
      for (ceq* c = ed->root->child; c; c = c->next) {
        if (pending_tail_shift(c) != 0) {
          ++pending_steps;
          break;
        }
      }
      if (rng() % 4 != 0) continue;
      // What the caret was given from the partial layout, against a full one.
      const myrect caret_box = ed->caret_box_rect;
      const int32_t caret_offset = ed->caret_offset;
      layout_check().enabled = true;
      ASSERT_TRUE(check_against_full_layout(*ed, ed->root));
      layout_check().enabled = false;
      ed->update_caret_rects();
      EXPECT_TRUE(caret_box.equals_rect(ed->caret_box_rect));
      EXPECT_EQ(caret_offset, ed->caret_offset);
    }
    layout_check().enabled = true;
    ASSERT_TRUE(check_against_full_layout(*ed, ed->root));
  }
  // Many commands went on from a tail whose shift was still pending.
  EXPECT_GT(pending_steps, 40);
}

}  // namespace
