/*
 * Builds the submenu of style sets and runs its entries. RebuildMenu() registers one action per
 * listed style set under its list text, and apply_style_set_action() gets that text back through
 * the action's name, so the registered name is what links an entry to its style set. The chosen
 * name goes into the plug-in globals, from which the job takes it.
 */
#include "plugin/style_set_actions.h"

#include "plugin/IVQSuite.h"
#include "plugin/VQIDs.h"
#include "plugin/data_folders.h"
#include "plugin/host_link_tokens.h"
#include "plugin/job_starters.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

std::string style_set_name_of(const std::string& entry) {
  // Entries are compared with the host's translation, so the text must be in the language the menu
  // was built in.
  if (entry == translate("0x7D200kVQDefaultSettingMenuItemKey")) return vq_token::default_style_set;
  if (entry == translate("0x7D200kVQFactorySettingMenuItemKey")) return vq_token::factory_style_set;
  return entry;
}

void apply_style_set_action(IActionContext* context, ActionID action) {
  // A single apply: its job belongs to no run, so a dialog's run still going on
  // keeps its counts and its summary.
  host_ptr<IVQSuite> suite(context ? static_cast<IVQSuite*>(context->QuerySuite(IID_IVQSUITE)) : nullptr);
  if (!suite) return;
  // Must be set before the job starts, since the job copies the name at that moment.
  globals().style_set_name = PMString(style_set_name_of(vq_session()->Actions()->GetActionName(action)));
  UIDRef first;
  if (suite->GetFirstEquation(first)) start_style_set_job(first);
}

void VQStyleSetMenu::RebuildMenu() {
  IActionMgr* actions = Session()->Actions();
  if (actions == nullptr) return;
  // While added_ is 0 there is no count from an earlier build, so the host's action count bounds
  // the ids to remove.
  if (added_ == 0) added_ = actions->CountActions();
  for (std::int32_t i = 0; i < added_; ++i) {
    const ActionID id = vq_action::first_style_set + static_cast<ActionID>(i);
    actions->RemoveMenuItem(id, k_style_set_menu_path);
    actions->RemoveAction(id);
  }
  const std::vector<std::string> list = list_style_sets();
  added_ = static_cast<std::int32_t>(list.size());
  const std::string not_found = translate("0x7D200kVQStyleSetNotFoundMessageKey");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const double position = static_cast<double>(i) + 8.0;
    if (list[i] == "-") {
      actions->AddMenuItem(vq_action::style_set_separator, std::string(k_style_set_menu_path) + ":-", position);
      continue;
    }
    // Separators use up an index as well: in A, -, B the last entry gets first_style_set + 2 and
    // position 10.
    const ActionID id = vq_action::first_style_set + static_cast<ActionID>(i);
    // The "not found" entry stays disabled: the component is never asked about it.
    const bool found = list[i] != not_found;
    actions->RegisterAction(id, kVQActionComponentBoss, list[i], "KBSCE Other", found,
                            found ? ActionEnabling::custom : ActionEnabling::fixed);
    actions->AddMenuItem(id, k_style_set_menu_path, position);
  }
}
