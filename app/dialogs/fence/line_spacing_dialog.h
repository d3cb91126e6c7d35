#pragma once
// "Adjust Line Spacing for the current Line": the leading and trailing space of the
// line that holds the caret, and the document's minimum gap between lines (spacing 66
// for the script sizes, 65 otherwise), with a live preview.
#include <cstdint>
#include <functional>

#include <wx/dialog.h>

#include "core/model/cunit.h"

class ceqn_editor;
class wxChoice;
class wxTextCtrl;

class line_spacing_dialog : public wxDialog {
 public:
  // `refresh` repaints the document after a change.
  line_spacing_dialog(wxWindow* parent, ceqn_editor& editor, std::function<void()> refresh);
  wxTextCtrl* field(int which) const { return edits_[which]; }
  // A unit chosen in one of the three lists (0 leading, 1 trailing, 2 minimum gap).
  void choose_unit(int which, int index);
  void preview();

 private:
  cunit read(int which) const;
  void check(int which);

  ceqn_editor& editor_;
  std::function<void()> refresh_;
  std::int32_t gap_index_ = 65;
  cunit opened_[3];
  std::int32_t shown_unit_[3] = {};
  wxTextCtrl* edits_[3] = {};
  wxChoice* units_[3] = {};
};
