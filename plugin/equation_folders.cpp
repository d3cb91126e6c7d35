/*
 * Works out which folder holds a document's equation files and writes files there. The choice runs
 * from the document and the preferences to a path; a document without a file, or no document at
 * all, ends in the temporary folder. Paths come back through `out`, which counts only when the
 * call answers true.
 */
#include "plugin/equation_folders.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "plugin/data_folders.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host/IPMStream.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

bool ends_with_indd(const std::string& path) {
  // For a shorter path size() - 5 would wrap to a huge position, and substr throws on that.
  if (path.size() < 5) return false;
  std::string tail = path.substr(path.size() - 5);
  // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values.
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".indd";
}

}  // namespace

std::string join_path(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == IFileUtils::Separator()) return folder + name;
  return folder + IFileUtils::Separator() + name;
}

bool front_document_is_saved() {
  IDataBase* doc = front_document();
  return doc != nullptr && doc->HasFile();
}

bool front_document_file(std::string& out) {
  IDataBase* doc = front_document();
  if (doc == nullptr || !doc->HasFile()) return false;
  out = doc->FilePath();
  return !out.empty();
}

bool get_temp_equations_folder(std::string& out) {
  std::string data;
  if (!choose_data_folder(data)) return false;
  const std::string folder = join_path(data, k_temp_equations_folder);
  if (!vq_session()->Files()->CreateFolder(folder)) return false;
  out = folder;
  return true;
}

bool get_document_equations_folder(IDataBase* doc, std::string& out, bool create) {
  const plugin_prefs& prefs = globals().prefs;
  if (doc != nullptr && doc->HasFile()) {
    // The fixed folder is taken only when the preference is 0 and a folder is set; otherwise
    // /a/Book.INDD gives /a/Book.eqdb.
    if (prefs.folder_next_to_document != 0 || prefs.fixed_folder.IsEmpty()) {
      std::string path = doc->FilePath();
      if (path.empty()) return false;
      // Only a trailing ".indd" goes: elsewhere in the path it is part of a folder name.
      if (ends_with_indd(path)) path.resize(path.size() - 5);
      out = path + ".eqdb";
    } else {
      out = prefs.fixed_folder.GetPlatformString();
    }
  } else if (!get_temp_equations_folder(out)) {
    return false;
  }
  // The temporary folder has been made by now, whatever `create` says.
  if (create) vq_session()->Files()->CreateFolder(out);
  return true;
}

bool get_equations_folder(std::string& out, bool create) {
  return get_document_equations_folder(front_document(), out, create);
}

bool write_file_bytes(const std::string& file, std::string_view bytes) {
  std::unique_ptr<IPMStream> out(vq_session()->Streams()->CreateFileStreamWrite(file, WriteMode::replace));
  if (!out) return false;
  // XferBytes takes a non-const pointer, so the bytes go through a copy.
  std::string copy(bytes);
  out->XferBytes(reinterpret_cast<std::uint8_t*>(copy.data()), static_cast<std::int32_t>(copy.size()));
  out->Flush();
  out->Close();
  return out->GetStreamState() != kStreamBad;
}

bool write_text_file(const std::string& file, std::string_view text) {
  // Without a zero byte find gives npos, and substr keeps the whole text.
  return write_file_bytes(file, text.substr(0, text.find('\0')));
}
