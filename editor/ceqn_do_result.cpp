/*
 * Keeps the undo record of one insertion or accent change and runs it backwards and forwards. A
 * setter fills the record when the edit is made; from then on undo_insertion and redo_insertion
 * alternate, with undone_ refusing two successful runs in the same direction. Insertions are
 * undone by a block deletion that is built once and kept in removal_, while accents are relinked
 * directly. The same flag decides in free_record whether accents belong to the record or to the
 * tree.
 */
#include "editor/ceqn_do_result.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_char.h"
#include "editor/caction_blockdelete.h"
#include "editor/ceqn_editor.h"
#include "editor/cinfo_do_append_accent.h"
#include "editor/cinfo_do_delete_accent.h"
#include "editor/cinfo_do_insert_char.h"
#include "editor/cinfo_do_insert_phantom.h"
#include "editor/cinfo_do_insert_symbol.h"
#include "editor/cinfo_do_insert_template.h"

namespace {

// Needs R to have a node and a replaced member, which the four insertion records share.
template <class R>
std::unique_ptr<ceq_info> insertion(ceq* node, std::unique_ptr<ceqn_action> replaced) {
  auto r = std::make_unique<R>();
  r->node = node;
  r->replaced = std::move(replaced);
  return r;
}

}  // namespace

void ceqn_do_result::set_insert_template(ceq* node, std::unique_ptr<ceqn_action> replaced) {
  kind = do_insert_template;
  record_ = insertion<cinfo_do_insert_template>(node, std::move(replaced));
}
void ceqn_do_result::set_insert_symbol(ceq* node, std::unique_ptr<ceqn_action> replaced) {
  kind = do_insert_symbol;
  record_ = insertion<cinfo_do_insert_symbol>(node, std::move(replaced));
}
void ceqn_do_result::set_insert_char(ceq* node, std::unique_ptr<ceqn_action> replaced) {
  kind = do_insert_char;
  record_ = insertion<cinfo_do_insert_char>(node, std::move(replaced));
}
void ceqn_do_result::set_insert_phantom(ceq* node, std::unique_ptr<ceqn_action> replaced) {
  kind = do_insert_phantom;
  record_ = insertion<cinfo_do_insert_phantom>(node, std::move(replaced));
}
void ceqn_do_result::set_append_accent(ceq* character, ceq* accent) {
  auto r = std::make_unique<cinfo_do_append_accent>();
  r->character = character;
  r->accent = accent;
  kind = do_append_accent;
  record_ = std::move(r);
}
void ceqn_do_result::set_delete_accent(ceq* character) {
  auto r = std::make_unique<cinfo_do_delete_accent>();
  r->character = character;
  if (character && character->info && character->info->is_a(cinfo_char::class_name)) {
    auto* ci = static_cast<cinfo_char*>(character->info);
    for (int i = 0; i < cinfo_char::accent_slots; ++i) r->slots[i] = ci->accent_slot[i];
    r->chain = ci->accents;
  }
  kind = do_delete_accent;
  record_ = std::move(r);
}

namespace {

ceqn_action* replaced_of(ceq_info* r) {
  if (auto* t = dynamic_cast<cinfo_do_insert_template*>(r)) return t->replaced.get();
  if (auto* t = dynamic_cast<cinfo_do_insert_symbol*>(r)) return t->replaced.get();
  if (auto* t = dynamic_cast<cinfo_do_insert_char*>(r)) return t->replaced.get();
  if (auto* t = dynamic_cast<cinfo_do_insert_phantom*>(r)) return t->replaced.get();
  return nullptr;
}

ceq* inserted_of(ceq_info* r) {
  if (auto* t = dynamic_cast<cinfo_do_insert_template*>(r)) return t->node;
  if (auto* t = dynamic_cast<cinfo_do_insert_symbol*>(r)) return t->node;
  if (auto* t = dynamic_cast<cinfo_do_insert_char*>(r)) return t->node;
  if (auto* t = dynamic_cast<cinfo_do_insert_phantom*>(r)) return t->node;
  return nullptr;
}

// Walks each slot's own list through next, unlike the accent chain, which is linked by
// next_accent. An accent found in no slot yields 0, the same answer as for the first slot.
int32_t slot_of(const cinfo_char* ci, const ceq* accent) {
  for (int32_t i = 0; i < cinfo_char::accent_slots; ++i) {
    for (const ceq* a = ci->accent_slot[i]; a; a = a->next) {
      if (a == accent) return i;
    }
  }
  return 0;
}

// Clears only the heads on the character. The accents keep their links to each other, so the chain
// head in the record still reaches them for undo or deletion.
void detach_all_accents(ceq* character) {
  auto* ci = character ? dynamic_cast<cinfo_char*>(character->info) : nullptr;
  if (!ci) return;
  ci->accents = nullptr;
  for (ceq*& s : ci->accent_slot) s = nullptr;
}

}  // namespace

ceqn_do_result::ceqn_do_result() = default;

ceqn_do_result::~ceqn_do_result() { free_record(); }

// Ownership follows undone_: an appended accent is out of the tree after an undo, removed accents
// are out until one. In the two opposite states the character holds them, and they must survive
// this call.
void ceqn_do_result::free_record() {
  // Accents out of the tree belong to the record.
  if (auto* a = dynamic_cast<cinfo_do_append_accent*>(record_.get()); a && undone_) delete_node_tree(a->accent);
  if (auto* d = dynamic_cast<cinfo_do_delete_accent*>(record_.get()); d && !undone_) {
    for (ceq* a = d->chain; a;) {
      ceq* next = a->next_accent;
      a->next = a->prev = a->parent = nullptr;
      a->next_accent = nullptr;
      delete_node_tree(a);
      a = next;
    }
  }
  // The insertion's removal goes before the replaced selection's: it may hold
  // nodes that sit where the replaced ones were.
  removal_.reset();
  record_.reset();
  kind = do_none;
  undone_ = false;
  range_first_ = nullptr;
}

bool ceqn_do_result::placed_nodes(std::vector<const ceq*>& out) const {
  switch (kind) {
    case do_insert_template:
    case do_insert_symbol:
    case do_insert_char:
    case do_insert_phantom: {
      const ceq* node = inserted_of(record_.get());
      // After an undo the node is out of the tree, so there is no path to name.
      if (!node || undone_) return false;
      out.push_back(node);
      // With A B C inserted, the range starting at A and the node being C, the list becomes C, A,
      // B. A shared parent is required because the walk follows siblings only.
      if (range_first_ && range_first_ != node && range_first_->parent == node->parent) {
        for (const ceq* n = range_first_; n && n != node; n = n->next) out.push_back(n);
      }
      const ceqn_action* replaced = replaced_of(record_.get());
      return replaced ? replaced->placed_nodes(out) : true;
    }
    case do_append_accent:
    case do_delete_accent: return true;
    default: return false;
  }
}

bool ceqn_do_result::undo_insertion(ceqn_editor& editor) {
  if (undone_ || !record_) return false;
  switch (kind) {
    case do_insert_template:
    case do_insert_symbol:
    case do_insert_char:
    case do_insert_phantom: {
      ceq* node = inserted_of(record_.get());
      if (!removal_) {
        if (!node || !node->parent) return false;
        ceq* first = range_first_ && range_first_->parent == node->parent ? range_first_ : node;
        // A position is given by the node it follows: to cover A B C, the selection runs from A's
        // predecessor, null when A comes first, to C.
        editor.select_range(node->parent, first->prev, node->parent, node);
        editor.set_caret(node->parent, node);
        auto bd = std::make_unique<caction_blockdelete>(&editor);
        if (!bd->execute()) {
          editor.block_sel = 0;
          return false;
        }
        // Stored after success only, so a failed first undo keeps no deletion and the next try
        // builds a new one.
        removal_ = std::move(bd);
      } else if (!removal_->redo()) {
        return false;
      }
      // Runs last because the replaced nodes go back to the place the insertion has just left;
      // redo_insertion uses the opposite order.
      if (ceqn_action* replaced = replaced_of(record_.get())) replaced->undo();
      break;
    }
    case do_append_accent: {
      auto* r = static_cast<cinfo_do_append_accent*>(record_.get());
      auto* ci = r->character ? dynamic_cast<cinfo_char*>(r->character->info) : nullptr;
      if (!ci) return false;
      // Looked up while the accent is still linked; redo needs it to put the accent back in the
      // same slot.
      r->position = slot_of(ci, r->accent);
      if (remove_last_accent(r->character) != r->accent) return false;
      break;
    }
    case do_delete_accent: {
      auto* r = static_cast<cinfo_do_delete_accent*>(record_.get());
      auto* ci = r->character ? dynamic_cast<cinfo_char*>(r->character->info) : nullptr;
      if (!ci) return false;
      for (int32_t i = 0; i < cinfo_char::accent_slots; ++i) ci->accent_slot[i] = r->slots[i];
      ci->accents = r->chain;
      for (ceq* a = r->chain; a; a = a->next_accent) a->parent = r->character;
      break;
    }
    default: return false;
  }
  undone_ = true;
  return true;
}

bool ceqn_do_result::redo_insertion(ceqn_editor& editor) {
  if (!undone_ || !record_) return false;
  switch (kind) {
    case do_insert_template:
    case do_insert_symbol:
    case do_insert_char:
    case do_insert_phantom:
      if (!removal_) return false;
      // The selection has to go again before the insertion returns, as when the edit was first
      // made. Undoing removal_ then brings the inserted nodes back, and the record's node pointer
      // serves for the caret.
      if (ceqn_action* replaced = replaced_of(record_.get())) replaced->redo();
      if (!removal_->undo()) return false;
      // The node comes back selected by the deletion's undo; the caret goes after it.
      editor.block_sel = 0;
      if (ceq* node = inserted_of(record_.get())) editor.set_caret(node->parent, node);
      editor.refresh_after_edit();
      break;
    case do_append_accent: {
      auto* r = static_cast<cinfo_do_append_accent*>(record_.get());
      add_char_accent(r->character, r->accent, r->position);
      break;
    }
    case do_delete_accent:
      // The record still holds the slots and chain head copied by set_delete_accent, so a further
      // undo can relink them without a new copy.
      detach_all_accents(static_cast<cinfo_do_delete_accent*>(record_.get())->character);
      break;
    default: return false;
  }
  undone_ = false;
  return true;
}
