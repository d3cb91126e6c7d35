// The undo and redo lists on toy actions that count on a shared integer.
#include <gtest/gtest.h>

#include <memory>

#include "editor/ceqn_action_mgr.h"

namespace {

// Adds `step` to a counter; undo subtracts it. Counts live instances.
class add_action : public ceqn_action {
 public:
  add_action(int* target, int step, bool undoable = true)
      : ceqn_action(nullptr, 99, undoable), target_(target), step_(step) {
    ++live;
  }
  ~add_action() override { --live; }
  bool execute() override {
    if (state != action_new) return false;
    *target_ += step_;
    state = action_done;
    return true;
  }
  bool undo() override {
    if (state != action_done || fail_undo) return false;
    *target_ -= step_;
    state = action_undone;
    return true;
  }
  bool redo() override {
    if (state != action_undone) return false;
    *target_ += step_;
    state = action_done;
    return true;
  }
  static inline int live = 0;
  bool fail_undo = false;

 private:
  int* target_;
  int step_;
};

// Runs a new action and pushes it as an undoable entry point does.
bool run(ceqn_action_mgr& m, int* target, int step) {
  std::unique_ptr<ceqn_action> a = std::make_unique<add_action>(target, step);
  if (!a->execute()) return false;
  m.clear_redo();
  m.merge = 0;
  return m.push(a);
}

TEST(ActionMgr, TwentyFirstPushForgetsTheOldest) {
  int v = 0;
  {
    ceqn_action_mgr m(20);
    for (int i = 1; i <= 21; ++i) ASSERT_TRUE(run(m, &v, i));
    EXPECT_EQ(m.undo_count(), 20);
    EXPECT_EQ(add_action::live, 20);
    while (m.can_undo()) m.undo();
    // The first command's step stays: the state after it, not before it.
    EXPECT_EQ(v, 1);
    EXPECT_EQ(m.redo_count(), 20);
  }
  EXPECT_EQ(add_action::live, 0);
}

TEST(ActionMgr, RedoBringsBackTheSameActionAndANewCommandEmptiesRedo) {
  int v = 0;
  ceqn_action_mgr m(20);
  run(m, &v, 1);
  run(m, &v, 10);
  ceqn_action* second = m.top();
  EXPECT_TRUE(m.undo());
  EXPECT_EQ(v, 1);
  EXPECT_TRUE(m.redo());
  EXPECT_EQ(v, 11);
  EXPECT_EQ(m.top(), second);
  EXPECT_TRUE(m.undo());
  EXPECT_EQ(v, 1);
  run(m, &v, 100);
  EXPECT_FALSE(m.can_redo());
  EXPECT_FALSE(m.redo());
  EXPECT_EQ(v, 101);
}

TEST(ActionMgr, RefusedPushesStayWithTheCaller) {
  int v = 0;
  ceqn_action_mgr m(20);
  std::unique_ptr<ceqn_action> not_done = std::make_unique<add_action>(&v, 1);
  EXPECT_FALSE(m.push(not_done));
  EXPECT_NE(not_done, nullptr);
  std::unique_ptr<ceqn_action> plain = std::make_unique<add_action>(&v, 1, false);
  plain->execute();
  EXPECT_FALSE(m.push(plain));
  std::unique_ptr<ceqn_action> none;
  EXPECT_FALSE(m.push(none));
  // While the last action absorbs input, a new one is not stored (and not leaked).
  std::unique_ptr<ceqn_action> a = std::make_unique<add_action>(&v, 1);
  a->execute();
  m.merge = 1;
  EXPECT_FALSE(m.push(a));
  EXPECT_NE(a, nullptr);
  EXPECT_EQ(m.undo_count(), 0);
}

TEST(ActionMgr, AnActionWhoseUndoFailedStaysForAnotherTry) {
  // Dropping it would lose what it keeps to restore (a replaced selection).
  int v = 0;
  ceqn_action_mgr m(20);
  run(m, &v, 1);
  auto* a = static_cast<add_action*>(m.top());
  a->fail_undo = true;
  m.merge = 1;
  EXPECT_FALSE(m.undo());
  EXPECT_EQ(m.merge, 0);
  EXPECT_EQ(m.top(), a);
  EXPECT_FALSE(m.can_redo());
  EXPECT_EQ(v, 1);
  a->fail_undo = false;
  EXPECT_TRUE(m.undo());
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(m.can_redo());
}

TEST(ActionMgr, AfterClearAllNoHistoryIsKept) {
  int v = 0;
  ceqn_action_mgr m(20);
  run(m, &v, 1);
  EXPECT_TRUE(m.clear_all());
  EXPECT_EQ(m.capacity(), 0);
  EXPECT_TRUE(run(m, &v, 2));
  EXPECT_TRUE(run(m, &v, 3));
  EXPECT_FALSE(m.can_undo());
  EXPECT_EQ(m.top(), nullptr);
  EXPECT_FALSE(m.undo());
  EXPECT_EQ(v, 6);
}

}  // namespace
