// Phrases that build one node around their parts: fractions, fences, roots,
// strike-throughs, slashes, spaces, and the modifiers that follow an item.
#include <cstring>
#include <memory>

#include "convert/readers/common/text_scanning.h"
#include "convert/readers/speech/CMlMathSpeech.h"
#include "convert/readers/speech/speech_phrase_tables.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/report/conversion_report.h"

namespace {

using namespace speech_tables;

// The delimiter code of the first name that begins the text; the position
// moves past it. -1 when none.
template <size_t N>
int32_t read_fence_name(const named_value (&rows)[N], const std::string& text, size_t& position) {
  // Rows are tried in table order and the position moves only on a match, so a failed lookup
  // leaves the text untouched for the caller's next test.
  for (const named_value& row : rows) {
    if (!starts_at(text, position, row.name)) continue;
    position += std::strlen(row.name);
    return row.value;
  }
  return -1;
}

// A miss leaves the position alone, which lets ReadFence chain several calls with || and stop at
// the first word that matches.
bool pass_over(const std::string& text, size_t& position, const std::string& word) {
  if (!starts_at(text, position, word)) return false;
  position += word.size();
  return true;
}

}  // namespace

// An end word is tested before an item is read, so an "over" met in the numerator closes it
// instead of opening an over phrase. An inner fraction uses up its own words first: in "fraction
// fraction a over b end fraction over c end fraction" the second "over" belongs to the outer one.
bool CMlMathSpeech::ReadFraction(const std::string& text, size_t& position, const SpeechToken& token,
                                 const CMlAttribute& attribute, CMlTemplate* parent) {
  int ended_by = -1;
  const char* separator = clause_separator_.c_str();
  if (token.kind == speech_fraction) {
    auto* fraction = parent->AddChild(new CMlFraction(6, -1));
    fraction->SetAttribute(attribute);
    // The ending is not checked here: text that stops inside the numerator still gives a fraction,
    // with an empty denominator.
    if (!ReadPart(text, position, attribute, fraction->GetNumerator(), {"over"}, ended_by)) return false;
    return ReadPart(text, position, attribute, fraction->GetDenominator(), {"end fraction", separator}, ended_by);
  }
  // Whether the division has a result part is known after the dividend, and
  // a division without one has no box for it.
  const char* end_word = "end vertical division";
  CMlBox dividend;
  if (!ReadPart(text, position, attribute, &dividend, {"with result", end_word, separator}, ended_by)) {
    return false;
  }
  // Index 0 is "with result", which gives kind 14; an end word, the separator or the end of the
  // text gives 13. "vertical division a with result b end vertical division" becomes kind 14 with
  // a in the numerator and b in the denominator.
  auto* fraction = parent->AddChild(new CMlFraction(ended_by == 0 ? 14 : 13, -1));
  fraction->SetAttribute(attribute);
  MoveChildren(&dividend, fraction->GetNumerator());
  if (ended_by != 0) return true;
  return ReadPart(text, position, attribute, fraction->GetDenominator(), {end_word, separator}, ended_by);
}

bool CMlMathSpeech::ReadFence(const std::string& text, size_t& position, const SpeechToken&,
                              const CMlAttribute& attribute, CMlTemplate* parent) {
  // Codes 3 and 4 are the parentheses of the name tables; they stay in place for a side that is
  // not named.
  auto* fence = parent->AddChild(new CMlFence(0, 3, 4));
  fence->SetAttribute(attribute);
  skip_blanks(text, position);
  // A missing opening name is not an error yet, because a fence may have only its right side; the
  // test after the loop decides.
  const int32_t left = read_fence_name(speech_left_fence_names, text, position);
  int32_t right = -1;
  for (;;) {
    // Blanks first, also before the first test: an empty fence is spoken
    // with its closing name right after the opening one.
    skip_blanks(text, position);
    if (position >= text.size() || pass_over(text, position, "close")) break;
    // Closing names are tried before items, so a name that can stand on both sides closes the
    // fence the second time: "open vertical line x vertical line close" gives 22 on the left, x as
    // content and 22 on the right.
    right = read_fence_name(speech_right_fence_names, text, position);
    if (right != -1) {
      skip_blanks(text, position);
      // A closing name must be followed by "close", the separator or the end of the text. Anything
      // else, as in "open left parenthesis x right parenthesis y", fails the whole read.
      if (position >= text.size() || pass_over(text, position, "close") ||
          pass_over(text, position, clause_separator_)) {
        break;
      }
      report_error(18, "CMlMathSpeech::ReadFence");
      return false;
    }
    // The separator also ends a fence that has no closing name, which then becomes a left-only
    // fence.
    if (pass_over(text, position, clause_separator_)) break;
    if (!ReadItem(text, position, attribute, fence->GetContent())) return false;
  }
  if (left == -1 && right == -1) {
    report_error(18, "CMlMathSpeech::ReadFence");
    return false;
  }
  // Kind 0 has both sides, 1 only the left and 2 only the right. Both missing was refused above,
  // so one side at least is named.
  fence->SetFenceKind(left == -1 ? 2 : right == -1 ? 1 : 0);
  if (left != -1) fence->SetLeftCode(left);
  if (right != -1) fence->SetRightCode(right);
  return true;
}

bool CMlMathSpeech::ReadRoot(const std::string& text, size_t& position, const SpeechToken& token,
                             const CMlAttribute& attribute, CMlTemplate* parent) {
  const bool square = token.kind == speech_squareroot;
  auto* root = parent->AddChild(new CMlRoot(square ? 11 : 12));
  root->SetAttribute(attribute);
  int ended_by = -1;
  if (square) {
    return ReadPart(text, position, attribute, root->GetRadicand(), {"end squareroot", clause_separator_.c_str()},
                    ended_by);
  }
  if (token.kind == speech_root_index) {
    if (!ReadPart(text, position, attribute, root->GetIndex(), {"root"}, ended_by)) return false;
    // The word "root" is required, unlike most part endings: without it there is no telling the
    // index from the radicand, so text that ends early is an error here.
    if (ended_by != 0) {
      report_error(18, "CMlMathSpeech::ReadRoot");
      return false;
    }
  } else if (!CreateCharacter(token.kind == speech_cuberoot ? "3" : "4", attribute, root->GetIndex())) {
    return false;
  }
  // All three indexed forms end with "end root", so "cuberoot x end root" and "root index 3 root x
  // end root" build the same kind of node with index 3.
  return ReadPart(text, position, attribute, root->GetRadicand(), {"end root", clause_separator_.c_str()},
                  ended_by);
}

bool CMlMathSpeech::ReadThrough(const std::string& text, size_t& position, const SpeechToken&,
                                const CMlAttribute& attribute, CMlTemplate* parent) {
  auto* through = parent->AddChild(new CMlThrough(21, -1));
  through->SetAttribute(attribute);
  int ended_by = -1;
  return ReadPart(text, position, attribute, through->GetBox(), {"end crossout", clause_separator_.c_str()},
                  ended_by);
}

bool CMlMathSpeech::ReadSlash(const std::string& text, size_t& position, const SpeechToken&,
                              const CMlAttribute& attribute, CMlTemplate* parent) {
  // The fraction is held here until the item before has been moved into it, so that a refusal for
  // depth frees it. It must not join the parent earlier, or it would itself be the last child that
  // TakeLastChild moves.
  auto fraction = std::make_unique<CMlFraction>(10, -1);
  fraction->SetAttribute(attribute);
  if (!TakeLastChild(parent, fraction->GetNumerator(), "CMlMathSpeech::ReadSlash")) return false;
  auto* node = parent->AddChild(fraction.release());
  // The denominator is a single item: in "a slash b c" only b goes below, and c follows the
  // fraction in the parent.
  return ReadItem(text, position, attribute, node->GetDenominator());
}

bool CMlMathSpeech::ReadSpace(CMlTemplate* parent) {
  parent->AddChild(new CMlSpace(5));
  return true;
}

bool CMlMathSpeech::ReadModifier(const SpeechToken& token, const CMlAttribute& attribute, CMlTemplate* parent) {
  if (token.value <= 1) {
    // "squared", "cubed": a superscript after the item, not around it.
    CountPart();  // the script's template
    auto* scripts = parent->AddChild(new CMlMultiScript(0, 1));
    scripts->SetAttribute(attribute);
    // Post-script kind 17 has a superscript only, the same kind ReadSubSpuer uses for "super".
    scripts->SetPostScriptKind(0, 17);
    return CreateCharacter(token.value == 0 ? "2" : "3", attribute, scripts->GetPostSuperscript(0));
  }
  // A modifier with no item before it in this box is dropped without an error.
  if (parent->GetChildCount() == 0) return true;
  // The value is the row index, so the two empty rows at the front must stay. "over hat" has value
  // 8 and takes row {2, 12}, an accent over the base; "prime" has value 10 and takes {1, 5}, one
  // after the base.
  const modifier_form& form = k_modifier_forms[token.value];
  auto accent = std::make_unique<CMlAccent>(form.accent_kind, form.accent_code, -1);
  accent->SetAttribute(attribute);
  // The item before becomes the base, and the accent then takes its place as last child. A second
  // modifier therefore wraps the first accent, and TakeLastChild checks the depth each time.
  if (!TakeLastChild(parent, accent->GetBase(), "CMlMathSpeech::ReadModifier")) return false;
  parent->AddChild(accent.release());
  return true;
}
