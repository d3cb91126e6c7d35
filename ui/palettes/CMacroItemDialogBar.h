#pragma once
// The clip bar ("Clips"): the folder selector, the clip palette, the number of
// clips and the sort order (a click on it turns the order round).
#include <string>

#include <wx/event.h>

#include "ui/bars/COccupiedBar.h"

class CMacroPalette;
class CSeparatorComboBox;
class wxStaticText;

inline constexpr std::string_view k_default_clips_entry = "Default Clips";
inline constexpr std::string_view k_manage_folders_entry = "Manage Clip Folders...";

class CMacroItemDialogBar : public COccupiedBar {
 public:
  explicit CMacroItemDialogBar(wxWindow* parent);
  CMacroPalette* palette() const { return palette_; }
  CSeparatorComboBox* folder_box() const { return folders_; }
  wxStaticText* count_text() const { return count_; }
  wxStaticText* order_text() const { return order_; }
  // A wheel turn over the bar scrolls the palette (screen point).
  bool ScrollAt(int rows, int x, int y);
  // Entry `index` of the folder selector was chosen.
  void choose_folder(int index);
  // The folder list again (after the folder dialog); "Default Clips" chosen.
  void fill_folders();

 private:
  void show_count();
  void show_order();
  // A floating bar resized by the user snaps to whole card columns.
  void OnSize(wxSizeEvent& e);
  CMacroPalette* palette_ = nullptr;
  CSeparatorComboBox* folders_ = nullptr;
  wxStaticText* count_ = nullptr;
  wxStaticText* order_ = nullptr;
};

// "%4d " and "clips" above one clip, else "clip".
std::string clip_count_text(int count);
