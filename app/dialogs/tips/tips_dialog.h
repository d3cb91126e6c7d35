#pragma once
// "Tip of the Day": one tip at a time from "tips.txt" in the style-set folder; "&Next
// Tip", "&Show Tips on StartUp", and the reading position kept for the next opening.
#include <filesystem>
#include <memory>

#include <wx/dialog.h>

#include "app/core/dialogs/tips_reader.h"

class wxCheckBox;
class wxStaticText;

class tips_dialog : public wxDialog {
 public:
  tips_dialog(wxWindow* parent, const std::filesystem::path& tips_file);
  void next_tip();
  wxStaticText* tip_text() const { return tip_; }
  wxWindow* tip_frame() const { return frame_; }

 private:
  void show_tip();
  tips_reader reader_;
  wxStaticText* tip_ = nullptr;
  wxWindow* frame_ = nullptr;
  wxCheckBox* startup_ = nullptr;
};

// The tips file of the style-set folder, installed from the built-in tips when missing.
std::filesystem::path tips_file_path();
