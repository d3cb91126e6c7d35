/*
 * Builds the table through which the host creates, destroys and measures the plug-in's objects.
 * The registration template makes each entry by tying an implementation ID to three functions for
 * one class, so the host can work with IDs and IPMUnknown pointers alone. The list is built at the
 * first call and returned by reference from then on.
 */
#include "plugin/VQRegistrations.h"

#include "plugin/DocWchResponder.h"
#include "plugin/EditEquationThread.h"
#include "plugin/VQEventHandler.h"
#include "plugin/VQIDs.h"
#include "plugin/VQPasteAction.h"
#include "plugin/VQStartupShutdown.h"
#include "plugin/VQSuiteASB.h"
#include "plugin/VQSuiteLayoutCSB.h"
#include "plugin/VQSuiteTextCSB.h"
#include "plugin/VQTool.h"
#include "plugin/VelmorantActionComponent.h"
#include "plugin/conversion_pref_dialog.h"
#include "plugin/preferences_dialogs.h"
#include "plugin/shift_baseline.h"
#include "plugin/style_set_actions.h"

namespace {

// Impl needs a constructor that takes the IHostObject it belongs to.
template <class Impl>
ImplementationRegistration registration(ImplementationID id) {
  // The destroy function casts back to Impl, so the delete runs on the type that was created. It
  // may therefore only get pointers from the create function of the same entry.
  return {id, [](IHostObject* boss) -> IPMUnknown* { return new Impl(boss); },
          [](IPMUnknown* impl) { delete static_cast<Impl*>(impl); }, [] { return sizeof(Impl); }};
}

}  // namespace

// A new implementation needs its ID in VQIDs.h and an entry here. The compiler does not check that
// class and ID belong together: a swapped pair would build and give the host the wrong object.
const std::vector<ImplementationRegistration>& plugin_registrations() {
  static const std::vector<ImplementationRegistration> list{
      registration<VelmorantActionComponent>(kVelmorantActionComponentImpl),
      registration<VQTrackerRegister>(kVQTrackerRegisterImpl),
      registration<VQTool>(kVQToolImpl),
      registration<VQTracker>(kVQTrackerImpl),
      registration<EditEquationThread>(kEditEquationThreadImpl),
      registration<VQEventHandler>(kVQEventHandlerImpl),
      registration<VQStartupShutdown>(kVQStartupShutdownImpl),
      registration<DocWchResponder>(kDocWchResponderImpl),
      registration<DocWchServiceProvider>(kDocWchServiceProviderImpl),
      registration<VQSuiteASB>(kVQSuiteASBImpl),
      registration<VQSuiteLayoutCSB>(kVQSuiteLayoutCSBImpl),
      registration<VQSuiteTextCSB>(kVQSuiteTextCSBImpl),
      registration<ShiftBaselineCmd>(kShiftBaselineCmdImpl),
      registration<AboutDialogController>(kAboutDialogControllerImpl),
      registration<AboutDialogObserver>(kAboutDialogObserverImpl),
      registration<ShiftBaselineDialogController>(kShiftBaselineDialogControllerImpl),
      registration<ShiftBaselineDialogObserver>(kShiftBaselineDialogObserverImpl),
      registration<VQPreferencesDialogController>(kVQPreferencesDialogControllerImpl),
      registration<VQPreferencesDialogObserver>(kVQPreferencesDialogObserverImpl),
      registration<VQPasteActionFilter>(kVQPasteActionFilterImpl),
      registration<VQPasteActionComponent>(kVQPasteActionComponentImpl),
      registration<VQApplyStyleSetDialogController>(kVQApplyStyleSetDialogControllerImpl),
      registration<VQStyleSetMenu>(kVQStyleSetMenuImpl),
      registration<VQEqConversionPrefDialogController>(kVQEqConversionPrefDialogControllerImpl),
      registration<VQEqConversionPrefDialogObserver>(kVQEqConversionPrefDialogObserverImpl),
  };
  return list;
}
