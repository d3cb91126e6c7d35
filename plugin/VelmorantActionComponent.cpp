/*
 * Decides which of the plug-in's actions are available and carries them out. UpdateActionEnabling
 * asks the selection's suite and fills in the states, and HandleAction maps an ID to a dialog, a
 * job or a helper. The two switches are separate, so a new action has to be considered in both.
 */
#include "plugin/VelmorantActionComponent.h"

#include "plugin/IVQSuite.h"
#include "plugin/VQIDs.h"
#include "plugin/baseline_alignment.h"
#include "plugin/conversion_actions.h"
#include "plugin/host/IDialogs.h"
#include "plugin/new_equation.h"
#include "plugin/plugin_session.h"
#include "plugin/shift_baseline.h"
#include "plugin/style_set_actions.h"

void open_plugin_dialog(std::int32_t resource) {
  vq_session()->Dialogs()->OpenDialog(kVQPluginID, kViewResourceType, resource);
}

void edit_selected_equations() {
  host_ptr<IVQSuite> suite = active_suite();
  // Without this test a selection with no equation would reach EditSelectedEquations, whose answer
  // there is a failure.
  if (suite && suite->SelectionHasEquation()) suite->EditSelectedEquations();
}

void VelmorantActionComponent::HandleAction(IActionContext* context, ActionID action) {
  namespace a = vq_action;
  switch (action) {
    case a::new_equation:
    case a::context_new_equation:
      new_equation();
      break;
    case a::edit_equation:
    case a::context_edit_equation:
      edit_selected_equations();
      break;
    case a::shift_baseline_dialog:
    case a::context_shift_baseline:
      open_plugin_dialog(kShiftBaselineDialogResource);
      break;
    case a::conversion_prefs:
      open_plugin_dialog(kConversionPrefDialogResource);
      break;
    case a::about:
      open_plugin_dialog(kAboutDialogResource);
      break;
    case a::preferences:
    case a::context_preferences:
      open_plugin_dialog(kPreferencesDialogResource);
      break;
    case a::align_baseline:
    case a::context_align_baseline:
      align_first_equation_baseline(context);
      break;
    case a::collect_equation_files:
      ::collect_equation_files();
      break;
    case a::apply_style_set_dialog:
      open_plugin_dialog(kApplyStyleSetDialogResource);
      break;
    case a::convert_menu:
    case a::convert_context:
      run_conversion_action(context, action);
      break;
    // Style-set actions have no case of their own, so every ID not listed above is passed on with
    // its number.
    default:
      apply_style_set_action(context, action);
      break;
  }
}

void VelmorantActionComponent::UpdateActionEnabling(IActionContext* context, std::vector<ActionState>& actions) {
  namespace act = vq_action;
  host_ptr<IVQSuite> suite(context ? static_cast<IVQSuite*>(context->QuerySuite(IID_IVQSUITE)) : nullptr);
  // Without a suite only the two new-equation actions are switched on; the other states stay as
  // they came in.
  if (!suite) {
    for (ActionState& a : actions) {
      if (a.id == act::new_equation || a.id == act::context_new_equation) a.enabled = true;
    }
    return;
  }
  // The answers are the same for each action, so the selection is examined once, before the loop.
  const std::int32_t count = suite->CountSelectedItems();
  const bool has_equation = suite->SelectionHasEquation();
  const bool has_inline = suite->SelectionHasInlineEquation();
  const bool can_act = suite->CanActOnEquation();
  const bool has_text = suite->HasSelectedText();
  for (ActionState& a : actions) {
    switch (a.id) {
      case act::new_equation:
      case act::context_new_equation:
        // Both tests are needed: a text selection counts 0 items, so only has_text keeps a marked
        // range from being offered. A bare caret passes.
        a.enabled = count == 0 && !has_text;
        break;
      case act::edit_equation:
        a.enabled = has_equation;
        break;
      case act::shift_baseline_dialog:
        a.enabled = has_inline;
        break;
      case act::align_baseline:
        // Without an inline equation the state is left as it came in. Otherwise first is filled
        // before it is tested, and the action is off if that equation is already aligned.
        if (has_inline) {
          UIDRef first;
          a.enabled = suite->GetFirstEquation(first) && !is_equation_aligned(first);
        }
        break;
      case act::convert_menu:
      case act::convert_context:
        a.enabled = false;
        break;
      // Context entries such as context_edit_equation come here, so they follow CanActOnEquation
      // and not the rule of their menu twins.
      default:
        a.enabled = can_act;
        break;
    }
  }
}
