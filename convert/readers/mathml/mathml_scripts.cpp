// Scripts, limits and multiscripts. MathML writes them all alike; the
// characters of base and scripts tell integrals and sums with limits, primes,
// accents, arrows with text, braces and bars apart from ordinary scripts.
#include "convert/readers/mathml/CMlMathML.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"

namespace {

// What a script reader needs to know of one element: whether it is there, its
// first character and how many text pieces it holds.
struct examined {
  bool present = false;
  CMlXMLNode node;
  std::string text;
  uint16_t unit = 0;
  int pieces = 0;
  bool single() const { return present && pieces == 1; }
};

// An accent is marked on the script element, or else on the operator under or
// over the base (as MathML lets the operator decide).
bool marked_accent(const CMlXMLNode& element, const examined& script) {
  if (element.HasAttribute("accent")) return element.GetAttribute("accent") == "true";
  return script.present && script.node.GetAttribute("accent") == "true";
}

examined examine(const xml_node_list& list, int n) {
  examined e;
  e.present = CMlMathML::GetElementNode(list, n, 0, e.node);
  if (e.present) CMlMathML::GetFirstCharacter(e.node, e.text, e.unit, e.pieces);
  return e;
}

}  // namespace

bool CMlMathML::ReadMScript(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                            bool lower, bool upper, const CMlXMLNode* next, bool* consumed) {
  if (consumed != nullptr) *consumed = false;
  xml_node_list list = child_nodes_of(element);
  examined base = examine(list, 1);
  if (!base.present) return report_error(5, "CMlMathML::ReadChildNode"), false;
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  bool mac_late = Platform() == 1 && Version() >= 510;
  bool simple = CountElementNodes(child_nodes_of(base.node), 0) == 1 || base.pieces <= 1 || mac_late;

  if (!simple) {
    auto* script = parent->AddChild(new CMlScript(lower && upper ? 24 : lower ? 25 : 26));
    script->SetAttribute(styled);
    if (!ReadChildNode(list, styled, script->GetBase(), 1, 0)) return false;
    if (lower && !ReadChildNode(list, styled, script->GetLower(), 2, 0)) return false;
    return !upper || ReadChildNode(list, styled, script->GetUpper(), lower ? 3 : 2, 0);
  }
  if (base.pieces <= 1 && lower) {
    CMlTemplate *operand = nullptr, *low = nullptr, *high = nullptr;
    if (base.pieces == 1 && CreateLargeOperator(base.unit, upper ? 32 : 31, upper ? 37 : 36, styled, parent,
                                                operand, low, high)) {
      if (!ReadChildNode(list, styled, low, 2, 0)) return false;
      if (upper && !ReadChildNode(list, styled, high, 3, 0)) return false;
      return ReadOperand(next, styled, operand, consumed);
    }
  }
  examined second = examine(list, 2);
  int32_t prime = second.single() ? find_prime_by_unicode(second.unit, Platform(), Version()) : -1;
  if (prime != -1) {
    auto* accent = parent->AddChild(new CMlAccent(1, prime, base.pieces <= 1 ? -1 : 50));
    accent->SetAttribute(attribute);
    return ReadChildNode(list, attribute, accent->GetBase(), 1, 0);
  }
  auto* script = parent->AddChild(new CMlMultiScript(0, 1));
  script->SetAttribute(styled);
  if (!ReadChildNode(list, styled, script->GetBase(), 1, 0)) return false;
  if (lower && upper) {
    script->SetPostScriptKind(0, 15);
    return ReadChildNode(list, styled, script->GetPostSubscript(0), 2, 0) &&
           ReadChildNode(list, styled, script->GetPostSuperscript(0), 3, 0);
  }
  script->SetPostScriptKind(0, lower ? 16 : 17);
  CMlTemplate* box = lower ? script->GetPostSubscript(0) : script->GetPostSuperscript(0);
  return ReadChildNode(list, styled, box, 2, 0);
}

bool CMlMathML::ReadMUnderOver(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                               bool lower, bool upper, const CMlXMLNode* next, bool* consumed) {
  if (consumed != nullptr) *consumed = false;
  xml_node_list list = child_nodes_of(element);
  if (lower && upper) return ReadMUnderOverBoth(element, list, attribute, parent, next, consumed);
  if (lower) return ReadMUnder(element, list, attribute, parent, next, consumed);
  return ReadMOver(element, list, attribute, parent);
}

bool CMlMathML::ReadMOver(const CMlXMLNode& element, const xml_node_list& list, const CMlAttribute& attribute,
                          CMlTemplate* parent) {
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  int platform = Platform(), version = Version();
  examined base = examine(list, 1);
  examined over = examine(list, 2);
  // A mark over the base: the base keeps the inherited style.
  auto mark = [&](CMlTemplate* node, CMlTemplate* box) {
    node->SetAttribute(styled);
    return ReadChildNode(list, attribute, box, 1, 0);
  };
  if (over.single()) {
    int32_t value = find_over_template_by_unicode(over.unit, platform, version);
    if (value != -1) {
      auto* node = parent->AddChild(new CMlUnderOver(46, value));
      return mark(node, node->GetBox());
    }
    value = marked_accent(element, over) ? -1 : find_long_arrow_by_unicode(over.unit, platform, version);
    if (value != -1) {
      auto* arrow = parent->AddChild(new CMlLongArrow(41, value));
      arrow->SetAttribute(styled);
      return ReadChildNode(list, styled, arrow->GetUnder(), 1, 0);
    }
    value = find_over_arrow_by_unicode(over.unit, platform, version);
    if (value != -1) {
      auto* node = parent->AddChild(new CMlUnderOver(44, value));
      return mark(node, node->GetBox());
    }
    value = find_wide_template_by_unicode(over.unit, platform, version);
    if (value != -1) {
      auto* node = parent->AddChild(new CMlWide(value));
      return mark(node, node->GetBox());
    }
  }
  int32_t arrow_kind = base.single() ? find_long_arrow_by_unicode(base.unit, platform, version) : -1;
  if (arrow_kind != -1) {
    auto* arrow = parent->AddChild(new CMlLongArrow(42, arrow_kind));
    arrow->SetAttribute(styled);
    return ReadChildNode(list, styled, arrow->GetOver(), 2, 0);
  }
  bool small_base = base.pieces <= 1 || (platform == 1 && version >= 510);
  int32_t accent_code = over.single() && small_base ? find_accent_by_unicode(over.unit, platform, version) : -1;
  if (accent_code != -1) {
    auto* accent = parent->AddChild(new CMlAccent(2, accent_code, base.pieces <= 1 ? -1 : 49));
    accent->SetAttribute(attribute);
    return ReadChildNode(list, attribute, accent->GetBase(), 1, 0);
  }
  auto* script = parent->AddChild(new CMlScript(23));
  script->SetAttribute(styled);
  return ReadChildNode(list, styled, script->GetBase(), 1, 0) &&
         ReadChildNode(list, styled, script->GetUpper(), 2, 0);
}

bool CMlMathML::ReadMUnder(const CMlXMLNode& element, const xml_node_list& list, const CMlAttribute& attribute,
                           CMlTemplate* parent, const CMlXMLNode* next, bool* consumed) {
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  int platform = Platform(), version = Version();
  examined base = examine(list, 1);
  examined under = examine(list, 2);
  if (under.single()) {
    int32_t value = find_under_template_by_unicode(under.unit, platform, version);
    if (value != -1) {
      auto* node = parent->AddChild(new CMlUnderOver(45, value));
      node->SetAttribute(styled);
      return ReadChildNode(list, attribute, node->GetBox(), 1, 0);
    }
    value = marked_accent(element, under) ? -1 : find_long_arrow_by_unicode(under.unit, platform, version);
    if (value != -1) {
      auto* arrow = parent->AddChild(new CMlLongArrow(42, value));
      arrow->SetAttribute(styled);
      return ReadChildNode(list, styled, arrow->GetOver(), 1, 0);
    }
    value = find_under_arrow_by_unicode(under.unit, platform, version);
    if (value != -1) {
      auto* node = parent->AddChild(new CMlUnderOver(43, value));
      node->SetAttribute(styled);
      return ReadChildNode(list, attribute, node->GetBox(), 1, 0);
    }
  }
  if (base.single()) {
    int32_t arrow_kind = find_long_arrow_by_unicode(base.unit, platform, version);
    if (arrow_kind != -1) {
      auto* arrow = parent->AddChild(new CMlLongArrow(41, arrow_kind));
      arrow->SetAttribute(styled);
      return ReadChildNode(list, styled, arrow->GetUnder(), 2, 0);
    }
    CMlTemplate *operand = nullptr, *low = nullptr, *high = nullptr;
    if (CreateLargeOperator(base.unit, 33, 38, styled, parent, operand, low, high)) {
      return ReadChildNode(list, styled, low, 2, 0) && ReadOperand(next, styled, operand, consumed);
    }
  }
  auto* script = parent->AddChild(new CMlScript(22));
  script->SetAttribute(styled);
  return ReadChildNode(list, styled, script->GetBase(), 1, 0) &&
         ReadChildNode(list, styled, script->GetLower(), 2, 0);
}

bool CMlMathML::ReadMUnderOverBoth(const CMlXMLNode& element, const xml_node_list& list,
                                   const CMlAttribute& attribute, CMlTemplate* parent, const CMlXMLNode* next,
                                   bool* consumed) {
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  examined base = examine(list, 1);
  if (base.single()) {
    int32_t arrow_kind = find_long_arrow_by_unicode(base.unit, Platform(), Version());
    if (arrow_kind != -1) {
      auto* arrow = parent->AddChild(new CMlLongArrow(40, arrow_kind));
      arrow->SetAttribute(styled);
      return ReadChildNode(list, styled, arrow->GetUnder(), 2, 0) &&
             ReadChildNode(list, styled, arrow->GetOver(), 3, 0);
    }
    CMlTemplate *operand = nullptr, *low = nullptr, *high = nullptr;
    if (CreateLargeOperator(base.unit, 34, 39, styled, parent, operand, low, high)) {
      return ReadChildNode(list, styled, low, 2, 0) && ReadChildNode(list, styled, high, 3, 0) &&
             ReadOperand(next, styled, operand, consumed);
    }
    if (base.text == "=" || base.unit == 0x2261) {
      auto* fraction = parent->AddChild(new CMlFraction(6, base.unit == 0x2261 ? 58 : 25));
      fraction->SetAttribute(styled);
      return ReadChildNode(list, styled, fraction->GetNumerator(), 3, 0) &&
             ReadChildNode(list, styled, fraction->GetDenominator(), 2, 0);
    }
  }
  auto* script = parent->AddChild(new CMlScript(21));
  script->SetAttribute(styled);
  return ReadChildNode(list, styled, script->GetBase(), 1, 0) &&
         ReadChildNode(list, styled, script->GetLower(), 2, 0) &&
         ReadChildNode(list, styled, script->GetUpper(), 3, 0);
}

bool CMlMathML::ReadMMultiScript(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  xml_node_list list = child_nodes_of(element);
  std::vector<CMlXMLNode> post, pre;
  CMlXMLNode base;
  bool after_marker = false;
  for (const CMlXMLNode& node : list) {
    if (node.GetNodeType() != 1) continue;
    if (base.IsNull()) {
      base = node;
    } else if (!after_marker && node.GetNodeName() == "mprescripts") {
      after_marker = true;
    } else {
      (after_marker ? pre : post).push_back(node);
    }
  }
  if (base.IsNull()) return ReadChildNode(list, attribute, parent, 1, 0);  // reports the missing base
  auto pairs = [](size_t count) { return static_cast<int32_t>((count + 1) / 2); };

  std::string base_text;
  uint16_t base_unit = 0;
  int base_pieces = 0;
  GetFirstCharacter(base, base_text, base_unit, base_pieces);
  bool small_base = base_pieces <= 1 || (Platform() == 1 && Version() >= 510);
  if (pre.size() == 2 && post.empty() && pre[0].GetNodeName() == "none" && small_base) {
    std::string text;
    uint16_t unit = 0;
    int pieces = 0;
    GetFirstCharacter(pre[1], text, unit, pieces);
    int32_t code = pieces == 1 ? find_reversed_prime_by_unicode(unit, Platform(), Version()) : -1;
    if (code != -1) {
      auto* accent = parent->AddChild(new CMlAccent(0, code, base_pieces <= 1 ? -1 : 48));
      accent->SetAttribute(attribute);
      return ReadPresentation(base, attribute, accent->GetBase(), nullptr, nullptr, false);
    }
  }

  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  auto* script = parent->AddChild(new CMlMultiScript(pairs(pre.size()), pairs(post.size())));
  script->SetAttribute(styled);
  if (!ReadPresentation(base, styled, script->GetBase(), nullptr, nullptr, false)) return false;
  auto read_pairs = [&](const std::vector<CMlXMLNode>& scripts, bool post_side) {
    for (size_t first = 0; first < scripts.size(); first += 2) {
      int32_t index = static_cast<int32_t>(first / 2);
      const CMlXMLNode& sub = scripts[first];
      const CMlXMLNode* sup = first + 1 < scripts.size() ? &scripts[first + 1] : nullptr;
      CMlTemplate* sub_box = post_side ? script->GetPostSubscript(index) : script->GetPreSubscript(index);
      CMlTemplate* sup_box = post_side ? script->GetPostSuperscript(index) : script->GetPreSuperscript(index);
      int32_t kind;
      bool ok = true;
      if (sub.GetNodeName() != "none") {
        bool both = sup != nullptr && sup->GetNodeName() != "none";
        kind = both ? 15 : 16;
        ok = ReadPresentation(sub, styled, sub_box, nullptr, nullptr, false) &&
             (!both || ReadPresentation(*sup, styled, sup_box, nullptr, nullptr, false));
      } else {
        kind = 17;
        // A lone "none" at the end of an odd list leaves its pair empty.
        if (sup != nullptr) ok = ReadPresentation(*sup, styled, sup_box, nullptr, nullptr, false);
      }
      if (post_side) {
        script->SetPostScriptKind(index, kind);
      } else {
        script->SetPreScriptKind(index, kind + 3);
      }
      if (!ok) return false;
    }
    return true;
  };
  return read_pairs(post, true) && read_pairs(pre, false);
}
