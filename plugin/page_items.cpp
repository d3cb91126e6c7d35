/*
 * Walks the host's tree of page items to tell equations from other items, gather them and read
 * their EPS data. classify_page_item opens a frame's graphic and looks for the data block;
 * collect_equations applies it to an item and then goes down through the children. Text is entered
 * by way of the objects anchored in its story, so collect_equations and collect_equations_in_text
 * call each other. The lists passed in are added to, not emptied.
 */
#include "plugin/page_items.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "plugin/eps_header.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host/IPMStream.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"
#include "plugin/stream_bytes.h"

namespace {

IPMStream* open_child_stream(const UIDRef& frame, bool need_link) {
  IDataBase* db = frame.GetDataBase();
  if (db == nullptr || !frame.IsValid()) return nullptr;
  const std::vector<UID> children = db->Children(frame.GetUID());
  // A frame with several children is refused just as an empty one is, so the stream cannot be that
  // of one picture picked out of many.
  if (children.size() != 1) return nullptr;
  if (need_link && !db->HasDataLink(children[0])) return nullptr;
  return vq_session()->Streams()->CreateGraphicDataStream(UIDRef(db, children[0]));
}

void add_once(UIDList& list, const UIDRef& item) {
  // The linear search keeps an item from being listed twice when calls cover the same ground; the
  // list stays in the order of finding.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

// The tests run from cheap to costly: first the children, then the link and the stream's length,
// and only then is the whole stream read.
std::int32_t classify_page_item(const UIDRef& item) {
  IDataBase* db = item.GetDataBase();
  if (db == nullptr || !item.IsValid()) return item_other;
  const std::vector<UID> children = db->Children(item.GetUID());
  if (children.empty()) return item_other;
  if (db->Kind(children[0]) == ItemKind::text_frame) return item_text_container;
  if (children.size() != 1) return item_other;
  std::unique_ptr<IPMStream> stream(open_eps_stream(item));
  if (!stream) return item_other;
  const std::int64_t length = stream_length(stream.get());
  // 307,200 bytes still pass and 307,201 do not, which bounds what the next step loads into
  // memory.
  if (length <= 0 || length > k_max_equation_eps) return item_other;
  const std::optional<byte_buffer> bytes = read_stream_to_new_buffer(stream.get());
  std::string block;
  return bytes && read_eps_data_block(bytes->view(), block) ? item_equation : item_other;
}

bool is_equation(const UIDRef& item) { return classify_page_item(item) == item_equation; }

bool is_text_frame_item(const UIDRef& item) {
  IDataBase* db = item.GetDataBase();
  if (db == nullptr || !item.IsValid()) return false;
  const std::vector<UID> children = db->Children(item.GetUID());
  return !children.empty() && db->Kind(children[0]) == ItemKind::text_frame;
}

UIDRef text_frame_of(const UIDRef& item) {
  IDataBase* db = item.GetDataBase();
  if (db == nullptr || !item.IsValid()) return {};
  if (db->Kind(item.GetUID()) == ItemKind::text_frame) return item;
  return is_text_frame_item(item) ? UIDRef(db, db->Children(item.GetUID())[0]) : UIDRef();
}

IPMStream* open_eps_stream(const UIDRef& frame) { return open_child_stream(frame, true); }

IPMStream* open_graphic_stream(const UIDRef& frame) { return open_child_stream(frame, false); }

// The temporary pointer frees the stream as soon as the test is made.
bool has_eps_stream(const UIDRef& frame) { return std::unique_ptr<IPMStream>(open_eps_stream(frame)) != nullptr; }

bool is_inline_item(const UIDRef& item) {
  IDataBase* db = item.GetDataBase();
  return db != nullptr && item.IsValid() && db->Kind(db->Parent(item.GetUID())) == ItemKind::inline_object;
}

bool inline_anchor(const UIDRef& item, UID& story, std::int32_t& index) {
  if (!is_inline_item(item)) return false;
  IDataBase* db = item.GetDataBase();
  // The anchor is asked of the parent, because that is the inline object; the item is what it
  // holds.
  return db->InlineAnchor(db->Parent(item.GetUID()), story, index) && story != kInvalidUID;
}

UIDRef graphic_link_resource(const UIDRef& item) {
  IDataBase* db = item.GetDataBase();
  if (db == nullptr || !item.IsValid()) return {};
  const std::vector<UID> children = db->Children(item.GetUID());
  if (children.size() != 1) return {};
  const std::vector<UID> links = db->LinksOf(children[0]);
  if (links.empty()) return {};
  // When the graphic has several links, the first one is used.
  return UIDRef(db, db->LinkResource(links[0]));
}

// The children are visited whether or not the item itself is an equation. A result of 1 passes up
// through the nested groups and skips the siblings still to come, but equations already found stay
// in the list. A text frame without a story also gives 1.
std::int32_t collect_equations(const UIDRef& item, UIDList& list) {
  IDataBase* db = item.GetDataBase();
  if (db == nullptr || !item.IsValid() || db->Kind(item.GetUID()) == ItemKind::none) return 1;
  if (classify_page_item(item) == item_equation) add_once(list, item);
  for (const UID child : db->Children(item.GetUID())) {
    const UIDRef ref(db, child);
    const std::int32_t r =
        db->Kind(child) == ItemKind::text_frame ? collect_equations_in_text(ref, list) : collect_equations(ref, list);
    if (r == 1) return 1;
  }
  return 0;
}

void collect_document_equations(IDataBase* db, std::int32_t first_layer, UIDList& list) {
  if (db == nullptr) return;
  for (std::int32_t layer = first_layer; layer < db->LayerCount(); ++layer) {
    for (const UID spread : db->Spreads()) {
      // The result is not used: an item whose walk ends early does not keep the next ones from
      // being visited.
      for (const UID item : db->SpreadContentOnLayer(spread, layer)) collect_equations(UIDRef(db, item), list);
    }
  }
}

void collect_equations_in_range(const UIDRef& story, std::int32_t start, std::int32_t end, UIDList& list) {
  IDataBase* db = story.GetDataBase();
  if (db == nullptr) return;
  for (const UID holder : db->AnchoredObjects(story.GetUID(), start, end)) {
    // The holder is the anchored object itself; the page items to test are its children.
    for (const UID child : db->Children(holder)) collect_equations(UIDRef(db, child), list);
  }
}

std::int32_t collect_equations_in_text(const UIDRef& text_frame, UIDList& list) {
  IDataBase* db = text_frame.GetDataBase();
  if (db == nullptr) return 1;
  const UID story = db->StoryOfTextFrame(text_frame.GetUID());
  if (story == kInvalidUID) return 1;
  // The end is exclusive, so a story of length 5 is searched from 0 to 4.
  collect_equations_in_range(UIDRef(db, story), 0, db->StoryLength(story), list);
  return 0;
}

std::int32_t copy_linked_data_to_file(const std::string& path, const UIDRef& frame) {
  std::unique_ptr<IPMStream> in(open_eps_stream(frame));
  std::unique_ptr<IPMStream> out(vq_session()->Streams()->CreateFileStreamWrite(path, WriteMode::replace));
  if (!in || !out || in->GetStreamState() != kStreamGood || out->GetStreamState() != kStreamGood) return 1;
  std::uint8_t block[512];
  while (in->GetStreamState() == kStreamGood) {
    const std::int32_t n = in->XferBytes(block, sizeof block);
    if (n > 0) out->XferBytes(block, n);
    // A short piece marks the end of the data: 1,300 bytes go as 512, 512 and 276.
    if (n < static_cast<std::int32_t>(sizeof block)) break;
  }
  out->Flush();
  out->Close();
  // The state is read after Flush and Close, so a failure while the last bytes are written out
  // counts as well.
  return out->GetStreamState() == kStreamBad ? 1 : 0;
}

std::int32_t embed_equation_graphic(const UIDRef& item) {
  // 0 here means that nothing had to be done, even for an item without a link, so callers can
  // treat it as success.
  if (globals().prefs.embed_graphics == 0) return 0;
  const UIDRef resource = graphic_link_resource(item);
  if (!resource.IsValid()) return 1;
  // A graphic that is already embedded is left alone, so a repeated call sends no second command.
  if (resource.GetDataBase()->ResourceState(resource.GetUID()) == kLinkEmbedded) return 0;
  return vq_session()->Commands()->EmbedLink(resource);
}
