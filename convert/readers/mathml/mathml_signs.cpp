// Signs of what follows them: a binary sign ("+", "−", "±") after a
// relation, an opening, a punctuation mark, a large operator or another sign
// ("= −1", "(−x", "‖−x"), or one the markup gives no room on either side.
// TeX sets such a sign as an ordinary atom, close to its operand; the
// editor's own rule would space it as an operation ("=− 1"), so the sign is
// marked ordinary. (A "prefix" form says less: Temml writes it after "∇" too.)
#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_spaces.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/nodes/CMlTemplate.h"
#include "core/model/ceqn_element.h"
#include "core/model/ceqn_table.h"

namespace {

// The spacing class a node shows on its right side.
int32_t right_class_of(const CMlBase* node) {
  if (node->Attribute().spacing_class != -1) return node->Attribute().spacing_class;
  if (const auto* symbol = dynamic_cast<const CMlSymbol*>(node)) {
    return ceqn_table::get_symbol(symbol->GetNumber()).spacing_class;
  }
  if (const auto* run = dynamic_cast<const CMlCharacter*>(node)) {
    const std::string& text = run->GetText();
    if (text.empty() || run->GetWordFlag() != 0) return ordinary;
    return ceqn_table::get_char_spacing_class(static_cast<unsigned char>(text.back()));
  }
  // A large operator ends in its operand, when it holds one.
  if (const auto* sum = dynamic_cast<const CMlSum*>(node)) {
    return sum->GetOperand()->GetChildCount() == 0 ? large_operator : ordinary;
  }
  if (const auto* integral = dynamic_cast<const CMlIntegral*>(node)) {
    return integral->GetIntegrand()->GetChildCount() == 0 ? large_operator : ordinary;
  }
  if (const auto* fence = dynamic_cast<const CMlFence*>(node)) {
    // A delimiter open to the end opens; a pair or a lone closer closes.
    return fence->GetFenceKind() == 1 ? opening : closing;
  }
  return ordinary;
}

bool after_which_a_sign_is_unary(int32_t spacing) {
  return spacing == relation || spacing == binary_operator || spacing == opening || spacing == punctuation ||
         spacing == large_operator;
}

// A length of zero ("0", "0em", "0pt").
bool no_room(const CMlXMLNode& element, const char* side) {
  double em = 1;
  return element.HasAttribute(side) && mathml_length_in_em(element.GetAttribute(side), 12.0, em) && em == 0;
}

}  // namespace

void CMlMathML::MarkUnarySign(CMlTemplate* parent, bool always) {
  const int count = parent->GetChildCount();
  if (count == 0) return;
  CMlBase* sign = parent->GetChild(count - 1);
  if (dynamic_cast<const CMlSymbol*>(sign) == nullptr || sign->Attribute().spacing_class != -1 ||
      right_class_of(sign) != binary_operator) {
    return;
  }
  if (!always) {
    // The atom before it, spaces passed over; the first in its row is the
    // editor's own unary sign.
    const CMlBase* previous = nullptr;
    for (int i = count - 2; i >= 0 && previous == nullptr; --i) {
      if (dynamic_cast<const CMlSpace*>(parent->GetChild(i)) == nullptr) previous = parent->GetChild(i);
    }
    if (previous == nullptr || !after_which_a_sign_is_unary(right_class_of(previous))) return;
  }
  sign->Attribute().spacing_class = ordinary;
}

void CMlMathML::MarkDelimiter(CMlTemplate* parent, int32_t spacing) {
  const int count = parent->GetChildCount();
  if (count == 0) return;
  CMlBase* delimiter = parent->GetChild(count - 1);
  const bool character = dynamic_cast<const CMlSymbol*>(delimiter) != nullptr ||
                         dynamic_cast<const CMlCharacter*>(delimiter) != nullptr ||
                         dynamic_cast<const CMlUnicode*>(delimiter) != nullptr;
  if (character && right_class_of(delimiter) != spacing) delimiter->Attribute().spacing_class = spacing;
}

bool CMlMathML::HasNoRoom(const CMlXMLNode& element) {
  return no_room(element, "lspace") && no_room(element, "rspace");
}
