// The command that collects the EPS files of the front document's equations
// into a folder the user chooses.
#include "plugin/VelmorantActionComponent.h"
#include "plugin/equation_folders.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/page_items.h"
#include "plugin/plugin_session.h"

// Tries the plain name, then puts a number before the extension: with a.eps and a#1.eps present,
// the answer is a#2.eps. Nothing is created here, so a file must be written to the path before the
// next call, or two equations with the same resource name would get the same target.
std::string unique_file_in_folder(const std::string& folder, const std::string& name) {
  IFileUtils* files = vq_session()->Files();
  std::string path = join_path(folder, name);
  if (!files->Exists(path)) return path;
  const std::string base = IFileUtils::BaseName(name);
  const std::string ext = IFileUtils::Extension(name);
  for (std::int32_t n = 1;; ++n) {
    path = join_path(folder, base + "#" + std::to_string(n) + (ext.empty() ? "" : "." + ext));
    if (!files->Exists(path)) return path;
  }
}

void collect_equation_files() {
  IHostSession* session = vq_session();
  IDataBase* db = front_document();
  if (db == nullptr) return;
  const std::vector<std::string> chosen = session->Choosers()->ChooseFolders(translate("0x7D200kStrKeyMsg14"));
  // Anything but exactly one chosen folder ends the command before a file is written.
  if (chosen.size() != 1) return;
  const std::string& folder = chosen[0];
  UIDList equations;
  // The first layer entry is left out.
  collect_document_equations(db, 1, equations);
  std::int32_t written = 0, copied = 0;
  for (const UIDRef& e : equations) {
    const std::vector<UID> children = db->Children(e.GetUID());
    // Equations without exactly one child, or whose child has no link, are passed over without a
    // message.
    if (children.size() != 1) continue;
    const std::vector<UID> links = db->LinksOf(children[0]);
    if (links.empty()) continue;
    const UID resource = db->LinkResource(links[0]);
    const std::string target = unique_file_in_folder(folder, db->ResourceName(resource));
    const std::int32_t state = db->ResourceState(resource);
    // Embedded data is written out of the document, while a linked file is copied from its path
    // unless it is missing. Only successes are counted, so the totals shown can be lower than the
    // number of equations.
    if (state == kLinkEmbedded) {
      if (copy_linked_data_to_file(target, e) == 0) ++written;
    } else if (state != kLinkMissing && session->Files()->CopyFile(db->ResourcePath(resource), target)) {
      ++copied;
    }
  }
  const std::string text = translate("0x7D200kStrKeyMsg16") + std::to_string(written + copied) + "\n" +
                           translate("0x7D200kStrKeyMsg17") + std::to_string(written) + ", " +
                           translate("0x7D200kStrKeyMsg18") + std::to_string(copied) + "\n";
  alert_text(text);
}
