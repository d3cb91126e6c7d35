#pragma once
// Baseline alignment commands: the align action, the baseline guide of an
// equation's EPS, the Shift Baseline dialog and the registered command.
#include <cstdint>
#include <string>

#include "plugin/host/CActionComponent.h"
#include "plugin/host/IDialogs.h"

class IActionContext;

namespace shift_baseline_widget {
inline constexpr WidgetID position = 0x7D208;   // baseline position H + s (text)
inline constexpr WidgetID guide = 0x7D209;      // baseline guide (check box)
inline constexpr WidgetID watched = 0x7D20A;    // check box without effect
inline constexpr WidgetID use_own = 0x7D20B;    // button: the equation's own baseline
inline constexpr WidgetID baseline = 0x7D215;   // B as "%.7g pt"
inline constexpr WidgetID height = 0x7D216;     // H
inline constexpr WidgetID width = 0x7D217;      // W
}  // namespace shift_baseline_widget

// Sets the first selected equation's baseline shift to B - H.
void align_first_equation_baseline(IActionContext* context);
// Rewrites the guide flag of the equation's EPS: 0 on failure.
std::int32_t set_baseline_guide(const UIDRef& equation, bool on);
// "%.7g" written without the locale.
std::string format_g7(double v);

class ShiftBaselineDialogController : public CDialogController {
 public:
  using CDialogController::CDialogController;
  void InitializeDialogFields() override;
  void ApplyFields(WidgetID widget) override;

 private:
  std::uint8_t shown_guide_ = 0;
};

class ShiftBaselineDialogObserver : public CDialogObserver {
 public:
  using CDialogObserver::CDialogObserver;
  void AutoAttach() override;
  void AutoDetach() override;
  void Update(WidgetID widget, std::int32_t message) override;
};

class ShiftBaselineCmd : public Command {
 public:
  using Command::Command;
  bool SetData(const std::uint8_t* data, std::int32_t size) override;
  void Do() override;
  void DoNotify() override;
  PMString Name() override { return PMString("0x7D200kShiftBaselineCmdStringKey", true); }

 private:
  std::uint64_t data_[2] = {0, 0};
  bool has_data_ = false;
};
