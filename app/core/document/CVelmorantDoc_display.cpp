// Style sets, the default settings file, the missing-font check and the display
// switches that belong to one document.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "app/core/context/document_view.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/file_bytes.h"
#include "app/core/io/native_formats.h"
#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_settings_file.h"
#include "core/model/ceqn_settings_hook.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/font_installed.h"
#include "core/services/message_texts.h"
#include "core/services/run_state.h"
#include "core/services/user_data_folders.h"
#include "core/services/user_settings.h"
#include "platform/notifier.h"
#include "platform/number_format.h"

namespace {

// A style-set file shorter than this is refused.
constexpr std::uintmax_t k_min_style_set_file = 1500;
// The report of missing fonts is cut with ", ..." once it grows past this length.
constexpr std::size_t k_missing_report_limit = 120;
// Slots 0 to 2 take no part in the check or in the search for repeated names.
constexpr std::int32_t k_first_checked_slot = 3;

// The own fonts: each name's substitute is its pair partner.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> k_font_partners[] = {
    {"VQVariable", "VQVariable2"},
    {"VQVariable Bold", "VQVariable2 Bold"},
    {"VQa Variable", "VQa Variable2"},
    {"VQa Variable Bold", "VQa Variable2 Bold"},
};
// clang-format on

std::string_view partner_of(std::string_view name) {
  // Each pair works in both directions: "VQVariable" gives "VQVariable2" and the reverse. Any
  // other name gives an empty view. The views point into the constant table, so they stay valid
  // after the call.
  for (const auto& [a, b] : k_font_partners) {
    if (name == a) return b;
    if (name == b) return a;
  }
  return {};
}

// A string without a buffer has a null data pointer, which must not reach the std::string
// constructor, so it is replaced by "".
std::string text_of(const mystring& s) { return std::string(s.data() ? s.data() : "", s.length()); }

void show(const std::string& text) {
  vq::platform::get_notifier().show_ok(text, vq::platform::message_style::warning);
}

void show_style_set_error(const std::string& path) {
  show(vq::platform::format_printf("%s\n\n   %s   \n",
                                   load_message_text(msg_style_set_not_found).c_str(),
                                   path.c_str()));
}

}  // namespace

// Works on any editor, not only on a document, so it sets the editor's marks but cannot reach the
// document's modified flag; ApplyStyleSetFile adds that. All checks come before the first
// assignment, so a refused file leaves the settings as they were.
bool apply_style_set_file(ceqn_editor& doc, const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    show_style_set_error(path);
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // On an error file_size returns the largest possible value, which would pass the size test, so
  // ec is looked at first. A file of 1499 bytes is refused, one of 1500 goes on.
  if (ec || size < k_min_style_set_file) {
    show_style_set_error(path);
    return false;
  }
  const std::optional<std::string> text = read_file_bytes(path, k_max_native_file);
  if (!text) return false;
  // The file is parsed into the reader's own settings, and the wanted groups are then copied one
  // by one; whatever is not copied below stays as the document has it.
  ceqn_import_mgr reader;
  reader.read_settings(*text);
  const ceqn_document_settings& s = reader.settings();
  // Styles, sizes, spacings, fonts, gaps, variants and arrowheads; this document's
  // colours, background and equation stay.
  for (std::int32_t i = 0; i < k_spacing_count; ++i) doc.spacings[i] = s.spacings[i];
  for (std::int32_t i = 0; i < k_style_count; ++i) doc.styles[i] = s.styles[i];
  for (std::int32_t i = 0; i < k_size_count; ++i) doc.sizes[i] = s.sizes[i];
  for (std::int32_t i = 0; i < k_font_name_count; ++i) {
    // The name goes through set_variable_font_letter together with its slot number, and the
    // result, not the name in the file, is stored. The local string keeps the bytes alive for
    // assign_bytes.
    const std::string fixed = doc.set_variable_font_letter(text_of(s.font_names[i]), i);
    doc.font_names[i].assign_bytes(fixed.data(), static_cast<std::uint32_t>(fixed.size()));
  }
  for (std::int32_t r = 0; r < k_gap_rows; ++r) {
    for (std::int32_t c = 0; c < k_gap_columns; ++c) doc.gap_table[r][c] = s.gaps[r][c];
  }
  doc.set_sum_variant(s.sum_variant);
  doc.set_integral_variant(s.integral_variant);
  doc.left_arrowhead = s.left_arrowhead;
  doc.right_arrowhead = s.right_arrowhead;

  doc.attributes_dirty = 1;
  doc.modified = 1;
  doc.autosave_pending = 1;
  // This document is laid out again, whichever document is active.
  if (doc.root != nullptr) {
    doc.mark_subtree(doc.root, ceq_flag_needs_layout, true);
    doc.mark_subtree(doc.root, ceq_flag_laid_out | ceq_flag_drawn, false);
    doc.relayout(doc.root);
    doc.update_caret_rects();
  }
  return true;
}

bool CVelmorantDoc::ApplyStyleSetFile(const std::string& path) {
  if (!apply_style_set_file(*this, path)) return false;
  // Needed besides the editor's modified mark, because IsModified reads only the document's flag.
  SetModifiedFlag(true);
  OnRefresh();
  return true;
}

bool CVelmorantDoc::SaveDefaultSettings() {
  const std::filesystem::path folder = get_style_sets_folder();
  // Without a folder the path below would be just the bare file name, relative to the current
  // directory.
  if (folder.empty()) return false;
  mystring text;
  if (!ceqn_export_mgr::write_header_and_settings(*this, text)) return false;
  const bool written = replace_file_atomically(folder / k_settings_file_name, text.view());
  // Called after a failed write too, so the result is kept in written and returned afterwards.
  forget_settings_file();
  return written;
}

void CVelmorantDoc::CheckMissingFonts() {
  if (is_embedding_launch() || get_user_settings().CheckMissingFont != 1) return;
  // Names already noted in the run state open the list, so a message can appear even when every
  // slot checked here is installed.
  std::string report = get_run_state().missing_fonts;
  for (std::int32_t slot = k_first_checked_slot; slot < k_font_name_count; ++slot) {
    const std::string name = text_of(font_names[slot]);
    if (name.empty() || is_font_installed(name.c_str())) continue;
    const std::string_view partner = partner_of(name);
    if (!partner.empty() && is_font_installed(std::string(partner).c_str())) {
      // The slot itself takes the partner's name, so the equation uses the installed font and
      // nothing is reported for it.
      font_names[slot].assign_bytes(partner.data(), static_cast<std::uint32_t>(partner.size()));
      continue;
    }
    bool seen = false;
    // Compares with the earlier checked slots, so a font used in slots 4 and 7 is listed once, at
    // slot 4.
    for (std::int32_t earlier = k_first_checked_slot; earlier < slot && !seen; ++earlier) {
      seen = text_of(font_names[earlier]) == name;
    }
    if (seen) continue;
    if (!report.empty()) report += ", ";
    report += name;
    // Tested after a name is added, so names are never cut in the middle: 115 characters plus ", "
    // and a 10-letter name make 127, then ", ..." is added and the loop ends.
    if (report.size() > k_missing_report_limit) {
      report += ", ...";
      break;
    }
  }
  if (report.empty()) return;
  show(vq::platform::format_printf("%s  \n\n  %s \n\n",
                                   load_message_text(msg_missing_fonts_list).c_str(),
                                   report.c_str()));
  show(load_message_text(msg_missing_fonts_advice));
}

void CVelmorantDoc::ToggleShowControls() {
  screen_marks = screen_marks ? 0 : 1;
  // Only the drawn flag is cleared and no layout is run, so the boxes keep their places and the
  // views just paint them again.
  if (root != nullptr) mark_subtree(root, ceq_flag_drawn, false);
  for (document_view* view : views_) view->redraw();
}

void CVelmorantDoc::ToggleShowEmptySlots() {
  if (GetFirstView() == nullptr) return;
  show_empty_slots = show_empty_slots ? 0 : 1;
  // Unlike the control marks, this goes through a full relayout, and it is therefore skipped when
  // there is no view.
  OnRefresh();
}

void CVelmorantDoc::ToggleShowMaxWidthMargin() {
  // Any value other than 1 counts as off and becomes 1.
  show_max_width_margin = show_max_width_margin == 1 ? 0 : 1;
  OnRefresh();
}
