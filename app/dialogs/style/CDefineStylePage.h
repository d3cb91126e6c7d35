#pragma once
// The "Define Style" page of the Define Style sheet: the face and the bold and italic
// faces of the 33 styles, shown one box size (11 styles) at a time (a face that is not
// installed shows the face that stands in for it), and the font set
// that supplies the document's 48 operator and symbol font names. The page edits its
// own copy of the styles; the sheet reads it, with the font set's position.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/panel.h>

#include "core/model/ceqn.h"

class CFontComboBoxEx;
class wxCheckBox;
class wxChoice;
struct style_refill;
struct style_sheet_controls;

class CDefineStylePage : public wxPanel {
 public:
  // The styles from `doc`; without one the lists stay empty.
  CDefineStylePage(wxWindow* parent, const ceqn* doc);

  // Shows the styles of the box size the list names.
  void ShowGroup();
  void read_into(style_sheet_controls& controls) const;
  void refill(const style_refill& source);

  const std::array<ceqn_style, k_style_count>& styles() const { return styles_; }
  CFontComboBoxEx* font_list(std::int32_t row) const { return rows_[static_cast<std::size_t>(row)].font; }
  wxCheckBox* bold_box(std::int32_t row) const { return rows_[static_cast<std::size_t>(row)].bold; }
  wxCheckBox* italic_box(std::int32_t row) const { return rows_[static_cast<std::size_t>(row)].italic; }
  wxChoice* box_size_list() const { return box_sizes_; }
  wxChoice* font_set_list() const { return font_sets_; }
  const std::vector<std::string>& faces() const { return faces_; }

 private:
  struct row_controls {
    CFontComboBoxEx* font = nullptr;
    wxCheckBox* bold = nullptr;
    wxCheckBox* italic = nullptr;
  };
  std::int32_t group() const;
  void OnFontChange(std::int32_t row);
  void OnFaceChange(std::int32_t row);

  const ceqn* doc_;
  std::array<ceqn_style, k_style_count> styles_;
  std::vector<std::string> faces_;
  std::array<row_controls, 11> rows_;
  wxChoice* box_sizes_ = nullptr;
  wxChoice* font_sets_ = nullptr;
};
