// Content markup: sets and lists, intervals, lambda, piecewise, domains, and
// the operators that bind a variable with a condition (union, intersect,
// forall, exists, max, min).
#include "convert/readers/mathml/CMlMathML.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/report/conversion_report.h"

// Set-builder form needs both a bound variable and a condition. With only one of them, or neither,
// each element child is written in document order with commas between, so 1, 2 and 3 in a set give
// {1,2,3}. Any name other than set gets square brackets.
bool CMlMathML::ReadSetList(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                            const std::string& name) {
  xml_node_list list = child_nodes_of(element);
  int bvars = CountBvar(list, 0);
  CMlXMLNode condition;
  int condition_at = FindElementNode(list, "condition", 1, 0, &condition);
  bool set = name == "set";
  CMlFence* fence = CreateFence(set ? "{" : "[", set ? "}" : "]", 0, 0, attribute, parent);
  if (fence == nullptr) return false;
  CMlTemplate* content = fence->GetContent();
  if (bvars == 0 || condition_at == -1) {
    bool first = true;
    for (const CMlXMLNode& child : list) {
      if (child.GetNodeType() != 1) continue;
      if (!first && !CreateCharacter(",", attribute, content)) return false;
      first = false;
      if (!ReadPresentation(child, attribute, content, nullptr, nullptr, false)) return false;
    }
    return true;
  }
  // Set-builder notation: the expression (or, without one, the bound
  // variables), a bar and the condition.
  bool first = true;
  for (const CMlXMLNode& child : list) {
    if (child.GetNodeType() != 1) continue;
    // These two are held back: the condition goes behind the bar, and the variables are written
    // only when no expression stands in their place.
    std::string child_name = child.GetNodeName();
    if (child_name == "bvar" || child_name == "condition") continue;
    if (!first && !CreateCharacter(",", attribute, content)) return false;
    first = false;
    if (!ReadPresentation(child, attribute, content, nullptr, nullptr, false)) return false;
  }
  // first is still true when the loop met no expression. A bvar x with the condition x < 5 then
  // gives {x|x < 5}, while an added expression x + 1 gives {x + 1|x < 5}.
  if (first) {
    bool first_variable = true;
    for (const CMlXMLNode& element : ElementsNamed(list, "bvar", 0)) {
      if (!first_variable && !CreateCharacter(",", attribute, content)) return false;
      first_variable = false;
      bound_variable bvar;
      ReadBvarElement(element, bvar);
      if (bvar.found && !ReadQualifier(bvar.variable, attribute, content)) return false;
    }
  }
  return CreateCharacter("|", attribute, content) &&
         ReadPresentation(condition, attribute, content, nullptr, nullptr, false);
}

// Needs exactly two element children, the two ends. Any other count is reported before the fence
// is created, so nothing is written for it.
bool CMlMathML::ReadInterval(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  xml_node_list list = child_nodes_of(element);
  if (CountElementNodes(list, 0) != 2) return report_error(5, "CMlMathML::ReadInterval"), false;
  // closure wins, type is looked at only when closure is absent, and with neither the interval is
  // closed at both ends.
  std::string closure = element.HasAttribute("closure") ? element.GetAttribute("closure")
                        : element.HasAttribute("type")  ? element.GetAttribute("type")
                                                        : "closed";
  std::string open, close;
  if (closure == "open") open = "(", close = ")";
  if (closure == "closed") open = "[", close = "]";
  // The words name the left end first: open-closed with the ends 0 and 1 gives (0,1].
  if (closure == "open-closed") open = "(", close = "]";
  if (closure == "closed-open") open = "[", close = ")";
  CMlFence* fence = CreateFence(open, close, 0, 0, attribute, parent);
  return fence != nullptr && ReadChildNode(list, attribute, fence->GetContent(), 1, 0) &&
         CreateCharacter(",", attribute, fence->GetContent()) &&
         ReadChildNode(list, attribute, fence->GetContent(), 2, 0);
}

// A bound variable gives the symbol and (x,body), or (x:domain,body) when there is a domain. A
// domain without a variable gives no symbol: the body becomes the base of a script and the domain
// its subscript.
bool CMlMathML::ReadLambda(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  xml_node_list list = child_nodes_of(element);
  if (CountElementNodes(list, 0) < 2) {
    // A body without a bound variable: the function of it, as written.
    if (!CreateSymbol(240, attribute, parent)) return false;
    CMlFence* fence = CreateFence("(", ")", 0, 0, attribute, parent);
    return fence != nullptr && ReadNodeList(list, attribute, fence->GetContent(), 0, false);
  }
  bound_variable bvar;
  if (!GetBvarValue(list, 0, 1, bvar)) return false;
  CMlXMLNode domain;
  int domain_at = FindElementNode(list, "domainofapplication", -1, 0, &domain);
  if (bvar.found) {
    if (!CreateSymbol(240, attribute, parent)) return false;
    CMlFence* fence = CreateFence("(", ")", 0, 0, attribute, parent);
    if (fence == nullptr) return false;
    CMlTemplate* content = fence->GetContent();
    if (!ReadQualifier(bvar.variable, attribute, content)) return false;
    // Without a domain the body is read as element 2, right behind the one variable. With a domain
    // it is read at domain_at + 1, so the domain has to stand directly before the body.
    if (domain_at == -1) {
      return CreateCharacter(",", attribute, content) && ReadChildNode(list, attribute, content, 2, 0);
    }
    return CreateCharacter(":", attribute, content) &&
           ReadPresentation(domain, attribute, content, nullptr, nullptr, false) &&
           CreateCharacter(",", attribute, content) && ReadChildNode(list, attribute, content, domain_at + 1, 0);
  }
  // Neither a variable nor a domain is there to mark which child is the body, so the element is
  // reported instead of guessed at.
  if (domain_at == -1) return report_error(5, "CMlMathML::ReadLambda"), false;
  CMlMultiScript* script = CreatePostScript(16, attribute, parent);
  return ReadChildNode(list, attribute, script->GetBase(), domain_at + 1, 0) &&
         ReadPresentation(domain, attribute, script->GetPostSubscript(0), nullptr, nullptr, false);
}

// Each element child becomes one row of a two-column matrix behind a left brace: the value in
// column 0, its condition in column 1.
bool CMlMathML::ReadPiecewise(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  xml_node_list list = child_nodes_of(element);
  int n = CountElementNodes(list, 0);
  // The row count comes from the input, so it is checked before a matrix of that size is created.
  if (n > k_max_matrix_size) return report_refusal(input_refusal::table_too_large, "CMlMathML::ReadPiecewise"), false;
  CMlFence* fence = CreateFence("{", "", 0, 0, attribute, parent);
  if (fence == nullptr) return false;
  // Style attributes of the element reach the matrix node alone; the cells are read with the
  // caller's attribute.
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  auto* matrix = fence->GetContent()->AddChild(new CMlMatrix(n, 2, 0, 0));
  matrix->SetAttribute(styled);
  int32_t r = 0;
  for (const CMlXMLNode& piece : list) {
    // r moves only on element nodes, the same ones n counted, so it stays below n and the row
    // asked for is within the matrix.
    if (piece.GetNodeType() != 1) continue;
    xml_node_list parts = child_nodes_of(piece);
    if (!ReadChildNode(parts, attribute, matrix->GetCell(r, 0), 1, 0)) return false;
    // Any child not named piece is taken as the fallback row: its first child is the value and
    // column 1 gets the word.
    bool written = piece.GetNodeName() == "piece" ? ReadChildNode(parts, attribute, matrix->GetCell(r, 1), 2, 0)
                                                  : CreateCharacter("otherwise", attribute, matrix->GetCell(r, 1));
    if (!written) return false;
    ++r;
  }
  return true;
}

bool CMlMathML::ReadDomainOfApplication(const CMlXMLNode& element, const CMlAttribute& attribute,
                                        CMlTemplate* parent) {
  // The symbol in front depends on where the element stands. Inside an apply the deciding name is
  // that of the first element child, the operator; under any other parent, such as lambda, it is
  // the parent's own name.
  CMlXMLNode holder = element.GetParentNode();
  std::string name = holder.GetNodeName();
  if (holder.GetNodeType() == 1 && name == "apply") {
    name = FirstElementChild(holder).GetNodeName();
  }
  if ((name == "union" || name == "intersect") && !CreateSymbol(226, attribute, parent)) return false;
  return ReadChildren(element, attribute, parent);
}

bool CMlMathML::ReadUnionIntersect(const apply_call& call) {
  int32_t symbol = call.name == "union" ? 147 : 128;
  bound_variable bvar;
  if (!GetBvarValue(call.list, call.start, 1, bvar)) return report_error(5, "CMlMathML::ReadUnionIntersect"), false;
  if (!bvar.found) {
    // Every operand, the symbol between each two.
    int written = 0;
    for (size_t i = static_cast<size_t>(call.start); i < call.list.size(); ++i) {
      if (call.list[i].GetNodeType() != 1) continue;
      // The count is tested before it grows, so the first operand gets no symbol in front: A, B
      // and C give two symbols, a lone A none.
      if (written++ > 0 && !CreateSymbol(symbol, call.attribute, call.box)) return false;
      if (!ReadPresentation(call.list[i], call.attribute, call.box, nullptr, nullptr, false)) return false;
    }
    return true;
  }
  // With a bound variable the symbol is written once, as the base of a script. The positions rely
  // on a fixed order: the variable and element 2 go into the lower box, and element 3 follows the
  // script as the operand.
  auto* script = call.box->AddChild(new CMlScript(22));
  script->SetAttribute(call.attribute);
  return CreateSymbol(symbol, call.attribute, script->GetBase()) &&
         ReadQualifier(bvar.variable, call.attribute, script->GetLower()) &&
         ReadChildNode(call.list, call.attribute, script->GetLower(), 2, call.start) &&
         ReadChildNode(call.list, call.attribute, call.box, 3, call.start);
}

bool CMlMathML::ReadForall(const apply_call& call) {
  bound_variable bvar;
  CMlXMLNode domain;
  int domain_at = -1;
  if (!GetBvarValue(call.list, call.start, 1, bvar) ||
      !GetDomainOfApplicationValue(call.list, call.start, domain, domain_at)) {
    return false;
  }
  CMlXMLNode condition;
  int condition_at = FindElementNode(call.list, "condition", 1, call.start, &condition);
  if (!bvar.found && condition_at == -1) return report_error(5, "CMlMathML::ReadForall"), false;
  if (!CreateSymbol(call.name == "forall" ? 195 : 192, call.attribute, call.box)) return false;
  // A condition takes the place of the variable: for x with the condition x < 9 only the condition
  // stands before the colon. The second branch can rely on condition being filled, because the
  // check above has returned when both were missing.
  bool head = bvar.found && condition_at == -1
                  ? ReadQualifier(bvar.variable, call.attribute, call.box)
                  : ReadPresentation(condition, call.attribute, call.box, nullptr, nullptr, false);
  if (!head || !CreateCharacter(":", call.attribute, call.box)) return false;
  // The body is the last element, however many variables and qualifiers come before it: for bvar,
  // condition, body it is element 3. A domain is written after the body.
  int n = CountElementNodes(call.list, call.start);
  if (!ReadChildNode(call.list, call.attribute, call.box, n, call.start)) return false;
  return domain_at == -1 || ReadQualifier(domain, call.attribute, call.box);
}

bool CMlMathML::ReadMaxMin(const apply_call& call) {
  int n = CountElementNodes(call.list, call.start);
  int bvars = CountBvar(call.list, call.start);
  bound_variable bvar;
  const char* separator = ",";
  if (bvars > 0) {
    if (!GetBvarValue(call.list, call.start, 1, bvar)) return false;
    // This bar serves a variable without a condition, which goes through ReadOperands at the end.
    // Plain operands keep the comma: 2, 3 and 7 give max{2,3,7}.
    separator = "|";
  }
  CMlXMLNode condition;
  int condition_at = FindElementNode(call.list, "condition", 1, call.start, &condition);
  if (!CreateCharacter(call.name, call.attribute, call.box)) return false;
  CMlFence* fence = CreateFence("{", "}", 0, 0, call.attribute, call.box);
  if (fence == nullptr) return false;
  CMlTemplate* content = fence->GetContent();
  if (bvar.found && condition_at != -1) {
    // The order counted on is all variables, the condition, then the expression, which puts it at
    // bvars + 2. One variable and n = 3 read element 3; with n = 2 there is no expression and the
    // variable itself is written.
    bool head = n >= bvars + 2 ? ReadChildNode(call.list, call.attribute, content, bvars + 2, call.start)
                               : ReadQualifier(bvar.variable, call.attribute, content);
    return head && CreateCharacter("|", call.attribute, content) &&
           ReadPresentation(condition, call.attribute, content, nullptr, nullptr, false);
  }
  // One operand or more (none gives the empty braces).
  return n == 0 || ReadOperands(call, 1, separator, content);
}
