#pragma once
// "StyleSet": the style sets of the style-set folder, applied to or previewed on the
// active document, created from it, reassigned, renamed, deleted, made the default
// of new documents. Cancel writes back the settings the document had on opening.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <wx/dialog.h>

#include "app/core/dialogs/style_set_store.h"

class CVelmorantDoc;
class CIconListBox;

class style_set_dialog : public wxDialog {
 public:
  // `doc` is the active document (null without one).
  style_set_dialog(wxWindow* parent, CVelmorantDoc* doc, std::filesystem::path folder);
  ~style_set_dialog() override;

  CIconListBox* list() const { return list_; }
  std::optional<std::string> selected() const;
  void select(const std::string& name);

  // The buttons; the name-taking ones are what the name dialogs end in. Each answers
  // whether it did its work (a refused name shows its message).
  bool preview();
  bool create(const std::string& typed);
  bool reassign();
  bool rename(const std::string& typed);
  bool remove();  // asks first
  bool make_default();
  void cancel();

 private:
  void refill(const std::string& selection);
  std::optional<std::string> checked_name(const std::string& typed, bool rename_mode) const;
  void ask_name(bool rename_mode);

  CVelmorantDoc* doc_;
  std::filesystem::path folder_;
  std::unique_ptr<document_style_snapshot> snapshot_;
  CIconListBox* list_ = nullptr;
};

// The command: the dialog over the active document and the style-set folder.
void run_style_set_dialog(wxWindow* parent);
