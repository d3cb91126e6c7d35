#pragma once
// Keeping a document's equation folder in step with the document: unused EPS
// files go after a save, and after a save under a new name the files are copied
// beside the new document and relinked there.
#include <cstdint>
#include <string>

#include "plugin/host/HostTypes.h"

class IDataBase;

struct equation_folder_context {
  IDataBase* document = nullptr;
  std::string folder;  // with a separator at the end; empty when none could be found
};

// Mode 1 and 2: the front document; mode 3: the last document of the host's list.
bool init_folder_context(equation_folder_context& context, std::int32_t mode);
// The link resources of the document's equations that are not embedded; -1 when
// the document has no spread list.
std::int32_t collect_equation_links(const equation_folder_context& context, UIDList& list);
void add_equation_link(const equation_folder_context& context, const UIDRef& item, UIDList& list);
// The first resource and every other of the same full path, taken out of the list.
UIDList take_links_of_one_file(UIDList& list);
bool is_file_linked(const UIDList& list, const std::string& name);
bool copy_and_relink_file(const UIDList& group, const std::string& source, const std::string& target);
bool create_folder(const equation_folder_context& context);
std::int32_t remove_folder_if_empty(const equation_folder_context& context);

bool prune_equation_files(std::int32_t mode);
ErrorCode copy_and_relink_after_save_as(std::int32_t mode);
