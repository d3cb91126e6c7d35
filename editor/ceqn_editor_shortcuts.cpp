// Entry points of the keyboard shortcuts and of macro insertion.
#include <memory>

#include "editor/caction_macro.h"
#include "editor/ceqn_editor.h"
#include "editor/make_action.h"
#include "editor/shortcut_tables.h"

namespace {

// The context is the ceqn_editor that the two key handlers pass as `this`; any kind other than
// template_item is inserted as a symbol with the same group and item numbers.
bool insert_item(void* context, const palette_item& item) {
  auto* ed = static_cast<ceqn_editor*>(context);
  return item.kind == palette_kind::template_item ? ed->insert_template(item.group, item.item)
                                                  : ed->insert_symbol(item.group, item.item);
}

}  // namespace

// Shares swallow_next_char with handle_palette_key but keeps its own prefix state, so a
// half-entered sequence of one table is not continued in the other.
bool ceqn_editor::handle_shortcut_key(int32_t virtual_key, int32_t /*key_flags*/) {
  return shortcut_key_press(key_prefix_state, swallow_next_char, virtual_key, current_key_modifiers(),
                            &insert_item, this);
}

bool ceqn_editor::handle_palette_key(int32_t virtual_key, int32_t /*key_flags*/) {
  return palette_key_press(palette_key_state, swallow_next_char, virtual_key, current_key_modifiers(),
                           &insert_item, this);
}

bool ceqn_editor::insert_macro(const mystring& native_text) {
  auto action = make_action<caction_macro>(this);
  if (!action) return finish_undoable(nullptr, false, false);
  // The result is taken before the action is moved, because `action` is empty afterwards.
  const bool ok = action->do_action(native_text);
  return finish_undoable(std::move(action), ok, false);
}
