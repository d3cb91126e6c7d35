/*
 * Keeps one process-wide set of dialogs in a slot created on first use, with a fallback that
 * cancels every request. Getting, setting and resetting all go through that slot; the scoped class
 * takes out what was installed, puts in its own and reverses this when destroyed.
 */
#include "editor/edit_dialogs.h"

#include "platform/service_slot.h"

namespace {

// Without a window every dialog is cancelled.
class cancelled_dialogs : public edit_dialogs {
 public:
  std::optional<fence_type_choice> fence_types(ceqn_editor&, bool) override { return std::nullopt; }
  std::optional<horizontal_fence_choice> horizontal_fences(ceqn_editor&, bool) override {
    return std::nullopt;
  }
  std::optional<frame_type_choice> frame_types(ceqn_editor&, int32_t, bool) override {
    return std::nullopt;
  }
  std::optional<matrix_dialog_settings> matrix(ceqn_editor&, int32_t, int32_t) override {
    return std::nullopt;
  }
  bool define_shape_page(ceqn_editor&) override { return false; }
};

vq::platform::service_slot<edit_dialogs>& slot() {
  static vq::platform::service_slot<edit_dialogs> s(
      []() -> std::unique_ptr<edit_dialogs> { return std::make_unique<cancelled_dialogs>(); });
  return s;
}

}  // namespace

edit_dialogs& get_edit_dialogs() { return slot().get(); }

edit_dialogs& set_edit_dialogs(std::unique_ptr<edit_dialogs> dialogs) {
  return slot().set(std::move(dialogs));
}

void reset_edit_dialogs() { slot().reset(); }

scoped_edit_dialogs::scoped_edit_dialogs(std::unique_ptr<edit_dialogs> dialogs) : previous_(slot().release()) {
  slot().set(std::move(dialogs));
}

// A null previous_ means there is nothing to put back, so the slot is reset. Nested scopes must
// end in reverse order, or an outer one would take out the dialogs of an inner one still running.
scoped_edit_dialogs::~scoped_edit_dialogs() {
  if (previous_) {
    slot().set(std::move(previous_));
  } else {
    slot().reset();
  }
}
