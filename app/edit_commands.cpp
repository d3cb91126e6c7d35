/*
 * Fills the command table with the Edit commands, giving a command a run closure and often a state
 * closure that says whether it is enabled. A run closure sends an operation to the editor through
 * the port, and the host then redraws where the document or caret may have changed. State closures
 * read the editor or the clipboard afresh at each call, so nothing here has to be kept in step
 * with the selection. The closures hold `this`, so the edit_commands object must live as long as
 * the table can call them.
 */
#include "app/edit_commands.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "app/command_ids.h"
#include "app/document_host.h"
#include "app/editor_port.h"
#include "app/native_selection_text.h"
#include "app/view_keys.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

namespace {

constexpr std::uint32_t k_png_formats = 0x2000;

}  // namespace

// The port must have an editor by the time a command runs or is asked for its state, as the
// pointer is used without a test.
ceqn_editor& edit_commands::ed() const { return *port_.editor(); }

// Looks at the direct parent alone: an item whose parent is of another kind gives false even when
// a template lies further up. No item before the caret also gives false.
bool edit_commands::in_object_part(const ceqn_editor& e) {
  const ceq* parent = e.cur_item ? e.cur_item->parent : nullptr;
  return parent && (parent->kind == ceq_kind_template || parent->kind == ceq_kind_char);
}

// The scroll follows the edit because the edit may move the caret. The result of the edit is not
// looked at, so the document is redrawn even when nothing changed.
void edit_commands::edit_and_refresh(editor_op op) {
  port_.run(op);
  port_.run(editor_op::scroll_to_cursor);
  host_.refresh();
}

void edit_commands::paste(bool as_text) {
  // The mode outlives this call, so a plain paste also sets it, clearing what an earlier paste may
  // have left.
  host_.set_paste_mode(as_text, false);
  port_.run(editor_op::paste_clipboard);
  // Puts the process-wide mode back, or the next paste that does not set it would come in as text
  // too.
  if (as_text) host_.set_paste_mode(false, false);
  port_.run(editor_op::scroll_to_cursor);
  host_.refresh();
}

void edit_commands::copy_as_png() {
  ceqn_editor& e = ed();
  if (!e.block_sel || in_object_part(e)) return;
  // Both ends lie in one box that has no children, so there is nothing to write.
  if (e.sel_start_box == e.sel_end_box && e.sel_start_box && !e.sel_start_box->child) return;
  std::string text;
  // An empty text never reaches the clipboard, which then keeps what it held.
  if (write_selection_text(e, text) && !text.empty()) host_.write_clipboard(text, k_png_formats);
}

void edit_commands::add_to(command_table& t) {
  const auto with_block = [this] { return command_state{ed().block_sel != 0, false, {}}; };
  t.add(cmd::edit_undo, [this] { edit_and_refresh(editor_op::undo); },
        [this] { return command_state{ed().actions().can_undo(), false, {}}; });
  t.add(cmd::edit_redo, [this] { edit_and_refresh(editor_op::redo); },
        [this] { return command_state{ed().actions().can_redo(), false, {}}; });
  t.add(cmd::edit_cut, [this] { edit_and_refresh(editor_op::cut_selection); }, with_block);
  // A selection the clipboard cannot take (a picture too large to build) is said, as Ctrl+C says it.
  t.add(cmd::edit_copy, [this] {
    if (!port_.run(editor_op::copy_to_clipboard)) host_.message(k_clipboard_failed);
  }, with_block);
  t.add(cmd::edit_delete, [this] { edit_and_refresh(editor_op::delete_forward); }, with_block);
  t.add(cmd::edit_paste, [this] { paste(false); }, [this] {
    return command_state{host_.clipboard_has_text() || host_.clipboard_has_equation(), false, {}};
  });
  // Equation data without text enables Paste but not this command.
  t.add(cmd::edit_paste_as_text, [this] { paste(true); },
        [this] { return command_state{host_.clipboard_has_text(), false, {}}; });
  // Select All changes no content, so the local refresh is enough; it is disabled while the root
  // box is missing or empty.
  t.add(cmd::edit_select_all, [this] {
    if (!host_.has_first_view()) return;
    host_.hide_caret();
    port_.run(editor_op::select_all);
    host_.local_refresh();
  }, [this] { return command_state{ed().root && ed().root->child, false, {}}; });

  // Copy As: each writes the selection in one more form onto the clipboard.
  const std::array<std::pair<std::int32_t, std::function<bool()>>, 11> copies{{
      {cmd::copy_as_plain_tex, [this] { return port_.copy_as_tex(0); }},
      {cmd::copy_as_google_docs, [this] { return port_.copy_as_tex(1); }},
      {cmd::copy_as_mathml, [this] { return port_.run(editor_op::copy_as_mathml); }},
      {cmd::copy_as_latex, [this] { return port_.copy_as_latex(0); }},
      {cmd::copy_as_ams_latex, [this] { return port_.copy_as_latex(1); }},
      {cmd::copy_as_mediawiki, [this] { return port_.copy_as_latex(2); }},
      {cmd::copy_as_zoho, [this] { return port_.copy_as_latex(4); }},
      {cmd::copy_as_edmodo, [this] { return port_.copy_as_latex(8); }},
      {cmd::copy_as_asciimath, [this] { return port_.run(editor_op::copy_as_asciimath); }},
      {cmd::copy_as_wolfram, [this] { return port_.run(editor_op::copy_as_wolfram_alpha); }},
      {cmd::copy_as_speech, [this] { return port_.run(editor_op::copy_as_speech); }},
  }};
  // The array is gone once add_to returns, so each closure takes its own copy of the function.
  for (const auto& [id, copy] : copies) t.add(id, [copy = copy] { copy(); }, with_block);
  t.add(cmd::copy_as_png, [this] { copy_as_png(); }, with_block);

  t.add(cmd::make_clip, [this] {
    std::string text;
    if (write_selection_text(ed(), text)) host_.make_clip(text);
  }, with_block);
  // Scrolls and redraws only when a run of TeX was in fact converted.
  t.add(cmd::convert_tex, [this] {
    if (host_.convert_inline_tex()) {
      port_.run(editor_op::scroll_to_cursor);
      host_.refresh();
    }
  }, [this] { return command_state{view_key_dispatcher::can_convert_inline_tex(ed()), false, {}}; });
  t.add(cmd::close_document, [this] { host_.close_document(); });
  t.add(cmd::host_update, [this] {
    if (host_.host_mode()) host_.host_update();
  });
}
