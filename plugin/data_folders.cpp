/*
 * Finds or creates the folders the plug-in uses and lists the editor's style sets. The preference
 * file paths go through choose_data_folder, which tries the documents folder and then the host's
 * own folder, so merely asking for a path can create folders. The style-set folder is found
 * separately, starting from the editor path in the global preferences. Nothing is remembered
 * between calls: each one asks the file system again.
 */
#include "plugin/data_folders.h"

#include <memory>

#include "plugin/host/IHostServices.h"
#include "plugin/host/IPMStream.h"
#include "plugin/host_version.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

constexpr const char* k_editor_folder = "Velmorant Equation Editor";
constexpr const char* k_plugin_folder = "Velmorant Plug-ins";
constexpr const char* k_fallback_folder = "Velmorant Data";

std::string join(const std::string& folder, const std::string& name) {
  // An empty folder gives the bare name, and a separator already at the end is not doubled.
  return folder.empty() || folder.back() == IFileUtils::Separator() ? folder + name
                                                                    : folder + IFileUtils::Separator() + name;
}

bool prefs_file(const char* name, std::string& out) {
  std::string folder;
  if (!choose_data_folder(folder)) return false;
  out = join(folder, name);
  return true;
}

// The lines of a text file, split at CR and LF.
std::vector<std::string> read_lines(const std::string& path) {
  std::vector<std::string> lines;
  std::unique_ptr<IPMStream> in(vq_session()->Streams()->CreateFileStreamRead(path));
  if (!in) return lines;
  std::string text;
  std::uint8_t buffer[512];
  // Only the n bytes actually read are appended, since the last block is usually shorter than the
  // buffer.
  for (std::int32_t n; (n = in->XferBytes(buffer, sizeof buffer)) > 0;) text.append(reinterpret_cast<char*>(buffer), n);
  std::string line;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      // CR and LF each end a line, so a CR LF pair yields an extra empty one: "a", CR, LF, "b"
      // gives "a", "" and "b". The reader of the pointer file skips empty lines.
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

bool get_plugin_data_folder(std::string& out) {
  IFileUtils* files = vq_session()->Files();
  std::string documents;
  // Without the cast, a first byte above 127 would be negative where char is signed and would
  // wrongly fail this test.
  if (!files->DocumentsFolder(documents) || documents.empty() || static_cast<unsigned char>(documents[0]) < 5)
    return false;
  const std::string editor = join(documents, k_editor_folder);
  if (!files->CreateFolder(editor)) return false;
  const std::string plugin = join(editor, k_plugin_folder);
  if (!files->CreateFolder(plugin)) return false;
  out = plugin;
  return true;
}

bool choose_data_folder(std::string& out) {
  if (get_plugin_data_folder(out)) return true;
  IFileUtils* files = vq_session()->Files();
  const std::string fallback = join(files->ApplicationFolder(), k_fallback_folder);
  if (!files->CreateFolder(fallback)) return false;
  out = fallback;
  return true;
}

bool plugin_prefs_file(std::string& out) { return prefs_file(host_version::plugin_prefs_file, out); }

bool conversion_prefs_file(std::string& out) { return prefs_file(host_version::conversion_prefs_file, out); }

std::string find_style_sets_folder() {
  const std::string editor = globals().prefs.editor_path.GetPlatformString();
  if (editor.empty()) return "";
  IFileUtils* files = vq_session()->Files();
  const std::string folder = IFileUtils::Parent(editor);
  const std::string pointer = join(folder, translate("0x7D200kVQProStyleSetPathTextFileKey"));
  // Once the pointer file exists it alone decides: its first line that is not blank is the folder,
  // and a file with only blank lines gives an empty answer instead of the path built below.
  if (files->IsFolder(folder) && files->Exists(pointer)) {
    for (const std::string& line : read_lines(pointer)) {
      PMString s(line);
      s.StripWhiteSpace();
      if (!s.IsEmpty()) return s.GetPlatformString();
    }
    return "";
  }
  std::string path = files->ProgramFilesFolder();
  for (const char* key : {"0x7D200kVQVelmorantProEditionKey", "0x7D200kVQVelmorantUserDataKey",
                          "0x7D200kVQVelmorantStyleSetKey"}) {
    path += IFileUtils::Separator();
    path += translate(key);
  }
  // This path is put together without checking that it exists; list_style_sets does that with
  // IsFolder.
  return path;
}

std::vector<std::string> list_style_sets() {
  std::vector<std::string> list{translate("0x7D200kVQDefaultSettingMenuItemKey"),
                                translate("0x7D200kVQFactorySettingMenuItemKey"), "-"};
  const std::string folder = find_style_sets_folder();
  IFileUtils* files = vq_session()->Files();
  if (!folder.empty() && files->IsFolder(folder)) {
    for (const std::string& name : files->ListFolder(folder)) {
      if (name.empty() || name == "." || name == "..") continue;
      if (IFileUtils::Extension(name) == "vqs" && !IFileUtils::BaseName(name).empty())
        list.push_back(IFileUtils::BaseName(name));
    }
  }
  // Three is the number of fixed entries above, so this size means no style set was added; the two
  // must change together. The apply dialog recognises this entry by comparing it with the same
  // translated text.
  if (list.size() == 3) list.push_back(translate("0x7D200kVQStyleSetNotFoundMessageKey"));
  return list;
}
