// Content markup: numbers (cn), identifiers (ci), the named constants and the
// function wrapper fn.
#include "convert/readers/mathml/CMlMathML.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/symbol_lookup.h"

namespace {

// A row gives either a symbol number or a text: ReadConstant looks at text only when symbol is -1.
struct constant_row {
  const char* name;
  int32_t symbol;  // -1: the text
  const char* text;
  bool upright;    // italic taken away
};

// clang-format off
constexpr constant_row k_constants[] = {
    {"ident", -1, "id", false},
    {"integers", -1, "Z", true},         // double-struck where the version has it
    {"reals", -1, "R", true},
    {"rationals", -1, "Q", true},
    {"naturalnumbers", -1, "N", true},
    {"complexes", -1, "C", true},
    {"primes", -1, "P", true},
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

bool is_number_set(const std::string& name) {
  // These names must match the rows of k_constants, since ReadConstant tests them after it has
  // found the row.
  for (const char* n : {"integers", "reals", "rationals", "naturalnumbers", "complexes", "primes"}) {
    if (name == n) return true;
  }
  return false;
}

// One part of a number: the nodes that hold it (text and entity references).
struct number_part {
  std::vector<CMlXMLNode> nodes;
};

// ReadCI asks this about the operator of the enclosing apply, to decide whether a set identifier
// needs its symbol in front.
bool is_set_operator(const std::string& name) {
  for (const char* n : {"in", "notin", "subset", "prsubset", "notsubset", "notprsubset", "union", "intersect",
                        "setdiff"}) {
    if (name == n) return true;
  }
  return false;
}

}  // namespace

// Entity references go through the symbol table, text with characters beyond ASCII through
// ReadTextNode, and plain text is trimmed and written whole. Blank text writes nothing and still
// succeeds. No next element is passed on, so a large operator found here keeps an empty operand.
bool CMlMathML::ReadTokenText(const CMlXMLNode& node, const CMlAttribute& attribute, CMlTemplate* parent) {
  if (node.GetNodeType() == 5) return CreateSymbol(find_symbol_by_entity(node.GetNodeName()), attribute, parent);
  if (node.HasNonAsciiValue()) return ReadTextNode(node, attribute, parent, nullptr, nullptr, {});
  std::string text = TrimBlanks(node.GetNodeValue());
  return text.empty() || CreateCharacter(text, attribute, parent);
}

// Works in two passes: the loop sorts the text and entity nodes into parts, then the parts are
// written into a target chosen by base and type. 1, sep, 2 of type rational gives 1/2; 3, sep, 4
// of type complex-cartesian gives 3+4i.
bool CMlMathML::ReadCN(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  std::string type = element.GetAttribute("type");
  std::string base = element.GetAttribute("base");
  // E-notation is a mantissa and an exponent of ten.
  bool two_part = type == "rational" || type == "complex-cartesian" || type == "complex-polar" || type == "e-notation";
  xml_node_list list = child_nodes_of(element);
  number_part parts[2];
  // p is the number of the part being filled, from 1. It moves to 2 after the first node taken of
  // a two-part type; for other types it stays 1 and parts[0] collects everything.
  int p = 1;
  for (const CMlXMLNode& node : list) {
    int node_type = node.GetNodeType();
    // An element met while the first part is awaited is read as presentation markup. Once p is 2
    // only the separator is accepted, and anything else is an error.
    if (node_type == 1) {
      if (p == 1) {
        if (!ReadPresentation(node, attribute, parent, nullptr, nullptr, false)) return false;
      } else if (node.GetNodeName() != "sep") {
        report_error(5, "CMlMathML::ReadCN");
        return false;
      }
      continue;
    }
    bool taken = node_type == 5 || (node_type == 3 && !TrimBlanks(node.GetNodeValue()).empty());
    // Text with a character beyond ASCII counts as content even when its trimmed value comes out
    // empty.
    if (node_type == 3 && node.HasNonAsciiValue()) taken = true;
    if (!taken) continue;
    parts[p - 1].nodes.push_back(node);
    if (p == 2 || !two_part) {
      if (!two_part) continue;  // a number of one part takes all its text
      break;
    }
    p = 2;
  }

  CMlTemplate* target = parent;
  // A base other than 10 becomes a subscript and the digits move into the script's base box: FF in
  // base 16 is FF with a small 16. The subscript is filled first, but target decides where the
  // number goes.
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
  auto write = [&](const number_part& part, CMlTemplate* box) {
    for (const CMlXMLNode& node : part.nodes) {
      if (!ReadTokenText(node, attribute, box)) return false;
    }
    return true;
  };
  if (!write(parts[0], target)) return false;
  if (!two_part) return true;
  if (type == "e-notation") {
    // Without an exponent the mantissa stands alone. With one, 2 and 5 give 2, the times symbol,
    // and 10 with the superscript 5.
    if (parts[1].nodes.empty()) return true;
    if (!CreateSymbol(464, attribute, target)) return false;  // times
    CMlMultiScript* power = CreatePostScript(17, attribute, target);
    return CreateCharacter("10", attribute, power->GetBase()) && write(parts[1], power->GetPostSuperscript(0));
  }
  const char* separator = type == "rational" ? "/" : type == "complex-cartesian" ? "+" : ",";
  if (!CreateCharacter(separator, attribute, target)) return false;
  bool written = parts[1].nodes.empty() ? CreateCharacter("", attribute, target) : write(parts[1], target);
  if (!written) return false;
  return type != "complex-cartesian" || CreateCharacter("i", attribute, target);
}

bool CMlMathML::ReadCI(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  std::string type = element.GetAttribute("type");
  CMlAttribute italic = attribute;
  // This copy is used for text children alone; entity references and elements keep the caller's
  // attribute.
  if (type == "vector" || type == "list") italic.style = 4;
  auto set_prefix = [&] {
    if (type != "set") return true;
    // Next to an operator such as union or in, the identifier is already understood as a set, so
    // the symbol is left out.
    if (is_set_operator(FirstElementChild(element.GetParentNode()).GetNodeName())) return true;
    return CreateSymbol(226, attribute, parent);
  };
  xml_node_list list = child_nodes_of(element);
  for (const CMlXMLNode& node : list) {
    int node_type = node.GetNodeType();
    if (node_type == 3) {
      // Blank text is skipped before set_prefix runs, or the white space around a child element
      // would get a symbol of its own.
      if (TrimBlanks(node.GetNodeValue()).empty() && !node.HasNonAsciiValue()) continue;
      if (!set_prefix() || !ReadTokenText(node, italic, parent)) return false;
    } else if (node_type == 5) {
      if (!ReadTokenText(node, attribute, parent)) return false;
    } else if (node_type == 1) {
      if (!ReadPresentation(node, attribute, parent, nullptr, nullptr, false)) return false;
    }
  }
  return true;
}

// An unknown name writes nothing and returns true.
bool CMlMathML::ReadConstant(const CMlXMLNode&, const CMlAttribute& attribute, CMlTemplate* parent,
                             const std::string& name) {
  for (const constant_row& row : k_constants) {
    if (name != row.name) continue;
    CMlAttribute copy = attribute;
    // An unset style is -1, which has all bits set, so clearing the italic bit would leave -5.
    // Starting from 0 keeps the mask below meaningful.
    if (copy.style == -1) copy.style = 0;
    if (row.upright) copy.style &= ~4;
    if (is_number_set(name)) {
      // The double-struck capital (ℤ ℝ ℚ ℕ ℂ ℙ) from the versions that have
      // the letter alphabets; before them the plain upright capital.
      bool alphabets = (Platform() == 0 && Version() >= 372) || (Platform() == 1 && Version() >= 585);
      if (alphabets) {
        copy.variant = 33;
        copy.mode = 1;
      }
    }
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
  // One plain element, such as a ci holding f, stays bare. A lone apply or several elements get
  // parentheses, so that what follows is seen to belong to the whole.
  if ((count == 1 && first.GetNodeName() == "apply") || count >= 2) {
    CMlFence* fence = CreateFence("(", ")", 0, 0, attribute, parent);
    if (fence == nullptr) return false;
    target = fence->GetContent();
  }
  return ReadNodeList(list, attribute, target, 0, false);
}
