#pragma once
// One list of the colour bar: the entries of a primary colour table followed
// by those of a secondary one (the host's swatches), each row with its name,
// swatch and model badge. A click selects a row and tells the owner with the
// mask of the row's table.
#include <cstdint>
#include <functional>
#include <vector>

#include <wx/window.h>

#include "core/model/ceqn_color_table.h"
#include "platform/wx/kept_scroll_bar.h"

class CColorList : public wxWindow {
 public:
  CColorList(wxWindow* parent, wxWindowID id);

  void SetPrimaryTable(ceqn_color_table* table);
  void SetSecondaryTable(ceqn_color_table* table);
  ceqn_color_table* GetPrimaryTable() const { return primary_; }
  ceqn_color_table* GetSecondaryTable() const { return secondary_; }
  void SetPrimaryMask(std::uint32_t mask) { primary_mask_ = mask; }
  void SetSecondaryMask(std::uint32_t mask) { secondary_mask_ = mask; }
  std::uint32_t secondary_mask() const { return secondary_mask_; }

  bool GetSelectedEntry(color_unit_t& entry) const;
  std::uint32_t GetSelectionMask() const;
  // Host swatches cannot be deleted or redefined.
  bool selection_locked() const;
  void SelectById(std::int32_t id);
  bool FindById(std::int32_t id, color_unit_t& entry) const;
  bool FindMatch(const color_unit_t& entry, std::int32_t& id, std::uint32_t mask) const;
  bool AddUnique(const color_unit_t& entry, std::int32_t& id);
  void ReplaceEntry(const color_unit_t& entry);
  void RemoveById(std::int32_t id);
  void ClearSelection();
  void Redraw();
  void ScrollBy(std::int32_t rows);

  // A press (or double click) at a client point: selects the row there.
  void click_at(const wxPoint& p, bool double_click);
  std::int32_t selection() const { return selection_; }
  std::int32_t top() const { return top_; }
  std::int32_t visible_rows() const { return static_cast<std::int32_t>(rows_.size()); }
  std::int32_t entry_count() const;

  // Told after a click that selected a row: the mask of its table; true for a double click.
  std::function<void(std::uint32_t mask, bool double_click)> on_select;

 private:
  bool entry_at(std::int32_t index, color_unit_t& entry) const;
  void layout_rows();
  void clamp_scroll();
  void OnPaint(wxPaintEvent& e);
  void OnScroll(wxScrollWinEvent& e);
  ceqn_color_table* primary_ = nullptr;
  ceqn_color_table* secondary_ = nullptr;
  std::vector<wxRect> rows_;
  std::int32_t selection_ = -1;
  std::int32_t top_ = 0;
  std::uint32_t primary_mask_ = 0;
  std::uint32_t secondary_mask_ = 0;
  vq::platform::kept_scroll_bar scroll_bar_{wxVERTICAL};
};

// The name cut to a width: the last characters go and "..." ends what is left.
wxString truncate_to_width(wxDC& dc, const wxString& name, int width);
