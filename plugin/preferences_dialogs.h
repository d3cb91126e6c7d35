/*
 * Declares the widget ids and the controller and observer pairs of the two dialogs. A controller
 * moves values between the panel and the preferences, and an observer answers widget messages
 * between its AutoAttach and AutoDetach.
 */
#pragma once
// The plug-in's preferences dialog (editor program, embedding, where EPS
// files go and how they are named) and the About dialog.
#include "plugin/host/IDialogs.h"

namespace prefs_widget {
// These ids have meaning only within this dialog's own panel: the Shift Baseline dialog uses
// 0x7D208, 0x7D209 and 0x7D20B for other widgets.
inline constexpr WidgetID editor_path = 0x7D208;
inline constexpr WidgetID embed = 0x7D209;
inline constexpr WidgetID choose_editor = 0x7D20B;
inline constexpr WidgetID delete_unused = 0x7D218;
inline constexpr WidgetID next_to_document = 0x7D21B;
// Set as the opposite of next_to_document and not read back on apply.
inline constexpr WidgetID fixed = 0x7D21C;
inline constexpr WidgetID fixed_folder = 0x7D21D;
inline constexpr WidgetID choose_folder = 0x7D21E;
inline constexpr WidgetID default_names = 0x7D220;
// Set as the opposite of default_names and likewise not read back.
inline constexpr WidgetID pattern_names = 0x7D221;
inline constexpr WidgetID pattern = 0x7D222;
inline constexpr WidgetID counter = 0x7D223;
// Enabled and disabled by the observer as delete_unused changes.
inline constexpr WidgetID delete_unused_detail = 0x7D226;
}  // namespace prefs_widget

inline constexpr WidgetID k_about_widget = 0x7D202;

class VQPreferencesDialogController : public CDialogController {
 public:
  using CDialogController::CDialogController;
  void InitializeDialogFields() override;
  void ApplyFields(WidgetID widget) override;
};

class VQPreferencesDialogObserver : public CDialogObserver {
 public:
  using CDialogObserver::CDialogObserver;
  void AutoAttach() override;
  void AutoDetach() override;
  void Update(WidgetID widget, std::int32_t message) override;
};

// Adds no field handling of its own, since this dialog stores nothing.
class AboutDialogController : public CDialogController {
 public:
  using CDialogController::CDialogController;
};

class AboutDialogObserver : public CDialogObserver {
 public:
  using CDialogObserver::CDialogObserver;
  void AutoAttach() override;
  void AutoDetach() override;
  void Update(WidgetID widget, std::int32_t message) override;
};
