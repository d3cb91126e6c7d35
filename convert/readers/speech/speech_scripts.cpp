// Phrases of scripts and limits: "sub" and "super" after an item, "under"
// and "over" around the item before, the script phrases with a base of their
// own, and integrals and large operators with their limits and operand.
#include <cstring>
#include <memory>
#include <span>

#include "convert/readers/common/text_scanning.h"
#include "convert/readers/speech/CMlMathSpeech.h"
#include "convert/readers/speech/speech_phrase_tables.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/symbol_lookup.h"

namespace {

using namespace speech_tables;

// The script phrases: script kind, the word that ends the base, which parts
// follow (the subscript part ends at `middle_word` when both do) and the end word.
struct script_form {
  int token;
  int32_t kind;
  const char* base_word;
  bool lower;
  bool upper;
  // Null when the phrase has a single part; ReadScript tests this to choose how the lower part
  // ends.
  const char* middle_word;
  const char* end_word;
};

// Only the kinds 22 and 23, with one part under or over, may take a mark word instead of that
// part.
constexpr script_form k_script_forms[] = {
    {speech_superscript, 26, "super", false, true, nullptr, "end superscript"},
    {speech_subscript, 25, "sub", true, false, nullptr, "end subscript"},
    {speech_overscript, 23, "over", false, true, nullptr, "end overscript"},
    {speech_underscript, 22, "under", true, false, nullptr, "end underscript"},
    {speech_subsuperscript, 24, "sub", true, true, "super", "end subsuperscript"},
    {speech_underoverscript, 21, "under", true, true, "over", "end underoverscript"},
};

// A token outside the table gets the first row, so the returned reference is valid for any value.
const script_form& form_of(int token) {
  for (const script_form& form : k_script_forms) {
    if (form.token == token) return form;
  }
  return k_script_forms[0];
}

// The spoken operator word of a token kind ("sum", "double integral", ...).
const char* operator_word(int token) {
  // The first row with this kind gives the word; a kind without a row gives an empty string.
  for (const named_value& row : speech_operator_table) {
    if (row.value == token) return row.name;
  }
  return "";
}

}  // namespace

// Post-script kind 16 is a subscript alone, 17 a superscript alone and 15 both. "x sub i super 2
// end subsuper" leaves x as it is and adds one node of kind 15 after it, while "x sub i end sub
// super 2 end super" adds two nodes, of kinds 16 and 17.
bool CMlMathSpeech::ReadSubSpuer(const std::string& text, size_t& position, const SpeechToken& token,
                                 const CMlAttribute& attribute, CMlTemplate* parent) {
  // The scripts follow the item before with an empty base of their own.
  auto* scripts = parent->AddChild(new CMlMultiScript(0, 1));
  scripts->SetAttribute(attribute);
  const char* separator = clause_separator_.c_str();
  int ended_by = -1;
  if (token.kind == speech_sub) {
    scripts->SetPostScriptKind(0, 16);
    // "super" is an end word here, so inside a subscript it starts the second part of this node
    // and not a superscript on the subscript's own content.
    if (!ReadPart(text, position, attribute, scripts->GetPostSubscript(0), {"end sub", separator, "super"},
                  ended_by)) {
      return false;
    }
    // Index 2 is "super"; every other ending, the end of the text included, leaves a plain
    // subscript.
    if (ended_by != 2) return true;
    scripts->SetPostScriptKind(0, 15);
    return ReadPart(text, position, attribute, scripts->GetPostSuperscript(0), {"end subsuper", separator},
                    ended_by);
  }
  scripts->SetPostScriptKind(0, 17);
  return ReadPart(text, position, attribute, scripts->GetPostSuperscript(0), {"end super", separator}, ended_by);
}

bool CMlMathSpeech::ReadUnderOver(const std::string& text, size_t& position, const SpeechToken& token,
                                  const CMlAttribute& attribute, CMlTemplate* parent) {
  const bool under = token.kind == speech_under;
  // Held here until TakeLastChild has succeeded, so a refusal frees it. Only then does it join the
  // parent, in the place of the item it took as base.
  auto owned = std::make_unique<CMlScript>(under ? 22 : 23);
  owned->SetAttribute(attribute);
  if (!TakeLastChild(parent, owned->GetBase(), "CMlMathSpeech::ReadUnderOver")) return false;
  auto* script = parent->AddChild(owned.release());
  const char* separator = clause_separator_.c_str();
  // On true the script has been deleted and replaced by the mark, so nothing below may run with
  // the old pointer.
  if (TakeMarkWord(text, position, under, under ? "end under" : "end over", attribute, parent, script)) return true;
  int ended_by = -1;
  if (!under) return ReadPart(text, position, attribute, script->GetUpper(), {"end over", separator}, ended_by);
  // An "over" before "end under" belongs to this phrase: "x under a over b end underover" gives
  // kind 21 with a below and b above. Inside a numerator the under part must therefore be closed
  // first, as in "fraction x under a end under over y end fraction".
  if (!ReadPart(text, position, attribute, script->GetLower(), {"end under", separator, "over"}, ended_by)) {
    return false;
  }
  if (ended_by != 2) return true;
  script->SetKind(21);
  return ReadPart(text, position, attribute, script->GetUpper(), {"end underover", separator}, ended_by);
}

bool CMlMathSpeech::ReadScript(const std::string& text, size_t& position, const SpeechToken& token,
                               const CMlAttribute& attribute, CMlTemplate* parent) {
  const script_form& form = form_of(token.kind);
  const char* separator = clause_separator_.c_str();
  skip_blanks(text, position);
  auto* script = parent->AddChild(new CMlScript(form.kind));
  script->SetAttribute(attribute);
  int ended_by = -1;
  // The base is spoken inside the phrase, so the parent's earlier children are left alone, unlike
  // in ReadUnderOver.
  if (!ReadPart(text, position, attribute, script->GetBase(), {form.base_word}, ended_by)) return false;
  // "overscript x over bar end overscript" is turned into a bar over x here; the forms with two
  // parts go straight on to their parts.
  if ((form.kind == 22 || form.kind == 23) &&
      TakeMarkWord(text, position, form.kind == 22, form.end_word, attribute, parent, script)) {
    return true;
  }
  if (form.lower) {
    const bool middle = form.middle_word != nullptr;
    // With two parts the lower one ends only at the middle word, and the separator is no ending
    // for it; with one part the end word or the separator closes the whole phrase.
    if (!(middle ? ReadPart(text, position, attribute, script->GetLower(), {form.middle_word}, ended_by)
                 : ReadPart(text, position, attribute, script->GetLower(), {form.end_word, separator}, ended_by))) {
      return false;
    }
  }
  return !form.upper ||
         ReadPart(text, position, attribute, script->GetUpper(), {form.end_word, separator}, ended_by);
}

bool CMlMathSpeech::TakeMarkWord(const std::string& text, size_t& position, bool under, const char* end_word,
                                 const CMlAttribute& attribute, CMlTemplate* parent, CMlScript* script) {
  skip_blanks(text, position);
  // The two tables differ in length, so a span gives the loop one type for both.
  const std::span<const mark_word> rows = under ? std::span<const mark_word>(speech_under_words)
                                                : std::span<const mark_word>(speech_over_words);
  for (const mark_word& row : rows) {
    if (!starts_at(text, position, row.name)) continue;
    // The look ahead uses its own position; the real one moves only once the row is accepted, so a
    // refusal leaves the word to be read as an ordinary part.
    size_t after = position + std::strlen(row.name);
    skip_blanks(text, after);
    // Only a mark that ends the phrase: "x over bar" but not "x over barn".
    if (after < text.size() && !starts_at(text, after, end_word) && !starts_at(text, after, clause_separator_)) {
      continue;
    }
    position += std::strlen(row.name);
    auto* mark = new CMlUnderOver(row.kind, row.value);
    CMlBox* base = script->GetBase();
    // The base's content has to move out before the script is deleted below. In "x over bar end
    // over" the x goes from the script's base into a mark of kind 46 with value 23.
    MoveChildren(base, mark->GetBox());
    // The script is the parent's last child; its address may come again.
    for (const CMlBase* gone : {static_cast<const CMlBase*>(script), static_cast<const CMlBase*>(base),
                                static_cast<const CMlBase*>(script->GetLower()),
                                static_cast<const CMlBase*>(script->GetUpper())}) {
      heights_.erase(gone);
    }
    // From here on script and base point to freed memory, for the caller too.
    delete parent->RemoveLastChild();
    parent->AddChild(mark)->SetAttribute(attribute);
    skip_blanks(text, position);
    // No ReadPart runs for a mark, so its end word or separator is passed over here; otherwise the
    // caller would meet it as the next thing to read. At the end of the text there is neither.
    if (starts_at(text, position, end_word)) {
      position += std::strlen(end_word);
    } else if (starts_at(text, position, clause_separator_)) {
      position += clause_separator_.size();
    }
    return true;
  }
  return false;
}

bool CMlMathSpeech::ReadIntegral(const std::string& text, size_t& position, const SpeechToken& token,
                                 const CMlAttribute& attribute, CMlTemplate* parent) {
  skip_blanks(text, position);
  // With nothing after it the operator has no limits or operand, so it becomes a plain symbol
  // instead of an empty template.
  if (position >= text.size()) return ReadLoneOperator(token, attribute, parent, "CMlMathSpeech::ReadIntegral");
  // The three integral kinds are consecutive, 18 to 20, so "double integral" gives 19 - 18 + 1 = 2
  // signs.
  const int32_t count = token.kind - speech_integral + 1;
  auto* integral = parent->AddChild(new CMlIntegral(30, 1, 0, count));
  integral->SetAttribute(attribute);
  int limits = 0;
  if (!ReadLimits(text, position, attribute, integral->GetLower(), integral->GetUpper(), limits)) return false;
  // The kind is settled only after the limits are read: "integral sub 0 super 1 end subsuper x"
  // has limits 2 and so kind 32.
  integral->SetKind(30 + limits);
  return ReadOperand(text, position, attribute, integral->GetIntegrand());
}

bool CMlMathSpeech::ReadSum(const std::string& text, size_t& position, const SpeechToken& token,
                            const CMlAttribute& attribute, CMlTemplate* parent) {
  skip_blanks(text, position);
  if (position >= text.size()) return ReadLoneOperator(token, attribute, parent, "CMlMathSpeech::ReadSum");
  // The table follows the token kinds from sum to union, so their order must match: product is 22
  // - 21 = 1, which picks 389.
  auto* sum = parent->AddChild(new CMlSum(35, k_sum_symbols[token.kind - speech_sum]));
  sum->SetAttribute(attribute);
  int limits = 0;
  if (!ReadLimits(text, position, attribute, sum->GetLower(), sum->GetUpper(), limits)) return false;
  sum->SetKind(35 + limits);
  return ReadOperand(text, position, attribute, sum->GetOperand());
}

bool CMlMathSpeech::ReadLoneOperator(const SpeechToken& token, const CMlAttribute& attribute, CMlTemplate* parent,
                                     const char* location) {
  std::string matched;
  // The spoken word is found again from the token kind and looked up as a symbol name; a negative
  // number means no symbol has that name.
  const int32_t number = find_symbol_by_speech_prefix(operator_word(token.kind), matched);
  if (number < 0) {
    report_error(18, location);
    return false;
  }
  return CreateSymbol(number, 0, attribute, parent);
}

bool CMlMathSpeech::ReadLimits(const std::string& text, size_t& position, const CMlAttribute& attribute,
                               CMlTemplate* lower, CMlTemplate* upper, int& limits) {
  const char* separator = clause_separator_.c_str();
  // 1 lower limit, 2 both; 3 and 4 the same set under and over.
  const bool sub = starts_at(text, position, "sub");
  // The blanks must already be skipped, as both callers do. Without a limit word the position
  // stays, and what follows is the operand.
  if (!sub && !starts_at(text, position, "under")) {
    limits = 0;
    return true;
  }
  position += sub ? 3 : 5;
  skip_blanks(text, position);
  int ended_by = -1;
  // The word that opens the upper limit stands first here, so index 0 means a second part follows;
  // in ReadSubSpuer it stands last.
  if (!ReadPart(text, position, attribute, lower,
                {sub ? "super" : "over", sub ? "end sub" : "end under", separator}, ended_by)) {
    return false;
  }
  limits = sub ? 1 : 3;
  if (ended_by != 0) return true;
  // One more turns 1 into 2 and 3 into 4: "sum under i over n end underover x" ends with limits 4,
  // and ReadSum makes that kind 39.
  limits += 1;
  return ReadPart(text, position, attribute, upper, {sub ? "end subsuper" : "end underover", separator}, ended_by);
}

bool CMlMathSpeech::ReadOperand(const std::string& text, size_t& position, const CMlAttribute& attribute,
                                CMlTemplate* operand) {
  skip_blanks(text, position);
  // Text that ends after the limits is accepted with an empty operand. Otherwise exactly one item
  // is taken, and later ones follow the operator in its parent.
  return position >= text.size() || ReadItem(text, position, attribute, operand);
}
