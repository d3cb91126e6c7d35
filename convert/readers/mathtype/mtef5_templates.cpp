// Version-5 TMPL records (MTEF 5 and 6): the frame, the selector table and
// the reader of each template. Variation bits are named by their values.
#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/readers/mathtype/mtef_template_parts.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"

namespace {

// Delimiter codes of the fence selectors 0 to 8.
struct delimiter_pair {
  int32_t left;
  int32_t right;
};
// Indexed directly by the selector, so the order of the rows is the mapping: selector 1 gives {3,
// 4}, the round parentheses, and selector 3 gives {5, 6}, the square brackets.
constexpr delimiter_pair k_v5_fences[] = {{9, 10}, {3, 4}, {7, 8}, {5, 6}, {22, 22}, {24, 24}, {11, 12}, {13, 14},
                                          {33, 34}};
// Operator symbols of the big-operator selectors 16 to 20.
constexpr int32_t k_v5_big_operators[] = {450, 389, 145, 86, 84};
// Wide marks of the selectors 32 to 35.
constexpr int32_t k_v5_hats[] = {41, 42, 19, 17};

// Upper bound of the range check in Read_v5_tmpl. Selectors 0 to 36 have their own entry in
// Dispatch_v5_template, so 37 is the one value left for its default branch; raising this limit
// would send new selectors to the box reader.
constexpr int32_t k_last_v5_selector = 37;

// True when at least one bit of the mask is set. A mask of several bits is therefore no test for
// all of them; Read_v5_templ_box has its own check for that.
bool has(int32_t variation, int32_t bit) { return (variation & bit) != 0; }

}  // namespace

// Consumes the header fields in stream order, lets the reader of the selector consume the slots
// and characters, then closes the record through FinishTemplate. The header is read in full even
// when nothing is built, because the next record starts only after it.
int CMlMathType::Read_v5_tmpl(const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  if (!EnterComposite("CMlMathType::Read_v5_tmpl")) return -1;
  template_call t;
  // Taken before any slot is read and kept in the call for FinishTemplate, since depth_ is shared
  // by the whole reader.
  t.depth = depth_ - 1;
  t.attribute = attribute;
  t.options = ReadByte();
  // The nudge bytes lie between the options and the selector, so they have to be consumed here or
  // the selector would be read from the wrong place.
  if (t.options & 0x08) Read_nudge(t.attribute);
  t.selector = ReadSigned();
  const int32_t first = ReadByte();
  // A set high bit in the first byte announces a second one, which supplies the bits from 8
  // upwards. Bytes 0x81 0x02 give 0x01 | 0x200 = 0x201; a lone 0x21 stays 0x21 and no further byte
  // is consumed.
  t.variation = first & 0x80 ? (first & 0x7F) | ReadByte() << 8 : first;
  t.template_options = ReadByte();
  t.parent = parent;
  // With no parent there is no place for a node, so the record is only skipped. The template
  // readers test build alone and may then use the parent without a null check.
  t.build = build && parent != nullptr;
  // Must come before the dispatch, which indexes its tables with the selector and would read
  // before the first row for a negative one.
  if (t.selector < 0 || t.selector > k_last_v5_selector) {
    report_error(15, "CMlMathType::Read_v5_tmpl");
    return -1;
  }
  // The readers report success with 1; any other result abandons the record without the closing
  // step.
  if (Dispatch_v5_template(t) != 1) return -1;
  return FinishTemplate(t.depth, "CMlMathType::Read_v5_tmpl");
}

// Selectors that differ only in a symbol or mark share a reader and take their code from a table,
// offset by the first selector of the run: 18 reads k_v5_big_operators[2], which is 145.
int CMlMathType::Dispatch_v5_template(template_call& t) {
  const int32_t s = t.selector;
  if (s <= 8) return Read_v5_ParBoxClass(k_v5_fences[s].left, k_v5_fences[s].right, t);
  if (s >= 16 && s <= 20) return Read_v5_BigOpBoxClass(k_v5_big_operators[s - 16], t);
  if (s >= 32 && s <= 35) return Read_v5_HatBoxClass(k_v5_hats[s - 32], t);
  switch (s) {
    case 9:
      return Read_v5_templ_interval(t);
    case 10:
      return Read_v5_templ_root(t);
    case 11:
      return Read_v5_templ_fract(t);
    case 12:
      return Read_v5_templ_ubar(t);
    case 13:
      return Read_v5_templ_obar(t);
    case 14:
      return Read_v5_templ_arrow(t);
    case 15:
      return Read_v5_templ_integ(t);
    case 21:
      return Read_v5_templ_intop(t);
    case 22:
      return Read_v5_templ_sumop(t);
    case 23:
      return Read_v5_templ_lim(t);
    case 24:
      // The first number is the kind used over the content, the second the kind used under it;
      // variation bit 1 chooses between them.
      return Read_v5_HFenceBoxClass(15, 16, t);
    case 25:
      return Read_v5_HFenceBoxClass(17, 18, t);
    case 26:
      return Read_v5_templ_ldiv(t);
    case 27:
      return Read_v5_templ_sub(t);
    case 28:
      return Read_v5_templ_sup(t);
    case 29:
      return Read_v5_templ_subsup(t);
    case 30:
      return Read_v5_templ_dirac(t);
    case 31:
      return Read_v5_templ_vec(t);
    case 36:
      return Read_v5_templ_strike(t);
    default:
      return Read_v5_templ_box(t);
  }
}

// The record holds the content and one character for each fence that is present, hence three
// elements with both fences and two with one. The skip path comes first, so a record that is not
// built is not rejected for its variation.
int CMlMathType::Read_v5_ParBoxClass(int32_t left, int32_t right, template_call& t) {
  const bool has_left = has(t.variation, 1), has_right = has(t.variation, 2);
  if (!t.build) return SkipElements(has_left && has_right ? 3 : 2);
  if (!has_left && !has_right) return report_error(15, "CMlMathType::Read_v5_ParBoxClass"), -1;
  return ReadFence(t, left, right, has_left, has_right);
}

int CMlMathType::Read_v5_templ_interval(template_call& t) {
  if (!t.build) return SkipElements(3);
  // The low nibble picks the opening fence and the next one the closing fence. Variation 0x12
  // gives 3 + 2 = 5 and 3 + 1 = 4, that is "[" and ")". The high part keeps every bit above the
  // nibble, so 0x40 and up is rejected.
  const int32_t low = t.variation & 0x0F, high = t.variation & ~0x0F;
  if (low > 3 || (high != 0x00 && high != 0x10 && high != 0x20 && high != 0x30)) {
    return report_error(15, "CMlMathType::Read_v5_templ_interval"), -1;
  }
  // Codes 3 to 6: "(", ")", "[", "]".
  auto* fence = AddNode(t, new CMlFence(0, 3 + low, 3 + (high >> 4)));
  if (Slot(t, fence->GetContent()) < 0) return -1;
  // Two fence characters follow the content and only one supplies the node's character data: the
  // first, unless the opening fence is "(" (low is 0), when it is the second. Both paths consume
  // both characters in order.
  if (low != 0) return CharacterToNode(t, fence) < 0 ? -1 : SkipCharacter(t);
  return SkipCharacter(t) < 0 ? -1 : CharacterToNode(t, fence);
}

int CMlMathType::Read_v5_templ_root(template_call& t) {
  if (!t.build) return SkipElements(2);
  if (t.variation != 0 && t.variation != 1) return report_error(15, "CMlMathType::Read_v5_templ_root"), -1;
  auto* root = AddNode(t, new CMlRoot(t.variation == 0 ? 11 : 12));
  if (Slot(t, root->GetRadicand()) < 0) return -1;
  // The index slot is in the record even for a plain root. It is then read into no node, which
  // keeps the stream in step.
  return Slot(t, t.variation == 1 ? root->GetIndex() : nullptr);
}

int CMlMathType::Read_v5_templ_fract(template_call& t) {
  if (!t.build) return SkipElements(2);
  const int32_t v = t.variation;
  // Bit 1 decides first: 1 gives 7 and 3 gives 9. Without it, 2 gives 8 and 6 gives 10. Bit 4
  // counts only together with bit 2, so 4 alone gives 6, like 0.
  const int32_t kind = has(v, 1) ? (has(v, 2) ? 9 : 7) : has(v, 2) && has(v, 4) ? 10 : has(v, 2) ? 8 : 6;
  auto* fraction = AddNode(t, new CMlFraction(kind, -1));
  if (Slot(t, fraction->GetNumerator()) < 0) return -1;
  return Slot(t, fraction->GetDenominator());
}

int CMlMathType::Read_v5_templ_ubar(template_call& t) {
  if (!t.build) return SkipElements(1);
  // The last argument is the number of elements in the record and has to agree with the count in
  // the skip path above.
  return ReadUnderOver(t, 45, t.variation == 1 ? 25 : 23, 1);
}

int CMlMathType::Read_v5_templ_obar(template_call& t) {
  if (!t.build) return SkipElements(1);
  return ReadUnderOver(t, 46, t.variation == 1 ? 25 : 23, 1);
}

int CMlMathType::Read_v5_templ_arrow(template_call& t) {
  const int32_t v = t.variation;
  // The harpoon bit wins over the twin bit when both are set.
  const bool left = has(v, 0x10), right = has(v, 0x20), harpoon = has(v, 2), twin = has(v, 1) && !harpoon;
  // Two label slots and one character make three elements; harpoons and twin arrows carry a second
  // character.
  const int32_t count = harpoon || twin ? 4 : 3;
  int32_t kind = -1;
  if (harpoon) {
    kind = left ? 49 : right ? 48 : 50;
  } else if (twin) {
    kind = left ? 46 : right ? 45 : 47;
  } else {
    // A single arrow needs a direction and stays at -1 without one, while harpoons and twin arrows
    // fall back to a kind of their own. Variation 0x24 (right, label above) gives kind 30,
    // placement 42 and three elements.
    kind = left && right ? 31 : left ? 29 : right ? 30 : -1;
  }
  // Tested before the build flag, so the warning is also given for a record that is merely
  // skipped.
  if (kind < 0) return WarnAndSkip("long arrow", count);
  if (!t.build) return SkipElements(count);

  const bool above = has(v, 4), below = has(v, 8);
  if (!above && !below) return report_error(15, "CMlMathType::Read_v5_templ_arrow"), -1;
  const int32_t placement = above && below ? 40 : above ? 42 : 41;
  const bool available = placement == 40 ? is_long_arrow_available(kind, Platform(), Version())
                                          : is_one_sided_long_arrow_available(kind, Platform(), Version());
  if (!available) return WarnAndSkip("long arrow", count);
  auto* arrow = AddNode(t, new CMlLongArrow(placement, kind));
  // An absent label still has its slot in the record and is read into no node; the arrow's
  // character can only be reached after both.
  if (Slot(t, above ? arrow->GetOver() : nullptr) < 0) return -1;
  if (Slot(t, below ? arrow->GetUnder() : nullptr) < 0) return -1;
  if (CharacterToNode(t, arrow) < 0) return -1;
  return count == 4 ? SkipCharacter(t) : 1;
}

int CMlMathType::Read_v5_templ_integ(template_call& t) {
  const int32_t v = t.variation;
  // The two lowest bits give the number of integral signs, 1 to 3. Zero is an error even when the
  // record is only being skipped, since the element count depends on it.
  const int32_t count = v & 3;
  if (count == 0) return report_error(15, "CMlMathType::Read_v5_templ_integ"), -1;
  struct sign_row {
    int32_t type;
    uint8_t flag;
    int32_t extra;
  };
  // Chosen by the bits 0x0C. The extra column counts one more character in the record for each
  // type but the first.
  constexpr sign_row k_signs[] = {{0, 1, 0}, {1, 1, 1}, {43, 0, 1}, {44, 0, 1}};
  const sign_row& sign = k_signs[(v & 0x0C) >> 2];
  // Integrand, lower and upper slot, then the extra character and one character per sign.
  // Variation 0x35 has one sign and row 1, so 3 + 1 + 1 = 5 elements; the three slots are read
  // below and the last two skipped at the end.
  const int32_t elements = 3 + sign.extra + count;
  if (!is_integral_available(sign.type, count, Platform(), Version())) return WarnAndSkip("Integral", elements);
  if (!t.build) return SkipElements(elements);

  // An upper limit counts only beside a lower one. With 0x20 alone the kind is 30 and the upper
  // slot is read into no node.
  const bool lower = has(v, 0x10), upper = has(v, 0x20) && lower;
  const int32_t kind = has(v, 0x40) ? (upper ? 34 : lower ? 33 : 30) : (upper ? 32 : lower ? 31 : 30);
  auto* integral = AddNode(t, new CMlIntegral(kind, sign.flag, sign.type, count));
  // The limits get an attribute of their own, derived from that of the template; the integrand is
  // read with the template's.
  CMlAttribute limits = LimitsAttribute(t.attribute);
  if (Slot(t, integral->GetIntegrand()) < 0) return -1;
  if (ReadElement(limits, lower ? integral->GetLower() : nullptr, lower) < 0) return -1;
  if (ReadElement(limits, upper ? integral->GetUpper() : nullptr, upper) < 0) return -1;
  return SkipElements(sign.extra + count);
}

int CMlMathType::Read_v5_BigOpBoxClass(int32_t symbol, template_call& t) {
  if (!t.build) return SkipElements(4);
  const int32_t v = t.variation;
  const bool lower = has(v, 0x10), upper = has(v, 0x20);
  // An upper limit alone is refused here, whereas the integral reader drops it.
  if (upper && !lower) return report_error(15, "CMlMathType::Read_v5_BigOpBoxClass"), -1;
  // Without a lower limit the kind is 35 whatever 0x40 says. Otherwise 0x10 gives 36, 0x30 gives
  // 37, 0x50 gives 38 and 0x70 gives 39.
  const int32_t kind = !lower ? 35 : has(v, 0x40) ? (upper ? 39 : 38) : (upper ? 37 : 36);
  return ReadBigOperator(t, symbol, kind, lower, upper);
}

int CMlMathType::Read_v5_templ_intop(template_call& t) {
  if (!t.build) return SkipElements(4);
  const bool lower = has(t.variation, 0x10), upper = has(t.variation, 0x20);
  if (!lower && !upper) return report_error(15, "CMlMathType::Read_v5_templ_intop"), -1;
  // Both limits give 24, a lower one 25 and an upper one 26; the sum form below uses 27 to 29 in
  // the same order.
  return ReadOperatorScript(t, lower && upper ? 24 : lower ? 25 : 26, lower, upper);
}

int CMlMathType::Read_v5_templ_sumop(template_call& t) {
  if (!t.build) return SkipElements(4);
  const bool lower = has(t.variation, 0x10), upper = has(t.variation, 0x20);
  if (!lower && !upper) return report_error(15, "CMlMathType::Read_v5_templ_sumop"), -1;
  return ReadOperatorScript(t, lower && upper ? 27 : lower ? 28 : 29, lower, upper);
}

int CMlMathType::Read_v5_templ_lim(template_call& t) {
  if (!t.build) return SkipElements(3);
  const bool lower = has(t.variation, 0x10), upper = has(t.variation, 0x20), under = has(t.variation, 0x40);
  if (!lower && !upper) return report_error(15, "CMlMathType::Read_v5_templ_lim"), -1;
  // The offset of 6 turns 21, 22 and 23 into 27, 28 and 29, the kinds of the sum form: variation
  // 0x50 gives 22 + 6 = 28.
  const int32_t kind = (lower && upper ? 21 : lower ? 22 : 23) + (under ? 6 : 0);
  auto* script = AddNode(t, new CMlScript(kind));
  if (Slot(t, script->GetBase()) < 0) return -1;
  if (Slot(t, lower ? script->GetLower() : nullptr) < 0) return -1;
  return Slot(t, upper ? script->GetUpper() : nullptr);
}

int CMlMathType::Read_v5_HFenceBoxClass(int32_t over_kind, int32_t under_kind, template_call& t) {
  if (!t.build) return SkipElements(3);
  const bool over = has(t.variation, 1);
  const int32_t kind = over ? over_kind : under_kind;
  const bool available = over ? is_over_brace_available(kind, Platform(), Version())
                              : is_under_brace_available(kind, Platform(), Version());
  if (!available) return WarnAndSkip("HFence", 3);
  auto* brace = AddNode(t, new CMlUpperLowerHorizontal(over ? 3 : 4, kind));
  // The main slot comes before the label, and the brace character last. The short circuit stops at
  // the first failure, so the label is not read after a failed main slot.
  if (Slot(t, brace->GetMain()) < 0 || Slot(t, brace->GetLabel()) < 0) return -1;
  return CharacterToNode(t, brace);
}

int CMlMathType::Read_v5_templ_ldiv(template_call& t) {
  if (!t.build) return SkipElements(2);
  const bool with_quotient = has(t.variation, 1);
  auto* division = AddNode(t, new CMlFraction(with_quotient ? 14 : 13, -1));
  if (Slot(t, division->GetNumerator()) < 0) return -1;
  // The quotient follows the dividend and takes the denominator's place in the node. When bit 1 is
  // clear its slot is still consumed, but discarded.
  return Slot(t, with_quotient ? division->GetDenominator() : nullptr);
}

int CMlMathType::Read_v5_templ_sub(template_call& t) {
  if (!t.build) return SkipElements(2);
  const bool pre = has(t.variation, 1);
  // The node holds a single script position, before or after the base, so index 0 is the valid one
  // on the chosen side only. No slot for a base is read.
  auto* scripts = AddNode(t, pre ? new CMlMultiScript(1, 0) : new CMlMultiScript(0, 1));
  pre ? scripts->SetPreScriptKind(0, 19) : scripts->SetPostScriptKind(0, 16);
  if (Slot(t, pre ? scripts->GetPreSubscript(0) : scripts->GetPostSubscript(0)) < 0) return -1;
  // The superscript slot is present in a subscript template too and has to be passed over.
  return Slot(t, nullptr);
}

int CMlMathType::Read_v5_templ_sup(template_call& t) {
  if (!t.build) return SkipElements(2);
  // The subscript slot comes first in the record, so it is discarded before the superscript can be
  // read.
  if (Slot(t, nullptr) < 0) return -1;
  const bool pre = has(t.variation, 1);
  auto* scripts = AddNode(t, pre ? new CMlMultiScript(1, 0) : new CMlMultiScript(0, 1));
  pre ? scripts->SetPreScriptKind(0, 20) : scripts->SetPostScriptKind(0, 17);
  return Slot(t, pre ? scripts->GetPreSuperscript(0) : scripts->GetPostSuperscript(0));
}

int CMlMathType::Read_v5_templ_subsup(template_call& t) {
  if (!t.build) return SkipElements(2);
  const bool pre = has(t.variation, 1);
  auto* scripts = AddNode(t, pre ? new CMlMultiScript(1, 0) : new CMlMultiScript(0, 1));
  pre ? scripts->SetPreScriptKind(0, 18) : scripts->SetPostScriptKind(0, 15);
  if (Slot(t, pre ? scripts->GetPreSubscript(0) : scripts->GetPostSubscript(0)) < 0) return -1;
  return Slot(t, pre ? scripts->GetPreSuperscript(0) : scripts->GetPostSuperscript(0));
}

int CMlMathType::Read_v5_templ_dirac(template_call& t) {
  const bool left = has(t.variation, 1), right = has(t.variation, 2);
  if (!t.build) return SkipElements(left && right ? 5 : 4);
  if (!left && !right) return report_error(15, "CMlMathType::Read_v5_templ_dirac"), -1;
  return ReadBraKet(t, left, right);
}

int CMlMathType::Read_v5_templ_vec(template_call& t) {
  const int32_t v = t.variation;
  const bool left = has(v, 1), right = has(v, 2), under = has(v, 4), harpoon = has(v, 8);
  int32_t value = -1;
  if (left && right) {
    // There is no double-headed harpoon: that combination, like a variation with no direction,
    // leaves -1 and is skipped with a warning.
    value = harpoon ? -1 : 31;
  } else if (right) {
    // Only harpoons have separate kinds for over and under. Variation 0x0A (right, harpoon) gives
    // 53, and 0x0E, with the under bit, gives 54; a plain right arrow is 30 in both places.
    value = under ? (harpoon ? 54 : 30) : (harpoon ? 53 : 30);
  } else if (left) {
    value = under ? (harpoon ? 52 : 29) : (harpoon ? 51 : 29);
  }
  if (value < 0) return WarnAndSkip("vector", 2);
  // Marks under and over the content have separate availability checks, both made before the build
  // flag is looked at, so a skipped record can warn as well.
  const bool available = under ? is_arrow_kind_available(value, Platform(), Version())
                               : is_vector_arrow_available(value, Platform(), Version());
  if (!available) return WarnAndSkip(under ? "Underarrow" : "Overarrow", 2);
  if (!t.build) return SkipElements(2);
  return ReadUnderOver(t, under ? 43 : 44, value, 2);
}

int CMlMathType::Read_v5_HatBoxClass(int32_t kind, template_call& t) {
  if (!is_over_template_available(kind, Platform(), Version())) return WarnAndSkip("Over equation", 2);
  if (!t.build) return SkipElements(2);
  return ReadUnderOver(t, 46, kind, 2);
}

int CMlMathType::Read_v5_templ_strike(template_call& t) {
  if (!t.build) return SkipElements(1);
  const int32_t v = t.variation;
  // Bit 1 takes precedence over the others. Without it, bits 2 and 4 together give 37, and alone
  // 21 and 36; with none of the three set the template is an error.
  const int32_t value = has(v, 1) ? 23 : has(v, 2) && has(v, 4) ? 37 : has(v, 2) ? 21 : has(v, 4) ? 36 : -1;
  if (value < 0) return report_error(15, "CMlMathType::Read_v5_templ_strike"), -1;
  auto* strike = AddNode(t, new CMlThrough(value, -1));
  return Slot(t, strike->GetBox());
}

int CMlMathType::Read_v5_templ_box(template_call& t) {
  if (!t.build) return SkipElements(1);
  const int32_t v = t.variation;
  auto all = [&](int32_t bits) { return (v & bits) == bits; };
  // Every bit of a set must be present, and the full frame is tested first because 0x1E would
  // satisfy the later tests as well. Variation 10 (2 and 8) gives 1; 6 (2 and 4) matches no set
  // and is refused.
  const int32_t kind = all(2 | 4 | 8 | 16) ? 0 : all(2 | 8) ? 1 : all(4 | 8) ? 2 : all(2 | 16) ? 3 : all(4 | 16) ? 4 : -1;
  if (kind < 0) return report_error(15, "CMlMathType::Read_v5_templ_box"), -1;
  auto* frame = AddNode(t, new CMlTempBox(kind));
  return Slot(t, frame->GetBox());
}
