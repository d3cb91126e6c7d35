#pragma once
// Printing and print preview of a view's equation: laid out at the printer's
// resolution without the screen's display aids, drawn page by page, and laid
// out for the screen again afterwards.
#include <wx/print.h>
#include <wx/weakref.h>

#include "app/print_geometry.h"

class CVelmorantView;

class CViewPrintout : public wxPrintout {
 public:
  explicit CViewPrintout(CVelmorantView* view);
  void OnPreparePrinting() override;
  void GetPageInfo(int* min_page, int* max_page, int* from, int* to) override;
  bool HasPage(int page) override;
  bool OnPrintPage(int page) override;

 private:
  // The page inside its margins, in printer pixels.
  page_area printable();
  // Sets the print zoom and switches the display aids off; `restore` undoes it.
  void lay_out_for_print();
  void restore_screen_layout();

  // A preview window outlives the document it shows: the view may go first.
  wxWeakRef<CVelmorantView> view_;
  print_geometry geometry_;
  std::int32_t saved_zoom_ = 0;
  std::uint8_t saved_marks_ = 0;
  std::uint8_t saved_slots_ = 0;
};
