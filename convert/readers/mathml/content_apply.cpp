// Content markup: the apply element, its bracketing rule, and the dispatch of
// an application to the reader of its operator.
#include <unordered_map>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlMultiScript.h"

namespace {

// Exact, case-sensitive comparison against each name in turn; an empty list gives false.
bool is_one_of(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (name == n) return true;
  }
  return false;
}

// The same names stand in the ReadFunction row of the operator table. That row chooses the reader
// and this list drives the bracketing in ApplyNeedsFence, so a function added to one belongs in
// the other too.
bool is_content_function(const std::string& name) {
  return is_one_of(name, {"sin",    "cos",    "tan",     "sec",    "csc",    "cot",     "sinh",    "cosh",
                          "tanh",   "sech",   "csch",    "coth",   "arcsin", "arccos",  "arctan",  "arccosh",
                          "arccot", "arccoth", "arccsc", "arccsch", "arcsec", "arcsech", "arcsinh", "arctanh"});
}

CMlXMLNode first_element(const CMlXMLNode& node) { return CMlMathML::FirstElementChild(node); }

using operator_reader = bool (CMlMathML::*)(const CMlMathML::apply_call&);

}  // namespace

struct mathml_operator_table {
  static const std::unordered_map<std::string, operator_reader>& get() {
    // Built on the first call and then shared read-only; C++ guarantees that the initialisation of
    // a local static runs once, even with several threads.
    static const std::unordered_map<std::string, operator_reader> table = build();
    return table;
  }

  static std::unordered_map<std::string, operator_reader> build() {
    std::unordered_map<std::string, operator_reader> t;
    // emplace keeps the entry already present, so if a name were listed twice the earlier row
    // would win without notice.
    auto add = [&t](std::initializer_list<const char*> names, operator_reader reader) {
      for (const char* name : names) t.emplace(name, reader);
    };
    add({"csymbol"}, &CMlMathML::ReadCsymbolApply);
    add({"inverse"}, &CMlMathML::ReadInverse);
    // Where several names share a reader, it receives the element name in call.name and can branch
    // on it or write it out; ReadDomain does the latter.
    add({"domain", "codomain", "image"}, &CMlMathML::ReadDomain);
    add({"quotient"}, &CMlMathML::ReadQuotient);
    add({"factorial"}, &CMlMathML::ReadFactorial);
    add({"divide"}, &CMlMathML::ReadDivide);
    add({"max", "min"}, &CMlMathML::ReadMaxMin);
    // ReadOperator looks the name up again in k_infix_operators, so a name added here needs a row
    // there as well.
    add({"compose", "minus", "plus", "rem", "times", "and", "or", "xor", "implies", "in", "notin", "subset",
         "prsubset", "notsubset", "notprsubset", "setdiff", "cartesianproduct", "eq", "neq", "gt", "lt", "geq",
         "leq", "equivalent", "approx", "vectorproduct", "scalarproduct", "outerproduct"},
        &CMlMathML::ReadOperator);
    add({"power"}, &CMlMathML::ReadPower);
    add({"root"}, &CMlMathML::ReadRoot);
    add({"gcd", "lcm"}, &CMlMathML::ReadGcdLcm);
    add({"not"}, &CMlMathML::ReadNot);
    add({"forall", "exists"}, &CMlMathML::ReadForall);
    add({"abs", "card"}, &CMlMathML::ReadAbs);
    add({"conjugate"}, &CMlMathML::ReadConjugate);
    add({"arg", "real", "imaginary"}, &CMlMathML::ReadArgRealImaginary);
    add({"floor", "ceiling"}, &CMlMathML::ReadFloorCeiling);
    add({"factorof"}, &CMlMathML::ReadFactorof);
    add({"int"}, &CMlMathML::ReadInt);
    add({"diff"}, &CMlMathML::ReadDiff);
    add({"partialdiff"}, &CMlMathML::ReadPartialDiff);
    add({"divergence", "grad", "curl", "laplacian"}, &CMlMathML::ReadDivergence);
    add({"union", "intersect"}, &CMlMathML::ReadUnionIntersect);
    add({"sum", "product"}, &CMlMathML::ReadSum);
    add({"limit"}, &CMlMathML::ReadLimit);
    add({"tendsto"}, &CMlMathML::ReadTendsto);
    add({"exp"}, &CMlMathML::ReadExp);
    add({"ln"}, &CMlMathML::ReadLn);
    add({"log"}, &CMlMathML::ReadLog);
    add({"sin",    "cos",    "tan",     "sec",    "csc",    "cot",     "sinh",    "cosh",
         "tanh",   "sech",   "csch",    "coth",   "arcsin", "arccos",  "arctan",  "arccosh",
         "arccot", "arccoth", "arccsc", "arccsch", "arcsec", "arcsech", "arcsinh", "arctanh"},
        &CMlMathML::ReadFunction);
    add({"mean", "sdev", "variance", "median", "mode", "moment"}, &CMlMathML::ReadMean);
    add({"determinant"}, &CMlMathML::ReadDeterminant);
    add({"transpose"}, &CMlMathML::ReadTranspose);
    add({"selector"}, &CMlMathML::ReadSelector);
    add({"ci"}, &CMlMathML::ReadCIApply);
    add({"fn"}, &CMlMathML::ReadFnApply);
    return t;
  }
};

// Decides from two operators, the enclosing one first and then the application's own. In a times
// holding a plus, neither is exempt, so the result is (a+b)c; in a plus holding a times, the inner
// times is exempt and a+bc stays bare.
bool CMlMathML::ApplyNeedsFence(const CMlXMLNode& apply) {
  CMlXMLNode parent = apply.GetParentNode();
  // Node type 1 is an element. An application that is not a direct child of another apply gets no
  // brackets.
  if (parent.GetNodeType() != 1 || parent.GetNodeName() != "apply") return false;
  // The parent holds at least this apply, so a first element exists; when this apply is itself the
  // head, the name is "apply".
  std::string outer = first_element(parent).GetNodeName();
  if (is_one_of(outer, {"eq", "divide", "root", "csymbol", "equivalent", "approx", "in", "notin", "and", "or",
                        "forall", "exists", "arg", "real", "imaginary"})) {
    return false;
  }
  // Tested before the application's own operator, so even a product is bracketed under a function:
  // sin(ab), where the same product under plus would stay bare.
  if (is_content_function(outer) || outer == "semantics") return true;
  CMlXMLNode own = first_element(apply);
  // An apply without element children still counts as needing brackets; ReadApply then leaves the
  // fence empty.
  if (own.IsNull()) return true;
  std::string name = own.GetNodeName();
  if (name == "ci") {
    // ReadFnApply puts the arguments of such a head in parentheses, so a fence here would give
    // (f(x)) instead of f(x).
    if (own.GetAttribute("type") == "function") return false;
    xml_node_list children = child_nodes_of(own);
    // Node type 3 is text. Just the first child is looked at, and blanks around the letter are
    // ignored; a head such as g without the type attribute goes on to the last test and is
    // bracketed.
    if (!children.empty() && children.front().GetNodeType() == 3 &&
        TrimBlanks(children.front().GetNodeValue()) == "f") {
      return false;
    }
  }
  // Operators left bare inside another application; the rest, names unknown to the operator table
  // included, are bracketed.
  return !(is_content_function(name) ||
           is_one_of(name, {"int", "sum", "root", "power", "times", "transpose", "inverse", "factorial", "quotient",
                            "floor", "ceiling"}));
}

// Creates the fence first, if one is needed, and from then on writes into box, so the operator
// readers need not know whether they are inside brackets. A false result from a reader is passed
// straight up to the caller.
bool CMlMathML::ReadApply(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  CMlTemplate* box = parent;
  if (ApplyNeedsFence(element)) {
    CMlFence* fence = CreateFence("(", ")", 0, 0, attribute, parent);
    if (fence == nullptr) return false;
    box = fence->GetContent();
  }
  xml_node_list list = child_nodes_of(element);
  size_t index = 0;
  while (index < list.size() && list[index].GetNodeType() != 1) ++index;
  // Text and comments before the operator are skipped; an apply with no element at all is accepted
  // and adds no content.
  if (index == list.size()) return true;
  const CMlXMLNode& op = list[index];
  std::string name = op.GetNodeName();
  // A declaration produces no output and is not an error.
  if (name == "declare") return true;
  const auto& table = mathml_operator_table::get();
  auto found = table.find(name);
  // For an unknown operator the whole child list is read as ordinary nodes, head included, so its
  // content is not dropped.
  if (found == table.end()) return ReadNodeList(list, attribute, box, 0, false);
  // The start index points just behind the operator: with one blank text node before it, index is
  // 1 and start is 2. The readers count their operands from there.
  return (this->*found->second)({op, list, attribute, box, static_cast<int>(index) + 1, name});
}

// Writes the element operands from position first onwards, counting from 1 behind the operator;
// text nodes do not count. For operands a, b, c, a first of 2 and the separator "," give b,c. With
// fewer operands than first nothing is written and the result is still true.
bool CMlMathML::ReadOperands(const apply_call& call, int first, const char* separator, CMlTemplate* box) {
  int position = 0;
  for (size_t i = static_cast<size_t>(call.start); i < call.list.size(); ++i) {
    if (call.list[i].GetNodeType() != 1) continue;
    if (++position < first) continue;
    // The separator goes in front of an operand and is left out before the first one written, so
    // none trails; an empty separator writes nothing.
    if (position > first && *separator != '\0' && !CreateCharacter(separator, call.attribute, box)) return false;
    if (!ReadPresentation(call.list[i], call.attribute, box, nullptr, nullptr, false)) return false;
  }
  return true;
}

// Adds a script node with a single post-script slot, index 0, and returns it for the caller to
// fill. Callers pass kind 17 when they fill the superscript of that slot and 16 when they fill the
// subscript.
CMlMultiScript* CMlMathML::CreatePostScript(int32_t kind, const CMlAttribute& attribute, CMlTemplate* parent) {
  auto* script = parent->AddChild(new CMlMultiScript(0, 1));
  script->SetPostScriptKind(0, kind);
  script->SetAttribute(attribute);
  return script;
}
