// What the template readers of both generations share: slots and template
// characters, and the templates whose nodes both generations build alike
// (fences, bra-kets, operators with scripts, big operators, marks).
#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/readers/mathtype/mtef_template_parts.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"

namespace {
constexpr int32_t k_limit_size_class = 1;
constexpr int32_t k_points = 2;
}  // namespace

int CMlMathType::Slot(template_call& t, CMlTemplate* box) {
  return ReadElement(t.attribute, box, box != nullptr) < 0 ? -1 : 1;
}

int CMlMathType::CharacterToNode(template_call& t, CMlBase* node) {
  return ReadAttributeOfElement(t.attribute, node, true, false) < 0 ? -1 : 1;
}

int CMlMathType::CharacterToCaller(template_call& t, CMlAttribute& out) {
  out = t.attribute;
  return ReadAttributeOfElement(out, nullptr, false, true) < 0 ? -1 : 1;
}

int CMlMathType::SkipCharacter(template_call& t) {
  CMlAttribute scratch = t.attribute;
  return ReadAttributeOfElement(scratch, nullptr, false, false) < 0 ? -1 : 1;
}

int CMlMathType::WarnAndSkip(const char* subject, int32_t count) {
  report_warning(subject, k_not_converted);
  return SkipElements(count);
}

CMlAttribute CMlMathType::LimitsAttribute(const CMlAttribute& attribute) const {
  CMlAttribute limits = attribute;
  SetSize(limits, GetSizeInUnit(k_limit_size_class, k_points, attribute.size));
  return limits;
}

int CMlMathType::ReadFence(template_call& t, int32_t left, int32_t right, bool has_left, bool has_right) {
  auto* fence = AddNode(t, new CMlFence(has_left && has_right ? 0 : has_left ? 1 : 2, has_left ? left : -1,
                                        has_right ? right : -1));
  if (Slot(t, fence->GetContent()) < 0) return -1;
  CMlAttribute delimiter;
  if (has_left) {
    if (CharacterToCaller(t, delimiter) < 0) return -1;
    fence->SetLeftAttribute(delimiter);
  }
  if (has_right) {
    if (CharacterToCaller(t, delimiter) < 0) return -1;
    fence->SetRightAttribute(delimiter);
  }
  return 1;
}

int CMlMathType::ReadBraKet(template_call& t, bool left, bool right) {
  constexpr int32_t k_angle_left = 9, k_angle_right = 10, k_bar = 22;
  if (left && right) {
    auto* fence = AddNode(t, new CMlFence(0, k_angle_left, k_angle_right));
    auto* mid = fence->GetContent()->AddChild(new CMlMid(k_bar));
    mid->SetAttribute(t.attribute);
    if (Slot(t, mid->GetFirst()) < 0 || Slot(t, mid->GetSecond()) < 0) return -1;
    if (CharacterToNode(t, fence) < 0 || CharacterToNode(t, mid) < 0) return -1;
    return SkipCharacter(t);
  }
  auto* fence = AddNode(t, new CMlFence(0, left ? k_angle_left : k_bar, left ? k_bar : k_angle_right));
  if (Slot(t, left ? fence->GetContent() : nullptr) < 0) return -1;
  if (Slot(t, left ? nullptr : fence->GetContent()) < 0) return -1;
  if (left) {
    if (CharacterToNode(t, fence) < 0) return -1;
  } else if (SkipCharacter(t) < 0) {
    return -1;
  }
  return SkipCharacter(t);
}

int CMlMathType::ReadOperatorScript(template_call& t, int32_t kind, bool lower, bool upper) {
  auto* script = AddNode(t, new CMlScript(kind));
  if (Slot(t, nullptr) < 0) return -1;
  if (Slot(t, lower ? script->GetLower() : nullptr) < 0) return -1;
  if (Slot(t, upper ? script->GetUpper() : nullptr) < 0) return -1;
  // The operator sign is the one template character built as a node.
  return Slot(t, script->GetBase());
}

int CMlMathType::ReadBigOperator(template_call& t, int32_t symbol, int32_t kind, bool lower, bool upper) {
  auto* sum = AddNode(t, new CMlSum(kind, symbol));
  if (Slot(t, sum->GetOperand()) < 0) return -1;
  if (Slot(t, lower ? sum->GetLower() : nullptr) < 0) return -1;
  if (Slot(t, upper ? sum->GetUpper() : nullptr) < 0) return -1;
  return CharacterToNode(t, sum);
}

int CMlMathType::ReadUnderOver(template_call& t, int32_t kind, int32_t value, int32_t slots_and_characters) {
  auto* mark = AddNode(t, new CMlUnderOver(kind, value));
  if (Slot(t, mark->GetBox()) < 0) return -1;
  // A mark drawn by a character lends that character's style to the node.
  return slots_and_characters > 1 ? CharacterToNode(t, mark) : 1;
}
