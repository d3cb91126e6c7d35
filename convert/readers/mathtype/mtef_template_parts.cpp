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
#include "convert/tree/tables/code_point_lookup.h"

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

int32_t CMlMathType::PeekDelimiterCode() {
  constexpr int32_t k_char_record = 2;
  const int64_t start = GetPosition();
  const int32_t depth = depth_;
  CMlAttribute scratch;
  int32_t code = k_unknown_delimiter;
  if (Read_v5_attributes(scratch, false) == 1) {
    const uint8_t tag = ReadByte();
    if ((generation_ == 3 ? tag & 0x0F : tag) == k_char_record) {
      const int32_t options = generation_ == 3 ? tag >> 4 : ReadByte();
      if (options & 0x08) Read_nudge(scratch);
      ReadByte();  // the typeface
      if (generation_ == 3 || (options & 0x20) == 0) {
        const int32_t value = ReadWord();
        code = value == 0 ? k_empty_delimiter : find_delimiter_glyph_by_unicode(value);
        if (code < 0 && code != k_empty_delimiter) code = k_unknown_delimiter;
      }
    }
  }
  SetPosition(start);
  depth_ = depth;
  return code;
}

int CMlMathType::FinishTemplate(int32_t depth, const char* location) {
  // Elements past the selector's own belong to no slot: read and dropped.
  while (!AtEnd() && !IsEndTag(PeekByte(0))) {
    CMlAttribute scratch;
    const int result = ReadElement(scratch, nullptr, false);
    if (result < 0) return -1;
    if (result == 0) {
      report_error(15, location);
      return -1;
    }
  }
  SkipBytes(1);  // the END of the template's object list
  depth_ = depth;
  return 1;
}

int CMlMathType::ReadFence(template_call& t, int32_t left, int32_t right, bool has_left, bool has_right) {
  auto* fence = AddNode(t, new CMlFence(has_left && has_right ? 0 : has_left ? 1 : 2, has_left ? left : -1,
                                        has_right ? right : -1));
  if (Slot(t, fence->GetContent()) < 0) return -1;
  // The characters decide the delimiters: writers put other brackets (or none)
  // under a selector than the selector's own.
  CMlAttribute delimiter;
  if (has_left) {
    const int32_t code = PeekDelimiterCode();
    if (code >= 0) left = code;
    if (code == k_empty_delimiter) has_left = false;
    if (CharacterToCaller(t, delimiter) < 0) return -1;
    fence->SetLeftAttribute(delimiter);
  }
  if (has_right) {
    const int32_t code = PeekDelimiterCode();
    if (code >= 0) right = code;
    if (code == k_empty_delimiter) has_right = false;
    if (CharacterToCaller(t, delimiter) < 0) return -1;
    fence->SetRightAttribute(delimiter);
  }
  if (!has_left && !has_right) {
    // No delimiter at all: the content stands on its own.
    CMlBase* removed = t.parent->RemoveLastChild();
    fence->ClearChildren();
    t.parent->AddChild(fence->GetContent());
    delete removed;
    return 1;
  }
  fence->SetFenceKind(has_left && has_right ? 0 : has_left ? 1 : 2);
  fence->SetLeftCode(has_left ? left : -1);
  fence->SetRightCode(has_right ? right : -1);
  return 1;
}

int CMlMathType::ReadBraKet(template_call& t, bool left, bool right) {
  constexpr int32_t k_angle_left = 9, k_angle_right = 10, k_bar = 22;
  if (left && right) {
    auto* fence = AddNode(t, new CMlFence(0, k_angle_left, k_angle_right));
    auto* mid = fence->GetContent()->AddChild(new CMlMid(k_bar));
    mid->SetAttribute(t.attribute);
    if (Slot(t, mid->GetFirst()) < 0 || Slot(t, mid->GetSecond()) < 0) return -1;
    // The outer characters decide the brackets ("( A | B )" under this selector).
    const int32_t open = PeekDelimiterCode();
    if (open >= 0) fence->SetLeftCode(open);
    if (CharacterToNode(t, fence) < 0 || CharacterToNode(t, mid) < 0) return -1;
    const int32_t close = PeekDelimiterCode();
    if (close >= 0) fence->SetRightCode(close);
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
  // The operator sign is the one template character built as a node; a writer
  // that put several characters there (a word over a sign) gives a row.
  if (Slot(t, script->GetBase()) < 0) return -1;
  while (!AtEnd() && !IsEndTag(PeekByte(0))) {
    if (Slot(t, script->GetBase()) < 0) return -1;
  }
  return 1;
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
