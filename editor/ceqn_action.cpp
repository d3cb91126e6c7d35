/*
 * Gives every command the same start and memory source: construction settles pending row tails
 * when asked to, and allocation goes through g_myvm.
 */
#include "editor/ceqn_action.h"

#include "core/base/myvm_pc.h"
#include "core/base/vq_error.h"
#include "editor/ceqn_editor.h"

ceqn_action::ceqn_action(ceqn_editor* editor, int32_t kind, bool undoable, bool reads_places)
    : undoable(undoable ? 1 : 0), kind(kind), editor(editor) {
  if (editor && reads_places) editor->settle_row_tails();
}

void* ceqn_action::operator new(std::size_t size) {
  void* block = operator new(size, std::nothrow);
  // The nothrow form below reports exhaustion as null; plain new must throw instead.
  if (!block) throw std::bad_alloc();
  return block;
}

void* ceqn_action::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return g_myvm.alloc(size);
  } catch (const vq_error&) {
    return nullptr;
  }
}

void ceqn_action::operator delete(void* block) noexcept { g_myvm.free(block); }

// The language calls this one when a constructor throws after nothrow new.
void ceqn_action::operator delete(void* block, const std::nothrow_t&) noexcept { g_myvm.free(block); }
