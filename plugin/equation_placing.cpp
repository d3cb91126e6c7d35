/*
 * Writes a received EPS to a file and brings equation files into a document through host commands.
 * An import for placing leaves its item in the document's place record; the code reads that item,
 * puts it into a frame or anchors it in text, and then clears the record. Replacing and inline
 * insertion each run inside one command sequence, which closes on every return.
 */
#include "plugin/equation_placing.h"

#include "plugin/baseline_alignment.h"
#include "plugin/eps_file_names.h"
#include "plugin/equation_folders.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host/ISelection.h"
#include "plugin/new_equation.h"
#include "plugin/page_items.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

ICommandProcessor* commands() { return vq_session()->Commands(); }

// A command sequence that ends when it goes out of scope.
class sequence {
 public:
  explicit sequence(const char* name) : open_(commands()->BeginSequence(name)) {}
  ~sequence() {
    // Only a sequence that BeginSequence really opened is ended.
    if (open_) commands()->EndSequence();
  }
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

}  // namespace

ErrorCode import_for_placing(IDataBase* db, const std::string& file) {
  return commands()->ImportForPlacing(db, IFileUtils::FileToURI(file));
}

ErrorCode import_file_item(IDataBase* db, const std::string& file, UID& item) {
  return commands()->ImportFile(db, IFileUtils::FileToURI(file), item);
}

ErrorCode place_item_in_frame(IDataBase* db, UID frame, UID item) { return commands()->PlaceItemInFrame(db, frame, item); }

ErrorCode anchor_item_in_text(const UIDRef& item, UID story, std::int32_t index) {
  return commands()->AnchorItemInText(item, story, index);
}

ErrorCode clear_place_record(IDataBase* db) { return commands()->ClearPlaceRecord(db); }

// Needs exactly one child: an empty frame, or one with two children, gives kFailure. The graphic
// is fitted to the frame first, and the frame is then fitted to that content.
ErrorCode fit_frame_to_graphic(const UIDRef& frame) {
  IDataBase* db = frame.GetDataBase();
  if (db == nullptr) return kFailure;
  const std::vector<UID> children = db->Children(frame.GetUID());
  if (children.size() != 1) return kFailure;
  commands()->FitGraphicToFrame(UIDRef(db, children[0]));
  commands()->FitFrameToContent(frame);
  return kSuccess;
}

UIDRef placed_item(IDataBase* db) {
  const std::vector<UID> record = db ? db->PlaceRecord() : std::vector<UID>{};
  return record.empty() ? UIDRef() : UIDRef(db, record.front());
}

namespace {

// The document the result goes into: a new equation on the layout goes to the front
// one; every other result to the document of the job's target, whichever is in front.
IDataBase* result_document(std::int32_t kind, IIdleTask* job) {
  if (kind == 1) return front_document();
  UIDRef target;
  // Null when there is no job, when the job has no target or when the target is invalid; the
  // caller then files the result in the temporary folder.
  return job != nullptr && globals().jobs.job_target(job, target) && target.IsValid() ? target.GetDataBase() : nullptr;
}

}  // namespace

bool place_received_eps(const std::string& eps, std::int32_t kind, IIdleTask* job) {
  if (eps.empty()) return false;
  // Without a document the file goes to the temporary folder: it is kept even when
  // it cannot be placed.
  IDataBase* doc = result_document(kind, job);
  std::string folder;
  if (!get_document_equations_folder(doc, folder, true)) return false;
  const std::string name = make_eps_file_name(folder, doc);
  if (name.empty()) return false;
  const std::string file = join_path(folder, name);
  // A file that could not be written is not placed.
  if (!write_text_file(file, eps)) return false;
  // Here a nonzero answer means success, unlike the host commands, where 0 does.
  if (kind == 1) return place_new_equation_on_layer(file) != 0;
  return replace_equation(file, job);
}

// Replaces the graphic of the job's target. An inline target is deleted and the new item anchored
// at its old index, so the item itself becomes the frame; any other target keeps its frame and
// gets new content.
bool replace_equation(const std::string& file, IIdleTask* job) {
  sequence seq(k_replace_sequence);
  UIDRef target;
  if (job == nullptr || !seq || !globals().jobs.job_target(job, target) || !target.IsValid()) return false;
  IDataBase* db = target.GetDataBase();
  if (import_for_placing(db, file) != kSuccess) return false;
  // Has to be read before clear_place_record, since the record is the only source of the imported
  // item.
  const UIDRef item = placed_item(db);
  if (!item.IsValid()) return false;
  UID story = kInvalidUID;
  std::int32_t index = 0;
  const bool inline_target = is_inline_item(target);
  if (inline_target) {
    // Story and index are taken while the target still exists; after DeleteItem it can no longer
    // be asked for them.
    if (!inline_anchor(target, story, index)) return false;
    if (commands()->DeleteItem(target) != kSuccess) return false;
    // The new item is anchored at this index, so its anchor character has to be in the text first.
    if (commands()->InsertText(UIDRef(db, story), index, std::u32string(1, kAnchorCharacter)) != kSuccess) return false;
    if (anchor_item_in_text(item, story, index) != kSuccess) return false;
  } else if (place_item_in_frame(db, target.GetUID(), item.GetUID()) != kSuccess) {
    return false;
  }
  // The frame that now shows the equation.
  const UIDRef frame = inline_target ? item : target;
  if (fit_frame_to_graphic(frame) != kSuccess || clear_place_record(db) != kSuccess) return false;
  if (inline_target) {
    if (align_equation_baseline(frame, file) != 0) return false;
    // The caret goes just behind the anchor: index 4 gives 5, capped at the story length.
    const std::int32_t caret = std::min(index + 1, db->StoryLength(story));
    vq_session()->Selection()->SelectText(UIDRef(db, story), caret, caret);
  }
  return embed_equation_graphic(frame) == 0;
}

std::int32_t insert_inline_eps(const UIDRef& story, std::int32_t start, std::int32_t end, const std::string& path,
                               UIDRef& out) {
  IDataBase* db = story.GetDataBase();
  if (db == nullptr || !story.IsValid()) return 1;
  sequence seq(k_insert_inline_sequence);
  if (!seq) return 1;
  // The range runs from start to end - 1: 5 and 8 cover 3 characters. Equal values are a bare
  // caret, with no text to mark.
  if (end != start && commands()->ApplyTextAttribute(story, start, end - start, TextAttribute::replaced_by_inline, 3) !=
                          kSuccess)
    return 1;
  if (import_for_placing(db, path) != kSuccess) return 1;
  const UIDRef item = placed_item(db);
  if (!item.IsValid()) return 1;
  // Set before the last steps, so `out` can hold the item even when the answer is 1.
  out = item;
  if (commands()->InsertText(story, start, std::u32string(1, kAnchorCharacter)) != kSuccess) return 1;
  if (anchor_item_in_text(item, story.GetUID(), start) != kSuccess) return 1;
  if (clear_place_record(db) != kSuccess) return 1;
  return align_equation_baseline(item, path) == 0 ? 0 : 1;
}
