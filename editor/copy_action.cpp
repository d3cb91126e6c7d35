/*
 * Turns a command or the user's options into a flag word, and the block selection into native
 * text, then hands both to the clipboard writer. The flag functions are pure; copy_with_flags
 * reads the editor's selection and stops before the clipboard is touched when there is nothing to
 * copy.
 */
#include "editor/copy_action.h"

#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_selection.h"
#include "core/services/import_export_options.h"
#include "editor/clipboard_hooks.h"
#include "editor/ceqn_editor.h"

uint32_t copy_action::tex_flags(int32_t google_docs) {
  return clip_native | clip_plain_tex | (google_docs ? clip_web_modifier : 0u);
}

// The flavour is a single value, not a set of bits to combine: 8 gives the web LaTeX form with its
// modifier, while 3 matches no case and gives plain LaTeX.
uint32_t copy_action::latex_flags(int32_t flavour) {
  switch (flavour) {
    case 1: return clip_native | clip_ams_latex;
    case 2: return clip_native | clip_mediawiki;
    case 4: return clip_native | clip_web_latex;
    case 8: return clip_native | clip_web_latex | clip_web_modifier;
    default: return clip_native | clip_latex;
  }
}

namespace {

// Text format of Copy by "ClipboardTextIdx"; 6 and any other value add none.
uint32_t text_flag(int32_t index) {
  switch (index) {
    case 1: return clip_mathml;
    case 2: return clip_ams_latex;
    case 3: return clip_latex;
    case 4: return clip_plain_tex;
    case 5: return clip_mediawiki;
    case 7: return clip_native_text;
    default: return 0;
  }
}

}  // namespace

uint32_t copy_action::copy_flags(const import_export_options& o) {
  // The native form is not optional. With only ClipboardText on and ClipboardTextIdx 3, the result
  // is clip_native | clip_latex.
  uint32_t flags = clip_native;
  if (o.ClipboardOLE == 1) flags |= clip_ole;
  if (o.ClipboardWMF == 1) flags |= clip_metafile;
  if (o.ClipboardBITMAP == 1) flags |= clip_bitmap | clip_png;
  if (o.ClipboardText == 1) flags |= text_flag(o.ClipboardTextIdx);
  return flags;
}

bool copy_action::copy_with_flags(uint32_t flags) {
  if (!editor) return false;
  ceqn_editor& ed = *editor;
  if (!ed.block_sel || ed.is_object_selection()) return false;
  // Both ends in the same box without children means there is nothing to write.
  if (ed.sel_start_box && ed.sel_start_box == ed.sel_end_box && !ed.sel_start_box->child) return false;
  native_selection s;
  s.state = ed.block_sel;
  // The writer refuses when this item hangs directly in a template or character.
  s.current_box = ed.cur_item;
  // Each end is a box and the item after which the end lies.
  s.start_box = ed.sel_start_box;
  s.start_after = ed.sel_start_item;
  s.end_box = ed.sel_end_box;
  s.end_after = ed.sel_end_item;
  mystring text;
  // Empty text counts as a failure, so the clipboard keeps its contents.
  if (!ceqn_export_mgr::write_selection(ed, s, text) || text.length() == 0) return false;
  // The view points into the local `text`, so it is valid only during this call.
  return write_equation_to_clipboard(std::string_view(text.data(), text.length()), ed, flags);
}
