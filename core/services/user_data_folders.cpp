/*
 * Finds the user's data folders and files and makes missing ones on the way. The getters build on
 * get_user_data_folder(), which checks its chain of levels again on every call, and add their own
 * name; the style-set getter first honours a configured folder. Failure travels outward as an
 * empty path, so a caller must test the result before appending to it. The DTD and the tips are
 * copied from built-in resources on demand.
 */
#include "core/services/user_data_folders.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "core/services/import_export_options.h"
#include "core/services/message_texts.h"
#include "core/services/run_state.h"
#include "platform/notifier.h"
#include "platform/paths.h"
#include "platform/resources/embedded_resources.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* k_user_data_name = "Velmorant User Data v7";
constexpr const char* k_dtd_file = "MATHML.DTD";
constexpr std::string_view k_dtd_resource = "dtd/mathml.dtd";
constexpr const char* k_tips_file = "tips.txt";
constexpr std::string_view k_tips_resource = "tips/tips.txt";

bool is_folder(const fs::path& p) {
  std::error_code ec;
  // The error-code form does not throw for an unreadable path; any error counts as "no folder".
  return fs::is_directory(p, ec);
}

// Creates one level when it is missing; true when it exists afterwards.
bool make_level(const fs::path& p) {
  if (is_folder(p)) return true;
  std::error_code ec;
  fs::create_directory(p, ec);
  // Looking again, instead of trusting the call's result, also accepts a folder that another
  // process made in between.
  return is_folder(p);
}

void show_creation_message_once() {
  app_run_state& state = get_run_state();
  if (state.user_data_message_shown) return;
  // Set before showing, so a call that comes in while the message is up does not show it again.
  state.user_data_message_shown = true;
  vq::platform::get_notifier().show_ok(load_message_text(msg_cannot_create_user_data),
                                       vq::platform::message_style::warning);
}

fs::path sub_folder(const char* name) {
  const fs::path base = get_user_data_folder();
  if (base.empty()) return {};
  const fs::path folder = base / name;
  return make_level(folder) ? folder : fs::path();
}

// `file`, written from the built-in resource when it does not exist (an existing file is
// never overwritten); empty when it cannot be had. Written beside and renamed into place,
// so a reader never sees half a file.
fs::path installed_resource_file(const fs::path& file, std::string_view resource) {
  std::error_code ec;
  if (fs::exists(file, ec)) return file;
  const auto bytes = vq::platform::find_resource(resource);
  if (!bytes) return {};
  // The part file stands beside the target, so the rename stays within one folder.
  const fs::path temp = fs::path(file.string() + ".part");
  {
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) return {};
    const bool written = std::fwrite(bytes->data(), 1, bytes->size(), out) == bytes->size();
    // Buffered bytes may fail to reach the disk only at fclose, so its result counts too. It
    // stands first in the condition so that the stream is closed even after a short write.
    if (std::fclose(out) != 0 || !written) {
      fs::remove(temp, ec);
      return {};
    }
  }
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    return {};
  }
  return file;
}

}  // namespace

fs::path get_user_data_folder() {
  const fs::path docs = vq::platform::documents_dir();
  if (docs.empty()) {
    const fs::path program = vq::platform::program_dir();
    if (program.empty()) {
      vq::platform::get_notifier().show_ok(load_message_text(msg_cannot_create_user_data),
                                           vq::platform::message_style::warning);
      return {};
    }
    const fs::path folder = program / k_user_data_name;
    if (make_level(folder)) return folder;
    show_creation_message_once();
    return {};
  }
  fs::path folder = docs;
  // The empty first entry stands for the Documents folder itself, which is thus created too when
  // missing. The order matters: make_level() creates one level and needs its parent.
  for (const char* level :
       {"", "Velmorant Equation Editor", "VelmorantPro", k_user_data_name}) {
    if (*level != '\0') folder /= level;
    if (!make_level(folder)) {
      show_creation_message_once();
      return {};
    }
  }
  return folder;
}

fs::path get_clips_folder(std::string_view subfolder) {
  if (subfolder.empty()) return sub_folder("Clips");
  const fs::path base = get_user_data_folder();
  if (base.empty()) return {};
  const fs::path clips = base / "Clips";
  if (!is_folder(clips)) return {};
  const fs::path folder = clips / std::string(subfolder);
  return make_level(folder) ? folder : fs::path();
}

fs::path get_style_sets_folder() {
  const import_export_options& options = get_import_export_options();
  if (options.UseDefaultPathStyleSet == 1 && options.DefaultPathStyleSet.size() > 2 &&
      is_folder(options.DefaultPathStyleSet)) {
    return fs::path(options.DefaultPathStyleSet);
  }
  return sub_folder("StyleSets");
}

fs::path get_color_folder() { return sub_folder("Color"); }

fs::path get_temporary_folder() { return sub_folder("Temporary"); }

fs::path get_auto_recovery_folder() { return sub_folder("AutoRecovery"); }

fs::path get_mathml_dtd_path() {
  const fs::path base = get_user_data_folder();
  return base.empty() ? fs::path() : installed_resource_file(base / k_dtd_file, k_dtd_resource);
}

fs::path get_tips_file_path() {
  const fs::path base = get_style_sets_folder();
  // The tips follow the style-set folder, so a configured folder gets its own copy.
  return base.empty() ? fs::path() : installed_resource_file(base / k_tips_file, k_tips_resource);
}

std::vector<std::string> list_clip_folders() {
  std::vector<std::string> names;
  // Without a name this creates "Clips" when missing, so listing can change the disk.
  const fs::path clips = get_clips_folder();
  if (clips.empty()) return names;
  std::error_code ec;
  // increment() overwrites ec, so an entry whose type cannot be read is skipped without ending the
  // loop; a failed step ends it with the names found so far.
  for (fs::directory_iterator it(clips, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) names.push_back(it->path().filename().string());
  }
  // Directory order is unspecified. The sort goes by bytes: "Zeta" comes before "alpha".
  std::sort(names.begin(), names.end());
  return names;
}
