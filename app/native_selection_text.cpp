/*
 * Gets native text from the editor through ceqn_export_mgr, for the block selection or the whole
 * document, and fills the caller's string only after the writer succeeds.
 */
#include "app/native_selection_text.h"

#include "core/base/mystring.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_selection.h"
#include "editor/ceqn_editor.h"

bool write_selection_text(ceqn_editor& ed, std::string& out) {
  ceq *first_box = nullptr, *last_box = nullptr, *before = nullptr, *last = nullptr;
  // The start and end of the selection below come from this call in order, whichever way the user
  // selected.
  if (!ed.block_sel || !ed.get_ordered_selection(first_box, last_box, before, last)) return false;
  native_selection sel;
  sel.state = ed.block_sel;
  sel.current_box = ed.cur_box;
  sel.start_box = first_box;
  sel.start_after = before;
  sel.end_box = last_box;
  sel.end_after = last;
  mystring text;
  if (!ceqn_export_mgr::write_selection(ed, sel, text)) return false;
  out.assign(text.c_str(), text.length());
  return true;
}

bool write_equation_text(ceqn_editor& ed, std::string& out) {
  // A selection that fails to write is reported as a failure; it does not fall back to the whole
  // document.
  if (ed.block_sel) return write_selection_text(ed, out);
  mystring text;
  if (!ceqn_export_mgr::write_document(ed, text)) return false;
  out.assign(text.c_str(), text.length());
  return true;
}
