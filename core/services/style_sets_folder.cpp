/*
 * Works out where the user's data lives on disk. The style-set folder is the configured one when
 * that is usable, else one derived from the user-data path; only this fallback is created.
 */
#include "core/services/style_sets_folder.h"

#include <system_error>

#include "core/services/import_export_options.h"
#include "platform/paths.h"

std::filesystem::path get_user_data_folder() {
  const std::filesystem::path docs = vq::platform::documents_dir();
  if (docs.empty()) return {};
  return docs / "Velmorant Equation Editor" / "VelmorantPro" / "Velmorant User Data v7";
}

std::filesystem::path get_style_sets_folder() {
  const import_export_options& settings = get_import_export_options();
  std::error_code ec;
  if (settings.UseDefaultPathStyleSet == 1 && settings.DefaultPathStyleSet.size() > 2 &&
      std::filesystem::is_directory(settings.DefaultPathStyleSet, ec)) {
    return std::filesystem::path(settings.DefaultPathStyleSet);
  }
  const std::filesystem::path user_data = get_user_data_folder();
  if (user_data.empty()) return {};
  const std::filesystem::path folder = user_data / "StyleSets";
  // Resets ec, which the check of the configured path may have left set; an existing folder is no
  // error.
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) return {};
  return folder;
}
