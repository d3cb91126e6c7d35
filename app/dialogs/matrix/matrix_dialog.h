#pragma once
// "Matrix": rows and columns (1..31), the vertical alignment of the matrix, the
// alignment of its columns, and separator lines drawn by clicking and dragging on a
// picture of the grid.
#include <cstdint>

#include <wx/dialog.h>
#include <wx/window.h>

#include "app/core/dialogs/matrix_grid.h"

class ceq;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

// The grid picture: 179 x 179 pixels.
class matrix_view : public wxWindow {
 public:
  matrix_view(wxWindow* parent, matrix_grid& grid);

 private:
  void on_paint();
  matrix_grid& grid_;
};

class matrix_dialog : public wxDialog {
 public:
  matrix_dialog(wxWindow* parent, std::int32_t columns, std::int32_t rows);
  // Takes counts, alignments, flags and lines from a matrix node.
  void load_from_matrix(const ceq* matrix);
  // After OK.
  const matrix_dialog_settings& settings() const { return grid_.settings(); }
  matrix_grid& grid() { return grid_; }
  matrix_view* view() const { return view_; }
  wxTextCtrl* columns_edit() const { return columns_; }
  wxTextCtrl* rows_edit() const { return rows_; }

 private:
  void on_count(wxTextCtrl* edit, bool columns);
  void show_settings();

  matrix_grid grid_;
  matrix_view* view_ = nullptr;
  wxTextCtrl* columns_ = nullptr;
  wxTextCtrl* rows_ = nullptr;
  wxRadioButton* vertical_[3] = {};
  wxRadioButton* column_align_[7] = {};
  wxCheckBox* same_width_ = nullptr;
};
