/*
 * Runs the conversions between text, pictures and equations, choosing the branch by the action's
 * name. For math around the caret, find_delimited_math first makes the math the active selection,
 * and the path for selected text then takes over, so the selection carries the result from one
 * step to the next. Converting text starts a job that yields a placeholder, after which the source
 * text is deleted. put_converted_text_back is the way back: it replaces a placeholder with text.
 */
#include "plugin/conversion_actions.h"

#include "plugin/IVQSuite.h"
#include "plugin/VQIDs.h"
#include "plugin/baseline_alignment.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/ISelection.h"
#include "plugin/job_starters.h"
#include "plugin/page_items.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"
#include "plugin/text_utf.h"

namespace {

bool find_in(const UIDRef& story, std::int32_t start, std::int32_t end, const PMString& text, std::int32_t& s,
             std::int32_t& e) {
  // An empty delimiter counts as not found, so a pair that was left blank is passed over.
  if (text.IsEmpty()) return false;
  return vq_session()->Selection()->FindText(story, start, end, from_utf8(text.GetPlatformString()), s, e);
}

bool is_word_break(char32_t c) { return c == U'\r' || c == U'\t' || c == U' '; }

}  // namespace

void delete_text_range(const UIDRef& story, std::int32_t start, std::int32_t length) {
  IDataBase* db = story.GetDataBase();
  if (db == nullptr) return;
  const std::int32_t total = db->StoryLength(story.GetUID());
  // A start outside the story, or a length as great as the whole story, is ignored, and the caller
  // gets no sign of it.
  if (start >= 0 && start < total && length > 0 && length < total)
    vq_session()->Commands()->DeleteText(story, start, length);
}

void convert_selected_text(IVQSuite* suite) {
  PMString text;
  UIDRef story;
  std::int32_t start = 0, end = 0;
  if (suite == nullptr || !suite->GetSelectedText(text, story, start, end)) return;
  // Nothing selected: nothing to convert.
  if (text.IsEmpty()) return;
  IDataBase* db = story.GetDataBase();
  if (db == nullptr) return;
  const std::int32_t length = end - start;
  // This copy is taken before the job starts, so that the text found behind the placeholder can be
  // compared with it later.
  const std::u32string selected = db->StoryText(story.GetUID(), start, length);
  // The text goes only once its job runs: a job that cannot start loses nothing.
  UIDRef placeholder;
  if (!start_text_job(text.GetPlatformString(), &placeholder)) return;
  // The placeholder stands before the text; the text goes only when it is still there.
  UID placeholder_story = kInvalidUID;
  std::int32_t at = 0;
  if (!inline_anchor(placeholder, placeholder_story, at) || placeholder_story != story.GetUID()) return;
  // The placeholder takes up one character: with its anchor at 10, the text now starts at 11. The
  // comparison keeps other text from being deleted if the story has changed in the meantime.
  if (db->StoryText(story.GetUID(), at + 1, length) == selected) delete_text_range(story, at + 1, length);
}

bool put_converted_text_back(const UIDRef& placeholder, const std::string& text) {
  UID story = kInvalidUID;
  std::int32_t at = 0;
  if (!inline_anchor(placeholder, story, at)) return false;
  // Story and position are fetched before the item is deleted, because a deleted placeholder has
  // no anchor left to ask for.
  const UIDRef story_ref(placeholder.GetDataBase(), story);
  ICommandProcessor* commands = vq_session()->Commands();
  if (commands->DeleteItem(placeholder) != kSuccess) return false;
  return commands->InsertText(story_ref, at, from_utf8(text)) == kSuccess;
}

delimiter_pair_list conversion_pair_list() {
  const conversion_prefs& c = globals().conversion;
  const auto pair = [&](std::size_t i) { return delimiter_pair{c.opening[i], c.closing[i]}; };
  // The search settles on the first pair whose opening it finds, so a "$" in pair 1 tried ahead of
  // a "$$" in pair 5 would match half of the longer delimiter.
  if (c.opening[4].CharCount() >= 2) return {pair(4), pair(0), pair(1), pair(2), pair(3)};
  return {pair(0), pair(4), pair(1), pair(2), pair(3)};
}

void find_delimited_math(const delimiter_pair_list& pairs, delimited_math_search& search) {
  ISelectionMgr* selection = vq_session()->Selection();
  UIDRef story;
  std::int32_t k = 0, focus_end = 0;
  if (!selection->GetTextFocus(story, k, focus_end) || !story.IsValid()) return;
  IDataBase* db = story.GetDataBase();
  search.searching = 1;
  search.caret = k;
  // The paragraph [a, b) around the caret.
  std::int32_t a = 0, b = 0;
  for (const std::int32_t length : db->ParagraphLengths(story.GetUID())) {
    b = a + length;
    // Both comparisons are strict, so a caret at the very start of a paragraph finds none and the
    // function returns with the selection unchanged. With paragraphs of 10 and 8 characters and
    // the caret at 12, a is 10 and b is 18.
    if (a < k && k < b) break;
    a = b;
  }
  if (!(a < k && k < b)) return;
  apply_at_text_focus(story, a, k);
  std::int32_t s = 0, e = 0;
  const PMString* closing = nullptr;
  // The order of the pairs decides, not the distance: an earlier pair wins even if a later pair's
  // opening stands nearer to the caret.
  for (const delimiter_pair& pair : pairs) {
    if (!find_in(story, a, k, pair.opening, s, e)) continue;
    closing = &pair.closing;
    // The opening delimiter nearest before the caret.
    std::int32_t s2 = 0, e2 = 0;
    while (apply_at_text_focus(story, e + 1, k - 1) == 0 && find_in(story, e + 1, k - 1, pair.opening, s2, e2)) {
      s = s2;
      e = e2;
    }
    break;
  }
  std::int32_t d = k;
  if (closing != nullptr) {
    search.searching = 0;
    apply_at_text_focus(story, e, b);
    std::int32_t cs = 0, ce = 0;
    if (find_in(story, e, b, *closing, cs, ce)) {
      d = ce < k ? k - 1 : ce;
    } else {
      d = k - 1;
      // A missing closing delimiter is inserted at the caret, and d moves to its end: with k = 20
      // and two characters, d goes from 19 to 22. If the insertion fails, d stays at 19.
      if (vq_session()->Commands()->InsertText(story, d + 1, from_utf8(closing->GetPlatformString())) == kSuccess)
        d += closing->CharCount() + 1;
    }
  } else {
    // The word before the caret: back to a break with at least two characters after it,
    // never before the start of the story.
    std::int32_t c = k;
    for (; c >= 0; --c) {
      const std::u32string ch = db->StoryText(story.GetUID(), c, 1);
      // A break too close to the caret is stepped over. With k = 10, a space at 8 leaves one
      // character and the loop goes on, while a space at 5 leaves four and gives s = 6. Without
      // any break c ends at -1 and s is 0.
      if (!ch.empty() && is_word_break(ch[0]) && k - c - 1 > 1) break;
    }
    s = c + 1;
    d = k;
  }
  apply_at_text_focus(story, s, d);
}

// When several hold at once, text goes before an equation and an equation before a picture.
const char* conversion_key(bool text, bool equation, bool picture) {
  if (text) return k_convert_selection_key;
  if (equation) return k_convert_equation_key;
  return picture ? k_convert_selection_key : k_convert_text_key;
}

void run_conversion_action(IActionContext* context, ActionID action) {
  host_ptr<IVQSuite> suite(context ? static_cast<IVQSuite*>(context->QuerySuite(IID_IVQSUITE)) : nullptr);
  IActionMgr* actions = vq_session()->Actions();
  if (!suite || actions == nullptr) return;
  const bool has_inline = suite->SelectionHasInlineEquation();
  const bool has_text = suite->HasSelectedText();
  const bool has_graphic = suite->SelectionHasGraphic();
  UIDRef equation;
  suite->GetFirstEquation(equation);
  const std::string name = actions->GetActionName(action);
  if (name == k_convert_selection_key) {
    if (has_text) {
      convert_selected_text(suite.get());
    } else if (has_graphic && !has_inline) {
      UIDRef graphic;
      if (suite->GetFirstGraphic(graphic) && graphic.IsValid()) start_image_job(graphic);
    }
  } else if (name == k_convert_text_key) {
    delimited_math_search search;
    find_delimited_math(conversion_pair_list(), search);
    // The suite is fetched again because find_delimited_math may have changed the active selection
    // since the first one was queried.
    host_ptr<IVQSuite> now = active_suite();
    convert_selected_text(now.get());
  } else if (name == k_convert_equation_key) {
    if (equation.IsValid()) start_conversion_job(equation);
  }
}
