/*
 * Gives the numbers by which the host and the plug-in name the plug-in's parts. Implementation IDs
 * key the entries of plugin_registrations, class IDs name the objects to create or to redirect to,
 * and action IDs stand for commands and menu entries. Each kind is a number space of its own, so
 * one value may occur in several: 0x7D200 is the plug-in, an implementation, a class, an interface
 * and an action. Within one kind a value must not occur twice.
 */
#pragma once
// The plug-in's numbers: implementations, classes, actions, dialogs, and the
// interface of its selection suite. All share the prefix 0x7D200.
#include "plugin/host/HostTypes.h"

inline constexpr PluginID kVQPluginID = 0x7D200;

// Implementations.
inline constexpr ImplementationID kVelmorantActionComponentImpl = 0x7D200;
// This group does not use 0x7D201 and 0x7D217.
inline constexpr ImplementationID kVQTrackerRegisterImpl = 0x7D202;
inline constexpr ImplementationID kVQToolImpl = 0x7D203;
inline constexpr ImplementationID kVQTrackerImpl = 0x7D204;
inline constexpr ImplementationID kEditEquationThreadImpl = 0x7D205;
inline constexpr ImplementationID kVQEventHandlerImpl = 0x7D206;
inline constexpr ImplementationID kVQStartupShutdownImpl = 0x7D207;
inline constexpr ImplementationID kDocWchResponderImpl = 0x7D208;
// The provider tells the host which signals are wanted, the responder above receives them. The
// provider has no class ID of its own in the list below.
inline constexpr ImplementationID kDocWchServiceProviderImpl = 0x7D209;
// The suite has three implementations, this one and the next two, and callers ask for it by the
// single interface IID_IVQSUITE.
inline constexpr ImplementationID kVQSuiteASBImpl = 0x7D20A;
inline constexpr ImplementationID kVQSuiteLayoutCSBImpl = 0x7D20B;
inline constexpr ImplementationID kVQSuiteTextCSBImpl = 0x7D20C;
inline constexpr ImplementationID kShiftBaselineCmdImpl = 0x7D20D;
inline constexpr ImplementationID kAboutDialogControllerImpl = 0x7D20E;
inline constexpr ImplementationID kAboutDialogObserverImpl = 0x7D20F;
inline constexpr ImplementationID kShiftBaselineDialogControllerImpl = 0x7D210;
inline constexpr ImplementationID kShiftBaselineDialogObserverImpl = 0x7D211;
inline constexpr ImplementationID kVQPreferencesDialogControllerImpl = 0x7D212;
inline constexpr ImplementationID kVQPreferencesDialogObserverImpl = 0x7D213;
inline constexpr ImplementationID kVQPasteActionFilterImpl = 0x7D214;
inline constexpr ImplementationID kVQPasteActionComponentImpl = 0x7D215;
inline constexpr ImplementationID kVQApplyStyleSetDialogControllerImpl = 0x7D216;
inline constexpr ImplementationID kVQStyleSetMenuImpl = 0x7D218;
inline constexpr ImplementationID kVQEqConversionPrefDialogControllerImpl = 0x7D219;
inline constexpr ImplementationID kVQEqConversionPrefDialogObserverImpl = 0x7D21A;

// Classes: an edit job and the event handler are made by the plug-in itself; the
// paste component's class is the one the paste filter redirects to.
inline constexpr ClassID kVQActionComponentBoss = 0x7D200;
inline constexpr ClassID kVQToolBoss = 0x7D203;
inline constexpr ClassID kVQTrackerBoss = 0x7D204;
inline constexpr ClassID kEditEquationThreadBoss = 0x7D205;
// DocWchResponder::Respond creates its event handler from this class.
inline constexpr ClassID kVQEventHandlerBoss = 0x7D206;
inline constexpr ClassID kVQStartupShutdownBoss = 0x7D207;
inline constexpr ClassID kDocWchResponderBoss = 0x7D208;
inline constexpr ClassID kShiftBaselineCmdBoss = 0x7D20D;
inline constexpr ClassID kAboutDialogBoss = 0x7D20E;
// Class and implementation numbers do not always agree: this class is 0x7D20F but its
// implementation 0x7D215, while 0x7D20F as an implementation is the observer of the about dialog.
// Look up each number; do not derive one from the other.
inline constexpr ClassID kVQPasteActionComponentBoss = 0x7D20F;
inline constexpr ClassID kShiftBaselineDialogBoss = 0x7D210;
inline constexpr ClassID kVQPreferencesDialogBoss = 0x7D212;
inline constexpr ClassID kVQPasteActionFilterBoss = 0x7D214;
inline constexpr ClassID kVQApplyStyleSetDialogBoss = 0x7D216;
inline constexpr ClassID kVQStyleSetMenuBoss = 0x7D218;
inline constexpr ClassID kVQEqConversionPrefDialogBoss = 0x7D219;
// The host's class under which the tracker registers.
inline constexpr ClassID kVQTrackerHostClass = 118787;

// The selection suite's interface.
inline constexpr PMIID IID_IVQSUITE = 0x7D200;

// Dialog resources.
inline constexpr std::int32_t kAboutDialogResource = 252;
// Dialog resources are numbered outside the plug-in's prefix.
inline constexpr std::int32_t kShiftBaselineDialogResource = 253;
inline constexpr std::int32_t kPreferencesDialogResource = 255;
inline constexpr std::int32_t kConversionPrefDialogResource = 13000;
inline constexpr std::int32_t kApplyStyleSetDialogResource = 14000;

// Actions.
namespace vq_action {
inline constexpr ActionID new_equation = 0x7D200;
inline constexpr ActionID edit_equation = 0x7D201;
inline constexpr ActionID shift_baseline_dialog = 0x7D203;
inline constexpr ActionID conversion_prefs = 0x7D205;
inline constexpr ActionID about = 0x7D206;
// The context menu entries have IDs apart from the commands above, because VQEventHandler removes
// them by action at each right click. With a shared ID the removal would also hit the entries of
// the other command.
inline constexpr ActionID context_new_equation = 0x7D208;
inline constexpr ActionID context_edit_equation = 0x7D209;
inline constexpr ActionID context_shift_baseline = 0x7D20A;
// One ID serves the separators of all three context menus, so a single removal clears them.
inline constexpr ActionID context_separator = 0x7D20B;
inline constexpr ActionID preferences = 0x7D20C;
inline constexpr ActionID align_baseline = 0x7D20D;
inline constexpr ActionID context_align_baseline = 0x7D20E;
inline constexpr ActionID context_preferences = 0x7D20F;
inline constexpr ActionID style_set_separator = 0x7D212;
inline constexpr ActionID collect_equation_files = 0x7D214;
inline constexpr ActionID apply_style_set_dialog = 0x7D215;
inline constexpr ActionID convert_menu = 0x7D216;
// Kept apart from convert_menu since the right click renames and removes this one.
inline constexpr ActionID convert_context = 0x7D217;
// The highest action here, so values counted up from it meet no other action of this list.
inline constexpr ActionID first_style_set = 0x7D232;
}  // namespace vq_action
