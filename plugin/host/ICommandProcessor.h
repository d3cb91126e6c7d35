#pragma once
// Every change of a document goes through a host command; each answers an
// error code (0 success) and is recorded for undo. Commands can be grouped
// under one name in a command sequence.
#include <cstdint>
#include <string>

#include "plugin/host/HostTypes.h"

class ICommand;

enum class TextAttribute : std::int32_t {
  baseline_shift,
  // The attribute the host applies to a text range that an inline graphic replaces.
  replaced_by_inline,
};

class ICommandProcessor {
 public:
  virtual ~ICommandProcessor() = default;

  // Sequences: false when none can be opened.
  virtual bool BeginSequence(const std::string& name) = 0;
  virtual void EndSequence() = 0;
  virtual ErrorCode GetGlobalErrorCode() = 0;
  virtual void SetGlobalErrorCode(ErrorCode code) = 0;

  // Importing: for placing (the result waits in the document's place record), or
  // as a new item of the document.
  virtual ErrorCode ImportForPlacing(IDataBase* db, const std::string& uri) = 0;
  virtual ErrorCode ImportFile(IDataBase* db, const std::string& uri, UID& item) = 0;
  virtual ErrorCode ClearPlaceRecord(IDataBase* db) = 0;
  // Puts the content of `item` into `frame`, replacing what the frame held.
  virtual ErrorCode PlaceItemInFrame(IDataBase* db, UID frame, UID item) = 0;
  virtual ErrorCode AnchorItemInText(const UIDRef& item, UID story, std::int32_t index) = 0;
  virtual ErrorCode FitGraphicToFrame(const UIDRef& graphic) = 0;
  virtual ErrorCode FitFrameToContent(const UIDRef& frame) = 0;
  virtual ErrorCode ApplyFrameFitting(const UIDRef& frame, std::int32_t option) = 0;
  virtual ErrorCode DeleteItem(const UIDRef& item) = 0;
  // Adds a new item under a parent (a tool's new frame).
  virtual ErrorCode AddToHierarchy(const UIDRef& parent, const UIDRef& item) = 0;
  virtual ErrorCode SelectNewItem(const UIDRef& item) = 0;

  // Text.
  virtual ErrorCode InsertText(const UIDRef& story, std::int32_t index, const std::u32string& text) = 0;
  virtual ErrorCode DeleteText(const UIDRef& story, std::int32_t start, std::int32_t length) = 0;
  virtual ErrorCode ApplyTextAttribute(const UIDRef& story, std::int32_t start, std::int32_t length,
                                       TextAttribute attribute, double value) = 0;

  // Links.
  virtual ErrorCode EmbedLink(const UIDRef& resource) = 0;
  virtual ErrorCode RelinkResource(const UIDRef& resource, const std::string& uri) = 0;
  virtual ErrorCode UpdateLink(const UIDRef& link) = 0;
  // Reads the linked file again into the graphic.
  virtual ErrorCode RefreshLink(const UIDRef& graphic) = 0;

  // Runs a command object of a plug-in.
  virtual ErrorCode ProcessCommand(ICommand* command) = 0;
  // Tells the item's observers that the command changed it; tells the whole database.
  virtual void NotifyItemChanged(const UIDRef& item) = 0;
  virtual void BroadcastDatabaseChange(IDataBase* db) = 0;
};
