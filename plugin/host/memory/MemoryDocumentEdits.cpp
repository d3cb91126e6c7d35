/*
 * Changes and queries the in-memory document's object table, whose items refer to one another by
 * UID. Importing a file builds a chain of resource, link, graphic and frame; placing, anchoring
 * and deleting rewire or erase such trees, with detach unlinking an item before erase_tree drops
 * it with its descendants. A story holds text, baseline shifts and anchors as parallel arrays with
 * one entry per character, so text edits change the three together. Link methods compare or
 * replace a graphic's stored bytes with what the resource's file now holds.
 */
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "plugin/host/memory/MemoryDocument.h"

namespace {

// Binary mode keeps the bytes unaltered, which the comparison in LinkNeedsUpdate depends on. If
// the file cannot be opened, `out` keeps its old content; an empty file counts as success.
bool read_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The size of a placed file: an EPS by its bounding-box comment, anything else 100 x 100.
// `origin_above_bottom` receives how far the EPS's own origin lies above its bottom edge.
PMRect placed_bounds(const std::string& data, double* origin_above_bottom = nullptr) {
  if (origin_above_bottom != nullptr) *origin_above_bottom = 0;
  const std::size_t at = data.find("%%BoundingBox:");
  if (at == std::string::npos) return {0, 0, 100, 100};
  // The text is cut after the marker's 14 characters and at the line end, so numbers on a
  // following line are not read as part of the box.
  std::istringstream line(data.substr(at + 14, data.find_first_of("\r\n", at) - at - 14));
  // The numbers use a decimal point; a global locale with a decimal comma would stop reading
  // "6.688" at 6.
  line.imbue(std::locale::classic());
  double v[4] = {0, 0, 0, 0};
  for (double& x : v) {
    if (!(line >> x)) return {0, 0, 100, 100};
  }
  // A box of "10 20 110 70" gives bounds {0, 0, 100, 50} and an offset of -20, as the origin lies
  // 20 below the bottom edge.
  if (origin_above_bottom != nullptr) *origin_above_bottom = -v[1];
  return {0, 0, v[2] - v[0], v[3] - v[1]};
}

}  // namespace

// Chains graphic to link to resource and leaves attaching the graphic to a parent to the caller.
// An unreadable file still yields a graphic, with empty data and the default size, and its
// resource is marked missing.
UID MemoryDocument::make_graphic(const std::string& path, PMRect& bounds, double& origin_above_bottom) {
  const UID resource = make(ItemKind::link_resource);
  objects_[resource].path = path;
  const UID link = make(ItemKind::link);
  objects_[link].resource = resource;
  const UID graphic = make(ItemKind::graphic);
  object& g = objects_[graphic];
  g.link = link;
  if (!read_file(path, g.data)) objects_[resource].state = kLinkMissing;
  g.bounds = placed_bounds(g.data, &origin_above_bottom);
  bounds = g.bounds;
  return graphic;
}

// The frame takes over the graphic's bounds and the origin offset, which AnchorItem uses if the
// frame later becomes an inline. With `for_placing` it also enters the place record, until detach
// removes it.
UID MemoryDocument::ImportFile(const std::string& path, bool for_placing) {
  PMRect bounds;
  double origin_above_bottom = 0;
  const UID graphic = make_graphic(path, bounds, origin_above_bottom);
  const UID frame = make(ItemKind::frame);
  objects_[frame].bounds = bounds;
  objects_[frame].origin_above_bottom = origin_above_bottom;
  objects_[frame].children.push_back(graphic);
  objects_[graphic].parent = frame;
  if (for_placing) place_record_.push_back(frame);
  return frame;
}

// Unlinks the item from its parent's children and, for an inline holder, from the story anchors
// that name it. The item stays in the table, so the caller must attach it elsewhere or call
// erase_tree next.
void MemoryDocument::detach(UID item) {
  object* o = get(item);
  if (!o) return;
  if (object* p = get(o->parent)) std::erase(p->children, item);
  if (o->kind == ItemKind::inline_object) {
    // The anchor entry is cleared, not removed, because the anchors must stay as long as the text.
    for (auto& [uid, s] : objects_) std::replace(s.anchors.begin(), s.anchors.end(), item, kInvalidUID);
  }
  o->parent = kInvalidUID;
  o->page = kInvalidUID;
  std::erase(place_record_, item);
}

void MemoryDocument::erase_tree(UID item) {
  object* o = get(item);
  if (!o) return;
  for (const UID child : std::vector<UID>(o->children)) erase_tree(child);
  objects_.erase(item);
}

// Moves a graphic into the frame in place of the old content. `item` may be the graphic itself or
// an item for which GraphicOf finds one. The frame keeps its bounds.
bool MemoryDocument::PlaceItemInFrame(UID frame, UID item) {
  object* f = get(frame);
  object* i = get(item);
  if (!f || !i || frame == item || (f->kind != ItemKind::frame && f->kind != ItemKind::graphic)) return false;
  const UID graphic = GraphicOf(item) != kInvalidUID ? GraphicOf(item) : item;
  if (Kind(graphic) != ItemKind::graphic) return false;
  // The loop runs over a copy because detach removes entries from the frame's own child list.
  for (const UID old : std::vector<UID>(f->children)) {
    detach(old);
    erase_tree(old);
  }
  detach(graphic);
  objects_[graphic].parent = frame;
  objects_[frame].children.push_back(graphic);
  // The graphic already hangs on its new frame, so erasing the old wrapper does not take it along.
  if (graphic != item) {
    detach(item);
    erase_tree(item);
  }
  return true;
}

// The anchor character must already exist: an index equal to the text length is refused. The
// story's anchor names a new inline_object holder, and the item becomes that holder's child.
bool MemoryDocument::AnchorItem(UID item, UID story, std::int32_t index) {
  object* s = get(story);
  if (!get(item) || !s || s->kind != ItemKind::story || index < 0 || index >= static_cast<std::int32_t>(s->text.size()))
    return false;
  detach(item);
  const UID holder = make(ItemKind::inline_object);
  objects_[holder].children.push_back(item);
  object& i = objects_[item];
  i.parent = holder;
  // An inline frame stands on the text baseline with its bottom, while its parent's
  // coordinates keep the placed EPS's own origin at theirs: the top of a box
  // "-1 -1 6.688 16.594" lies at -16.594 in the parent, not at -17.594.
  i.to_parent = PMMatrix{};
  // That box has bounds {0, 0, 7.688, 17.594} and an origin offset of 1, so ty is -17.594 + 1 =
  // -16.594.
  i.to_parent.ty = -i.bounds.bottom + i.origin_above_bottom;
  get(story)->anchors[static_cast<std::size_t>(index)] = holder;
  return true;
}

bool MemoryDocument::DeleteItem(UID item) {
  object* o = get(item);
  if (!o || o->kind == ItemKind::story || o->kind == ItemKind::spread || o->kind == ItemKind::page) return false;
  // The story's anchor names the holder and not the item inside it, so for an anchored item the
  // search below must start from the holder.
  UID top = item;
  if (object* p = get(o->parent); p && p->kind == ItemKind::inline_object) top = o->parent;
  // An inline object goes with its anchor character.
  UID story = kInvalidUID;
  std::int32_t index = 0;
  if (InlineAnchor(top, story, index)) return DeleteText(story, index, 1);
  detach(top);
  erase_tree(top);
  return true;
}

bool MemoryDocument::FitGraphicToFrame(UID graphic) { return get(graphic) != nullptr; }

bool MemoryDocument::FitFrameToContent(UID frame) {
  object* f = get(frame);
  if (!f || f->children.size() != 1) return false;
  f->bounds = objects_[f->children[0]].bounds;
  return true;
}

bool MemoryDocument::InsertText(UID story, std::int32_t index, const std::u32string& text) {
  object* s = get(story);
  if (!s || s->kind != ItemKind::story || index < 0 || index > static_cast<std::int32_t>(s->text.size())) return false;
  s->text.insert(static_cast<std::size_t>(index), text);
  s->shift.insert(s->shift.begin() + index, text.size(), 0.0f);
  s->anchors.insert(s->anchors.begin() + index, text.size(), kInvalidUID);
  // Inserting 3 characters at index 5 moves a frame starting at 8 to 11, while a frame starting at
  // 5 stays and so begins with the new text.
  for (auto& [uid, o] : objects_) {
    if (o.kind == ItemKind::text_frame && o.story == story && o.span_start > index)
      o.span_start += static_cast<std::int32_t>(text.size());
  }
  return true;
}

bool MemoryDocument::DeleteText(UID story, std::int32_t start, std::int32_t length) {
  object* s = get(story);
  if (!s || start < 0 || length <= 0 || start + length > static_cast<std::int32_t>(s->text.size())) return false;
  // The holders are copied out before their anchor entries vanish; otherwise the anchored items
  // could no longer be found and erased.
  std::vector<UID> gone(s->anchors.begin() + start, s->anchors.begin() + start + length);
  s->text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
  s->shift.erase(s->shift.begin() + start, s->shift.begin() + start + length);
  s->anchors.erase(s->anchors.begin() + start, s->anchors.begin() + start + length);
  for (const UID holder : gone) {
    if (holder != kInvalidUID) erase_tree(holder);
  }
  return true;
}

bool MemoryDocument::SetBaselineShift(UID story, std::int32_t start, std::int32_t length, float shift) {
  object* s = get(story);
  if (!s || start < 0 || length < 0 || start + length > static_cast<std::int32_t>(s->text.size())) return false;
  std::fill(s->shift.begin() + start, s->shift.begin() + start + length, shift);
  return true;
}

// Only a text frame has a story; the frame around it has none of its own.
UID MemoryDocument::StoryOfTextFrame(UID frame) {
  const object* o = get(frame);
  return o && o->kind == ItemKind::text_frame ? o->story : kInvalidUID;
}

// A negative span_length means up to the story's end. In a story of 10 characters, a start of 4
// gives length 6 for a span_length of -1 and for one of 20.
bool MemoryDocument::TextFrameSpan(UID frame, std::int32_t& start, std::int32_t& length) {
  const object* o = get(frame);
  const object* s = o && o->kind == ItemKind::text_frame ? get(o->story) : nullptr;
  if (!s) return false;
  const auto total = static_cast<std::int32_t>(s->text.size());
  start = std::min(o->span_start, total);
  length = o->span_length < 0 ? total - start : std::min(o->span_length, total - start);
  return true;
}

UID MemoryDocument::TextFrameAt(UID story, std::int32_t index) {
  for (const auto& [uid, o] : objects_) {
    if (o.kind != ItemKind::text_frame || o.story != story) continue;
    std::int32_t start = 0, length = 0;
    if (TextFrameSpan(uid, start, length) && index >= start && index < start + length) return uid;
  }
  return kInvalidUID;
}

std::int32_t MemoryDocument::StoryLength(UID story) {
  const object* s = get(story);
  return s ? static_cast<std::int32_t>(s->text.size()) : 0;
}

std::u32string MemoryDocument::StoryText(UID story, std::int32_t start, std::int32_t length) {
  const object* s = get(story);
  if (!s || start < 0 || length <= 0 || start >= static_cast<std::int32_t>(s->text.size())) return {};
  return s->text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

// A return counts toward the paragraph it closes, so the lengths add up to the story's: "ab\rcd"
// gives 3 and 2. A final return adds no empty paragraph.
std::vector<std::int32_t> MemoryDocument::ParagraphLengths(UID story) {
  std::vector<std::int32_t> lengths;
  const object* s = get(story);
  if (!s) return lengths;
  std::int32_t n = 0;
  for (const char32_t c : s->text) {
    ++n;
    if (c == U'\r') {
      lengths.push_back(n);
      n = 0;
    }
  }
  if (n > 0) lengths.push_back(n);
  return lengths;
}

std::vector<UID> MemoryDocument::AnchoredObjects(UID story, std::int32_t start, std::int32_t end) {
  std::vector<UID> found;
  const object* s = get(story);
  if (!s) return found;
  const auto total = static_cast<std::int32_t>(s->anchors.size());
  for (std::int32_t i = std::max(0, start); i < std::min(end, total); ++i) {
    if (s->anchors[static_cast<std::size_t>(i)] != kInvalidUID) found.push_back(s->anchors[static_cast<std::size_t>(i)]);
  }
  return found;
}

bool MemoryDocument::InlineAnchor(UID inline_object, UID& story, std::int32_t& index) {
  for (const auto& [uid, o] : objects_) {
    if (o.kind != ItemKind::story) continue;
    const auto it = std::find(o.anchors.begin(), o.anchors.end(), inline_object);
    if (it != o.anchors.end()) {
      story = uid;
      index = static_cast<std::int32_t>(it - o.anchors.begin());
      return true;
    }
  }
  return false;
}

float MemoryDocument::BaselineShift(UID story, std::int32_t index) {
  const object* s = get(story);
  if (!s || index < 0 || index >= static_cast<std::int32_t>(s->shift.size())) return 0;
  return s->shift[static_cast<std::size_t>(index)];
}

// An embedded resource supplies its own copy, and a linked one is read from its file on each call.
// The graphic's stored bytes serve only when it has no resource.
bool MemoryDocument::GraphicData(UID graphic, std::string& out) {
  const object* g = get(graphic);
  const object* l = g ? get(g->link) : nullptr;
  const object* r = l ? get(l->resource) : nullptr;
  if (!g || g->kind != ItemKind::graphic) return false;
  if (r && r->state == kLinkEmbedded) {
    out = r->embedded;
    return true;
  }
  if (r) return read_file(r->path, out);
  out = g->data;
  return true;
}

// Compares the file's bytes with those stored at the last import or refresh. Embedded resources
// and unreadable files report no update.
bool MemoryDocument::LinkNeedsUpdate(UID link) {
  const object* l = get(link);
  const object* r = l ? get(l->resource) : nullptr;
  if (!r || r->state == kLinkEmbedded) return false;
  for (const auto& [uid, o] : objects_) {
    if (o.kind == ItemKind::graphic && o.link == link) {
      std::string now;
      return read_file(r->path, now) && now != o.data;
    }
  }
  return false;
}

bool MemoryDocument::Embed(UID resource) {
  object* r = get(resource);
  if (!r || r->kind != ItemKind::link_resource) return false;
  if (r->state == kLinkEmbedded) return true;
  if (!read_file(r->path, r->embedded)) return false;
  r->state = kLinkEmbedded;
  return true;
}

bool MemoryDocument::Relink(UID resource, const std::string& path) {
  object* r = get(resource);
  if (!r || r->kind != ItemKind::link_resource) return false;
  r->path = path;
  // The embedded state must end before the refresh, or Refresh would store the new bytes as an
  // embedded copy again.
  r->state = kLinkNormal;
  r->embedded.clear();
  for (auto& [uid, l] : objects_) {
    if (l.kind == ItemKind::link && l.resource == resource) Refresh(uid);
  }
  return true;
}

// Puts the file's current bytes into the link's graphics and recomputes their bounds, but does not
// resize the frames around them. If the file cannot be read, an embedded resource still succeeds
// because its copy stands.
bool MemoryDocument::Refresh(UID link) {
  const object* l = get(link);
  const object* r = l ? get(l->resource) : nullptr;
  if (!r) return false;
  // An embedded graphic takes the file's new bytes in too.
  std::string now;
  if (!read_file(r->path, now)) return r->state == kLinkEmbedded;
  if (r->state == kLinkEmbedded) get(l->resource)->embedded = now;
  for (auto& [uid, o] : objects_) {
    if (o.kind == ItemKind::graphic && o.link == link) {
      o.data = now;
      o.bounds = placed_bounds(o.data);
    }
  }
  return true;
}
