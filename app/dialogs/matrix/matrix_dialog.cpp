#include "app/dialogs/dialog_messages.h"
#include "app/dialogs/matrix/matrix_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {

constexpr int k_view_size = 179;
// Radios 1260..1262 stand for the codes 1, 0, 2 (top, centre, bottom).
constexpr std::int32_t k_vertical_codes[3] = {1, 0, 2};
constexpr const char* k_vertical_labels[3] = {"Top", "Center", "Bottom"};
constexpr const char* k_column_labels[7] = {"Left", "Center", "Right", "At relation (flush left)",
                                            "At relation (flush right)", "At decimal point", "At comma"};

wxRect rect_of(const grid_rect& r) { return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

matrix_view::matrix_view(wxWindow* parent, matrix_grid& grid)
    : wxWindow(parent, 1000, wxDefaultPosition, wxSize(k_view_size, k_view_size)), grid_(grid) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(wxSize(k_view_size, k_view_size));
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) { on_paint(); });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    if (!HasCapture()) CaptureMouse();
    if (grid_.press(e.GetX(), e.GetY())) Refresh();
    if (!grid_.dragging() && HasCapture()) ReleaseMouse();
  });
  Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
    if (grid_.drag(e.GetX(), e.GetY())) Refresh();
  });
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) {
    grid_.release();
    if (HasCapture()) ReleaseMouse();
  });
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { grid_.release(); });
}

void matrix_view::on_paint() {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  dc.SetPen(*wxWHITE_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(1, 1, 166, 166);
  const matrix_dialog_settings& s = grid_.settings();
  if (s.rows < 1 || s.rows > 31 || s.columns < 1 || s.columns > 31) return;
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(wxBrush(wxColour(198, 198, 198)));
  for (std::int32_t c = 0; c < s.columns; ++c) {
    for (std::int32_t r = 0; r < s.rows; ++r) dc.DrawRectangle(rect_of(grid_.cell(c, r)));
  }
  const wxPen faint(wxColour(200, 200, 200));
  for (std::int32_t k = 0; k + 1 < s.rows; ++k) {
    const grid_rect slot = grid_.row_slot(k);
    const std::int32_t y = slot.top + grid_.row_gap() / 2;
    if (auto line = grid_.row_line(k)) {
      dc.SetPen(*wxBLACK_PEN);
      dc.DrawLine(line->left, y, line->right, y);
    } else {
      dc.SetPen(faint);
      dc.DrawLine(slot.left, y, slot.right, y);
    }
  }
  for (std::int32_t k = 0; k + 1 < s.columns; ++k) {
    const grid_rect slot = grid_.column_slot(k);
    const std::int32_t x = slot.left + grid_.column_gap() / 2;
    if (auto line = grid_.column_line(k)) {
      dc.SetPen(*wxBLACK_PEN);
      dc.DrawLine(x, line->top, x, line->bottom);
    } else {
      dc.SetPen(faint);
      dc.DrawLine(x, slot.top, x, slot.bottom);
    }
  }
}

matrix_dialog::matrix_dialog(wxWindow* parent, std::int32_t columns, std::int32_t rows)
    : wxDialog(parent, wxID_ANY, "Matrix"), grid_(columns, rows) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  auto* counts = new wxFlexGridSizer(2, 4, 6);
  // The counts take digits only; Return in either box presses OK.
  const wxTextValidator digits(wxFILTER_DIGITS);
  columns_ = new wxTextCtrl(this, 1001, wxString::Format("%d", columns), wxDefaultPosition, wxDefaultSize, 0, digits);
  rows_ = new wxTextCtrl(this, 1004, wxString::Format("%d", rows), wxDefaultPosition, wxDefaultSize, 0, digits);
  counts->Add(new wxStaticText(this, wxID_ANY, "Column:"), 0, wxALIGN_CENTER_VERTICAL);
  counts->Add(columns_);
  counts->Add(new wxStaticText(this, wxID_ANY, "Row :"), 0, wxALIGN_CENTER_VERTICAL);
  counts->Add(rows_);
  left->Add(counts, 0, wxALL, 6);
  left->Add(new wxStaticText(this, wxID_ANY, "Align:"), 0, wxLEFT | wxTOP, 6);
  auto* vertical_row = new wxBoxSizer(wxHORIZONTAL);
  for (int i = 0; i < 3; ++i) {
    vertical_[i] = new wxRadioButton(this, 1260 + i, k_vertical_labels[i], wxDefaultPosition, wxDefaultSize,
                                     i == 0 ? wxRB_GROUP : 0);
    vertical_[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { grid_.settings().column_value = k_vertical_codes[i]; });
    vertical_row->Add(vertical_[i], 0, wxALL, 3);
  }
  left->Add(vertical_row);
  left->Add(new wxStaticText(this, wxID_ANY, "Align:"), 0, wxLEFT | wxTOP, 6);
  for (int i = 0; i < 7; ++i) {
    column_align_[i] = new wxRadioButton(this, 1263 + i, k_column_labels[i], wxDefaultPosition, wxDefaultSize,
                                         i == 0 ? wxRB_GROUP : 0);
    column_align_[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { grid_.settings().column_align = i; });
    left->Add(column_align_[i], 0, wxLEFT, 8);
  }
  same_width_ = new wxCheckBox(this, 1257, "Same width for Columns");
  same_width_->Disable();
  left->Add(same_width_, 0, wxALL, 6);
  top->Add(left);
  auto* right = new wxBoxSizer(wxVERTICAL);
  view_ = new matrix_view(this, grid_);
  right->Add(view_, 0, wxALL, 6);
  right->AddStretchSpacer();
  auto* ok = new wxButton(this, wxID_OK, "OK");
  ok->SetDefault();
  right->Add(ok, 0, wxALL | wxALIGN_RIGHT, 3);
  right->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL | wxALIGN_RIGHT, 3);
  top->Add(right, 0, wxEXPAND);
  SetSizerAndFit(top);
  show_settings();

  columns_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { on_count(columns_, true); });
  rows_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { on_count(rows_, false); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    long c = 0, r = 0;
    if (!columns_->GetValue().ToLong(&c) || !rows_->GetValue().ToLong(&r)) {
      tell("Please enter an integer.");
      return;
    }
    grid_.settings().flag_1 = same_width_->GetValue() ? 1 : 0;
    EndModal(wxID_OK);
  }, wxID_OK);
}

void matrix_dialog::load_from_matrix(const ceq* matrix) {
  grid_.load_from_matrix(matrix);
  columns_->ChangeValue(wxString::Format("%d", grid_.settings().columns));
  rows_->ChangeValue(wxString::Format("%d", grid_.settings().rows));
  show_settings();
}

void matrix_dialog::show_settings() {
  const matrix_dialog_settings& s = grid_.settings();
  for (int i = 0; i < 3; ++i) vertical_[i]->SetValue(k_vertical_codes[i] == s.column_value);
  for (int i = 0; i < 7; ++i) column_align_[i]->SetValue(i == s.column_align);
  same_width_->SetValue(s.flag_1 != 0);
  view_->Refresh();
}

void matrix_dialog::on_count(wxTextCtrl* edit, bool columns) {
  long typed = 0;
  if (!edit->GetValue().ToLong(&typed)) return;  // read again on OK
  const matrix_count_entry entry = correct_matrix_count(typed);
  if (entry.show_message) tell(k_matrix_count_message);
  if (entry.text) edit->ChangeValue(wxString::FromUTF8(*entry.text));
  columns ? grid_.set_columns(entry.value) : grid_.set_rows(entry.value);
  view_->Refresh();
}
