#pragma once
// A drop-down list that draws dotted lines under chosen items of its list: the
// clip bar's folder list parts its fixed entries from the folders with one.
#include <vector>

#include <wx/odcombo.h>

class CSeparatorComboBox : public wxOwnerDrawnComboBox {
 public:
  CSeparatorComboBox(wxWindow* parent, wxWindowID id, const wxSize& size);

  // A line under item `index`; a negative index counts from the end (-1: under the
  // second-to-last item). The first one makes the items 3 pixels taller.
  void AddSeparator(int index);
  void ClearSeparators() { separators_.clear(); }
  // The items a line is drawn under now.
  std::vector<int> lined_items() const;

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override;

 private:
  std::vector<int> separators_;
  bool taller_ = false;
};

// The items with a line under them: each position (counted from the end when
// negative), except one at or past the last item.
std::vector<int> separator_items(const std::vector<int>& positions, int count);
