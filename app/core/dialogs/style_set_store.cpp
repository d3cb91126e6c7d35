/*
 * Keeps named style sets as files in one folder and marks a document whose settings were replaced.
 * Names become paths only through style_set_file, so every operation agrees on the file it means.
 * Neither writing nor renaming calls check_style_set_name; the caller runs it first with the list
 * of names. File failures come back as an empty list or false.
 */
#include "app/core/dialogs/style_set_store.h"

#include <algorithm>
#include <system_error>

#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/file_bytes.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_settings_file.h"
#include "core/model/ceqn_settings_hook.h"
#include "core/native/ceqn_export_mgr.h"

namespace fs = std::filesystem;

namespace {
constexpr std::string_view k_extension = ".vqs";
constexpr std::uintmax_t k_max_style_set = 16u << 20;
}  // namespace

fs::path style_set_file(const fs::path& folder, std::string_view name) {
  return folder / fs::path(std::string(name) + std::string(k_extension));
}

std::vector<std::string> list_style_sets(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened sets ec and yields an empty list. increment sets ec afresh, so
  // a failed type check skips one entry while a failed step ends the loop.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    // The strict size test leaves out a file called just ".vqs", whose set name would be empty.
    if (file.size() > k_extension.size() && file.ends_with(k_extension) && it->is_regular_file(ec)) {
      names.push_back(file.substr(0, file.size() - k_extension.size()));
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::int32_t> check_style_set_name(const std::vector<std::string>& names, std::string_view name,
                                                 bool rename, std::int32_t selected) {
  if (name.empty()) return k_msg_enter_style_set_name;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With names A and B and entry 1 selected, renaming to "B" passes, while "A" is reported as
    // existing.
    if (rename && static_cast<std::int32_t>(i) == selected) continue;
    if (names[i] == name) return k_msg_style_set_exists;
  }
  return std::nullopt;
}

bool write_style_set(const fs::path& folder, std::string_view name, ceqn& doc) {
  mystring text;
  if (!ceqn_export_mgr::write_header_and_settings(doc, text)) return false;
  return replace_file_atomically(style_set_file(folder, name), text.view());
}

bool rename_style_set(const fs::path& folder, std::string_view from, std::string_view to) {
  const fs::path target = style_set_file(folder, to);
  const fs::path source = style_set_file(folder, from);
  std::error_code ec;
  // Another set's file is never replaced; the same name (renamed onto itself) is fine.
  if (source != target && fs::exists(target, ec)) return false;
  fs::rename(source, target, ec);
  return !ec;
}

bool delete_style_set(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  // Also false when there was no such file, since remove reports whether it deleted something.
  return fs::remove(style_set_file(folder, name), ec);
}

bool make_default_style_set(const fs::path& folder, std::string_view name) {
  const std::optional<std::string> bytes = read_file_bytes(style_set_file(folder, name), k_max_style_set);
  if (!bytes) return false;
  const bool written = replace_file_atomically(folder / k_settings_file_name, *bytes);
  // Runs whether or not the replacement succeeded; the result is carried past it in written.
  forget_settings_file();
  return written;
}

void style_settings_changed(CVelmorantDoc& doc) {
  doc.attributes_dirty = 1;
  doc.modified = 1;
  doc.autosave_pending = 1;
  doc.SetModifiedFlag(true);
  if (doc.root != nullptr) {
    // The flags must be set before relayout, which works on the marked tree.
    doc.mark_subtree(doc.root, ceq_flag_needs_layout, true);
    doc.mark_subtree(doc.root, ceq_flag_laid_out | ceq_flag_drawn, false);
    doc.relayout(doc.root);
    doc.update_caret_rects();
  }
  doc.OnRefresh();
}
