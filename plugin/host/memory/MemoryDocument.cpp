/*
 * Stores the whole document as one map from UID to object, where spreads, pages, frames, stories,
 * graphics, links and resources share one struct and point at each other by UID. Building calls
 * make the objects and hang page items under the spread, with the page kept as a field on the
 * item. Reading calls follow those UIDs and answer with an empty or invalid value when a step
 * leads nowhere.
 */
#include "plugin/host/memory/MemoryDocument.h"

#include <algorithm>

// A new document has one spread with one page, which becomes the front page.
MemoryDocument::MemoryDocument(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {
  AddSpread();
}

// UIDs count up from 1 and are not reused, so a UID held after a deletion cannot come to mean
// another object.
UID MemoryDocument::make(ItemKind kind) {
  const UID uid = next_uid_++;
  objects_[uid].kind = kind;
  return uid;
}

// The lookup that adds nothing: objects_[uid] would create an empty object for an unknown UID. The
// pointer stays valid while others are added, as std::map does not move its elements, but not
// after its own object is erased.
MemoryDocument::object* MemoryDocument::get(UID uid) {
  const auto it = objects_.find(uid);
  return it == objects_.end() ? nullptr : &it->second;
}

UID MemoryDocument::AddSpread() {
  const UID spread = make(ItemKind::spread);
  spreads_.push_back(spread);
  AddPage(spread);
  return spread;
}

UID MemoryDocument::AddPage(UID spread) {
  const UID page = make(ItemKind::page);
  // A page knows its spread but is not among the spread's children, which hold page items only;
  // Pages therefore searches by parent.
  objects_[page].parent = spread;
  if (front_page_ == kInvalidUID) front_page_ = page;
  return page;
}

UID MemoryDocument::add_top_level(UID page, UID item, std::int32_t layer) {
  object* p = get(page);
  object& o = objects_[item];
  o.page = page;
  o.layer = layer;
  // The parent is the page's spread, not the page. With an unknown page the item gets no parent
  // and is listed under no spread.
  o.parent = p ? p->parent : kInvalidUID;
  if (object* spread = get(o.parent)) spread->children.push_back(item);
  return item;
}

UID MemoryDocument::make_text_frame(UID story, std::int32_t start) {
  // A page item whose content is a text frame showing the story.
  const UID content = make(ItemKind::text_frame);
  objects_[content].story = story;
  objects_[content].span_start = start;
  objects_[content].bounds = {0, 0, 200, 100};
  const UID frame = make(ItemKind::frame);
  objects_[frame].bounds = {0, 0, 200, 100};
  objects_[frame].children.push_back(content);
  objects_[content].parent = frame;
  return frame;
}

UID MemoryDocument::AddTextFrame(UID page, const std::u32string& text, std::int32_t layer) {
  const UID story = make(ItemKind::story);
  object& s = objects_[story];
  // The final paragraph mark is part of the story, so the text ab gives a length of 3. shift and
  // anchors need one entry for each character, the mark included.
  s.text = text + U"\r";
  s.shift.assign(s.text.size(), 0.0f);
  s.anchors.assign(s.text.size(), kInvalidUID);
  return add_top_level(page, make_text_frame(story, 0), layer);
}

UID MemoryDocument::AddThreadedFrame(UID page, UID story, std::int32_t start) {
  // The frame before it now ends where this one starts.
  for (auto& [uid, o] : objects_) {
    // Only frames still open to the story's end and starting earlier are cut. With a frame at 0
    // and a new one at 5, the first gets length 5 and the new one runs on. This comes before the
    // new frame is made.
    if (o.kind == ItemKind::text_frame && o.story == story && o.span_length < 0 && o.span_start < start) {
      o.span_length = start - o.span_start;
    }
  }
  return add_top_level(page, make_text_frame(story, start), 1);
}

UID MemoryDocument::StoryOf(UID frame) {
  const object* o = get(frame);
  // Steps from an outer frame to its first child; a text frame UID is used as it is, and anything
  // else gives kInvalidUID.
  if (o && o->kind == ItemKind::frame && !o->children.empty()) o = get(o->children[0]);
  return o && o->kind == ItemKind::text_frame ? o->story : kInvalidUID;
}

UID MemoryDocument::AddGraphicFrame(UID page, const std::string& file, std::int32_t layer) {
  const UID frame = ImportFile(file, false);
  return add_top_level(page, frame, layer);
}

UID MemoryDocument::AddPasteboardGraphicFrame(UID spread, const std::string& file, std::int32_t layer) {
  const UID frame = ImportFile(file, false);
  object* s = get(spread);
  // If the UID is not a spread, the frame is still returned, but no spread lists it.
  if (s == nullptr || s->kind != ItemKind::spread) return frame;
  object& o = objects_[frame];
  o.parent = spread;
  o.layer = layer;
  // No page is set, so SpreadContentOnLayer finds this frame while ItemsOnPage does not.
  s->children.push_back(frame);
  return frame;
}

UID MemoryDocument::AddEmptyFrame(UID page, std::int32_t layer) {
  const UID frame = make(ItemKind::frame);
  objects_[frame].bounds = {0, 0, 30, 24};
  return add_top_level(page, frame, layer);
}

UID MemoryDocument::AddGroup(UID page, const std::vector<UID>& items, std::int32_t layer) {
  const UID group = make(ItemKind::group);
  for (const UID item : items) {
    // Taken from its old parent first, or the item would be listed under both the spread and the
    // group.
    detach(item);
    objects_[item].parent = group;
    // Only top-level items carry a page; a member reaches its page through the group. Its matrix
    // is not adjusted, so its position now counts from the group.
    objects_[item].page = kInvalidUID;
    objects_[group].children.push_back(item);
  }
  return add_top_level(page, group, layer);
}

UID MemoryDocument::AddInlineGraphic(UID story, std::int32_t index, const std::string& file) {
  const UID frame = ImportFile(file, false);
  // The anchor character goes in first, because AnchorItem needs a character at that index to
  // attach the frame to.
  InsertText(story, index, std::u32string(1, kAnchorCharacter));
  AnchorItem(frame, story, index);
  return frame;
}

void MemoryDocument::SetFramePosition(UID item, double x, double y) {
  if (object* o = get(item)) {
    o->to_parent.tx = x;
    o->to_parent.ty = y;
  }
}

UID MemoryDocument::GraphicOf(UID frame) {
  const object* f = get(frame);
  // Exactly one child, and that a graphic: empty frames, text frames and groups of several items
  // give kInvalidUID.
  return f && f->children.size() == 1 && objects_[f->children[0]].kind == ItemKind::graphic ? f->children[0]
                                                                                            : kInvalidUID;
}

// Follows frame, graphic, link and resource in turn; a break anywhere gives an empty path.
std::string MemoryDocument::LinkedPath(UID frame) {
  const object* g = get(GraphicOf(frame));
  const object* l = g ? get(g->link) : nullptr;
  const object* r = l ? get(l->resource) : nullptr;
  return r ? r->path : "";
}

std::int32_t MemoryDocument::LinkStateOf(UID frame) {
  const object* g = get(GraphicOf(frame));
  const object* l = g ? get(g->link) : nullptr;
  const object* r = l ? get(l->resource) : nullptr;
  // Here -1 means that no linked resource was reached, whereas ResourceState answers kLinkMissing
  // for an unknown UID.
  return r ? r->state : -1;
}

ItemKind MemoryDocument::Kind(UID uid) {
  const object* o = get(uid);
  return o ? o->kind : ItemKind::none;
}

UID MemoryDocument::Parent(UID uid) {
  const object* o = get(uid);
  return o ? o->parent : kInvalidUID;
}

std::vector<UID> MemoryDocument::Children(UID uid) {
  const object* o = get(uid);
  return o ? o->children : std::vector<UID>{};
}

bool MemoryDocument::HasDataLink(UID graphic) {
  const object* o = get(graphic);
  return o && o->kind == ItemKind::graphic && o->link != kInvalidUID;
}

bool MemoryDocument::IsGraphicFrame(UID uid) { return GraphicOf(uid) != kInvalidUID; }

PMRect MemoryDocument::InnerBounds(UID uid) {
  const object* o = get(uid);
  return o ? o->bounds : PMRect{};
}

PMMatrix MemoryDocument::InnerToParent(UID uid) {
  const object* o = get(uid);
  return o ? o->to_parent : PMMatrix{};
}

PMMatrix MemoryDocument::InnerToPasteboard(UID uid) {
  PMMatrix m;
  // Climbs from the item to the outermost parent, putting each parent's matrix after what was
  // gathered so far. An item moved by 10 in a group moved by 5, on an unmoved spread, ends at 15.
  // An unknown UID gives the default matrix.
  for (const object* o = get(uid); o != nullptr; o = get(o->parent)) m = o->to_parent.After(m);
  return m;
}

bool MemoryDocument::IsLocked(UID uid) {
  const object* o = get(uid);
  return o && o->locked;
}

// A graphic has at most one link, so the list holds one UID or none.
std::vector<UID> MemoryDocument::LinksOf(UID graphic) {
  const object* o = get(graphic);
  return o && o->link != kInvalidUID ? std::vector<UID>{o->link} : std::vector<UID>{};
}

UID MemoryDocument::LinkResource(UID link) {
  const object* o = get(link);
  return o ? o->resource : kInvalidUID;
}

std::string MemoryDocument::ResourceName(UID resource) {
  const object* o = get(resource);
  if (!o) return "";
  // The part after the last slash: art/logo.eps gives logo.eps, and a path without a slash is
  // returned whole.
  const std::size_t slash = o->path.find_last_of('/');
  return slash == std::string::npos ? o->path : o->path.substr(slash + 1);
}

std::string MemoryDocument::ResourcePath(UID resource) {
  const object* o = get(resource);
  return o ? o->path : "";
}

std::int32_t MemoryDocument::ResourceState(UID resource) {
  const object* o = get(resource);
  return o ? o->state : kLinkMissing;
}

std::vector<UID> MemoryDocument::Pages(UID spread) {
  std::vector<UID> pages;
  // Scans all objects in UID order, so the pages come in the order they were made.
  for (const auto& [uid, o] : objects_) {
    if (o.kind == ItemKind::page && o.parent == spread) pages.push_back(uid);
  }
  return pages;
}

std::vector<UID> MemoryDocument::ItemsOnPage(UID page) {
  std::vector<UID> items;
  const object* p = get(page);
  const object* spread = p ? get(p->parent) : nullptr;
  if (!spread) return items;
  for (const UID child : spread->children) {
    // Only the spread's direct children are looked at, so a group is listed but its members are
    // not.
    if (objects_[child].page == page) items.push_back(child);
  }
  return items;
}

std::vector<UID> MemoryDocument::SpreadContentOnLayer(UID spread, std::int32_t layer) {
  std::vector<UID> items;
  const object* s = get(spread);
  if (!s) return items;
  for (const UID child : s->children) {
    if (objects_[child].layer == layer) items.push_back(child);
  }
  return items;
}

UID MemoryDocument::FrontPage() { return front_page_; }

void MemoryDocument::EndChanges() {
  // Only the outermost end counts a run: two nested pairs of BeginChanges and EndChanges add 1. An
  // end without a begin is ignored.
  if (change_depth_ > 0 && --change_depth_ == 0) ++change_runs_;
}
