// Loading and storing the whole equation: native text, the storage header of
// embedded objects, and the refresh of the views after a load.
#include <cstring>

#include "app/core/context/document_view.h"
#include "app/core/document/CVelmorantDoc.h"
#include "core/base/mybufferinputstream.h"
#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/imported_settings.h"
#include "core/services/message_texts.h"
#include "core/services/run_state.h"
#include "platform/notifier.h"

namespace {

// Sits at byte 2 of the stored header and must match exactly on load, so changing it makes
// SerializeLoad refuse everything stored under the old value.
constexpr std::uint16_t k_storage_version = 1;

// The caller must make sure that at + 1 lies inside b. Going through uint8_t keeps bytes of 0x80
// and above from sign-extending: 34 12 reads as 0x1234.
std::uint16_t le16(std::string_view b, std::size_t at) {
  return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

std::uint32_t le32(std::string_view b, std::size_t at) {
  return std::uint32_t(le16(b, at)) | std::uint32_t(le16(b, at + 2)) << 16;
}

void put_le(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

void report_unsupported() {
  vq::platform::get_notifier().show_ok(load_message_text(msg_unsupported_format),
                                       vq::platform::message_style::warning);
}

}  // namespace

// Parses into a tree of its own first, so text that does not parse returns 0 with the old
// equation, its undo history and its settings untouched.
int CVelmorantDoc::LoadFromNativeText(std::string_view text) {
  ceqn_import_mgr reader;
  ceq_ptr tree(reader.read(text, 0));
  if (!tree) return 0;
  // Undo steps point into the old tree: they go before it does. The nudge
  // list then holds the new tree's nudged nodes.
  actions().forget_history();
  delete_node_tree(root);
  set_root(tree.release());
  nudges.follow_tree(root);
  // The settings go in before settle_after_load, so the relayout there runs with those of the
  // loaded text.
  apply_imported_settings(*this, reader.settings(), k_settings_all_parts);
  settle_after_load();
  clear_marks();
  return 1;
}

int CVelmorantDoc::LoadFromNativeStream(mybufferinputstream* stream) {
  if (stream == nullptr || !stream->is_open()) return 0;
  std::string text(std::size_t(stream->available()), '\0');
  if (!text.empty()) stream->read(text.data(), std::uint32_t(text.size()));
  return LoadFromNativeText(text);
}

// The order matters: caret rectangles are taken from the finished layout, and the remembered x
// from the updated caret.
void CVelmorantDoc::settle_after_load() {
  caret_to_root_start();
  relayout_full(root);
  update_caret_rects();
  remember_caret_x();
}

// Writes 28 header bytes and then the text, with the version at byte 2 and the text length at byte
// 8. A text of 5 bytes gives 33 in all. SerializeLoad reads these same offsets, so both must
// change together.
std::string CVelmorantDoc::SerializeStore() {
  mystring text;
  ceqn_export_mgr::write_document(*this, text);
  std::string out;
  out.reserve(k_storage_header + text.length());
  put_le(out, 0, 2);
  put_le(out, k_storage_version, 2);
  put_le(out, 0, 2);
  put_le(out, 0, 2);
  put_le(out, text.length(), 4);
  out.append(16, '\0');
  if (text.length() != 0) out.append(text.data(), text.length());
  return out;
}

bool CVelmorantDoc::SerializeLoad(std::string_view stored, bool report) {
  // The size test stands first so that the reads after it stay inside the buffer.
  if (stored.size() < k_storage_header || le16(stored, 2) != k_storage_version ||
      le16(stored, 4) != 0) {
    if (report) report_unsupported();
    return false;
  }
  // The length must lie within what was stored; the old equation stays otherwise.
  const std::uint32_t length = le32(stored, 8);
  // The size check above keeps this subtraction from wrapping. Bytes beyond the stated length are
  // ignored.
  if (length > stored.size() - k_storage_header) {
    if (report) report_unsupported();
    return false;
  }
  // Copied now because LoadFromNativeText ends in clear_marks.
  const bool was_modified = modified_flag_;
  const std::uint8_t marks[] = {modified, autosave_pending};
  if (!LoadFromNativeText(stored.substr(k_storage_header, length))) {
    if (report) report_unsupported();
    return false;
  }
  // Loading from storage leaves the title and the modified flags as they were.
  modified_flag_ = was_modified;
  modified = marks[0];
  autosave_pending = marks[1];
  for (document_view* view : views_) view->redraw();
  return true;
}

void CVelmorantDoc::RefreshViews(const std::string* title, bool set_title, bool rescroll,
                                 bool redraw, bool keep_title) {
  // Done before the check for views, so a document without any still takes its new path.
  if (set_title && !keep_title && !is_embedding_launch() && title != nullptr) {
    SetPathName(*title, true);
  }
  if (views_.empty()) return;
  if (rescroll) scroll_to_cursor();
  // Clears the drawn flag through the whole tree once, before any view repaints; a rescroll alone
  // redraws with the flags as they are.
  if (redraw && root != nullptr) mark_subtree(root, ceq_flag_drawn, false);
  for (document_view* view : views_) {
    if (rescroll) view->rescroll();
    if (rescroll || redraw) view->redraw();
  }
}
