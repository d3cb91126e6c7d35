// Signs of what follows them: a binary sign ("+", "−", "±") after a
// relation, an opening, a punctuation mark, a large operator or another sign
// ("= −1", "(−x", "‖−x"), or one the markup gives no room on either side.
// TeX sets such a sign as an ordinary atom, close to its operand; the
// editor's own rule would space it as an operation ("=− 1"), so the sign is
// marked ordinary. (A "prefix" form says less: Temml writes it after "∇" too.)
// A name applied as a function ("det⁡A") is an operator name, which TeX sets a
// thin space from what follows it.
#include "convert/readers/common/side_spacing_class.h"
#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_spaces.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlTemplate.h"
#include "core/base/ascii_classes.h"
#include "core/model/ceqn_element.h"

namespace {

bool after_which_a_sign_is_unary(int32_t spacing) {
  return spacing == relation || spacing == binary_operator || spacing == opening || spacing == punctuation ||
         spacing == large_operator;
}

// A length of zero ("0", "0em", "0pt").
bool no_room(const CMlXMLNode& element, const char* side) {
  double em = 1;
  return element.HasAttribute(side) && mathml_length_in_em(element.GetAttribute(side), 12.0, em) && em == 0;
}

// A name: two letters or more, blanks between words ("arg max").
bool is_name(const std::string& text) {
  int letters = 0;
  for (char c : text) {
    const bool letter = is_ascii_letter(c);
    if (!letter && c != ' ') return false;
    letters += letter ? 1 : 0;
  }
  return letters >= 2;
}

}  // namespace

void CMlMathML::MarkOperatorName(CMlTemplate* parent) {
  const int count = parent->GetChildCount();
  if (count == 0) return;
  CMlBase* name = parent->GetChild(count - 1);
  if (name->GetKind() != cml_character) return;
  const auto* run = static_cast<const CMlCharacter*>(name);
  if (run->GetWordFlag() != 0 || name->Attribute().variant != -1 || !is_name(run->GetText())) return;
  name->Attribute().variant = k_function_style;
  name->Attribute().mode = 1;
  operator_names_ = true;
}

void CMlMathML::MarkUnarySign(CMlTemplate* parent, bool always) {
  const int count = parent->GetChildCount();
  if (count == 0) return;
  CMlBase* sign = parent->GetChild(count - 1);
  if (dynamic_cast<const CMlSymbol*>(sign) == nullptr || sign->Attribute().spacing_class != -1 ||
      side_spacing_class(sign, false) != binary_operator) {
    return;
  }
  if (!always) {
    // The atom before it, spaces passed over; the first in its row is the
    // editor's own unary sign.
    const CMlBase* previous = nullptr;
    for (int i = count - 2; i >= 0 && previous == nullptr; --i) {
      if (dynamic_cast<const CMlSpace*>(parent->GetChild(i)) == nullptr) previous = parent->GetChild(i);
    }
    if (previous == nullptr || !after_which_a_sign_is_unary(side_spacing_class(previous, false))) return;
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
  if (character && side_spacing_class(delimiter, false) != spacing) delimiter->Attribute().spacing_class = spacing;
}

bool CMlMathML::HasNoRoom(const CMlXMLNode& element) {
  return no_room(element, "lspace") && no_room(element, "rspace");
}
