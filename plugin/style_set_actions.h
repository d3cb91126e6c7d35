#pragma once
// Restyling equations with a style set: the dynamic submenu of style sets, its
// action on the first selected equation, and the dialog that restyles every
// equation of a chosen scope.
#include <cstdint>
#include <string>

#include "plugin/host/IActions.h"
#include "plugin/host/IDialogs.h"

namespace style_set_widget {
inline constexpr WidgetID list = 0x7D22A;
inline constexpr WidgetID scope_selection = 0x7D22D;
inline constexpr WidgetID scope_text_frame = 0x7D22E;
inline constexpr WidgetID scope_page = 0x7D22F;
inline constexpr WidgetID scope_document = 0x7D230;
inline constexpr WidgetID force = 0x7D231;
}  // namespace style_set_widget

inline constexpr const char* k_style_set_menu_path =
    "Main:Plugin_Menu:0x7D200kVQPluginMenuKey:0x7D200kVQApplyStyleSetToThisEqsMenuItemKey";
inline constexpr std::int32_t k_max_style_set_run = 200;

// The style-set name for a menu or list entry: the editor's names for the default
// and factory entries, the entry itself otherwise.
std::string style_set_name_of(const std::string& entry);
void apply_style_set_action(IActionContext* context, ActionID action);

class VQStyleSetMenu : public CPMUnknown<IDynamicMenu> {
 public:
  using CPMUnknown<IDynamicMenu>::CPMUnknown;
  void RebuildMenu() override;

 private:
  std::int32_t added_ = 0;
};

class VQApplyStyleSetDialogController : public CDialogController {
 public:
  using CDialogController::CDialogController;
  void InitializeDialogFields() override;
  void ApplyFields(WidgetID widget) override;
};
