#pragma once
// Recognising equations among page items, and reading their data: an equation
// is a frame whose single child is a graphic whose linked EPS (at most 307,200
// bytes) carries the EPS data block.
#include <cstdint>
#include <string>

#include "plugin/host/HostTypes.h"

class IPMStream;

inline constexpr std::int64_t k_max_equation_eps = 307200;

enum page_item_class : std::int32_t { item_other = 0, item_text_container = 1, item_equation = 2 };

// 0 other; 1 a frame whose first child is a text frame; 2 an equation.
std::int32_t classify_page_item(const UIDRef& item);
bool is_equation(const UIDRef& item);
// A frame whose first child is a text frame (the host's text-frame test).
bool is_text_frame_item(const UIDRef& item);
// The text frame that belongs to an item: the item itself when it is one, else
// its first child when that is one; invalid otherwise.
UIDRef text_frame_of(const UIDRef& item);
// The read stream of the placed EPS of a frame (its single child must link to its
// data); of any placed graphic for open_graphic_stream. Owned by the caller; null
// when none.
IPMStream* open_eps_stream(const UIDRef& frame);
IPMStream* open_graphic_stream(const UIDRef& frame);
bool has_eps_stream(const UIDRef& frame);
// The item's parent is an anchored object in text.
bool is_inline_item(const UIDRef& item);
bool inline_anchor(const UIDRef& item, UID& story, std::int32_t& index);
// The link resource of the graphic of a frame with exactly one child; invalid when none.
UIDRef graphic_link_resource(const UIDRef& item);
// 0, or 1 when the item is invalid (the walk ends).
std::int32_t collect_equations(const UIDRef& item, UIDList& list);
// The equations of every spread of a document, on the pages and on the pasteboard,
// in groups and in text, from a layer-list entry on.
void collect_document_equations(IDataBase* db, std::int32_t first_layer, UIDList& list);
// 0, or 1 when the frame has no story or anchored objects.
std::int32_t collect_equations_in_text(const UIDRef& text_frame, UIDList& list);
// The equations anchored in characters start .. end - 1 of a story.
void collect_equations_in_range(const UIDRef& story, std::int32_t start, std::int32_t end, UIDList& list);
// Copies a frame's EPS data as the document holds it into a file: 0, or 1.
std::int32_t copy_linked_data_to_file(const std::string& path, const UIDRef& frame);
// Embeds the graphic when the preferences ask for it: 0 on success.
std::int32_t embed_equation_graphic(const UIDRef& item);
