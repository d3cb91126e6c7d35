#pragma once
// What the document and the open and save commands need of the application's windows:
// the main window's bars, new document windows and the file dialogs. The window layer
// implements it; tests use a recording one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CVelmorantDoc;

// The answer of a Save As dialog: the chosen path and the filter index (1..16).
struct save_choice {
  std::string path;
  std::int32_t filter_index = 1;
};

class app_frame {
 public:
  virtual ~app_frame() = default;

  // The format bars show the document's current attributes; the result of the update.
  virtual bool update_format_bars(CVelmorantDoc& doc) = 0;
  // The zoom box shows this zoom.
  virtual void set_zoom_combo(std::int32_t zoom) = 0;
  // The colour list bar shows the document's colour table (null: none).
  virtual void set_document_colors(CVelmorantDoc* doc) = 0;

  // A new untitled document in a window of its own (the document template's), or null.
  virtual CVelmorantDoc* open_new_document() = 0;
  // Closes a document of open_new_document that nothing was loaded into, with its window.
  virtual void close_new_document(CVelmorantDoc& doc) = 0;
  // Every open document.
  virtual std::vector<CVelmorantDoc*> documents() = 0;
  // Runs the Save As dialog (title "Save As" or, for a copy, "Save Copy As") starting at
  // the filter of `initial_type`; nothing when cancelled.
  virtual std::optional<save_choice> prompt_save_file(CVelmorantDoc& doc, bool copy,
                                                      std::int32_t initial_type) = 0;
  // The path goes on the recent-file list.
  virtual void add_recent_file(const std::string& path) = 0;
  // A notice the user can silence ("Do not show again." writes 0 to the profile
  // key of section "VQSetting").
  virtual void show_notice(std::string_view text, std::string_view key) = 0;
};
