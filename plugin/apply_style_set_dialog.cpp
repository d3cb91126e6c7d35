// The apply-style-set dialog: a style set for every equation of a scope (the
// selection, one text frame's text, the page, the document), up to 200 at once.
#include <algorithm>
#include <cstdint>

#include "plugin/IVQSuite.h"
#include "plugin/data_folders.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/ISelection.h"
#include "plugin/job_starters.h"
#include "plugin/page_items.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"
#include "plugin/style_set_actions.h"

namespace w = style_set_widget;

namespace {

// A bare caret, where start equals end, adds nothing, so a caller can read a list that stays empty
// as "no equation in the selected text".
void equations_of_text_selection(UIDList& list) {
  UIDRef story;
  std::int32_t start = 0, end = 0;
  if (!vq_session()->Selection()->GetTextFocus(story, start, end) || !story.IsValid() || end - start <= 0) return;
  collect_equations_in_range(story, start, end, list);
}

// The equations in the text that the text frame of an item shows (the story's final
// paragraph mark left out).
void equations_of_frame_text(const UIDRef& item, UIDList& list) {
  const UIDRef frame = text_frame_of(item);
  IDataBase* db = frame.GetDataBase();
  if (db == nullptr || !frame.IsValid()) return;
  const UID story = db->StoryOfTextFrame(frame.GetUID());
  std::int32_t e = 0, d = 0;
  if (story == kInvalidUID || !db->TextFrameSpan(frame.GetUID(), e, d)) return;
  const std::int32_t length = db->StoryLength(story);
  if (length <= 1 || d <= 0) return;
  // The final mark is dropped only when the frame's span reaches the story's end. In a story of
  // length 50, a span of 40 from e = 10 ends at 49, while a span of 20 from there ends at 30.
  const std::int32_t end = e + d >= length ? e + d - 1 : e + d;
  collect_equations_in_range(UIDRef(db, story), e, end, list);
}

void equations_of_page(IDataBase* db, UID page, UIDList& list) {
  for (const UID item : db->ItemsOnPage(page)) {
    const UIDRef ref(db, item);
    if (is_equation(ref)) {
      // The lookup keeps an equation already in the list from being added again, which would count
      // it twice toward the run's limit and total.
      if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
    } else if (is_text_frame_item(ref)) {
      equations_of_frame_text(ref, list);
    }
  }
}

}  // namespace

// Offers the style sets and presets the narrowest scope that has something to work on: the
// selection if it holds an equation, else the text frame, else the page. Scopes narrower than the
// preset one are disabled.
void VQApplyStyleSetDialogController::InitializeDialogFields() {
  CDialogController::InitializeDialogFields();
  IDialogPanel* panel = Panel();
  panel->ClearEntries(w::list);
  const std::string not_found = translate("0x7D200kVQStyleSetNotFoundMessageKey");
  const std::vector<std::string> entries = list_style_sets();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    panel->AppendEntry(w::list, entries[i]);
    // The not-found message stands in the list like a style set, so it is disabled to keep it from
    // being chosen as one.
    if (entries[i] == not_found) panel->EnableEntry(w::list, static_cast<std::int32_t>(i), false);
  }
  panel->SelectEntry(w::list, 0);
  panel->Enable(w::scope_selection, true);
  panel->Enable(w::scope_text_frame, true);
  host_ptr<IVQSuite> suite = active_suite();
  const auto page_only = [&] {
    panel->Enable(w::scope_selection, false);
    panel->Enable(w::scope_text_frame, false);
    panel->SetState(w::scope_page, 1);
  };
  if (!suite) {
    page_only();
    return;
  }
  UIDList found;
  equations_of_text_selection(found);
  if (suite->CanActOnEquation() || !found.empty()) {
    panel->SetState(w::scope_selection, 1);
    return;
  }
  panel->Enable(w::scope_selection, false);
  UIDRef single;
  if (suite->HasTextFocus() || (suite->GetSingleSelectedItem(single) && is_text_frame_item(single))) {
    panel->SetState(w::scope_text_frame, 1);
    return;
  }
  page_only();
}

// Gathers the equations of the chosen scope, checks how many there are, then starts one job for
// each under a new run id. The force flag and the style set name go into the globals before the
// check, so they change even when an alert ends the call.
void VQApplyStyleSetDialogController::ApplyFields(WidgetID) {
  plugin_globals& g = globals();
  g.style_set_force = 0;
  IDialogPanel* panel = Panel();
  host_ptr<IVQSuite> suite = active_suite();
  IDataBase* db = front_document();
  UIDList list;
  if (panel->GetState(w::scope_selection)) {
    equations_of_text_selection(list);
    UIDRef first;
    // When the selected text gives no equation, the first one the suite reports is taken, and the
    // run then has a single target.
    if (list.empty() && suite && suite->GetFirstEquation(first) && first.IsValid()) list.push_back(first);
  } else if (panel->GetState(w::scope_text_frame)) {
    UIDRef single;
    if (suite && suite->GetSingleSelectedItem(single)) {
      if (is_equation(single)) {
        list.push_back(single);
      } else {
        equations_of_frame_text(single, list);
      }
    } else {
      UIDRef story;
      std::int32_t start = 0, end = 0;
      if (vq_session()->Selection()->GetTextFocus(story, start, end) && story.IsValid()) {
        IDataBase* sdb = story.GetDataBase();
        // With only a text focus, the frame is the one that shows the start of the focus, and all
        // of its text is searched, not just the selected range.
        equations_of_frame_text(UIDRef(sdb, sdb->TextFrameAt(story.GetUID(), start)), list);
      }
    }
  } else if (panel->GetState(w::scope_page)) {
    if (db != nullptr) equations_of_page(db, db->FrontPage(), list);
  } else if (panel->GetState(w::scope_document) && db != nullptr) {
    for (const UID spread : db->Spreads()) {
      for (const UID page : db->Pages(spread)) equations_of_page(db, page, list);
    }
  }
  if (panel->GetState(w::force)) g.style_set_force = 1;
  g.style_set_name = PMString(style_set_name_of(panel->GetText(w::list)));
  const auto n = static_cast<std::int32_t>(list.size());
  // Exactly k_max_style_set_run equations still pass. One more refuses the whole run rather than
  // cutting it short, before any job is started.
  if (n > k_max_style_set_run) {
    alert_text(translate("0x7D200kStrStyleSetMsg1Key") + std::to_string(n) + "\n\n" +
               translate("0x7D200kStrErrMaxNumber"));
    return;
  }
  if (n == 0) {
    alert_key("0x7D200kStrErrNoEqFound");
    return;
  }
  // A new run; jobs of an earlier one still going on no longer count.
  const std::uint32_t id = g.run.id == UINT32_MAX ? 1 : g.run.id + 1;
  // The new id is worked out before this line because the assignment replaces the old run, id
  // included. The id wraps from UINT32_MAX to 1, so a run never gets 0.
  g.run = style_set_run{};
  g.run.id = id;
  g.run.total = n;
  for (const UIDRef& e : list) {
    // The first job that cannot start ends the loop, leaving started below total. If the third of
    // five fails, started is 2 and last_target is the second equation.
    if (!start_style_set_job(e, id)) break;
    ++g.run.started;
    g.run.last_target = e;
  }
}
