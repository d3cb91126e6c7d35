#pragma once
// The "Define Shape" page of the Define Style sheet: the spaces the space bar and
// Shift + space bar insert, the sum and integral shapes, and the arrowhead outline,
// chosen among presets or built from five measures. The page only shows values; the
// sheet reads its lists and spins.
#include <array>
#include <cstdint>

#include <wx/panel.h>

#include "app/core/dialogs/style/shape_values.h"

class CArrowPreviewItem;
class ceqn;
class wxChoice;
class wxSpinButton;
class wxSpinEvent;
class wxStaticBitmap;
class wxStaticText;
struct style_refill;
struct style_sheet_controls;

class CDefineShapePage : public wxPanel {
 public:
  CDefineShapePage(wxWindow* parent, const ceqn* doc);

  void read_into(style_sheet_controls& controls) const;
  void refill(const style_refill& source);

  // The preset list's rule: the spins take the preset's values, and are enabled only
  // for "Document Setting".
  void OnArrowPresetChange();
  // A click on a spin's arrow; false when the step was refused.
  bool OnSpinClick(std::int32_t spin, bool up);
  // Value texts and preview from the spins.
  void UpdateArrowDisplay();

  wxChoice* list(std::int32_t id) const;
  wxSpinButton* spin(std::int32_t i) const { return spins_[static_cast<std::size_t>(i)]; }
  wxStaticText* value_text(std::int32_t i) const { return value_texts_[static_cast<std::size_t>(i)]; }
  CArrowPreviewItem* preview() const { return preview_; }
  arrow_head_values spin_values() const;

 private:
  void set_spin_values(const arrow_head_values& v);
  void show_shapes();

  const ceqn* doc_;
  arrow_head_values document_head_{};  // the "Document Setting" row
  wxChoice* space_ = nullptr;
  wxChoice* shift_space_ = nullptr;
  wxChoice* sum_ = nullptr;
  wxChoice* integral_ = nullptr;
  wxChoice* presets_ = nullptr;
  wxStaticBitmap* sum_picture_ = nullptr;
  wxStaticBitmap* integral_picture_ = nullptr;
  std::array<wxSpinButton*, 5> spins_{};
  std::array<wxStaticText*, 5> value_texts_{};
  CArrowPreviewItem* preview_ = nullptr;
};
