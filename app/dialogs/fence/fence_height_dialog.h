#pragma once
// "Adjust Fence Height": the height level of a fence (-10..10) and the document's
// incremental fence unit (spacing 84), with a live preview unless opened from the
// Fence Types dialog.
#include <cstdint>
#include <functional>

#include <wx/dialog.h>

#include "core/model/cunit.h"

class ceqn;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class fence_height_dialog : public wxDialog {
 public:
  // `content_points`: the fence content's height (0: the document's full size
  // stands in). `apply(level)` applies a level to the fence and refreshes; empty:
  // no fence or no live application, and "&Preview" is disabled.
  fence_height_dialog(wxWindow* parent, ceqn& doc, std::int32_t level, float content_points,
                      std::function<void(std::int32_t)> apply);
  std::int32_t level() const { return level_; }

  void set_level(std::int32_t level);
  void set_display_unit(std::int32_t index);
  wxTextCtrl* unit_edit() const { return unit_edit_; }
  wxStaticText* each_end() const { return each_end_; }
  wxStaticText* total() const { return total_; }
  void preview();

 private:
  void recompute();
  void write_unit();
  std::int32_t chosen_level() const;

  static constexpr std::int32_t k_unit_spacing = 84;
  ceqn& doc_;
  std::int32_t level_;
  std::int32_t opened_level_;
  float content_points_;
  cunit opened_unit_;
  std::function<void(std::int32_t)> apply_;
  wxChoice* levels_ = nullptr;
  wxChoice* display_ = nullptr;
  wxCheckBox* change_unit_ = nullptr;
  wxTextCtrl* unit_edit_ = nullptr;
  wxChoice* unit_box_ = nullptr;
  wxStaticText* each_end_ = nullptr;
  wxStaticText* total_ = nullptr;
};
