// The plug-in's resources: its classes and add-ins, actions, menus, dialogs
// with their widgets, and the English texts of its string keys.
#include "plugin/VQIDs.h"
#include "plugin/VQRegistrations.h"
#include "plugin/conversion_actions.h"
#include "plugin/conversion_pref_dialog.h"
#include "plugin/host/HostIDs.h"
#include "plugin/preferences_dialogs.h"
#include "plugin/shift_baseline.h"
#include "plugin/style_set_actions.h"

namespace {

// Menu path that the rows of menus() share. Its last segment is itself a string key: strings()
// maps it to "Velmorant", so the two spellings must stay the same, character for character.
constexpr const char* k_menu = "Main:Plugin_Menu:0x7D200kVQPluginMenuKey";
using K = WidgetKind;

// Each row binds one class ID to the interfaces it answers, and each interface to the ID of its
// implementation. The IDs come back further down: actions() names the action component, dialogs()
// names the dialog classes, and plugin_resources() lists the start-up, responder, tool, action
// filter and dynamic menu classes again by role. A class renamed or removed here has to be
// followed through those places too.
std::vector<BossClassDef> classes() {
  return {
      {kVQActionComponentBoss, {{IID_IACTIONCOMPONENT, kVelmorantActionComponentImpl}}},
      {kVQToolBoss, {{IID_ITOOL, kVQToolImpl}, {IID_ITRACKERREGISTER, kVQTrackerRegisterImpl}}},
      {kVQTrackerBoss, {{IID_ITRACKER, kVQTrackerImpl}}},
      {kEditEquationThreadBoss, {{IID_IIDLETASK, kEditEquationThreadImpl}}},
      {kVQEventHandlerBoss, {{IID_IEVENTHANDLER, kVQEventHandlerImpl}}},
      {kVQStartupShutdownBoss, {{IID_ISTARTUPSHUTDOWN, kVQStartupShutdownImpl}}},
      {kDocWchResponderBoss,
       {{IID_IRESPONDER, kDocWchResponderImpl}, {IID_ISERVICEPROVIDER, kDocWchServiceProviderImpl}}},
      {kShiftBaselineCmdBoss, {{IID_ICOMMAND, kShiftBaselineCmdImpl}}},
      {kAboutDialogBoss,
       {{IID_IDIALOGCONTROLLER, kAboutDialogControllerImpl}, {IID_IOBSERVER, kAboutDialogObserverImpl}}},
      {kVQPasteActionComponentBoss, {{IID_IACTIONCOMPONENT, kVQPasteActionComponentImpl}}},
      {kShiftBaselineDialogBoss,
       {{IID_IDIALOGCONTROLLER, kShiftBaselineDialogControllerImpl},
        {IID_IOBSERVER, kShiftBaselineDialogObserverImpl}}},
      {kVQPreferencesDialogBoss,
       {{IID_IDIALOGCONTROLLER, kVQPreferencesDialogControllerImpl},
        {IID_IOBSERVER, kVQPreferencesDialogObserverImpl}}},
      {kVQPasteActionFilterBoss, {{IID_IACTIONFILTER, kVQPasteActionFilterImpl}}},
      {kVQApplyStyleSetDialogBoss, {{IID_IDIALOGCONTROLLER, kVQApplyStyleSetDialogControllerImpl}}},
      {kVQStyleSetMenuBoss, {{IID_IDYNAMICMENU, kVQStyleSetMenuImpl}}},
      {kVQEqConversionPrefDialogBoss,
       {{IID_IDIALOGCONTROLLER, kVQEqConversionPrefDialogControllerImpl},
        {IID_IOBSERVER, kVQEqConversionPrefDialogObserverImpl}}},
  };
}

// Adds the same suite interface to three selection classes of the host. The abstract part finds
// the concrete ones by querying for IID_IVQSUITE, so a kind of selection can answer suite calls
// only if its class carries that interface; a new concrete part needs its own row here.
std::vector<BossClassDef> addins() {
  return {
      {kAbstractSelectionBoss, {{IID_IVQSUITE, kVQSuiteASBImpl}}},
      {kLayoutSelectionBoss, {{IID_IVQSUITE, kVQSuiteLayoutCSBImpl}}},
      {kTextSelectionBoss, {{IID_IVQSUITE, kVQSuiteTextCSBImpl}}},
  };
}

// Ties each action ID to the component that handles it and to the key of its name. A menu entry
// and its context-menu twin share a key but keep separate IDs, because the component may enable
// them by different rules: edit_equation follows SelectionHasEquation, while context_edit_equation
// follows CanActOnEquation.
std::vector<ActionDef> actions() {
  using namespace vq_action;
  // One component serves the whole table, and it picks the work by ID in HandleAction. An action
  // added here without a case there ends in the default branch, which passes it to
  // apply_style_set_action.
  const ClassID c = kVQActionComponentBoss;
  return {
      {new_equation, c, "0x7D200kVQNewEquationMenuItemKey"},
      {edit_equation, c, "0x7D200kVQEditEquationMenuItemKey"},
      {0x7D202, c, "0x7D200kVQDefaultSettingMenuItemKey"},
      {shift_baseline_dialog, c, "0x7D200kVQShiftBaselineMenuItemKey"},
      {0x7D204, c, "0x7D200kVQFactorySettingMenuItemKey"},
      {conversion_prefs, c, "0x7D200kVQConversionPrefsMenuItemKey"},
      {about, c, "0x7D200kVQAboutMenuItemKey"},
      {context_new_equation, c, "0x7D200kVQNewEquationMenuItemKey"},
      {context_edit_equation, c, "0x7D200kVQEditEquationMenuItemKey"},
      {context_shift_baseline, c, "0x7D200kVQShiftBaselineMenuItemKey"},
      {context_separator, c, "-"},
      {preferences, c, "0x7D200kVQPreferencesMenuItemKey"},
      {align_baseline, c, "0x7D200kVQAlignBaselineMenuItemKey"},
      {context_align_baseline, c, "0x7D200kVQAlignBaselineMenuItemKey"},
      {context_preferences, c, "0x7D200kVQPreferencesMenuItemKey"},
      {collect_equation_files, c, "0x7D200kVQCollectEquationsMenuItemKey"},
      {apply_style_set_dialog, c, "0x7D200kVQApplyStyleSetMenuItemKey"},
      // The component answers "disabled" for the conversions: the host is not to ask.
      {convert_menu, c, k_convert_selection_key, ActionEnabling::fixed},
      {convert_context, c, k_convert_text_key, ActionEnabling::fixed},
  };
}

// Places actions in the plug-in's menu. The row refers to an action only by ID; its name and
// handler come from actions(), so an ID used here needs a row there. The context_ actions and
// convert_context have no position in this menu.
std::vector<MenuDef> menus() {
  using namespace vq_action;
  // The number is the entry's position. As it is a floating-point value, an entry can go between
  // 2.0 and 3.0 as 2.5 without renumbering the rest, and the jumps from 7 to 20 and from 21 to 30
  // leave room for whole numbers.
  return {
      {new_equation, k_menu, 1.0},          {edit_equation, k_menu, 2.0},
      {shift_baseline_dialog, k_menu, 3.0}, {align_baseline, k_menu, 4.0},
      {apply_style_set_dialog, k_menu, 5.0}, {convert_menu, k_menu, 6.0},
      {collect_equation_files, k_menu, 7.0}, {preferences, k_menu, 20.0},
      {conversion_prefs, k_menu, 21.0},      {about, k_menu, 30.0},
  };
}

// Describes each dialog by resource number, class and widgets. The resource number is what
// HandleAction gives to open_plugin_dialog, and the class must be one that classes() equips with a
// dialog controller. The widget IDs come from the headers of the dialogs, so a widget removed here
// must also go from the code that reads it.
std::vector<DialogDef> dialogs() {
  namespace s = shift_baseline_widget;
  namespace p = prefs_widget;
  namespace c = conversion_widget;
  namespace y = style_set_widget;
  // Built apart from the other dialogs because its length is not fixed: these four widgets come
  // first, and the loop adds more for each delimiter pair.
  std::vector<WidgetDef> conversion{{c::conversion_switch, K::check_box},
                                    {c::target_switch, K::check_box},
                                    {c::defaults, K::button},
                                    {c::target, K::drop_down}};
  // Adds three widgets per pair, so n pairs give 4 + 3n widgets; two pairs would give 10. The
  // bound is the size of opening alone, yet the same index reads closing and flag, so those two
  // must have at least as many elements.
  for (std::size_t i = 0; i < c::opening.size(); ++i) {
    conversion.push_back({c::opening[i], K::text});
    conversion.push_back({c::closing[i], K::text});
    conversion.push_back({c::flag[i], K::check_box});
  }
  // The third value of a radio button is its group, within which one choice replaces another. The
  // preferences dialog needs two groups, so that choosing the folder (1) leaves the choice of file
  // names (2) alone. The style-set dialog uses 1 again for its four scopes, as the numbers are
  // counted per dialog.
  return {
      {kAboutDialogResource, kAboutDialogBoss, {{k_about_widget, K::check_box}}},
      {kShiftBaselineDialogResource,
       kShiftBaselineDialogBoss,
       {{s::position, K::text},
        {s::guide, K::check_box},
        {s::watched, K::check_box},
        {s::use_own, K::button},
        {s::baseline, K::static_text},
        {s::height, K::static_text},
        {s::width, K::static_text}}},
      {kPreferencesDialogResource,
       kVQPreferencesDialogBoss,
       {{p::editor_path, K::text},
        {p::embed, K::check_box},
        {p::choose_editor, K::button},
        {p::delete_unused, K::check_box},
        {p::next_to_document, K::radio_button, 1},
        {p::fixed, K::radio_button, 1},
        {p::fixed_folder, K::text},
        {p::choose_folder, K::button},
        {p::default_names, K::radio_button, 2},
        {p::pattern_names, K::radio_button, 2},
        {p::pattern, K::text},
        {p::counter, K::text},
        {p::delete_unused_detail, K::check_box}}},
      {kConversionPrefDialogResource, kVQEqConversionPrefDialogBoss, conversion},
      {kApplyStyleSetDialogResource,
       kVQApplyStyleSetDialogBoss,
       {{y::list, K::drop_down},
        {y::scope_selection, K::radio_button, 1},
        {y::scope_text_frame, K::radio_button, 1},
        {y::scope_page, K::radio_button, 1},
        {y::scope_document, K::radio_button, 1},
        {y::force, K::check_box}}},
  };
}

// clang-format off
std::vector<StringDef> strings() {
  // Code refers to these texts by key, as alert_key does with "0x7D200kStrKeyEditNow", so a
  // changed key must be changed at its users as well. Some values are data and not wording, among
  // them the conversion delimiters and StyleSetPath.txt. A doubled backslash is C++ escaping and
  // stands for one character. Limits such as 200 equations or 256,000 bytes are plain text here
  // and do not follow a limit changed in code.
  return {
      {"0x7D200VelmorantkVQToolStringKey", "Velmorant Equation Tool"},
      {"0x7D200_MAX_VQ_GRAPHIC_OBJ_MSG", "The picture is too large to be converted (at most 256,000 bytes)."},
      {"0x7D200kAboutDialogTitleKey", "Velmorant Plug-in for the page-layout host"},
      {"0x7D200kShiftBaselineCmdStringKey", "Shift Baseline"},
      {"0x7D200kStrErrMaxNumber", "At most 200 equations can be edited at the same time."},
      {"0x7D200kStrErrNoEqFound", "No equation was found."},
      {"0x7D200kStrKeyEPSLocNotExist", "No folder for the EPS files was given; the folder next to the document is used."},
      {"0x7D200kStrKeyEPSNameFormatNotExist", "No file name pattern was given; default names are used."},
      {"0x7D200kStrKeyEditNow", "This equation is being edited already."},
      {"0x7D200kStrKeyErrConnectVelmorant", "Could not connect to VelmorantPro."},
      {"0x7D200kStrKeyErrCreateSocket", "Could not create a socket."},
      {"0x7D200kStrKeyErrFindPort", "No free port was found for VelmorantPro."},
      {"0x7D200kStrKeyErrImportEps", "The equation could not be placed."},
      {"0x7D200kStrKeyErrMemory", "Not enough memory, or the equation could not be read."},
      {"0x7D200kStrKeyErrProtocol", "The connection to VelmorantPro failed."},
      {"0x7D200kStrKeyErrRunVelmorant", "VelmorantPro could not be started. Please check the editor in the preferences."},
      {"0x7D200kStrKeyErrVersion", "This version of VelmorantPro does not work with this plug-in."},
      {"0x7D200kStrKeyErrWinsockInit", "The network library could not be started."},
      {"0x7D200kStrKeyFileNotExist", "The editor program does not exist."},
      {"0x7D200kStrKeyMsg13", "Choose VelmorantPro"},
      {"0x7D200kStrKeyMsg14", "Choose a folder"},
      {"0x7D200kStrKeyMsg16", "Equation files collected: "},
      {"0x7D200kStrKeyMsg17", "written: "},
      {"0x7D200kStrKeyMsg18", "copied: "},
      {"0x7D200kStrStyleSetMsg1Key", "Equations:"},
      {"0x7D200kStrStyleSetMsg2Key", "Started:"},
      {"0x7D200kStrStyleSetMsg3Key", "Sent:"},
      {"0x7D200kStrStyleSetMsg4Key", "Closed without change:"},
      {"0x7D200kVQConvertEqToTextMenuItemKey", "Convert Equation to Text"},
      {"0x7D200kVQConvertSelToEqMenuItemKey", "Convert Selection to Equation"},
      {"0x7D200kVQConvertTextToEqMenuItemKey", "Convert Text to Equation"},
      {"0x7D200kVQDefaultSettingMenuItemKey", "Default Setting"},
      {"0x7D200kVQFactorySettingMenuItemKey", "Factory Setting"},
      {"0x7D200kVQEqConversionPlainTeXInitialString", "$"},
      {"0x7D200kVQEqConversionLaTeXInitialString", "$$"},
      {"0x7D200kVQEqConversionMathMLInitialString", "<math"},
      {"0x7D200kVQEqConversionMathMLInitialString1", "</math>"},
      {"0x7D200kVQEqConversionVQDInitialString", "\\INFORMATION"},
      {"0x7D200kVQEqConversionVQDInitialString1", "\\CONTENT"},
      {"0x7D200kVQEqTurnOnAutoChkWarnMsg", "A delimiter pair that is switched on needs both delimiters."},
      {"0x7D200kVQProStyleSetPathTextFileKey", "StyleSetPath.txt"},
      {"0x7D200kVQStyleSetNotFoundMessageKey", "No style set found"},
      {"0x7D200kVQVelmorantProEditionKey", "Velmorant Equation Editor"},
      {"0x7D200kVQVelmorantUserDataKey", "Velmorant User Data v7"},
      {"0x7D200kVQVelmorantStyleSetKey", "StyleSets"},
      {"0x7D200kVQPluginMenuKey", "Velmorant"},
      {"0x7D200kVQApplyStyleSetToThisEqsMenuItemKey", "Apply Style Set"},
  };
}
// clang-format on

}  // namespace

// Hands out the complete description of the plug-in. The tables are built on the first call and
// kept in a function-local static, so later calls return the same object and the reference stays
// valid while the program runs.
const PlugInResources& plugin_resources() {
  // The values are matched to the members of PlugInResources by position. The last five are all
  // short lists of class IDs, so two of them in the wrong order may still compile and register a
  // class in the wrong role.
  static const PlugInResources r{kVQPluginID,
                                 classes(),
                                 addins(),
                                 actions(),
                                 menus(),
                                 dialogs(),
                                 strings(),
                                 {kVQStartupShutdownBoss},
                                 {kDocWchResponderBoss},
                                 {kVQToolBoss},
                                 {kVQPasteActionFilterBoss},
                                 {kVQStyleSetMenuBoss}};
  return r;
}
