#include "editor/caction_paste.h"

#include <optional>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceqn_table.h"
#include "core/services/import_export_options.h"
#include "core/services/message_texts.h"
#include "editor/clipboard_hooks.h"
#include "editor/paste_scan.h"
#include "editor/paste_text_recognizer.h"
#include "elements/celem_char.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/codepage.h"
#include "platform/key_state.h"
#include "platform/notifier.h"

namespace {

namespace fmt = vq::platform::clipboard_format;
using what = paste_outcome::what;

constexpr const char* k_html_without_math = "The HTML on the clipboard holds no MathML equation to paste.";

paste_outcome native(std::string text, bool marked) { return {what::native, std::move(text), marked}; }

// Paste as Text takes at most 500 bytes; a longer text is refused and stays on
// the clipboard. (A plain Paste types in a text no converter knows, whatever
// its length.)
bool fits_paste_as_text(const std::string& text) {
  if (text.size() <= caction_paste::max_text_paste) return true;
  vq::platform::get_notifier().show_ok(
      "Can not Paste as Text. Text is too long.\nPlease try again with 500 bytes or shorter text.",
      vq::platform::message_style::warning);
  return false;
}

// Why a paste whose text was read as an equation with nothing in it put
// nothing in: in the reader's words where a reader read it.
std::string empty_equation_text(const std::string& source) {
  const std::string reason = load_message_text(msg_empty_equation) + ".";
  return source.empty() ? reason : "Error while Importing " + source + "!!\n" + reason;
}

// A text of one character that the keyboard could type (the editor's 8-bit
// set): typed in rather than read as markup.
bool is_one_typed_character(const std::string& utf8) {
  // One character is at most four bytes of UTF-8: a longer text is not
  // converted to be measured.
  if (utf8.size() > 4) return false;
  const std::string typed = paste_text_recognizer::typed_form(utf8);
  return typed.size() == 1 && (typed != "?" || utf8 == "?");
}

// The characters of the selected nodes as TeX: a symbol typed with "+",
// "-" or "=" as that sign, any other symbol by its name, a space as a blank.
void append_tex(const ceq* n, std::string& out, bool& has_char) {
  if (n->kind == ceq_kind_space) {
    out += ' ';
    return;
  }
  if (n->kind != ceq_kind_char) return;
  has_char = true;
  if (n->subtype == celem_char::symbol) {
    switch (n->value) {
      case 378: out += '+'; return;
      case 291: out += '-'; return;
      case 187: out += '='; return;
      default: out += ceqn_table::get_symbol(n->value).name; return;
    }
  }
  if (n->value >= 0 && n->value < 256) out += static_cast<char>(n->value);
}

}  // namespace

paste_outcome caction_paste::convert_selection() {
  ceqn_editor& ed = *editor;
  ceq* first_box = nullptr;
  ceq* last_box = nullptr;
  ceq* before = nullptr;
  ceq* last = nullptr;
  if (!ed.get_ordered_selection(first_box, last_box, before, last)) return {};
  std::string body;
  bool has_char = false;
  for (ceq* line = first_box; line; line = line->next) {
    ceq* n = line == first_box ? (before ? before->next : line->child) : line->child;
    for (; n; n = n->next) {
      append_tex(n, body, has_char);
      if (n == last) break;
    }
    if (line == last_box) break;
  }
  if (!has_char) {
    vq::platform::get_notifier().beep();
    return {};
  }
  std::string tex = body.empty() || body.front() != '$' ? "$" + body : body;
  if (tex.back() != '$' || tex.size() == 1) tex += '$';
  paste_text_recognizer recognizer(ed, get_import_export_options());
  const bool caps = vq::platform::get_key_state().is_down(vq::platform::modifier_key::caps_lock);
  return recognizer.convert_selected_tex(tex, caps);
}

paste_outcome caction_paste::from_clipboard() {
  ceqn_editor& ed = *editor;
  const auto& req = ed.paste_req;
  if (req.dropped_equation) return native(*req.dropped_equation, false);
  if (req.convert_tex && ed.block_sel) return convert_selection();

  const auto& board = vq::platform::get_clipboard();
  // The text as UTF-8, every character kept: the readers take it so.
  std::string text;
  const bool has_text = vq::platform::get_unicode_text(board, text);
  if (has_text && req.as_text) return {what::type_in, paste_text_recognizer::typed_form(text), false};
  if (has_text && is_one_typed_character(text)) {
    return {what::type_in, paste_text_recognizer::typed_form(text), false};
  }

  if (!req.dropped_text) {
    std::string own;
    if (vq::platform::get_text(board, fmt::native, own) && !own.empty()) return native(own, true);
  }
  // An equation object that cannot be read gives way to the other forms; when
  // none of them serves either, the user is told why the object did not read.
  std::string refusal;
  if ((board.has_format(fmt::embedded_object) || board.has_format(fmt::embed_source)) &&
      board.has_format(fmt::object_descriptor)) {
    std::string own;
    if (get_object_translator().translate(board, own, refusal)) return native(own, false);
  }
  const auto refused = [&refusal] {
    paste_outcome none;
    none.refusal = refusal;
    return none;
  };
  std::vector<uint8_t> bytes;
  if (board.get_data(fmt::metafile_picture, bytes)) {
    if (auto found = paste_scan::metafile_native_text(bytes)) return native(*found, true);
  }
  if ((board.get_data(fmt::png, bytes) && !bytes.empty()) || board.get_data(fmt::mime_png, bytes)) {
    std::string decoded;
    auto armoured = paste_scan::png_armoured_text(bytes);
    if (armoured && paste_text_recognizer::unarmour(*armoured, decoded)) return native(decoded, true);
  }

  if (req.dropped_text) {
    text = *req.dropped_text;
  } else if (!has_text) {
    // A browser may offer copied MathML in its HTML alone.
    if (!board.get_data(fmt::html, bytes)) return refused();
    std::optional<std::string> math = paste_scan::html_math(paste_scan::html_text(bytes));
    if (!math) {
      if (refusal.empty()) refusal = k_html_without_math;
      return refused();
    }
    text = std::move(*math);
  }
  paste_text_recognizer recognizer(ed, get_import_export_options());
  paste_outcome got = recognizer.recognize(std::move(text));
  if (got.result == what::fail && got.refusal.empty()) got.refusal = refusal;
  return got;
}

void caction_paste::type_in(const std::string& text) {
  // One layout at the end, not one a character.
  editor->layout_deferred = 1;
  for (char c : text) {
    if (c == '\0') break;
    if (c == '\n') continue;
    if (c == '\r') {
      editor->insert_return();
    } else {
      editor->type_character(static_cast<uint8_t>(c), ceqn_editor::typed_in_flags);
    }
  }
  editor->layout_deferred = 0;
  editor->refresh_after_change(ceqn_editor::refresh_mark::nothing);
}

bool caction_paste::execute() {
  if (state != action_new || !editor || editor->is_object_selection()) return false;
  const paste_outcome got = from_clipboard();
  // What the conversion could not keep is said once, after the equation is in.
  const auto report_losses = [&got] {
    if (!got.losses.empty()) {
      vq::platform::get_notifier().show_ok(got.losses, vq::platform::message_style::warning);
    }
  };
  switch (got.result) {
    case what::fail:
      if (!got.refusal.empty()) vq::platform::get_notifier().show_ok(got.refusal, vq::platform::message_style::error);
      return false;
    case what::type_in:
      if (editor->paste_req.as_text && !fits_paste_as_text(got.text)) return false;
      // The typing commands record themselves; the paste records nothing.
      type_in(got.text);
      undoable = 0;
      state = action_done;
      return true;
    case what::native: break;
  }
  native_insertion::options how;
  how.marked_native = got.marked_native;
  if (!insertion_.insert(*editor, got.text, how)) {
    // An equation its reader left empty puts nothing in: what the reader left
    // out is why, or, when it left nothing out, that there was nothing to read.
    if (insertion_.read_empty()) {
      if (got.losses.empty()) {
        vq::platform::get_notifier().show_ok(empty_equation_text(got.source), vq::platform::message_style::warning);
      }
      report_losses();
    }
    return false;
  }
  state = action_done;
  report_losses();
  return true;
}

bool caction_paste::undo() {
  if (state != action_done || !editor || !insertion_.undo(*editor)) return false;
  state = action_undone;
  return true;
}

bool caction_paste::redo() {
  if (state != action_undone || !editor || !insertion_.redo(*editor)) return false;
  state = action_done;
  return true;
}
