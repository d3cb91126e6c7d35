#pragma once
// Putting equation graphics into a document: a received EPS written to a new
// file and placed (a new equation) or put in place of the job's target, and an
// EPS file inserted as an inline graphic at the text focus.
#include <cstdint>
#include <string>

#include "plugin/host/HostTypes.h"

class IIdleTask;

inline constexpr const char* k_replace_sequence = "Replace Equation";
inline constexpr const char* k_insert_inline_sequence = "Insert Inline Equation";

bool place_received_eps(const std::string& eps, std::int32_t kind, IIdleTask* job);
bool replace_equation(const std::string& file, IIdleTask* job);
// 0 on success, 1 on failure; `out` receives the new inline frame.
std::int32_t insert_inline_eps(const UIDRef& story, std::int32_t start, std::int32_t end, const std::string& path,
                               UIDRef& out);

// Host commands, each 0 on success.
ErrorCode import_for_placing(IDataBase* db, const std::string& file);
ErrorCode import_file_item(IDataBase* db, const std::string& file, UID& item);
ErrorCode place_item_in_frame(IDataBase* db, UID frame, UID item);
ErrorCode anchor_item_in_text(const UIDRef& item, UID story, std::int32_t index);
ErrorCode clear_place_record(IDataBase* db);
ErrorCode fit_frame_to_graphic(const UIDRef& frame);
// The first item of the document's place record; invalid when it is empty.
UIDRef placed_item(IDataBase* db);
