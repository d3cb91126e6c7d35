/*
 * Compares the files in a document's equation folder with the links of its equations. Both entry
 * points fill a context with document and folder, then collect the links that are not embedded.
 * Pruning deletes the EPS files that no link names; the save-as step copies linked files into the
 * folder, relinks them one file at a time and saves the document. The preferences decide whether
 * files are deleted and whether the folder is removed.
 */
#include "plugin/equation_bookkeeping.h"

#include <algorithm>
#include <cctype>

#include "plugin/equation_folders.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/page_items.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string folder_path(const equation_folder_context& context) {
  std::string f = context.folder;
  // The size test keeps a folder that is only the separator from becoming empty.
  if (f.size() > 1 && f.back() == IFileUtils::Separator()) f.pop_back();
  return f;
}

}  // namespace

bool init_folder_context(equation_folder_context& context, std::int32_t mode) {
  IHostSession* session = vq_session();
  context = {};
  if (mode == 3) {
    const std::vector<IDataBase*> docs = session->Documents()->Documents();
    context.document = docs.empty() ? nullptr : docs.back();
  } else {
    context.document = front_document();
  }
  if (context.document == nullptr) return false;
  std::string folder;
  // Joining with an empty name leaves the separator at the end, which lets callers append a file
  // name directly. Finding no folder is not an error: the context stays valid with an empty
  // folder.
  if (get_document_equations_folder(context.document, folder, false)) context.folder = join_path(folder, "");
  return true;
}

void add_equation_link(const equation_folder_context& context, const UIDRef& item, UIDList& list) {
  const UIDRef resource = graphic_link_resource(item);
  // Resources of another document are left out, since the callers use the ids with
  // context.document.
  if (!resource.IsValid() || resource.GetDataBase() != context.document) return;
  if (context.document->ResourceState(resource.GetUID()) == kLinkEmbedded) return;
  list.push_back(resource);
}

std::int32_t collect_equation_links(const equation_folder_context& context, UIDList& list) {
  IDataBase* db = context.document;
  if (db == nullptr || !db->HasSpreadList()) return -1;
  // Every equation that links a file, wherever it stands (grouped, on the
  // pasteboard, on any layer): pruning deletes what is not found here.
  UIDList equations;
  collect_document_equations(db, 0, equations);
  for (const UIDRef& e : equations) add_equation_link(context, e, list);
  // Links are appended, so the result counts whatever the list held before as well.
  return static_cast<std::int32_t>(list.size());
}

UIDList take_links_of_one_file(UIDList& list) {
  UIDList group;
  if (list.empty()) return group;
  IDataBase* db = list.front().GetDataBase();
  // Database and path are copied out first because the loop erases the front entry itself. With
  // the paths A, B, A the group gets both A entries and B stays in the list.
  const std::string path = db->ResourcePath(list.front().GetUID());
  for (auto it = list.begin(); it != list.end();) {
    if (it->GetDataBase() == db && db->ResourcePath(it->GetUID()) == path) {
      group.push_back(*it);
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  return group;
}

// Compares names without folder or case, so a link to a file of the same name elsewhere also keeps
// a file from being pruned.
bool is_file_linked(const UIDList& list, const std::string& name) {
  const std::string wanted = lower(name);
  return std::any_of(list.begin(), list.end(), [&](const UIDRef& r) {
    return lower(r.GetDataBase()->ResourceName(r.GetUID())) == wanted;
  });
}

bool copy_and_relink_file(const UIDList& group, const std::string& source, const std::string& target) {
  IHostSession* session = vq_session();
  if (!session->Files()->CopyFile(source, target)) return false;
  bool ok = true;
  for (const UIDRef& resource : group) {
    // The relink stands left of the &&, so the rest of the group is still relinked after one has
    // failed.
    ok = session->Commands()->RelinkResource(resource, IFileUtils::FileToURI(target)) == kSuccess && ok;
  }
  return ok;
}

bool create_folder(const equation_folder_context& context) {
  return !context.folder.empty() && vq_session()->Files()->CreateFolder(folder_path(context));
}

std::int32_t remove_folder_if_empty(const equation_folder_context& context) {
  if (context.folder.empty()) return 0;
  return vq_session()->Files()->RemoveFolder(folder_path(context));
}

bool prune_equation_files(std::int32_t mode) {
  equation_folder_context context;
  if (!init_folder_context(context, mode)) return false;
  const plugin_prefs& prefs = globals().prefs;
  UIDList links;
  // Without a spread list there are no links to compare with, so no file is deleted on this path.
  if (collect_equation_links(context, links) < 0) {
    if (prefs.folder_next_to_document != 0) remove_folder_if_empty(context);
    return true;
  }
  // A fixed folder may serve several documents: nothing is deleted there.
  if (prefs.delete_unused_files == 0 || prefs.folder_next_to_document == 0 || context.folder.empty()) return true;
  IFileUtils* files = vq_session()->Files();
  bool had_eps = false;
  for (const std::string& name : files->ListFolder(folder_path(context))) {
    if (lower(IFileUtils::Extension(name)) != "eps") continue;
    had_eps = true;
    if (!is_file_linked(links, name)) files->DeleteFile(context.folder + name);
  }
  // A folder in which no EPS was seen is left in place.
  if (had_eps) remove_folder_if_empty(context);
  return true;
}

ErrorCode copy_and_relink_after_save_as(std::int32_t mode) {
  equation_folder_context context;
  if (!init_folder_context(context, mode)) return kFailure;
  IHostSession* session = vq_session();
  const plugin_prefs& prefs = globals().prefs;
  UIDList links;
  ErrorCode result = kSuccess;
  if (collect_equation_links(context, links) >= 0) {
    if (!create_folder(context)) return kFailure;
    IFileUtils* files = session->Files();
    context.document->BeginChanges();
    while (!links.empty()) {
      // Each call takes at least one entry out, so the loop ends and front() below has an element.
      // Equations that share a file are handled together, and the file is copied once.
      const UIDList group = take_links_of_one_file(links);
      const UIDRef& first = group.front();
      const std::string source = context.document->ResourcePath(first.GetUID());
      const std::string target = context.folder + context.document->ResourceName(first.GetUID());
      // A file already lying in the folder has the same source and target, so its group is
      // skipped. One failure is remembered while the other files go on.
      if (files->Exists(source) && !files->Exists(target) && !copy_and_relink_file(group, source, target))
        result = kFailure;
    }
    context.document->EndChanges();
    // The folder was made before any link was looked at, so it may have received no file.
    if (prefs.folder_next_to_document != 0 || prefs.remove_empty_folder != 0) remove_folder_if_empty(context);
  }
  if (!session->Documents()->CanSave(context.document)) return result;
  session->Documents()->Save(context.document);
  const ErrorCode code = session->Commands()->GetGlobalErrorCode();
  // Mode 2 clears the host's global error after a failed save, but the caller still gets the code.
  if (mode == 2 && code != kSuccess) session->Commands()->SetGlobalErrorCode(kSuccess);
  return code;
}
