// Scripts and limits. An integral or big-operator command with scripts takes
// its limits and the following element as operand; a brace over or under
// takes its label; a function name that takes limits (lim, max ...), an
// operator name with a star and "\mathop" put them below and above in
// display style; anything else gets plain scripts after it, as TeX sets them.
#include "convert/readers/latex/CMlLatex.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/tables/code_point_lookup.h"

namespace {

const std::string& script_text(const LatexCommand* script) {
  static const std::string k_none;
  return script != nullptr && !script->arguments.empty() ? script->arguments.front() : k_none;
}

// The limits word of the scripts: 1 "\limits", 0 "\nolimits", -1 none.
int limits_word(const LatexCommand* subscript, const LatexCommand* superscript) {
  for (const LatexCommand* script : {subscript, superscript}) {
    if (script == nullptr) continue;
    if (script->name.rfind("\\limits", 0) == 0) return 1;
    if (script->name.rfind("\\nolimits", 0) == 0) return 0;
  }
  return -1;
}

// Function names that TeX sets with limits below and above in display style.
bool takes_limits(const LatexCommand& base) {
  if (base.code == 56) return !base.name.empty() && base.name.back() == '*';  // "\operatorname*"
  if (base.code != 14) return false;
  for (const char* name : {"\\lim", "\\liminf", "\\limsup", "\\max", "\\min", "\\sup", "\\inf", "\\det", "\\gcd",
                           "\\Pr"}) {
    if (base.name == name) return true;
  }
  return false;
}

// A brace over (kind 3) or under (4) its base with its glyph, whose label the
// script gives; kind 0 when the base is no such brace.
struct labelled_brace {
  int32_t kind = 0;
  int32_t glyph = 0;
};

labelled_brace brace_of(const LatexCommand& base, bool has_sub, bool has_sup) {
  static const struct {
    const char* name;
    labelled_brace brace;
  } k_braces[] = {
      {"\\overbrace", {3, 15}},   {"\\overbracket", {3, 17}},  {"\\overparen", {3, 19}},
      {"\\underbrace", {4, 16}},  {"\\underbracket", {4, 18}}, {"\\underparen", {4, 20}},
  };
  if (base.code != 7 || has_sub == has_sup) return {};
  for (const auto& row : k_braces) {
    if (base.name == row.name && (row.brace.kind == 3) == has_sup) return row.brace;
  }
  return {};
}

}  // namespace

bool CMlLatex::ReadScript(const LatexCommand& base, const LatexCommand* subscript, const LatexCommand* superscript,
                          const CMlAttribute& attribute, CMlTemplate* parent, int level, uint8_t operator_flag,
                          const LatexOperand* following, bool* consumed) {
  if (consumed != nullptr) *consumed = false;
  const int word = limits_word(subscript, superscript);
  const bool display = DisplayStyle();
  const bool both = subscript != nullptr && superscript != nullptr;
  const int32_t shape = both ? 0 : subscript != nullptr ? 1 : 2;  // both, lower only, upper only
  // Scripts and limits are set in text style: a big operator in a limit keeps its limits at the side.
  auto read_script = [&](const LatexCommand* script, CMlTemplate* box) {
    return script == nullptr || ReadScriptPart(script_text(script), attribute, box, level, true);
  };

  // Only a command is an integral or a big operator: a character base
  // (a letter, a digit, a sign) is not cut again to be looked up.
  latex_tokens base_tokens = base.code == 24 ? latex_tokens() : PeekTokens(base.name);
  const std::string name = base_tokens.empty() ? std::string() : base_tokens.front().name;
  integral_record integral{};
  big_operator_record big{};
  const bool is_integral = find_integral_by_latex(name, Platform(), Version(), integral);
  const bool is_big = !is_integral && find_big_operator_by_latex(name, Platform(), Version(), big);
  if ((is_integral || is_big) && Version() >= 510) {
    // The limits of an integral stand at its side unless asked for; those of
    // a sum go below and above it in display style.
    const bool limits = word == 1 || (is_big && word == -1 && display);
    CMlTemplate *lower = nullptr, *upper = nullptr, *operand = nullptr;
    if (is_integral) {
      int32_t kind = superscript != nullptr ? (limits ? 34 : 32) : (limits ? 33 : 31);
      auto* node = parent->AddChild(
          new CMlIntegral(kind, static_cast<uint8_t>(integral.flag), integral.kind, integral.count));
      node->SetAttribute(attribute);
      SizeIntegralSign(node);
      lower = node->GetLower(), upper = node->GetUpper(), operand = node->GetIntegrand();
    } else {
      int32_t kind = superscript != nullptr ? (limits ? 39 : 37) : (limits ? 38 : 36);
      auto* node = parent->AddChild(new CMlSum(kind, big.number));
      node->SetAttribute(attribute);
      lower = node->GetLower(), upper = node->GetUpper(), operand = node->GetOperand();
    }
    if (!read_script(subscript, lower) || !read_script(superscript, upper)) return false;
    if (following == nullptr) return true;
    if (consumed != nullptr) *consumed = true;
    return ReadOperand(*following, attribute, operand, level);
  }

  if (labelled_brace brace = brace_of(base, subscript != nullptr, superscript != nullptr); brace.kind != 0) {
    auto* node = parent->AddChild(new CMlUpperLowerHorizontal(brace.kind, brace.glyph));
    node->SetAttribute(attribute);
    const std::string& braced = base.arguments.empty() ? std::string() : base.arguments.front();
    return ReadElements(braced, attribute, node->GetMain(), level, 1, 0) &&
           read_script(subscript != nullptr ? subscript : superscript, node->GetLabel());
  }

  CMlTemplate *base_box = nullptr, *lower = nullptr, *upper = nullptr;
  if (is_integral || is_big) {
    // A target without the operand templates: the operator in the slot of
    // an operator template.
    const bool limits = word == 1 || (is_big && word == -1 && display);
    auto* node = parent->AddChild(new CMlScript((limits ? 27 : 24) + shape));
    node->SetAttribute(attribute);
    base_box = node->GetBase(), lower = node->GetLower(), upper = node->GetUpper();
  } else if (word == 1 || (word == -1 && display && (operator_flag == 1 || takes_limits(base)))) {
    auto* node = parent->AddChild(new CMlScript(21 + shape));
    node->SetAttribute(attribute);
    base_box = node->GetBase(), lower = node->GetLower(), upper = node->GetUpper();
  } else {
    auto* node = parent->AddChild(new CMlMultiScript(0, 1));
    node->SetAttribute(attribute);
    node->SetPostScriptKind(0, 15 + shape);
    base_box = node->GetBase(), lower = node->GetPostSubscript(0), upper = node->GetPostSuperscript(0);
  }
  // The name after "\mathop" stays an operator name in the base too.
  if (!ReadOneElement(base, attribute, base_box, level, operator_flag)) return false;
  return read_script(subscript, lower) && read_script(superscript, upper);
}
