// Version-3 TMPL records (MTEF 1 to 4 and 101): their own selector numbering,
// variations that are mostly small enumerations, and the same nodes as
// version 5. Below, v & 3 is the variation's low two bits.
#include <memory>

#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/readers/mathtype/mtef_template_parts.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/accent_marks.h"
#include "convert/tree/tables/code_point_lookup.h"

namespace {

// The delimiter codes a fence draws on its two sides. The table below is indexed by the selector
// itself, so its thirteen rows must keep their order.
struct delimiter_pair {
  int32_t left;
  int32_t right;
};
// Delimiter codes of the fence selectors 0 to 12 (8 to 12: half-open intervals).
constexpr delimiter_pair k_v3_fences[] = {{9, 10}, {3, 4}, {7, 8},  {5, 6}, {22, 22}, {24, 24}, {11, 12},
                                          {13, 14}, {5, 5}, {6, 6}, {6, 5}, {5, 4}, {3, 6}};

// Big operators of the selectors 29 to 38, in pairs: the odd selector with
// limits set under and over, the even one with scripts.
struct big_operator_row {
  int32_t symbol;
  const char* location;  // of a variation outside the list
};
// Selector s uses row (s - 29) / 2, so 29 and 30 share the first row, and 33 and 34 the third.
constexpr big_operator_row k_v3_big_operators[] = {
    {450, "sum"}, {389, "prod"}, {145, "coprod"}, {86, "union"}, {84, "inter"}};

constexpr int32_t k_last_v3_selector = 48;
// Not a selector that a record can carry, since those end at 48: it is handed to CMlAccent when an
// accent spans several items.
constexpr int32_t k_wide_accent_template = 49;
constexpr int32_t k_grave_accent = 15, k_tree_grave_accent = 16;
constexpr int32_t k_last_v3_variation = 10;

bool has(int32_t variation, int32_t bit) { return (variation & bit) != 0; }

}  // namespace

int CMlMathType::Read_v3_tmpl(const CMlAttribute& attribute, CMlTemplate* parent, bool build, int32_t options) {
  if (!EnterComposite("CMlMathType::Read_v3_tmpl")) return -1;
  template_call t;
  // The depth as it was before this record, which FinishTemplate is given to close the template's
  // list.
  t.depth = depth_ - 1;
  t.attribute = attribute;
  t.options = options;
  // The nudge, when its option bit is set, stands ahead of the selector, variation and template
  // options; reading them in another order would misplace every byte after.
  if (options & 0x08) Read_nudge(t.attribute);
  t.selector = ReadSigned();
  t.variation = ReadSigned();
  t.template_options = ReadSigned();
  t.parent = parent;
  // Without a parent there is nowhere to put nodes, so the template is only parsed. The readers
  // below then skip as many elements as they would have read.
  t.build = build && parent != nullptr;
  if (t.selector < 0 || t.selector > k_last_v3_selector || t.variation > k_last_v3_variation) {
    report_error(15, "CMlMathType::Read_v3_tmpl");
    return -1;
  }
  // Only 1 goes on to the END: a template reader that answers 0 ends the read as a -1 does.
  if (Dispatch_v3_template(t) != 1) return -1;
  return FinishTemplate(t.depth, "CMlMathType::Read_v3_tmpl");
}

// Ranges of selectors that share a reader are taken first, the single ones by the switch. A
// selector's place in its range becomes an argument of the reader.
int CMlMathType::Dispatch_v3_template(template_call& t) {
  const int32_t s = t.selector;
  if (s <= 12) return Read_v3_ParBoxClass(k_v3_fences[s].left, k_v3_fences[s].right, t);
  // Selectors 18, 19 and 20 give the arrow kinds 29, 30 and 31.
  if (s >= 18 && s <= 20) return Read_v3_templ_larrow(29 + s - 18, t);
  // Selectors 21 to 23 are sign set 1 and 24 to 26 sign set 0, each with one to three signs: 25
  // gives set 0 and (25 - 21) % 3 + 1 = 2 signs.
  if (s >= 21 && s <= 26) return Read_v3_templ_integ(s <= 23 ? 1 : 0, (s - 21) % 3 + 1, t);
  if (s >= 29 && s <= 38) return Read_v3_BigOpBoxClass(k_v3_big_operators[(s - 29) / 2].symbol, t);
  switch (s) {
    case 13:
      return Read_v3_templ_root(t);
    case 14:
      return Read_v3_templ_fract(t);
    case 15:
      return Read_v3_templ_script(t);
    case 16:
      return Read_v3_templ_ubar(t);
    case 17:
      return Read_v3_templ_obar(t);
    case 27:
      return Read_v3_HFenceBoxClass(3, 15, t);
    case 28:
      return Read_v3_HFenceBoxClass(4, 16, t);
    case 39:
      return Read_v3_templ_lim(t);
    case 40:
      return Read_v3_templ_ldiv(t);
    case 41:
      return Read_v3_templ_slfract(t);
    case 42:
      return Read_v3_templ_intop(t);
    case 43:
      return Read_v3_templ_sumop(t);
    case 44:
      return Read_v3_templ_lscript(t);
    case 45:
      return Read_v3_templ_dirac(t);
    case 46:
      return Read_v3_templ_uarrow(t);
    case 47:
      return Read_v3_templ_oarrow(t);
    default:
      // Only selector 48 gets here: the cases above take the others, and Read_v3_tmpl has refused
      // what lies outside 0 to 48.
      return Read_v3_templ_oarc(t);
  }
}

int CMlMathType::Read_v3_ParBoxClass(int32_t left, int32_t right, template_call& t) {
  // 0 draws both sides, 1 the left only and 2 the right only. A side that is not drawn has no
  // character in the record, hence one element fewer to skip.
  const int32_t sides = t.variation & 3;
  if (!t.build) return SkipElements(sides == 0 ? 3 : 2);
  if (sides == 3) return report_error(15, "CMlMathType::Read_v3_ParBoxClass"), -1;
  return ReadFence(t, left, right, sides != 2, sides != 1);
}

int CMlMathType::Read_v3_templ_root(template_call& t) {
  if (!t.build) return SkipElements(2);
  const bool indexed = has(t.variation, 1);
  auto* root = AddNode(t, new CMlRoot(indexed ? 12 : 11));
  if (Slot(t, root->GetRadicand()) < 0) return -1;
  // The index slot is in the record even for a plain root. A null box reads it without placing it,
  // which keeps the position right for the END; the other readers treat their absent slots the
  // same way.
  return Slot(t, indexed ? root->GetIndex() : nullptr);
}

int CMlMathType::Read_v3_templ_fract(template_call& t) {
  if (!t.build) return SkipElements(2);
  auto* fraction = AddNode(t, new CMlFraction(has(t.variation, 1) ? 7 : 6, -1));
  if (Slot(t, fraction->GetNumerator()) < 0) return -1;
  return Slot(t, fraction->GetDenominator());
}

int CMlMathType::Read_v3_templ_script(template_call& t) {
  if (!t.build) return SkipElements(2);
  const int32_t which = t.variation & 3;
  // 0 superscript, 1 subscript, 2 both; 3 names no script.
  if (which == 3) return report_error(15, "CMlMathType::Read_v3_templ_script"), -1;
  auto* scripts = AddNode(t, new CMlMultiScript(0, 1));
  // The kind follows from the variation: 17 for a superscript, 16 for a subscript, 15 for both.
  // The subscript slot comes first in the record, whichever scripts are present.
  scripts->SetPostScriptKind(0, 17 - which);
  if (Slot(t, which != 0 ? scripts->GetPostSubscript(0) : nullptr) < 0) return -1;
  return Slot(t, which != 1 ? scripts->GetPostSuperscript(0) : nullptr);
}

int CMlMathType::Read_v3_templ_ubar(template_call& t) {
  if (!t.build) return SkipElements(1);
  return ReadUnderOver(t, 45, has(t.variation, 1) ? 25 : 23, 1);
}

int CMlMathType::Read_v3_templ_obar(template_call& t) {
  if (!t.build) return SkipElements(1);
  // Differs from the bar below only in the node kind, 46 in place of 45.
  return ReadUnderOver(t, 46, has(t.variation, 1) ? 25 : 23, 1);
}

int CMlMathType::Read_v3_templ_larrow(int32_t arrow_kind, template_call& t) {
  if (!t.build) return SkipElements(2);
  // Tested before a node is made, so an arrow the target lacks leaves nothing half built. The two
  // elements skipped are the slot and the arrow's character.
  if (!is_long_arrow_available(arrow_kind, Platform(), Version())) return WarnAndSkip("long arrow", 2);
  const bool below = has(t.variation, 1);
  auto* arrow = AddNode(t, new CMlLongArrow(below ? 41 : 42, arrow_kind));
  if (Slot(t, below ? arrow->GetUnder() : arrow->GetOver()) < 0) return -1;
  return CharacterToNode(t, arrow);
}

// Works out the node kind and the integral type (1 is a contour) from selector and variation; a
// kind still at -1 means a variation that the selector does not have. This comes ahead of the
// build test, so a bad variation is refused even when only parsing.
int CMlMathType::Read_v3_templ_integ(int32_t sign_set, int32_t count, template_call& t) {
  const int32_t v = t.variation;
  const uint8_t flag = has(t.template_options, 1) ? 0 : 1;
  int32_t kind = -1, type = 0;
  if (t.selector == 21) {
    // Plain with no limit, a lower limit or both; contour with none or a lower one.
    constexpr int32_t kinds[] = {30, 31, 32, 30, 31};
    // Uses three bits, unlike the other selectors: 2 gives kind 32 of type 0, 4 gives kind 31 of
    // type 1, and 5 to 7 are refused.
    if ((v & 7) <= 4) {
      kind = kinds[v & 7];
      type = (v & 7) >= 3 ? 1 : 0;
    }
  } else if (sign_set == 1) {
    // Selectors 22 and 23: the low bit adds the lower limit and the next bit makes a contour, so
    // variation 3 is kind 31 of type 1.
    kind = (v & 3) % 2 == 0 ? 30 : 31;
    type = (v & 3) >= 2 ? 1 : 0;
  } else if (t.selector == 24) {
    constexpr int32_t kinds[] = {34, 33, 33};
    if ((v & 3) <= 2) {
      kind = kinds[v & 3];
      type = (v & 3) == 2 ? 1 : 0;
    }
  } else if ((v & 3) <= 1) {
    kind = 33;
    // Selectors 25 and 26 number the types the other way round: 0 is the contour and 1 the plain
    // integral.
    type = (v & 3) == 0 ? 1 : 0;
  }
  if (kind < 0) return report_error(15, "CMlMathType::Read_v3_templ_integ"), -1;
  if (!is_integral_available(type, count, Platform(), Version())) return WarnAndSkip("Integral", 3 + count);
  if (!t.build) return SkipElements(3 + count);

  auto* integral = AddNode(t, new CMlIntegral(kind, flag, type, count));
  // A copy that runs through both limit slots, so what they change does not reach t.attribute.
  CMlAttribute limits = LimitsAttribute(t.attribute);
  if (Slot(t, integral->GetIntegrand()) < 0) return -1;
  if (ReadElement(limits, integral->GetLower(), true) < 0) return -1;
  if (ReadElement(limits, integral->GetUpper(), true) < 0) return -1;
  // The sign characters are passed over, because the node already has its signs from type and
  // count. With the three slots they make up the 3 + count elements skipped above.
  return SkipElements(count);
}

int CMlMathType::Read_v3_HFenceBoxClass(int32_t node_kind, int32_t brace_kind, template_call& t) {
  if (!t.build) return SkipElements(3);
  const bool available = node_kind == 3 ? is_over_brace_available(brace_kind, Platform(), Version())
                                        : is_under_brace_available(brace_kind, Platform(), Version());
  if (!available) return WarnAndSkip("HFence", 3);
  auto* brace = AddNode(t, new CMlUpperLowerHorizontal(node_kind, brace_kind));
  if (Slot(t, brace->GetMain()) < 0 || Slot(t, brace->GetLabel()) < 0) return -1;
  // The record ends with the brace's own character, after the main slot and the label.
  return CharacterToNode(t, brace);
}

int CMlMathType::Read_v3_BigOpBoxClass(int32_t symbol, template_call& t) {
  const int32_t s = t.selector, v = t.variation;
  int32_t kind = -1;
  if (s % 2 == 1) {
    // Limits set under and over: 0 the lower, 1 both, 2 none.
    constexpr int32_t kinds[] = {38, 39, 35};
    if ((v & 3) <= 2) kind = kinds[v & 3];
    if (kind < 0) return report_error(15, k_v3_big_operators[(s - 29) / 2].location), -1;
  } else if (s == 34) {
    // Selector 34 takes only 0 (lower script) and 1 (both); the other even selectors look at the
    // low bit alone, so a variation of 2 there counts as 0.
    if ((v & 3) <= 1) kind = (v & 3) == 0 ? 36 : 37;
    if (kind < 0) return report_error(15, "icoprod"), -1;
  } else {
    kind = (v & 1) == 0 ? 36 : 37;
  }
  if (!t.build) return SkipElements(4);
  // Kinds 36 and 38 have the lower limit only, 37 and 39 both, and 35 none.
  const bool lower = kind >= 36, upper = kind == 37 || kind == 39;
  return ReadBigOperator(t, symbol, kind, lower, upper);
}

int CMlMathType::Read_v3_templ_lim(template_call& t) {
  // Variation 0 has the upper limit only (23), 1 the lower only (22) and 2 both (21). All three
  // slots are read in each case.
  constexpr int32_t kinds[] = {23, 22, 21};
  const int32_t which = t.variation & 3;
  if (which == 3) return report_error(15, "CMlMathType::Read_v3_templ_lim"), -1;
  if (!t.build) return SkipElements(3);
  const int32_t kind = kinds[which];
  auto* script = AddNode(t, new CMlScript(kind));
  if (Slot(t, script->GetBase()) < 0) return -1;
  if (Slot(t, kind != 23 ? script->GetLower() : nullptr) < 0) return -1;
  return Slot(t, kind != 22 ? script->GetUpper() : nullptr);
}

int CMlMathType::Read_v3_templ_ldiv(template_call& t) {
  if (!t.build) return SkipElements(2);
  const bool dividend_only = has(t.variation, 1);
  auto* division = AddNode(t, new CMlFraction(dividend_only ? 13 : 14, -1));
  if (Slot(t, division->GetNumerator()) < 0) return -1;
  // With the low bit set the node is kind 13 and the second slot is read but not placed.
  return Slot(t, dividend_only ? nullptr : division->GetDenominator());
}

int CMlMathType::Read_v3_templ_slfract(template_call& t) {
  if (!t.build) return SkipElements(2);
  // Not in numeric order: variation 1 is kind 10 and variation 2 is kind 9.
  constexpr int32_t kinds[] = {8, 10, 9};
  if ((t.variation & 3) == 3) return report_error(15, "slfract"), -1;
  auto* fraction = AddNode(t, new CMlFraction(kinds[t.variation & 3], -1));
  if (Slot(t, fraction->GetNumerator()) < 0) return -1;
  return Slot(t, fraction->GetDenominator());
}

int CMlMathType::Read_v3_templ_intop(template_call& t) {
  if (!t.build) return SkipElements(4);
  const int32_t which = t.variation & 3;  // 0 superscript, 1 subscript, 2 both
  if (which == 3) return report_error(15, "intop"), -1;
  // Gives kind 26 for a superscript, 25 for a subscript and 24 for both.
  return ReadOperatorScript(t, 26 - which, which != 0, which != 1);
}

int CMlMathType::Read_v3_templ_sumop(template_call& t) {
  if (!t.build) return SkipElements(4);
  const int32_t which = t.variation & 3;
  if (which == 3) return report_error(15, "CMlMathType::Read_v3_templ_sumop"), -1;
  // An accent has one limit, so a template with both is not tried. An answer of 0 means the
  // position is back where it was and the template is read as an ordinary operator; 1 and -1 are
  // final.
  if (which <= 1) {
    const int accent = Read_v3_accent_script(t, which == 1);
    if (accent != 0) return accent;
  }
  return ReadOperatorScript(t, 29 - which, which != 0, which != 1);
}

// LibreOffice writes an accent as an over-script (under-script) whose limit is
// the accent's character alone: that is the accent over (under) its base.
int CMlMathType::Read_v3_accent_script(template_call& t, bool under) {
  const int64_t start = GetPosition();
  const CMlAttribute before = t.attribute;  // the limit's size records do not reach the base
  // The slots run main, lower, upper, operator. A limit below is therefore preceded by one slot, a
  // limit above by two.
  const int absent_before_limit = under ? 1 : 2;
  for (int i = 0; i < absent_before_limit; ++i) {
    if (Slot(t, nullptr) < 0) return -1;
  }
  // Looks ahead from the limit's first byte without moving, so that the limit can still be read as
  // a normal slot if it is no accent.
  const int32_t code = mtef3_lone_character([this](int32_t i) { return PeekByte(i); });
  const accent_mark mark = accent_mark_of(code, under);
  if (mark.kind == accent_mark_kind::none) {
    SetPosition(start);
    t.attribute = before;
    return 0;
  }
  if (Slot(t, nullptr) < 0 || (under && Slot(t, nullptr) < 0)) return -1;  // the limit, the absent upper slot
  t.attribute = before;
  // Adds the node for the mark to the parent and returns the box that the base goes into. It is
  // used a second time when the base turns out to hold several items.
  auto add_mark = [&](const accent_mark& m, int32_t accent_template) -> CMlTemplate* {
    if (m.kind == accent_mark_kind::accent) {
      // The tree's grave above a base is code 16.
      const int32_t tree_code = m.value == k_grave_accent ? k_tree_grave_accent : m.value;
      return AddNode(t, new CMlAccent(2, tree_code, accent_template))->GetBase();
    }
    const int32_t kind = m.kind == accent_mark_kind::arrow ? (under ? 43 : 44) : (under ? 45 : 46);
    return AddNode(t, new CMlUnderOver(kind, m.value))->GetBox();
  };
  CMlTemplate* base = add_mark(mark, -1);
  // The base is the operator slot and every item after it up to the END.
  if (Slot(t, base) < 0) return -1;
  // Stops in front of the END, which FinishTemplate reads.
  while (!AtEnd() && !IsEndTag(PeekByte(0))) {
    if (Slot(t, base) < 0) return -1;
  }
  if (mark.kind == accent_mark_kind::accent && base->GetChildCount() > 1) {
    // Over several items: the line or arrow that stretches, or the wide accent's template.
    std::unique_ptr<CMlBase> narrow(t.parent->RemoveLastChild());
    CMlTemplate* wide = add_mark(accent_mark_of(code, under, true), k_wide_accent_template);
    for (int i = 0; i < base->GetChildCount(); ++i) wide->AddChild(base->GetChild(i));
    // The children now belong to the wide node; left listed here, they would go down with the
    // narrow one.
    base->ClearChildren();
  }
  return 1;
}

int CMlMathType::Read_v3_templ_lscript(template_call& t) {
  if (!t.build) return SkipElements(2);
  const int32_t which = t.variation & 3;  // 0 superscript, 1 subscript, 2 both
  if (which == 3) return report_error(15, "lscript"), -1;
  auto* scripts = AddNode(t, new CMlMultiScript(1, 0));
  // The kind is 20 for a superscript, 19 for a subscript and 18 for both, on a node with one pair
  // of scripts in front and none behind.
  scripts->SetPreScriptKind(0, 20 - which);
  if (Slot(t, which != 0 ? scripts->GetPreSubscript(0) : nullptr) < 0) return -1;
  return Slot(t, which != 1 ? scripts->GetPreSuperscript(0) : nullptr);
}

int CMlMathType::Read_v3_templ_dirac(template_call& t) {
  const int32_t sides = t.variation & 3;  // 0 both, 1 left only, 2 right only
  if (!t.build) return SkipElements(sides == 0 ? 5 : 4);
  if (sides == 3) return report_error(15, "CMlMathType::Read_v3_templ_dirac"), -1;
  return ReadBraKet(t, sides != 2, sides != 1);
}

int CMlMathType::Read_v3_templ_uarrow(template_call& t) {
  if (!t.build) return SkipElements(1);
  const int32_t which = t.variation & 3;
  if (which == 3) return report_error(15, "CMlMathType::Read_v3_templ_uarrow"), -1;
  // Variations 0 to 2 are the arrow kinds 29 to 31. The single element skipped is the slot under
  // which the arrow would stand.
  if (!is_arrow_kind_available(29 + which, Platform(), Version())) return WarnAndSkip("Underarrow", 1);
  return ReadUnderOver(t, 43, 29 + which, 1);
}

int CMlMathType::Read_v3_templ_oarrow(template_call& t) {
  if (!t.build) return SkipElements(1);
  const int32_t which = t.variation & 3;
  if (which == 3) return report_error(15, "CMlMathType::Read_v3_templ_oarrow"), -1;
  if (!is_vector_arrow_available(29 + which, Platform(), Version())) return WarnAndSkip("Overarrow", 1);
  // Node kind 44 sets the arrow above, where the reader before this one uses 43 for below.
  return ReadUnderOver(t, 44, 29 + which, 1);
}

int CMlMathType::Read_v3_templ_oarc(template_call& t) {
  if (!t.build) return SkipElements(1);
  // The variation plays no part here: the value is 19 in every case.
  return ReadUnderOver(t, 46, 19, 1);
}
