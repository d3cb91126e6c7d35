#pragma once
// One spacing page of the Define Spacing tab strip, built from its table: a row of a
// number field and a unit list for each parameter, its notes, the extra control of two
// of the pages, and the picture of the row that has the focus. It reads the document
// when it opens and never writes it: the sheet reads its rows.
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/panel.h>

#include "app/core/dialogs/style/spacing_pages.h"

class ceqn;
class length_row;
class wxCheckBox;
class wxChoice;
class picture_frame;
struct style_refill;
struct style_sheet_controls;

class CSpacingPage : public wxPanel {
 public:
  // `doc` null: the page stays empty.
  CSpacingPage(wxWindow* parent, const spacing_page& table, const ceqn* doc);
  ~CSpacingPage() override;

  const spacing_page& table() const { return table_; }
  // The row of a row number (1..10), or null.
  length_row* row(std::int32_t number) const;
  wxCheckBox* extra_check() const { return check_; }
  wxChoice* extra_choice() const { return choice_; }
  // The picture selector: the focused row's picture number.
  std::int32_t picture_no() const { return selector_; }
  picture_frame* picture() const { return picture_; }

  void read_into(style_sheet_controls& controls) const;
  void refill(const style_refill& source);

 private:
  void build_layout();
  void add_row(wxSizer* column, const spacing_row& r);
  void add_extra(wxSizer* column);
  void open(const ceqn& doc);
  void show_picture(std::int32_t picture_no);
  wxBitmap draw_picture(std::int32_t resource) const;
  void select_baseline(float stored);

  const spacing_page& table_;
  const ceqn* doc_;
  std::vector<std::pair<std::int8_t, std::unique_ptr<length_row>>> rows_;
  wxCheckBox* check_ = nullptr;
  wxChoice* choice_ = nullptr;
  picture_frame* picture_ = nullptr;
  std::int32_t selector_ = 0;
};
