#pragma once
// Documents as the host shows them to plug-ins: each document is a database of
// objects (spreads, pages, page items, stories, links) named by UIDs.
#include <cstdint>
#include <string>
#include <vector>

#include "plugin/host/HostTypes.h"

enum class ItemKind : std::int32_t {
  none,
  spread,
  page,
  group,
  frame,          // a rectangle frame: empty, or holding one placed graphic
  text_frame,     // shows a span of a story
  graphic,        // placed data (EPS or a picture)
  inline_object,  // the anchored object that holds an inline frame in text
  story,
  link,
  link_resource,
};

enum LinkState : std::int32_t { kLinkNormal = 0, kLinkMissing = 1, kLinkEmbedded = 2 };

// Anchor character of an inline object in a story.
inline constexpr char32_t kAnchorCharacter = 0xFFFC;

class IDataBase {
 public:
  virtual ~IDataBase() = default;

  // The document.
  virtual std::string Name() = 0;  // with its extension
  virtual bool HasFile() = 0;
  virtual std::string FilePath() = 0;

  // Page items.
  virtual ItemKind Kind(UID uid) = 0;
  virtual UID Parent(UID uid) = 0;
  virtual std::vector<UID> Children(UID uid) = 0;
  // A graphic that keeps a link to its placed data.
  virtual bool HasDataLink(UID graphic) = 0;
  // A frame that holds a placed graphic.
  virtual bool IsGraphicFrame(UID uid) = 0;
  virtual PMRect InnerBounds(UID uid) = 0;
  virtual PMMatrix InnerToParent(UID uid) = 0;
  virtual PMMatrix InnerToPasteboard(UID uid) = 0;
  // A lock of the item against changes.
  virtual bool IsLocked(UID uid) = 0;

  // Text.
  virtual UID StoryOfTextFrame(UID frame) = 0;
  // The span of the story the frame shows (composed first when out of date).
  virtual bool TextFrameSpan(UID frame, std::int32_t& start, std::int32_t& length) = 0;
  // The text frame that shows a story index; kInvalidUID when none.
  virtual UID TextFrameAt(UID story, std::int32_t index) = 0;
  virtual std::int32_t StoryLength(UID story) = 0;  // with the final paragraph mark
  virtual std::u32string StoryText(UID story, std::int32_t start, std::int32_t length) = 0;
  virtual std::vector<std::int32_t> ParagraphLengths(UID story) = 0;
  // The anchored objects of the characters start .. end - 1, in text order.
  virtual std::vector<UID> AnchoredObjects(UID story, std::int32_t start, std::int32_t end) = 0;
  virtual bool InlineAnchor(UID inline_object, UID& story, std::int32_t& index) = 0;
  virtual float BaselineShift(UID story, std::int32_t index) = 0;

  // Links.
  virtual std::vector<UID> LinksOf(UID graphic) = 0;
  virtual UID LinkResource(UID link) = 0;
  virtual std::string ResourceName(UID resource) = 0;
  virtual std::string ResourcePath(UID resource) = 0;
  virtual std::int32_t ResourceState(UID resource) = 0;
  virtual bool LinkNeedsUpdate(UID link) = 0;

  // Layout.
  virtual bool HasSpreadList() = 0;
  virtual std::vector<UID> Spreads() = 0;
  virtual std::vector<UID> Pages(UID spread) = 0;
  virtual std::vector<UID> ItemsOnPage(UID page) = 0;
  virtual std::int32_t LayerCount() = 0;
  virtual std::vector<UID> SpreadContentOnLayer(UID spread, std::int32_t layer) = 0;
  // The page shown in the front layout window.
  virtual UID FrontPage() = 0;

  // What an import for placing left to be placed.
  virtual std::vector<UID> PlaceRecord() = 0;

  // Brackets a run of changes.
  virtual void BeginChanges() = 0;
  virtual void EndChanges() = 0;
};

class IDocumentList {
 public:
  virtual ~IDocumentList() = default;
  virtual IDataBase* FrontDocument() = 0;
  virtual std::vector<IDataBase*> Documents() = 0;
  virtual bool CanSave(IDataBase* document) = 0;
  virtual ErrorCode Save(IDataBase* document) = 0;
};
