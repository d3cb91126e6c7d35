#pragma once
// The document of one open equation: the editor itself (a ceqn_editor, so every view
// and command reaches the equation through it) plus what makes it a document: path
// name and title, the modified flag, the save type, its views and its recovery backup.
// It is a plain class; the window layer wraps it in its toolkit's document and calls
// the operations below from its framework's hooks.
//
// Marks: the editor's `modified` mark is set by every editing action; the document's
// modified flag follows it whenever a load, save or update settles the state. The
// editor's `autosave_pending` mark is the changed-since-backup mark.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/document/recovery_backup.h"
#include "app/core/io/save_types.h"
#include "editor/ceqn_editor.h"

class document_view;
class mybufferinputstream;

// Loads the settings of a style-set file into an editor's equation and lays it out
// again (marks it modified); false, with a message, when the file is no style set.
bool apply_style_set_file(ceqn_editor& doc, const std::string& path);

class CVelmorantDoc : public ceqn_editor {
 public:
  // Native storage header (OLE storage): 28 bytes, little-endian: 0, version 1, 0, 0,
  // the length of the native text that follows (32 bits), 16 zero bytes.
  static constexpr std::size_t k_storage_header = 28;

  CVelmorantDoc();
  ~CVelmorantDoc() override;

  // --- Life -----------------------------------------------------------------------
  // New equation: title "Equation"; a reused, modified document is emptied first;
  // modified flag from the editor's mark; backup attached. False without a view.
  bool OnNewDocument();
  // Deletes the backup, clears the changed-since-backup mark and disarms the autosave
  // timer; then (not in an OLE launch) the colour bar shows the active document's table.
  // The caller destroys the document afterwards.
  void OnCloseDocument();

  // --- Title, path, modified flag ---------------------------------------------------
  // The title of a document without a file.
  static constexpr const char* untitled_title = "Equation";
  // Stores the title in the equation model too (written into the native text).
  void SetTitle(std::string_view title);
  const std::string& GetTitle() const { return title_; }
  // The file the document belongs to (empty while untitled). The title becomes its
  // file name; with `add_to_recent` the main window puts it on the recent-file list.
  void SetPathName(const std::string& path, bool add_to_recent = true);
  const std::string& GetPathName() const { return path_name_; }
  bool IsModified() const { return modified_flag_; }
  void SetModifiedFlag(bool modified) { modified_flag_ = modified; }
  // The kind a plain Save writes: none until a Save As chose one (the path's extension
  // decides then).
  save_type GetSaveType() const { return save_type_; }

  // --- Opening and saving files (io/) -----------------------------------------------
  // Opens a file by its final extension through the importers and their fall-backs.
  // True unless the file's memory could not be had; a file that nothing could read
  // leaves the document open and empty with a message.
  bool OnOpenDocument(const std::string& path);
  // Save (path = the document's own path) and Save As (empty path: the dialog asks).
  // With `replace` the document takes the new path and title. True after a save;
  // false when cancelled, refused, not available or failed: then nothing of the
  // document changed and the old file keeps its bytes.
  bool DoSave(const std::string& path, bool replace);
  // Save Copy As from the dialog (OnSaveCopyAs) or directly: filter 1 lets the path's
  // extension decide, any other filter index is the type. Never changes the document.
  bool OnSaveCopyAs();
  bool SaveCopyAs(const std::string& path, std::int32_t filter_index);

  // --- Storage through a stream (OLE embedding) ---------------------------------------
  // The header and the whole document as native text.
  std::string SerializeStore();
  // Replaces the equation and settings by a stored one. A header of another version,
  // a length the bytes do not hold, or text that yields no equation is refused with a
  // message (unless `report` is off) and the document keeps its equation. Title and
  // modified flags stay.
  bool SerializeLoad(std::string_view stored, bool report = true);

  // --- Loading native text, refreshing --------------------------------------------------
  // Replaces equation and settings by the native text; caret at the start, marks and
  // modified flag cleared. 0 when the text yields no equation (nothing changes).
  int LoadFromNativeStream(mybufferinputstream* stream);
  int LoadFromNativeText(std::string_view text);
  // After a load or save: with `set_title` (and not `keep_title`, not an embedding
  // launch) the title and path become `title`; then each view rescrolls and redraws.
  void RefreshViews(const std::string* title, bool set_title, bool rescroll, bool redraw,
                    bool keep_title);
  // Full relayout, views redrawn and rescrolled, format bars updated; 0 without a view.
  bool OnRefresh();
  bool UpdateFormatBars();
  // Inserts MathML at the caret through the converter; false when it cannot.
  bool InsertMathML(const std::string& mathml);
  // Container update: views redrawn, marks cleared.
  void OnFileUpdate();

  // What "AutoSaveWhenSuspended" asks when this document's view gives way to another
  // one: nothing unless the setting is on and the document modified; then an OLE
  // launch updates its container and a document whose path names a kind of file that
  // Save writes is saved. Others (no path) stay as they are.
  enum class suspend_action { none, update_container, save };
  suspend_action WhenSuspended() const;

  // --- Enabling rules --------------------------------------------------------------------
  // Select All, Save Copy As, Wolfram Alpha: the root box has a first child.
  bool OnUpdateNeedsEquation() const;
  // Show Max. Width Margin: enabled while the maximum width (spacing 117) is above 0;
  // otherwise the switch is turned off. `checked` tells whether the switch is on.
  bool OnUpdateShowMaxWidthMargin(bool& checked);

  // --- Display options and style sets (document_display.cpp) -----------------------------
  // Loads the settings of a style-set file (".vqs", "DefaultSetting7.5.vqd"; at least
  // 1500 bytes) into this document and lays it out again.
  bool ApplyStyleSetFile(const std::string& path);
  // Writes this document's information and settings as the default settings file.
  bool SaveDefaultSettings();
  // Reports the fonts of the opened equation that are not installed; a slot naming one
  // of the own fonts falls back to its partner when that is installed.
  void CheckMissingFonts();
  void ToggleShowControls();
  void ToggleShowEmptySlots();
  void ToggleShowMaxWidthMargin();

  // --- Views -----------------------------------------------------------------------------
  void AddView(document_view* view);
  void RemoveView(document_view* view);
  document_view* GetFirstView() const { return views_.empty() ? nullptr : views_.front(); }

  recovery_backup& GetRecoveryBackup() { return backup_; }

  // The max-width-margin switch (1 = on).
  std::int32_t show_max_width_margin = 0;

 private:
  // Caret to the start of the root (of its first line), relayout, caret geometry.
  void settle_after_load();
  void clear_marks();
  // Writes the file of a type through the writers' table, atomically. Shows the
  // message of a failure; false then and the target keeps its bytes.
  bool write_file_of_type(save_type type, const std::string& path);

  std::string title_;
  std::string path_name_;
  bool modified_flag_ = false;
  save_type save_type_ = save_type::none;
  std::vector<document_view*> views_;
  recovery_backup backup_;
};
