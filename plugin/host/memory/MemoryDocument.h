#pragma once
// A document of the in-memory host: spreads with pages, layers, page items
// (frames, text frames, groups, placed graphics, inline objects), stories with
// anchored objects and a baseline shift per character, and the links of the
// placed graphics. Tests build documents with the Add... calls.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "plugin/host/IDocumentModel.h"

class MemoryDocument : public IDataBase {
 public:
  MemoryDocument(std::string name, std::string path);

  // Building (tests).
  UID AddSpread();  // with one page
  UID AddPage(UID spread);
  // A frame whose content is a text frame showing a new story of the text (a final
  // paragraph mark is added).
  UID AddTextFrame(UID page, const std::u32string& text, std::int32_t layer = 1);
  // A frame with a graphic placed from a file (linked).
  UID AddGraphicFrame(UID page, const std::string& file, std::int32_t layer = 1);
  UID AddEmptyFrame(UID page, std::int32_t layer = 1);
  // A frame with a graphic placed from a file, on the spread's pasteboard (on no page).
  UID AddPasteboardGraphicFrame(UID spread, const std::string& file, std::int32_t layer = 1);
  UID AddGroup(UID page, const std::vector<UID>& items, std::int32_t layer = 1);
  // A frame holding a placed file, anchored at a story index (a new anchor character
  // is inserted there). The frame.
  UID AddInlineGraphic(UID story, std::int32_t index, const std::string& file);
  // A second text frame that continues a story from a story index.
  UID AddThreadedFrame(UID page, UID story, std::int32_t start);
  void SetFramePosition(UID item, double x, double y);
  void SetLocked(UID item, bool locked) { objects_[item].locked = locked; }
  void SetName(const std::string& name) { name_ = name; }
  void SetPath(const std::string& path) { path_ = path; }
  void SetFrontPage(UID page) { front_page_ = page; }
  void DropSpreadList() { has_spread_list_ = false; }

  // Reading back (tests).
  UID GraphicOf(UID frame);
  std::string LinkedPath(UID frame);
  std::int32_t LinkStateOf(UID frame);
  std::u32string Text(UID story) { return objects_[story].text; }
  // The story of a text frame, or of a frame whose content is one.
  UID StoryOf(UID frame);
  bool Exists(UID uid) const { return objects_.count(uid) != 0; }

  // Changes (the host's commands).
  UID ImportFile(const std::string& path, bool for_placing);  // a frame holding the graphic
  bool PlaceItemInFrame(UID frame, UID item);
  bool AnchorItem(UID item, UID story, std::int32_t index);
  bool DeleteItem(UID item);
  bool FitGraphicToFrame(UID graphic);
  bool FitFrameToContent(UID frame);
  bool InsertText(UID story, std::int32_t index, const std::u32string& text);
  bool DeleteText(UID story, std::int32_t start, std::int32_t length);
  bool SetBaselineShift(UID story, std::int32_t start, std::int32_t length, float shift);
  bool Embed(UID resource);
  bool Relink(UID resource, const std::string& path);
  bool Refresh(UID link);
  std::vector<UID>& PlaceRecordList() { return place_record_; }
  // The bytes a graphic shows: embedded, or its linked file; false when neither can be read.
  bool GraphicData(UID graphic, std::string& out);
  std::int32_t ChangeRuns() const { return change_runs_; }

  // IDataBase
  std::string Name() override { return name_; }
  bool HasFile() override { return !path_.empty(); }
  std::string FilePath() override { return path_; }
  ItemKind Kind(UID uid) override;
  UID Parent(UID uid) override;
  std::vector<UID> Children(UID uid) override;
  bool HasDataLink(UID graphic) override;
  bool IsGraphicFrame(UID uid) override;
  PMRect InnerBounds(UID uid) override;
  PMMatrix InnerToParent(UID uid) override;
  PMMatrix InnerToPasteboard(UID uid) override;
  bool IsLocked(UID uid) override;
  UID StoryOfTextFrame(UID frame) override;
  bool TextFrameSpan(UID frame, std::int32_t& start, std::int32_t& length) override;
  UID TextFrameAt(UID story, std::int32_t index) override;
  std::int32_t StoryLength(UID story) override;
  std::u32string StoryText(UID story, std::int32_t start, std::int32_t length) override;
  std::vector<std::int32_t> ParagraphLengths(UID story) override;
  std::vector<UID> AnchoredObjects(UID story, std::int32_t start, std::int32_t end) override;
  bool InlineAnchor(UID inline_object, UID& story, std::int32_t& index) override;
  float BaselineShift(UID story, std::int32_t index) override;
  std::vector<UID> LinksOf(UID graphic) override;
  UID LinkResource(UID link) override;
  std::string ResourceName(UID resource) override;
  std::string ResourcePath(UID resource) override;
  std::int32_t ResourceState(UID resource) override;
  bool LinkNeedsUpdate(UID link) override;
  bool HasSpreadList() override { return has_spread_list_; }
  std::vector<UID> Spreads() override { return spreads_; }
  std::vector<UID> Pages(UID spread) override;
  std::vector<UID> ItemsOnPage(UID page) override;
  std::int32_t LayerCount() override { return 2; }
  std::vector<UID> SpreadContentOnLayer(UID spread, std::int32_t layer) override;
  UID FrontPage() override;
  std::vector<UID> PlaceRecord() override { return place_record_; }
  void BeginChanges() override { ++change_depth_; }
  void EndChanges() override;

 private:
  struct object {
    ItemKind kind = ItemKind::none;
    UID parent = kInvalidUID;
    std::vector<UID> children;
    PMRect bounds;
    PMMatrix to_parent;
    double origin_above_bottom = 0;  // a frame of a placed EPS: where its own origin lies
    bool locked = false;
    UID page = kInvalidUID;  // top-level items: their page
    std::int32_t layer = 1;
    UID link = kInvalidUID;  // graphic: its link
    std::string data;        // graphic: the bytes read at import or refresh
    UID story = kInvalidUID;  // text frame
    std::int32_t span_start = 0;
    std::int32_t span_length = -1;  // -1: to the end of the story
    std::u32string text;            // story
    std::vector<float> shift;
    std::vector<UID> anchors;  // story: the inline object at each character
    UID resource = kInvalidUID;  // link
    std::string path;            // resource
    std::int32_t state = kLinkNormal;
    std::string embedded;
  };

  UID make(ItemKind kind);
  UID make_text_frame(UID story, std::int32_t start);
  object* get(UID uid);
  UID add_top_level(UID page, UID item, std::int32_t layer);
  UID make_graphic(const std::string& path, PMRect& bounds, double& origin_above_bottom);
  void detach(UID item);
  void erase_tree(UID item);

  std::string name_;
  std::string path_;
  std::map<UID, object> objects_;
  std::vector<UID> spreads_;
  std::vector<UID> place_record_;
  UID next_uid_ = 1;
  UID front_page_ = kInvalidUID;
  bool has_spread_list_ = true;
  std::int32_t change_depth_ = 0;
  std::int32_t change_runs_ = 0;
};
