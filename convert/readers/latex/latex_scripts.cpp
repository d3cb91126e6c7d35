// Scripts and limits: an integral or big-operator command with scripts takes
// its limits and the following element as operand; anything else becomes a
// script node, or a multi-script node when limits are asked for.
#include "convert/readers/latex/CMlLatex.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/tables/code_point_lookup.h"

namespace {

const std::string& script_text(const LatexCommand* script) {
  static const std::string k_none;
  return script != nullptr && !script->arguments.empty() ? script->arguments.front() : k_none;
}

}  // namespace

bool CMlLatex::ReadScript(const LatexCommand& base, const LatexCommand* subscript, const LatexCommand* superscript,
                          const CMlAttribute& attribute, CMlTemplate* parent, int level, uint8_t operator_flag,
                          const LatexOperand* following, bool* consumed) {
  if (consumed != nullptr) *consumed = false;
  bool limits = false;
  if (subscript != nullptr && subscript->name == "_") {
    limits = operator_flag == 1 && math_kind_ != 2;
  } else if (subscript != nullptr && subscript->name == "\\limits_") {
    limits = true;
  } else {
    limits = superscript != nullptr && superscript->name == "\\limits^";
  }
  const bool both = subscript != nullptr && superscript != nullptr;
  const bool late = Version() >= 510;

  auto fill = [&](CMlTemplate* lower, CMlTemplate* upper, CMlTemplate* operand) {
    if (!ReadElements(script_text(subscript), attribute, lower, level, 1, 0)) return false;
    if (superscript != nullptr && !ReadElements(script_text(superscript), attribute, upper, level, 1, 0)) {
      return false;
    }
    if (following == nullptr) return true;
    if (consumed != nullptr) *consumed = true;
    return ReadOperand(*following, attribute, operand, level);
  };
  if (late && subscript != nullptr) {
    std::vector<LatexCommand> base_tokens = PeekTokens(base.name);
    const std::string name = base_tokens.empty() ? std::string() : base_tokens.front().name;
    integral_record integral{};
    big_operator_record big{};
    if (find_integral_by_latex(name, Platform(), Version(), integral)) {
      int32_t kind = both ? (limits ? 34 : 32) : (limits ? 33 : 31);
      auto* node = parent->AddChild(
          new CMlIntegral(kind, static_cast<uint8_t>(integral.flag), integral.kind, integral.count));
      node->SetAttribute(attribute);
      return fill(node->GetLower(), node->GetUpper(), node->GetIntegrand());
    }
    if (find_big_operator_by_latex(name, Platform(), Version(), big)) {
      int32_t kind = both ? (limits ? 39 : 37) : (limits ? 38 : 36);
      auto* node = parent->AddChild(new CMlSum(kind, big.number));
      node->SetAttribute(attribute);
      return fill(node->GetLower(), node->GetUpper(), node->GetOperand());
    }
  }
  int32_t shape = both ? 0 : subscript != nullptr ? 1 : 2;  // both, sub only, sup only
  CMlTemplate* base_box = nullptr;
  CMlTemplate* lower = nullptr;
  CMlTemplate* upper = nullptr;
  if (limits && late) {
    auto* node = parent->AddChild(new CMlMultiScript(0, 1));
    node->SetAttribute(attribute);
    node->SetPostScriptKind(0, 15 + shape);
    base_box = node->GetBase();
    lower = node->GetPostSubscript(0);
    upper = node->GetPostSuperscript(0);
  } else {
    auto* node = parent->AddChild(new CMlScript((limits ? 21 : 24) + shape));
    node->SetAttribute(attribute);
    base_box = node->GetBase();
    lower = node->GetLower();
    upper = node->GetUpper();
  }
  // The name after "\mathop" stays an operator name in the base too.
  if (!ReadOneElement(base, attribute, base_box, level, operator_flag)) return false;
  if (subscript != nullptr && !ReadElements(script_text(subscript), attribute, lower, level, 1, 0)) return false;
  return superscript == nullptr || ReadElements(script_text(superscript), attribute, upper, level, 1, 0);
}
