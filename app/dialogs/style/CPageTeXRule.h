#pragma once
// The last tab of the Define Spacing tab strip: the gap table of the document (the
// space between a left and a right part, by their spacing classes), the spaces around
// and inside function names, and three option bits. Every choice goes into the
// document at once; the sheet puts the table back on Cancel and makes it undoable on OK.
#include <array>
#include <cstdint>

#include <wx/panel.h>

#include "app/core/dialogs/style/tex_rule_model.h"

class ceqn;
class picture_frame;
class wxCheckBox;
class wxChoice;

class CPageTeXRule : public wxPanel {
 public:
  CPageTeXRule(wxWindow* parent, ceqn* doc);

  // The sheet's refills (option bits of the source; the lists from the document).
  void refill(std::int32_t option_bits);

  const tex_rule_model& model() const { return model_; }
  wxChoice* left_list() const { return left_; }
  wxChoice* right_list() const { return right_; }
  wxChoice* between_list() const { return between_; }
  wxCheckBox* option_box(std::int32_t i) const { return options_[static_cast<std::size_t>(i)]; }
  picture_frame* picture() const { return picture_; }

 private:
  void show_model();
  void fill_parts();
  wxBitmap draw_picture(std::int32_t number) const;

  tex_rule_model model_;
  wxChoice* left_ = nullptr;
  wxChoice* right_ = nullptr;
  wxChoice* between_ = nullptr;
  wxChoice* around_ = nullptr;
  wxChoice* inside_ = nullptr;
  std::array<wxCheckBox*, 3> options_{};
  picture_frame* picture_ = nullptr;
};
