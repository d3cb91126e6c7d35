#pragma once
// The conversion preferences dialog: the five delimiter pairs by which math in
// text is found, the conversion switch of the context menu, and the notation an
// equation is converted to.
#include <array>

#include "plugin/host/IDialogs.h"

namespace conversion_widget {
inline constexpr WidgetID conversion_switch = 0x7D233;
inline constexpr std::array<WidgetID, 5> opening{0x7D23A, 0x7D23E, 0x7D242, 0x7D246, 0x7D24A};
inline constexpr std::array<WidgetID, 5> closing{0x7D23B, 0x7D23F, 0x7D243, 0x7D247, 0x7D24B};
inline constexpr std::array<WidgetID, 5> flag{0x7D23C, 0x7D240, 0x7D244, 0x7D248, 0x7D24C};
inline constexpr WidgetID target_switch = 0x7D24D;
inline constexpr WidgetID defaults = 0x7D24F;
inline constexpr WidgetID target = 0x7D250;
}  // namespace conversion_widget

class VQEqConversionPrefDialogController : public CDialogController {
 public:
  using CDialogController::CDialogController;
  void InitializeDialogFields() override;
  WidgetID ValidateDialogFields() override;
  void ApplyFields(WidgetID widget) override;
};

class VQEqConversionPrefDialogObserver : public CDialogObserver {
 public:
  using CDialogObserver::CDialogObserver;
  void AutoAttach() override;
  void AutoDetach() override;
  void Update(WidgetID widget, std::int32_t message) override;

 private:
  void enable_pairs(bool on);
};

// Puts every conversion preference into the dialog's widgets.
void show_conversion_prefs(IDialogPanel* panel);
