/*
 * Turns mouse events of the layout view into equation commands by asking the selection suite. A
 * double click counts as handled only if it hits a selected equation and EditSelectedEquations
 * returns 0. A right click clears the plug-in's earlier context entries, adds those that suit the
 * selection, and then goes on to the base class. The suite is fetched anew for each event, so the
 * answers follow the current selection.
 */
#include "plugin/VQEventHandler.h"

#include "plugin/IVQSuite.h"
#include "plugin/VQIDs.h"
#include "plugin/baseline_alignment.h"
#include "plugin/conversion_actions.h"
#include "plugin/host/ISelection.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

constexpr const char* k_default_menu = "RtMouseDefault";
constexpr const char* k_layout_menu = "RtMouseLayout";
constexpr const char* k_text_menu = "RtMouseText";

}  // namespace

bool VQEventHandler::HandleDoubleClick(const HostEvent& event) {
  // Only the plain selection tool opens an equation.
  if (!event.selection_tool || (event.modifiers & 0xFF) >= 0x20) return false;
  host_ptr<IVQSuite> suite = active_suite();
  IEventHandlerMgr* view = Session()->EventHandlers();
  if (!suite || !view->HasFrontView()) return false;
  const PMPoint p = view->WindowToPasteboard(event.window_point);
  // The order matters: && stops at the first false, so a click beside the equations never reaches
  // EditSelectedEquations.
  return suite->IsPointInSelectedEquation(p) && suite->SelectionHasEquation() && suite->EditSelectedEquations() == 0;
}

bool VQEventHandler::RButtonDn(const HostEvent& event) {
  IActionMgr* menus = Session()->Actions();
  if (menus != nullptr) {
    using namespace vq_action;
    const auto add = [&](ActionID id, const char* path, double position) { menus->AddMenuItem(id, path, position); };
    const auto add_to_all = [&](ActionID id, double position) {
      for (const char* path : {k_default_menu, k_layout_menu, k_text_menu}) add(id, path, position);
    };
    add(context_separator, "RtMouseDefault:-", 1.9);
    // Without this the entries of the last right click would stay beside the new ones. Removal
    // goes by action, so it covers all three menus.
    for (const ActionID id : {context_new_equation, context_edit_equation, context_shift_baseline,
                              context_align_baseline, context_separator, convert_context})
      menus->RemoveMenuItemsOfAction(id);
    host_ptr<IVQSuite> suite = active_suite();
    if (!suite) {
      add_to_all(context_new_equation, 1.0);
    } else {
      const std::int32_t n = suite->CountSelectedItems();
      const bool e = suite->SelectionHasEquation();
      const bool i = suite->SelectionHasInlineEquation();
      const bool t = suite->HasSelectedText();
      const bool g = suite->SelectionHasGraphic();
      const bool c = suite->CanConvertAtCaret();
      suite->CanActOnEquation();
      // Tested before the plain equation because only an inline one gets the baseline entries.
      // Aligning is offered only while the first graphic is not aligned yet.
      if (i) {
        add(context_edit_equation, k_layout_menu, 1.1);
        add(context_shift_baseline, k_layout_menu, 1.2);
        add(context_separator, "RtMouseLayout:-", 1.9);
        UIDRef first;
        if (suite->GetFirstGraphic(first) && !is_equation_aligned(first)) add(context_align_baseline, k_layout_menu, 1.3);
      } else if (e) {
        add(context_edit_equation, k_layout_menu, 1.1);
        add(context_separator, "RtMouseLayout:-", 1.9);
      } else if (n == 0 && !t) {
        add_to_all(context_new_equation, 1.0);
      }
      // Selected text, a picture, or math at the caret when the conversion is on. The
      // entry is named for what it converts here: the conversion follows its name.
      if (t || g || (c && globals().conversion.conversion_switch != 0)) {
        menus->SetActionName(convert_context, conversion_key(t, e || i, g));
        // Position 1.4 lies behind the equation entries (1.1 to 1.3) and before the separator at
        // 1.9.
        add_to_all(convert_context, 1.4);
      }
      add(context_separator, "RtMouseLayout:-", 1.9);
      add(context_separator, "RtMouseText:-", 1.9);
    }
  }
  return CEventHandler::RButtonDn(event);
}
