#include "editor/caction_char.h"

#include "core/model/ceq.h"
#include "core/model/ceqn_table.h"
#include "core/tables/ceqn_symbol.h"
#include "core/services/user_settings.h"
#include "editor/caction_blockdelete.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "editor/cinfo_do_insert_char.h"
#include "editor/cinfo_do_insert_symbol.h"
#include "editor/conversion_hooks.h"
#include "elements/celem_char.h"
#include "elements/celem_space.h"

namespace {

// Symbols of font class 2 that the +, - and = keys give.
constexpr int32_t k_plus_symbol = 378;
constexpr int32_t k_minus_symbol = 291;
constexpr int32_t k_equals_symbol = 187;

// The most a plain character's code carries (a byte, or a pair whose high byte is below 5).
constexpr int32_t k_max_plain_code = 0x4FF;

// The symbol a typed character goes in as: an operator or relation sign ("±", "×",
// "≤", "→") is the symbol the readers make of it (as "\pm" read from LaTeX), with
// that symbol's face, size and spacing; so is any other character of the readers'
// tables that a plain character cannot carry ("∞"). -1: the character goes in as it is.
// Codes below 0xA0 keep their own rules (and 0x80..0x9F differ between the code page
// of a pasted text and Unicode).
int32_t typed_symbol(int32_t c) {
  if (c < 0xA0) return -1;
  const int32_t id = get_conversion_hooks().symbol_of_character(c);
  if (id < 0 || id >= k_unknown_symbol) return -1;
  const int32_t kind = ceqn_table::get_symbol(id).spacing_class;
  return kind == binary_operator || kind == relation || c > k_max_plain_code ? id : -1;
}

bool insert_typed(ceqn_editor& ed, ceqn_do_result& result, int32_t c, bool shift) {
  if ((c >= 0 && c <= 15) || c == ' ') {
    // The codes in memory: the Define Style sheet's Cancel puts them back while
    // the profile keeps what it wrote.
    const user_settings& settings = get_user_settings();
    const int32_t type = shift ? settings.SpaceShift : settings.Space2;
    return celem_space::insert_at_cursor(ed, result, type);
  }
  switch (c) {
    case '+': return celem_char::insert_at_cursor(ed, result, celem_char::symbol, k_plus_symbol);
    case '-': return celem_char::insert_at_cursor(ed, result, celem_char::symbol, k_minus_symbol);
    case '=': return celem_char::insert_at_cursor(ed, result, celem_char::symbol, k_equals_symbol);
    default:
      if (const int32_t id = typed_symbol(c); id >= 0) {
        return celem_char::insert_at_cursor(ed, result, celem_char::symbol, id);
      }
      return celem_char::insert_at_cursor(ed, result, celem_char::plain, c);
  }
}

// The inserted node and the replaced selection's removal of a symbol or
// character insertion.
ceq* take_insertion(ceqn_do_result& result, std::unique_ptr<ceqn_action>& replaced) {
  if (auto* r = dynamic_cast<cinfo_do_insert_char*>(result.record())) {
    replaced = std::move(r->replaced);
    return r->node;
  }
  if (auto* r = dynamic_cast<cinfo_do_insert_symbol*>(result.record())) {
    replaced = std::move(r->replaced);
    return r->node;
  }
  return nullptr;
}

}  // namespace

// A typed character reads no places: it goes on from a kept tail as the keys
// that extend a run do (its undo and redo are commands of their own).
caction_char::caction_char(ceqn_editor* editor) : ceqn_action(editor, action_kind_char, true, false) {}

// The removal of the run goes first: its nodes sit where the replaced ones were.
caction_char::~caction_char() {
  removal_.reset();
  replaced_.reset();
}

bool caction_char::placed_nodes(std::vector<const ceq*>& out) const {
  if (!first_) return false;
  out.push_back(first_);
  if (last_ && last_ != first_) out.push_back(last_);
  return replaced_ ? replaced_->placed_nodes(out) : true;
}

bool caction_char::do_action(int32_t character, bool shift) {
  if (!editor || state == action_undone) return false;
  ceqn_editor& ed = *editor;
  ceqn_do_result result;
  if (!insert_typed(ed, result, character, shift)) return false;
  ed.extending = 0;
  std::unique_ptr<ceqn_action> replaced;
  ceq* node = take_insertion(result, replaced);
  replaced_on_last_step_ = replaced != nullptr;
  if (node) {
    if (state == action_new) {
      first_ = last_ = node;
      box_ = node->parent;
      before_ = node->prev;
      replaced_ = std::move(replaced);
    } else {
      last_ = node;
    }
  }
  // Only what follows the caret moved: the run is laid out again from there.
  ed.refresh_after_change(ceqn_editor::refresh_mark::from_caret);
  state = action_done;
  return true;
}

bool caction_char::undo() {
  if (state != action_done || !editor || !box_) return false;
  ceqn_editor& ed = *editor;
  if (!removal_) {
    ed.select_range(box_, before_, box_, last_);
    ed.set_caret(box_, last_);
    auto bd = std::make_unique<caction_blockdelete>(&ed);
    if (!bd->execute()) {
      // The run cannot be removed: keep everything (the replaced selection
      // included) so that a later undo can still bring it back.
      ed.block_sel = 0;
      ed.set_caret(box_, last_);
      return false;
    }
    removal_ = std::move(bd);
  } else if (!removal_->redo()) {
    return false;
  }
  if (replaced_) replaced_->undo();
  state = action_undone;
  return true;
}

bool caction_char::redo() {
  if (state != action_undone || !editor || !removal_) return false;
  ceqn_editor& ed = *editor;
  if (replaced_) replaced_->redo();
  if (!removal_->undo()) return false;
  ed.block_sel = 0;
  ed.set_caret(box_, last_);
  ed.refresh_after_change(ceqn_editor::refresh_mark::from_caret);
  state = action_done;
  return true;
}
