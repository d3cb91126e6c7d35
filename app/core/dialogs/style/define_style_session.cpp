/*
 * Applies the Define Style sheet's button actions to a document through two copies of its
 * settings. The constructor fills both; backup_ is not filled again and feeds cancel() and the
 * document font set, while read_controls() brings the page values into working_, from which ok(),
 * preview() and make_default() write. Gaps and full size can reach the document ahead of these
 * calls, so ok() first takes them back out to give the undoable action its starting state. Without
 * a document the button actions do nothing, but the sources for refilling the pages still work.
 */
#include "app/core/dialogs/style/define_style_session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/core/dialogs/style/style_rows.h"
#include "app/core/dialogs/style_set_store.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/file_bytes.h"
#include "app/core/io/native_formats.h"
#include "core/model/ceqn_settings_hook.h"
#include "core/model/ceqn_table.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/message_texts.h"
#include "core/services/space_kinds.h"
#include "core/services/user_data_folders.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_style_sheet.h"
#include "platform/notifier.h"
#include "platform/profile_store.h"

namespace {

constexpr std::int32_t k_under_over_spacing = 143;  // 1: scripts of bars take the character gaps
constexpr std::int32_t k_baseline_spacing = 121;    // 1..6: where an exported picture's baseline lies

// The codes a space-bar list position stands for, as 16-bit values.
std::int16_t space_code_at(std::int32_t position) { return static_cast<std::int16_t>(space_index_to_code(position)); }

// Writes the profile alone; the Space2 and SpaceShift values in memory are set in
// install_untracked().
void write_space_codes(std::int16_t code, std::int16_t shift_code) {
  vq::platform::profile_store& profile = vq::platform::get_profile();
  profile.write_int("VQSetting", "Space2", code);
  profile.write_int("VQSetting", "SpaceShift", shift_code);
}

}  // namespace

// A document without a view counts as none: doc_ stays null, and the public methods that would
// change it return early.
define_style_session::define_style_session(CVelmorantDoc* doc)
    : doc_(doc != nullptr && doc->GetFirstView() != nullptr ? doc : nullptr) {
  if (!doc_) return;
  backup_.take_from(*doc_);
  working_.take_from(*doc_);
  installed_full_size_ = doc_->sizes[0];
}

void define_style_session::read_controls(const style_sheet_controls& c) {
  if (!doc_) return;
  for (const auto& [index, length] : c.spacing_rows) {
    // Rows with an index outside the table are dropped, which keeps the array access in bounds.
    if (index >= 0 && index < k_spacing_count) working_.spacings[static_cast<std::size_t>(index)] = length;
  }
  // This and the baseline below come after the rows, so they win over a row with the same index.
  // Only the value changes; the unit stays.
  if (c.under_over_script_gaps) working_.spacings[k_under_over_spacing].value = *c.under_over_script_gaps ? 1.0f : 0.0f;
  // Without a selection the stored number stays.
  if (c.baseline_position && *c.baseline_position >= 0) {
    // List positions start at 0 and stored values at 1, so position 0 is stored as 1.
    working_.spacings[k_baseline_spacing].value = static_cast<float>(*c.baseline_position + 1);
  }
  if (c.styles) working_.styles = *c.styles;
  if (c.font_set >= 0) {
    font_set_choice_ = c.font_set;
    for (std::int32_t k = 0; k < k_font_name_count; ++k) {
      mystring& name = working_.font_names[static_cast<std::size_t>(k)];
      if (c.font_set == k_document_font_set) {
        // Going back to the document's set takes the names from the backup, since working_ may by
        // now hold those of another set read for an earlier Preview.
        name = backup_.font_names[static_cast<std::size_t>(k)];
      } else {
        name.assign_text(ceqn_table::get_font_set_name(c.font_set, k));
      }
    }
  }
  if (c.sizes) working_.sizes = *c.sizes;
  if (c.shape) {
    const style_sheet_controls::shape_controls& s = *c.shape;
    // A negative position keeps the code already in the working copy.
    if (s.space_position >= 0) working_.space_code = space_code_at(s.space_position);
    if (s.shift_space_position >= 0) working_.shift_space_code = space_code_at(s.shift_space_position);
    write_space_codes(working_.space_code, working_.shift_space_code);
    working_.sum_shape = s.sum_position + 1;
    working_.integral_shape = s.integral_position + 1;
    const arrow_head_values& v = s.head;
    // Both heads are built from the same five values; the preset position is only remembered here
    // and takes effect in install_untracked().
    working_.left_arrowhead.make_left_head(v.height, v.peak, v.center, v.thickness, v.scale);
    working_.right_arrowhead.make_right_head(v.height, v.peak, v.center, v.thickness, v.scale);
    arrow_preset_ = s.arrow_preset;
  }
}

void define_style_session::install_untracked(std::int32_t arrow_preset) {
  doc_->set_sum_variant(working_.sum_shape);
  doc_->set_integral_variant(working_.integral_shape);
  user_settings& settings = get_user_settings();
  settings.Space2 = working_.space_code;
  settings.SpaceShift = working_.shift_space_code;
  std::copy(working_.font_names.begin(), working_.font_names.end(), doc_->font_names);
  // Position 0 is the document's own setting, so list position 1 maps to preset 0. For a preset
  // both outlines come from the table, and the ones read_controls() built are passed over.
  if (arrow_preset >= 1 && arrow_preset < k_arrow_preset_count) {
    doc_->left_arrowhead = ceqn_table::get_preset_left_arrowhead(arrow_preset - 1);
    doc_->right_arrowhead = ceqn_table::get_preset_right_arrowhead(arrow_preset - 1);
  } else {
    doc_->left_arrowhead = working_.left_arrowhead;
    doc_->right_arrowhead = working_.right_arrowhead;
  }
}

void define_style_session::settings_changed() { style_settings_changed(*doc_); }

void define_style_session::ok(const style_sheet_controls& controls) {
  if (!doc_) return;
  // Set before anything else, so that a late live_full_size() call is ignored from here on.
  ended_ = true;
  read_controls(controls);
  // The pages wrote gaps into the document while the sheet was open: those go into
  // the working copy, and the document goes back to its opening gaps, so that the
  // undo step keeps the opening state. The full size the Define Size page wrote goes
  // back the same way (the working copy already holds its field).
  for (std::int32_t r = 0; r < k_gap_rows; ++r) {
    for (std::int32_t col = 0; col < k_gap_columns; ++col) {
      working_.gaps[r][col] = doc_->gap_table[r][col];
      doc_->gap_table[r][col] = backup_.gaps[r][col];
    }
  }
  // Opened at 12 pt and changed live to 14 pt, the document returns to 12 here, and
  // define_style_sheet() then brings in 14 from the working copy. After a Preview it is the
  // previewed size that returns.
  doc_->sizes[0] = installed_full_size_;
  doc_->define_style_sheet(working_.undoable_part());
  install_untracked(arrow_preset_);
  settings_changed();
}

void define_style_session::preview(const style_sheet_controls& controls) {
  if (!doc_) return;
  read_controls(controls);
  working_.write_typography_to(*doc_);
  // Remembers the size now in force, so that a later OK returns to it and not to the size at
  // opening.
  installed_full_size_ = working_.sizes[0];
  install_untracked(arrow_preset_);
  settings_changed();
}

void define_style_session::cancel() {
  if (!doc_) return;
  ended_ = true;
  backup_.restore_to(*doc_);
  settings_changed();
}

void define_style_session::live_full_size(const cunit& size) {
  if (!doc_ || ended_) return;
  // installed_full_size_ is left alone, which lets ok() put back the size from before the live
  // edit.
  doc_->sizes[0] = size;
}

bool define_style_session::make_default(const style_sheet_controls& controls) {
  if (!doc_) return false;
  read_controls(controls);
  // The outlines built from the five values, whatever preset the list shows.
  working_.write_typography_to(*doc_);
  installed_full_size_ = working_.sizes[0];
  doc_->left_arrowhead = working_.left_arrowhead;
  doc_->right_arrowhead = working_.right_arrowhead;
  // read_controls() writes these just when the Define Shape page gave values; here the profile
  // gets them in either case.
  write_space_codes(working_.space_code, working_.shift_space_code);
  // The save is called on the document, so the working copy has to be in it first. A failed save
  // does not roll that back.
  if (doc_->SaveDefaultSettings()) return true;
  const std::filesystem::path folder = get_style_sets_folder();
  vq::platform::get_notifier().show_ok(
      load_message_text(msg_cannot_save_file) + "\n" + (folder / k_settings_file_name).string(),
      vq::platform::message_style::error);
  return false;
}

// Fields not set here keep the initial values of style_refill: font set 0, space codes 5 and 6,
// sum shape 2 and integral shape 1.
style_refill define_style_session::factory_source() {
  style_refill s;
  for (std::int32_t i = 0; i < k_size_count; ++i) s.sizes[static_cast<std::size_t>(i)] = ceqn_table::get_default_size(i);
  for (std::int32_t i = 0; i < k_style_count; ++i) s.styles[static_cast<std::size_t>(i)] = ceqn_table::get_default_style(i);
  for (std::int32_t i = 0; i < k_spacing_count; ++i) {
    s.spacings[static_cast<std::size_t>(i)] = ceqn_table::get_default_spacing(i);
  }
  for (std::int32_t r = 0; r < k_gap_rows; ++r) {
    for (std::int32_t c = 0; c < k_gap_columns; ++c) s.gaps[r][c] = ceqn_table::get_default_gap(r, c);
  }
  s.left_arrowhead = ceqn_table::get_default_left_arrowhead();
  return s;
}

std::optional<style_refill> define_style_session::default_file_source() const {
  const std::filesystem::path folder = get_style_sets_folder();
  const std::filesystem::path path = folder / k_settings_file_name;
  // An empty folder is caught first, as the path would then be the bare file name, looked up in
  // the current directory. A file that will not open counts as absent; one that opens but fails to
  // read gives nothing, so the caller can tell the two cases apart.
  if (folder.empty() || !std::ifstream(path, std::ios::binary).is_open()) return factory_source();
  const std::optional<std::string> text = read_file_bytes(path, k_max_native_file);
  if (!text) return std::nullopt;
  return refill_from_settings(*text);
}

style_refill define_style_session::refill_from_settings(std::string_view text) {
  // The reader starts from the built-in values: what the text does not give keeps them.
  ceqn_import_mgr reader;
  reader.read_settings(text);
  const ceqn_document_settings& f = reader.settings();
  style_refill s;
  std::copy(std::begin(f.sizes), std::end(f.sizes), s.sizes.begin());
  std::copy(std::begin(f.styles), std::end(f.styles), s.styles.begin());
  std::copy(std::begin(f.spacings), std::end(f.spacings), s.spacings.begin());
  for (std::int32_t r = 0; r < k_gap_rows; ++r) std::copy(f.gaps[r], f.gaps[r] + k_gap_columns, s.gaps[r]);
  // The refill carries a list position instead of names, so the names that were read are matched
  // to a set.
  s.font_set = matching_font_set(f.font_names);
  const vq::platform::profile_store& profile = vq::platform::get_profile();
  // The fallbacks 5 and 6 equal the initial values in style_refill, so a profile without entries
  // gives the same codes as factory_source().
  s.space_code = profile.get_int("VQSetting", "Space2", 5);
  s.shift_space_code = profile.get_int("VQSetting", "SpaceShift", 6);
  s.sum_shape = f.sum_variant;
  s.integral_shape = f.integral_variant;
  s.left_arrowhead = f.left_arrowhead;
  return s;
}

void define_style_session::take_refill_gaps(const style_refill& source) {
  if (!doc_) return;
  for (std::int32_t r = 0; r < k_gap_rows; ++r) {
    for (std::int32_t c = 0; c < k_gap_columns; ++c) {
      // Both copies are needed: ok() reads the gaps back from the document, so a change in
      // working_ alone would be overwritten there. The backup keeps the opening gaps for Cancel.
      doc_->gap_table[r][c] = source.gaps[r][c];
      working_.gaps[r][c] = source.gaps[r][c];
    }
  }
}
