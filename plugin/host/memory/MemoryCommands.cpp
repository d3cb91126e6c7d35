/*
 * Runs each host command against the document found through the database or the item reference. A
 * command checks that it was not told to fail and that the database is an in-memory document, lets
 * the document do the change, and ends in run, which logs the name and turns the outcome into an
 * error code. Text edits and new items are also passed on to the selection when one is set.
 * Sequences are counted and their names recorded, but nothing is rolled back when one ends.
 */
#include "plugin/host/memory/MemoryCommands.h"

#include "plugin/host/IEvents.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host/memory/MemoryDocument.h"
#include "plugin/host/memory/MemorySelection.h"

namespace {

// Null for a null database and for one that is not a MemoryDocument; the commands below turn that
// null into a failure.
MemoryDocument* doc_of(IDataBase* db) { return dynamic_cast<MemoryDocument*>(db); }

}  // namespace

// Logs failed commands as well as successful ones, so the log shows what was attempted. The global
// error code is left alone here; a failure is seen only in the returned code.
ErrorCode MemoryCommands::run(const char* name, bool ok) {
  log.emplace_back(name);
  return ok ? kSuccess : kFailure;
}

// A refused sequence leaves the depth unchanged, so it needs no EndSequence. An unnamed one still
// raises the depth but is not listed in sequences.
bool MemoryCommands::BeginSequence(const std::string& name) {
  if (refuse_sequences) return false;
  ++depth_;
  if (!name.empty()) sequences.push_back(name);
  return true;
}

// An end without a matching begin is ignored, so the depth stays at zero or above.
void MemoryCommands::EndSequence() {
  if (depth_ > 0) --depth_;
}

// The true passed to the document marks the import as one for placing; the caller gets no item
// back, unlike with ImportFile.
ErrorCode MemoryCommands::ImportForPlacing(IDataBase* db, const std::string& uri) {
  MemoryDocument* doc = doc_of(db);
  if (failing.count("ImportForPlacing") || !doc) return run("ImportForPlacing", false);
  doc->ImportFile(IFileUtils::URIToFile(uri), true);
  return run("ImportForPlacing", true);
}

// On failure item keeps the value the caller gave it, so check the returned code before using it.
ErrorCode MemoryCommands::ImportFile(IDataBase* db, const std::string& uri, UID& item) {
  MemoryDocument* doc = doc_of(db);
  if (failing.count("ImportFile") || !doc) return run("ImportFile", false);
  item = doc->ImportFile(IFileUtils::URIToFile(uri), false);
  return run("ImportFile", true);
}

ErrorCode MemoryCommands::ClearPlaceRecord(IDataBase* db) {
  MemoryDocument* doc = doc_of(db);
  if (failing.count("ClearPlaceRecord") || !doc) return run("ClearPlaceRecord", false);
  doc->PlaceRecordList().clear();
  return run("ClearPlaceRecord", true);
}

// The tests are joined with && so that a command listed in failing, or one without a document,
// stops before the document is touched. The other one-line commands rely on the same order.
ErrorCode MemoryCommands::PlaceItemInFrame(IDataBase* db, UID frame, UID item) {
  MemoryDocument* doc = doc_of(db);
  return run("PlaceItemInFrame", !failing.count("PlaceItemInFrame") && doc && doc->PlaceItemInFrame(frame, item));
}

ErrorCode MemoryCommands::AnchorItemInText(const UIDRef& item, UID story, std::int32_t index) {
  MemoryDocument* doc = doc_of(item.GetDataBase());
  return run("AnchorItemInText",
             !failing.count("AnchorItemInText") && doc && doc->AnchorItem(item.GetUID(), story, index));
}

ErrorCode MemoryCommands::FitGraphicToFrame(const UIDRef& graphic) {
  MemoryDocument* doc = doc_of(graphic.GetDataBase());
  return run("FitGraphicToFrame", !failing.count("FitGraphicToFrame") && doc && doc->FitGraphicToFrame(graphic.GetUID()));
}

ErrorCode MemoryCommands::FitFrameToContent(const UIDRef& frame) {
  MemoryDocument* doc = doc_of(frame.GetDataBase());
  return run("FitFrameToContent", !failing.count("FitFrameToContent") && doc && doc->FitFrameToContent(frame.GetUID()));
}

// The fitting option is ignored: whatever its value, the frame is fitted to its content.
ErrorCode MemoryCommands::ApplyFrameFitting(const UIDRef& frame, std::int32_t) {
  MemoryDocument* doc = doc_of(frame.GetDataBase());
  return run("ApplyFrameFitting", !failing.count("ApplyFrameFitting") && doc && doc->FitFrameToContent(frame.GetUID()));
}

ErrorCode MemoryCommands::DeleteItem(const UIDRef& item) {
  MemoryDocument* doc = doc_of(item.GetDataBase());
  return run("DeleteItem", !failing.count("DeleteItem") && doc && doc->DeleteItem(item.GetUID()));
}

// Checks that both objects exist in the item's document but moves nothing; the parent links stay
// as they were.
ErrorCode MemoryCommands::AddToHierarchy(const UIDRef& parent, const UIDRef& item) {
  MemoryDocument* doc = doc_of(item.GetDataBase());
  return run("AddToHierarchy", !failing.count("AddToHierarchy") && doc && doc->Exists(parent.GetUID()) &&
                                   doc->Exists(item.GetUID()));
}

// Only the reference's validity is checked, not whether the document holds the item. Without a
// selection the command still succeeds.
ErrorCode MemoryCommands::SelectNewItem(const UIDRef& item) {
  if (failing.count("SelectNewItem") || !item.IsValid()) return run("SelectNewItem", false);
  if (selection_) selection_->SelectItems({item});
  return run("SelectNewItem", true);
}

ErrorCode MemoryCommands::InsertText(const UIDRef& story, std::int32_t index, const std::u32string& text) {
  MemoryDocument* doc = doc_of(story.GetDataBase());
  const bool ok = !failing.count("InsertText") && doc && doc->InsertText(story.GetUID(), index, text);
  // The selection is told only after the document has accepted the text, so it never shifts for a
  // failed edit. The length counts UTF-32 units, one for each code point.
  if (ok && selection_) selection_->TextInserted(story, index, static_cast<std::int32_t>(text.size()));
  return run("InsertText", ok);
}

ErrorCode MemoryCommands::DeleteText(const UIDRef& story, std::int32_t start, std::int32_t length) {
  MemoryDocument* doc = doc_of(story.GetDataBase());
  const bool ok = !failing.count("DeleteText") && doc && doc->DeleteText(story.GetUID(), start, length);
  // Same rule as for an insertion: the selection hears of the range once the text is gone.
  if (ok && selection_) selection_->TextDeleted(story, start, length);
  return run("DeleteText", ok);
}

ErrorCode MemoryCommands::ApplyTextAttribute(const UIDRef& story, std::int32_t start, std::int32_t length,
                                             TextAttribute attribute, double value) {
  MemoryDocument* doc = doc_of(story.GetDataBase());
  if (failing.count("ApplyTextAttribute") || !doc) return run("ApplyTextAttribute", false);
  // The baseline shift is the one attribute stored in the document; the value is narrowed to float
  // for it.
  if (attribute == TextAttribute::baseline_shift) {
    return run("ApplyTextAttribute", doc->SetBaselineShift(story.GetUID(), start, length, static_cast<float>(value)));
  }
  // Other attributes are not stored, only their range is checked: in a story of 5 characters,
  // start 3 with length 2 passes and length 3 fails.
  return run("ApplyTextAttribute", start >= 0 && length >= 0 && start + length <= doc->StoryLength(story.GetUID()));
}

ErrorCode MemoryCommands::EmbedLink(const UIDRef& resource) {
  MemoryDocument* doc = doc_of(resource.GetDataBase());
  return run("EmbedLink", !failing.count("EmbedLink") && doc && doc->Embed(resource.GetUID()));
}

ErrorCode MemoryCommands::RelinkResource(const UIDRef& resource, const std::string& uri) {
  MemoryDocument* doc = doc_of(resource.GetDataBase());
  return run("RelinkResource", !failing.count("RelinkResource") && doc &&
                                   doc->Relink(resource.GetUID(), IFileUtils::URIToFile(uri)));
}

ErrorCode MemoryCommands::UpdateLink(const UIDRef& link) {
  MemoryDocument* doc = doc_of(link.GetDataBase());
  return run("UpdateLink", !failing.count("UpdateLink") && doc && doc->Refresh(link.GetUID()));
}

// Takes the graphic and refreshes its first link; a graphic without links fails. UpdateLink takes
// the link itself.
ErrorCode MemoryCommands::RefreshLink(const UIDRef& graphic) {
  MemoryDocument* doc = doc_of(graphic.GetDataBase());
  if (failing.count("RefreshLink") || !doc) return run("RefreshLink", false);
  const std::vector<UID> links = doc->LinksOf(graphic.GetUID());
  return run("RefreshLink", !links.empty() && doc->Refresh(links.front()));
}

ErrorCode MemoryCommands::ProcessCommand(ICommand* command) {
  if (command == nullptr) return run("ProcessCommand", false);
  // Cleared first so that an error left by earlier work is not blamed on this command. Do returns
  // no result here; a command reports failure through SetGlobalErrorCode, which is read right
  // after. A null command fails before this and leaves the code as it was.
  global_error_ = kSuccess;
  command->Do();
  // Logged after Do, so commands that Do itself runs through this processor stand before
  // ProcessCommand in the log.
  return run("ProcessCommand", global_error_ == kSuccess);
}

void MemoryCommands::NotifyItemChanged(const UIDRef& item) {
  notifications.push_back("item " + std::to_string(item.GetUID()));
}

void MemoryCommands::BroadcastDatabaseChange(IDataBase*) { notifications.emplace_back("database"); }
