/*
 * Answers the suite's calls for a caret or a range of text. Each method first gets the story and
 * the character range through focus and gives up if that fails; start equal to end means a caret.
 * Equations are found through the characters that anchor them, and the methods differ in which
 * character they look at.
 */
#include "plugin/VQSuiteTextCSB.h"

#include "plugin/baseline_alignment.h"
#include "plugin/equation_placing.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/ISelection.h"
#include "plugin/page_items.h"
#include "plugin/text_utf.h"

// True also guarantees a valid story, which is why the callers use its database without a further
// test.
bool VQSuiteTextCSB::focus(UIDRef& story, std::int32_t& start, std::int32_t& end) {
  host_ptr<ITextTarget> target(Boss(), IID_ITEXTTARGET);
  return target && target->GetTextFocus(story, start, end) && story.IsValid();
}

UIDList VQSuiteTextCSB::equations_at(const UIDRef& story, std::int32_t index) {
  UIDList list;
  collect_equations_in_range(story, index, index + 1, list);
  return list;
}

std::int16_t VQSuiteTextCSB::HasTextFocus() {
  UIDRef story;
  std::int32_t start = 0, end = 0;
  return focus(story, start, end);
}

std::int32_t VQSuiteTextCSB::InsertInlineEquation(const PMString& eps_path, EquationInfo& info) {
  UIDRef story;
  std::int32_t start = 0, end = 0;
  if (!focus(story, start, end)) return 1;
  return insert_inline_eps(story, start, end, eps_path.GetPlatformString(), info.frame);
}

std::int16_t VQSuiteTextCSB::GetFirstEquation(UIDRef& out) {
  UIDRef story;
  std::int32_t start = 0, end = 0;
  // Needs a range, and looks only at its first character: an equation further inside the selection
  // is not found.
  if (!focus(story, start, end) || start == end) return 0;
  const UIDList list = equations_at(story, start);
  if (list.size() != 1) return 0;
  out = list[0];
  return 1;
}

std::int16_t VQSuiteTextCSB::CanActOnEquation() {
  UIDRef story;
  std::int32_t start = 0, end = 0;
  // Needs a caret, and looks at the character just after it, unlike AlignEquationBeforeCaret.
  if (!focus(story, start, end) || start != end) return 0;
  return !equations_at(story, start).empty();
}

std::int16_t VQSuiteTextCSB::HasSelectedText() {
  UIDRef story;
  std::int32_t start = 0, end = 0;
  return focus(story, start, end) && end != start;
}

std::int16_t VQSuiteTextCSB::CanConvertAtCaret() {
  UIDRef story;
  std::int32_t a = 0, end = 0;
  if (!focus(story, a, end)) return 0;
  IDataBase* db = story.GetDataBase();
  const std::int32_t length = db->StoryLength(story.GetUID());
  // Near the end of the story the character at the position decides. In a story of 10 characters,
  // position 8 leaves 2, so a carriage return there gives 0; position 7 leaves 3 and gives 1
  // without reading the text. At the very end the read text is empty, which counts as yes.
  if (length - a < 3) {
    const std::u32string here = db->StoryText(story.GetUID(), a, 1);
    return here.empty() || here[0] != U'\r';
  }
  return a != 0;
}

std::int16_t VQSuiteTextCSB::GetSelectedText(PMString& text, UIDRef& story, std::int32_t& start, std::int32_t& end) {
  if (!focus(story, start, end)) return 0;
  std::u32string chars = story.GetDataBase()->StoryText(story.GetUID(), start, end - start);
  // Anchor characters are dropped, so the text can be shorter than the range: five characters with
  // one anchor give four. Positions in the story must come from start and end, not from the text.
  // A caret gives no characters but still answers 1.
  std::erase(chars, kAnchorCharacter);
  text.Append(std::string_view(to_utf8(chars)));
  return 1;
}

std::int32_t VQSuiteTextCSB::AlignEquationBeforeCaret() {
  UIDRef story;
  std::int32_t start = 0, end = 0;
  // At position 0 there is no character before the caret.
  if (!focus(story, start, end) || start < 1) return 1;
  IDataBase* db = story.GetDataBase();
  const std::vector<UID> anchored = db->AnchoredObjects(story.GetUID(), start - 1, start);
  if (anchored.size() != 1) return 1;
  const std::vector<UID> frames = db->Children(anchored[0]);
  if (frames.size() != 1 || db->Kind(frames[0]) == ItemKind::none) return 1;
  const UIDRef frame(db, frames[0]);
  // A frame that is not an equation is left alone and answers 0, the same as a successful
  // alignment.
  if (is_equation(frame) && align_inline_equation(frame) != 0) return 1;
  return 0;
}
