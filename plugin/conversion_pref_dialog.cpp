/*
 * Moves the conversion preferences between the globals and the dialog's widgets. The controller
 * fills the fields, checks them and stores them on apply, while the observer enables or disables
 * the widgets that depend on the two switches. The defaults widget acts at once, without waiting
 * for ApplyFields, and the fields are then refilled from the globals. The widget arrays and the
 * stored pairs share one index, so their order must stay the same.
 */
#include "plugin/conversion_pref_dialog.h"

#include "plugin/host/IHostServices.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace w = conversion_widget;

void show_conversion_prefs(IDialogPanel* panel) {
  const conversion_prefs& c = globals().conversion;
  panel->SetState(w::conversion_switch, c.conversion_switch);
  for (std::size_t i = 0; i < w::opening.size(); ++i) {
    panel->SetText(w::opening[i], c.opening[i].GetPlatformString());
    panel->SetText(w::closing[i], c.closing[i].GetPlatformString());
    panel->SetState(w::flag[i], c.pair_flag[i]);
  }
  panel->SelectEntry(w::target, c.target_index);
  panel->SetState(w::target_switch, c.target_switch);
}

void VQEqConversionPrefDialogController::InitializeDialogFields() { show_conversion_prefs(Panel()); }

// A pair that is switched on needs both delimiters. Each incomplete one brings a warning and is
// switched off, so the next attempt passes. The answer is 0 when all is well, else the opening
// field of the last incomplete pair: if pairs 2 and 4 fail, that is opening[3].
WidgetID VQEqConversionPrefDialogController::ValidateDialogFields() {
  IDialogPanel* panel = Panel();
  WidgetID answer = 0;
  for (std::size_t i = 0; i < w::opening.size(); ++i) {
    const bool on = panel->GetState(w::flag[i]) != 0;
    if (on && (panel->GetText(w::opening[i]).empty() || panel->GetText(w::closing[i]).empty())) {
      vq_session()->Alerts()->WarningAlert(PMString("0x7D200kVQEqTurnOnAutoChkWarnMsg", true));
      panel->SetState(w::flag[i], 0);
      answer = w::opening[i];
    }
  }
  return answer;
}

void VQEqConversionPrefDialogController::ApplyFields(WidgetID) {
  IDialogPanel* panel = Panel();
  conversion_prefs& c = globals().conversion;
  c.conversion_switch = panel->GetState(w::conversion_switch) ? 1 : 0;
  for (std::size_t i = 0; i < w::opening.size(); ++i) {
    // Delimiters are stored for switched-off pairs too, so their text is kept for when the pair is
    // switched on again.
    c.opening[i] = PMString(panel->GetText(w::opening[i]));
    c.closing[i] = PMString(panel->GetText(w::closing[i]));
    c.pair_flag[i] = panel->GetState(w::flag[i]) ? 1 : 0;
  }
  const std::int32_t target = panel->SelectedEntry(w::target);
  // A negative index, meaning no entry is selected, is stored as 0, the first entry.
  c.target_index = static_cast<std::int16_t>(target < 0 ? 0 : target);
  c.target_switch = panel->GetState(w::target_switch) ? 1 : 0;
  write_conversion_prefs();
}

void VQEqConversionPrefDialogObserver::enable_pairs(bool on) {
  for (std::size_t i = 0; i < w::opening.size(); ++i) {
    Panel()->Enable(w::opening[i], on);
    Panel()->Enable(w::closing[i], on);
    Panel()->Enable(w::flag[i], on);
  }
}

void VQEqConversionPrefDialogObserver::AutoAttach() {
  CDialogObserver::AutoAttach();
  IDialogPanel* panel = Panel();
  panel->Watch(w::conversion_switch);
  panel->Watch(w::target_switch);
  panel->Watch(w::defaults);
  // Update runs only when a widget changes, so the enabled states that match the opening values
  // are set here.
  enable_pairs(panel->GetState(w::conversion_switch) != 0);
  panel->Enable(w::target, panel->GetState(w::target_switch) != 0);
}

void VQEqConversionPrefDialogObserver::AutoDetach() {
  CDialogObserver::AutoDetach();
  // Each widget watched in AutoAttach has its counterpart here; one added there must be added here
  // as well.
  Panel()->Unwatch(w::conversion_switch);
  Panel()->Unwatch(w::target_switch);
  Panel()->Unwatch(w::defaults);
}

void VQEqConversionPrefDialogObserver::Update(WidgetID widget, std::int32_t) {
  IDialogPanel* panel = Panel();
  if (widget == w::conversion_switch) {
    enable_pairs(panel->GetState(w::conversion_switch) != 0);
  } else if (widget == w::target_switch) {
    panel->Enable(w::target, panel->GetState(w::target_switch) != 0);
  } else if (widget == w::defaults) {
    set_conversion_defaults();
    show_conversion_prefs(panel);
  }
}
