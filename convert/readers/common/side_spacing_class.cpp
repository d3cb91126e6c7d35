/*
 * Tries the cases in order: a class set on the node, then symbols, character runs and fences by
 * kind number, and last the two large operators by dynamic cast.
 */
#include "convert/readers/common/side_spacing_class.h"

#include <string>

#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlSum.h"
#include "core/model/ceqn_element.h"
#include "core/model/ceqn_table.h"

int32_t side_spacing_class(const CMlBase* node, bool left) {
  // -1 means unset; the TeX spacing pass stores ordinary here, so a sign it marked no longer
  // counts as binary.
  if (node->Attribute().spacing_class != -1) return node->Attribute().spacing_class;
  // Each leaf class has a kind of its own: the kind stands for a cast.
  if (node->GetKind() == cml_symbol) {
    return ceqn_table::get_symbol(static_cast<const CMlSymbol*>(node)->GetNumber()).spacing_class;
  }
  if (node->GetKind() == cml_character) {
    const auto* run = static_cast<const CMlCharacter*>(node);
    const std::string& text = run->GetText();
    // Empty text must leave here: front() and back() are undefined on it.
    if (text.empty() || run->GetWordFlag() != 0) return ordinary;
    // For "x+" the left side looks up 'x', the right '+'.
    return ceqn_table::get_char_spacing_class(static_cast<unsigned char>(left ? text.front() : text.back()));
  }
  if (node->GetKind() == cml_fence) {
    const auto* fence = static_cast<const CMlFence*>(node);
    return fence->GetFenceKind() == 1 ? opening : fence->GetFenceKind() == 2 ? closing : ordinary;
  }
  if (node->GetKind() != cml_other || !node->IsComposite()) return ordinary;
  // A large operator holds its operand: on its right it ends with that.
  if (const auto* sum = dynamic_cast<const CMlSum*>(node)) {
    // The condition groups as (left || empty): a sum holding "x" is large_operator on its left and
    // ordinary on its right.
    return left || sum->GetOperand()->GetChildCount() == 0 ? large_operator : ordinary;
  }
  if (const auto* integral = dynamic_cast<const CMlIntegral*>(node)) {
    return left || integral->GetIntegrand()->GetChildCount() == 0 ? large_operator : ordinary;
  }
  return ordinary;
}
