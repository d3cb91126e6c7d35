// Content markup: numbers (cn), identifiers (ci), the named constants and the
// function wrapper fn.
#include "convert/readers/mathml/CMlMathML.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/symbol_lookup.h"

namespace {

struct constant_row {
  const char* name;
  int32_t symbol;  // -1: the text
  const char* text;
  bool upright;    // italic taken away
};

// clang-format off
constexpr constant_row k_constants[] = {
    {"ident", -1, "id", false},
    {"integers", 53, "", true},          // Zeta
    {"reals", 35, "", true},             // Re
    {"rationals", -1, "Q", true},
    {"naturalnumbers", 56, "", false},   // aleph
    {"complexes", 143, "", true},        // complement
    {"primes", 526, "", false},          // wp
    {"exponentiale", -1, "e", false},
    {"imaginaryi", -1, "i", false},
    {"notanumber", -1, "NaN", false},
    {"true", -1, "true", false},
    {"false", -1, "false", false},
    {"emptyset", 182, "", false},
    {"pi", 376, "", false},
    {"eulergamma", 197, "", false},      // gamma
    {"infinity", 227, "", false},        // infty
};
// clang-format on

// One part of a number: a symbol or a text; not yet taken when neither.
struct number_part {
  bool taken = false;
  bool symbol = false;
  int32_t number = -1;
  std::string text;
};

// The first non-blank character of a text with units above 126: its symbol,
// its replacement text, or the character itself.
number_part first_wide_character(const CMlXMLNode& text) {
  number_part part;
  bool non_ascii = false;
  uint16_t unit = 0;
  std::string local;
  int position = 0;
  if (text.ReadValueChar(non_ascii, unit, local, position)) return part;
  part.taken = true;
  if (unit <= 126) {
    part.text = local;
    return part;
  }
  int32_t symbol = find_symbol_by_unicode(unit);
  std::string replacement = symbol == -1 ? get_special_char_text(unit) : std::string();
  if (symbol != -1 || replacement.empty()) {
    part.symbol = true;
    part.number = symbol;  // -1 for the invisible operators
  } else {
    part.text = replacement;
  }
  return part;
}

bool is_set_operator(const std::string& name) {
  for (const char* n : {"in", "notin", "subset", "prsubset", "notsubset", "notprsubset", "union", "intersect",
                        "setdiff"}) {
    if (name == n) return true;
  }
  return false;
}

}  // namespace

bool CMlMathML::ReadCN(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  std::string type = element.GetAttribute("type");
  std::string base = element.GetAttribute("base");
  bool two_part = type == "rational" || type == "complex-cartesian" || type == "complex-polar";
  xml_node_list list = child_nodes_of(element);
  number_part parts[2];
  int p = 1;
  for (const CMlXMLNode& node : list) {
    int node_type = node.GetNodeType();
    number_part part;
    if (node_type == 3) {
      if (node.HasNonAsciiValue()) {
        part = first_wide_character(node);
      } else {
        part.text = TrimBlanks(node.GetNodeValue());
        part.taken = !part.text.empty();
      }
    } else if (node_type == 5) {
      part.taken = part.symbol = true;
      part.number = find_symbol_by_entity(node.GetNodeName());
    } else if (node_type == 1) {
      if (p == 1) {
        if (!ReadNodeList(list, attribute, parent, 0, false)) return false;
      } else if (node.GetNodeName() != "sep") {
        report_error(5, "CMlMathML::ReadCN");
        return false;
      }
      continue;
    }
    if (!part.taken) continue;
    parts[p - 1] = part;
    if (p == 2 || !two_part) break;
    p = 2;
  }

  CMlTemplate* target = parent;
  if (!base.empty() && base != "10") {
    CMlMultiScript* script = CreatePostScript(16, attribute, parent);
    if (!CreateCharacter(base, attribute, script->GetPostSubscript(0))) return false;
    target = script->GetBase();
  } else if (type == "complex-polar") {
    if (!CreateCharacter("Polar", attribute, parent)) return false;
    CMlFence* fence = CreateFence("(", ")", 0, 0, attribute, parent);
    if (fence == nullptr) return false;
    target = fence->GetContent();
  }
  const number_part& first = parts[0];
  if (first.symbol) {
    if (!CreateSymbol(first.number, attribute, target)) return false;
  } else if (!first.text.empty() && !CreateCharacter(first.text, attribute, target)) {
    return false;
  }
  if (!two_part) return true;
  const char* separator = type == "rational" ? "/" : type == "complex-cartesian" ? "+" : ",";
  if (!CreateCharacter(separator, attribute, target)) return false;
  const number_part& second = parts[1];
  bool written = second.symbol ? CreateSymbol(second.number, attribute, target)
                               : CreateCharacter(second.text, attribute, target);
  if (!written) return false;
  return type != "complex-cartesian" || CreateCharacter("i", attribute, target);
}

bool CMlMathML::ReadCI(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  std::string type = element.GetAttribute("type");
  CMlAttribute italic = attribute;
  if (type == "vector" || type == "list") italic.style = 4;
  auto set_prefix = [&] {
    if (type != "set") return true;
    CMlXMLNode holder = element.GetParentNode();
    CMlXMLNode first;
    GetElementNode(child_nodes_of(holder), 1, 0, first);
    if (is_set_operator(first.GetNodeName())) return true;
    return CreateSymbol(226, attribute, parent);
  };
  xml_node_list list = child_nodes_of(element);
  for (const CMlXMLNode& node : list) {
    int node_type = node.GetNodeType();
    if (node_type == 3) {
      number_part part;
      if (node.HasNonAsciiValue()) {
        part = first_wide_character(node);
      } else {
        part.text = TrimBlanks(node.GetNodeValue());
        part.taken = !part.text.empty();
      }
      if (!part.taken) continue;
      if (!set_prefix()) return false;
      bool written = part.symbol ? CreateSymbol(part.number, italic, parent) : CreateCharacter(part.text, italic, parent);
      if (!written) return false;
    } else if (node_type == 5) {
      if (!CreateSymbol(find_symbol_by_entity(node.GetNodeName()), attribute, parent)) return false;
    } else if (node_type == 1) {
      if (!ReadNodeList(list, attribute, parent, 0, false)) return false;
    }
  }
  return true;
}

bool CMlMathML::ReadConstant(const CMlXMLNode&, const CMlAttribute& attribute, CMlTemplate* parent,
                             const std::string& name) {
  for (const constant_row& row : k_constants) {
    if (name != row.name) continue;
    CMlAttribute copy = attribute;
    if (copy.style == -1) copy.style = 0;
    if (row.upright) copy.style &= ~4;
    return row.symbol != -1 ? CreateSymbol(row.symbol, copy, parent) : CreateCharacter(row.text, copy, parent);
  }
  return true;
}

bool CMlMathML::ReadFn(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  xml_node_list list = child_nodes_of(element);
  int count = CountElementNodes(list, 0);
  CMlXMLNode first;
  GetElementNode(list, 1, 0, first);
  CMlTemplate* target = parent;
  if ((count == 1 && first.GetNodeName() == "apply") || count >= 2) {
    CMlFence* fence = CreateFence("(", ")", 0, 0, attribute, parent);
    if (fence == nullptr) return false;
    target = fence->GetContent();
  }
  return ReadNodeList(list, attribute, target, 0, false);
}
