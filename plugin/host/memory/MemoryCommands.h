/*
 * Declares a command processor that changes in-memory documents and keeps a record of what it was
 * asked to do. Callers use the overridden commands, while tests steer the results through the
 * public fields and read the log, sequences and notifications afterwards. The global error code is
 * shared state: callers set and read it, and ProcessCommand clears it and judges a command by it.
 */
#pragma once
// The host's commands over in-memory documents. Each command is logged by name;
// tests can make a named command fail.
#include <set>
#include <string>
#include <vector>

#include "plugin/host/ICommandProcessor.h"

class MemorySelection;

class MemoryCommands : public ICommandProcessor {
 public:
  bool BeginSequence(const std::string& name) override;
  void EndSequence() override;
  ErrorCode GetGlobalErrorCode() override { return global_error_; }
  void SetGlobalErrorCode(ErrorCode code) override { global_error_ = code; }
  ErrorCode ImportForPlacing(IDataBase* db, const std::string& uri) override;
  ErrorCode ImportFile(IDataBase* db, const std::string& uri, UID& item) override;
  ErrorCode ClearPlaceRecord(IDataBase* db) override;
  ErrorCode PlaceItemInFrame(IDataBase* db, UID frame, UID item) override;
  ErrorCode AnchorItemInText(const UIDRef& item, UID story, std::int32_t index) override;
  ErrorCode FitGraphicToFrame(const UIDRef& graphic) override;
  ErrorCode FitFrameToContent(const UIDRef& frame) override;
  // Ends in the same document call as FitFrameToContent, under its own name in the log.
  ErrorCode ApplyFrameFitting(const UIDRef& frame, std::int32_t option) override;
  ErrorCode DeleteItem(const UIDRef& item) override;
  ErrorCode AddToHierarchy(const UIDRef& parent, const UIDRef& item) override;
  ErrorCode SelectNewItem(const UIDRef& item) override;
  ErrorCode InsertText(const UIDRef& story, std::int32_t index, const std::u32string& text) override;
  ErrorCode DeleteText(const UIDRef& story, std::int32_t start, std::int32_t length) override;
  ErrorCode ApplyTextAttribute(const UIDRef& story, std::int32_t start, std::int32_t length, TextAttribute attribute,
                               double value) override;
  ErrorCode EmbedLink(const UIDRef& resource) override;
  ErrorCode RelinkResource(const UIDRef& resource, const std::string& uri) override;
  ErrorCode UpdateLink(const UIDRef& link) override;
  ErrorCode RefreshLink(const UIDRef& graphic) override;
  ErrorCode ProcessCommand(ICommand* command) override;
  void NotifyItemChanged(const UIDRef& item) override;
  void BroadcastDatabaseChange(IDataBase* db) override;

  // The pointer is kept, not owned: the selection must outlive its use here. Null turns the
  // selection updates off.
  void SetSelection(MemorySelection* selection) { selection_ = selection; }
  // Tests: commands by name that answer failure; what ran; the sequences opened.
  std::set<std::string> failing;
  // While true, BeginSequence answers false and records nothing.
  bool refuse_sequences = false;
  std::vector<std::string> log;
  std::vector<std::string> sequences;
  // In order of arrival: the word item with the UID, such as item 12, or database for a change of
  // the whole document.
  std::vector<std::string> notifications;

 private:
  // The last step of each command: logs the name and maps ok to kSuccess or kFailure.
  ErrorCode run(const char* name, bool ok);

  ErrorCode global_error_ = kSuccess;
  std::int32_t depth_ = 0;
  MemorySelection* selection_ = nullptr;
};
