#pragma once
// Building a command at an entry point: null when there is no memory for it,
// which the entry point answers by dropping the undo history.
#include <memory>
#include <new>
#include <utility>

template <class Action, class... Args>
std::unique_ptr<Action> make_action(Args&&... args) {
  return std::unique_ptr<Action>(new (std::nothrow) Action(std::forward<Args>(args)...));
}
