// Content markup: the qualifier readers (bound variables, degrees, domains),
// integrals, sums and products, limits, derivatives and vector calculus.
#include <xercesc/dom/DOMNode.hpp>

#include <algorithm>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_document.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/report/conversion_report.h"

namespace {

// Keeps the text and drops the other two results; ReadDiff takes an empty string to mean that
// there is no character.
std::string first_character(const CMlXMLNode& element) {
  std::string text;
  uint16_t unit = 0;
  int count = 0;
  CMlMathML::GetFirstCharacter(element, text, unit, count);
  return text;
}

// Every character below an element, in document order (blanks left out).
struct character_text : markup_visitor {
  std::string text;
  int count = 0;
  // The count is kept apart from the text because one character may take several bytes in local.
  bool character(uint16_t, const std::string& local) override {
    text += local;
    ++count;
    return true;
  }
};

// Whether the text below an element, blanks left out, is one character.
bool holds_one_character(const CMlXMLNode& element) {
  character_text below;
  visit_below(element, below);
  return below.count == 1;
}

// Nested markup is flattened: a degree holding the two numbers 1 and 2 gives "12".
std::string all_characters(const CMlXMLNode& element) {
  character_text below;
  visit_below(element, below);
  return below.text;
}

// Accepts ASCII digits alone, so an empty text, "-1" and "2.5" are not numbers here.
bool is_number(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

// Serves both the children of a bvar and the operand list of an application. The return value is
// true either way; absence is told through found, and text then keeps what the caller put in it.
bool CMlMathML::GetDegreeValue(const xml_node_list& list, int start, CMlXMLNode& degree, std::string& text,
                               bool& found) {
  found = FindElementNode(list, "degree", -1, start, &degree) != -1;
  if (found) text = all_characters(degree);
  return true;
}

// A missing domain is reported as position -1, not as a failure.
bool CMlMathML::GetDomainOfApplicationValue(const xml_node_list& list, int start, CMlXMLNode& domain,
                                            int& position) {
  position = FindElementNode(list, "domainofapplication", -1, start, &domain);
  return true;
}

// A missing bvar is not an error: the result is true and bvar.found stays false, which the callers
// test.
bool CMlMathML::GetBvarValue(const xml_node_list& list, int start, int occurrence, bound_variable& bvar) {
  bvar = bound_variable{};
  CMlXMLNode element;
  if (FindElementNode(list, "bvar", occurrence, start, &element) == -1) return true;
  ReadBvarElement(element, bvar);
  return true;
}

// Takes the first element that is not a degree as the variable, so the order inside the bvar does
// not matter: a degree 2 followed by x gives variable x with degree 2. A bvar holding nothing but
// a degree leaves found false.
void CMlMathML::ReadBvarElement(const CMlXMLNode& element, bound_variable& bvar) {
  bvar = bound_variable{};
  xml_node_list inside = child_nodes_of(element);
  bool has_degree = false;
  GetDegreeValue(inside, 0, bvar.degree, bvar.degree_text, has_degree);
  // ReadDiff and ReadPartialDiff test degree.IsNull() to choose the layout, so the node has to be
  // null when there is no degree.
  if (!has_degree) bvar.degree = CMlXMLNode();
  for (const CMlXMLNode& child : inside) {
    if (child.GetNodeType() != 1 || child.GetNodeName() == "degree") continue;
    bvar.variable = child;
    bvar.found = true;
    break;
  }
}

// Writes the node it is given as a whole. Callers pass a degree or domain element itself, but a
// variable already taken out of its bvar.
bool CMlMathML::ReadQualifier(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* box) {
  return ReadPresentation(element, attribute, box, nullptr, nullptr, false);
}

// Settles the kind, the limits and the integrand's position before building anything. Limits win
// over a condition, that over a domain, and that over an interval. For bvar x, lowlimit 0, uplimit
// 1 and f, the positions are 1 to 4, the integrand is at 4, and the result is the integral from 0
// to 1 of f dx.
bool CMlMathML::ReadInt(const apply_call& call) {
  bound_variable bvar;
  if (!GetBvarValue(call.list, call.start, 1, bvar)) return false;
  // Counts the qualifiers as well as the integrand.
  int n = CountElementNodes(call.list, call.start);
  CMlXMLNode low, up, condition, domain, interval;
  int low_at = FindElementNode(call.list, "lowlimit", -1, call.start, &low);
  int up_at = FindElementNode(call.list, "uplimit", -1, call.start, &up);
  int condition_at = FindElementNode(call.list, "condition", -1, call.start, &condition);
  int domain_at = FindElementNode(call.list, "domainofapplication", -1, call.start, &domain);
  int interval_at = FindElementNode(call.list, "interval", -1, call.start, &interval);

  // Below, kind 30 fills no limit box, 31 fills the lower one, and 32 is the kind that can fill
  // both.
  int32_t kind = 30;
  CMlXMLNode lower, upper;
  int integrand_at = 1;
  // The integrand is expected right behind the later limit. Taking the maximum also works with one
  // limit missing, since -1 is below every position: -1 and 2 give 3.
  if (low_at != -1 || up_at != -1) {
    // One limit alone is an integral from it (or up to it): the other box stays empty.
    kind = up_at != -1 ? 32 : 31, lower = low, upper = up, integrand_at = std::max(low_at, up_at) + 1;
  } else if (condition_at != -1) {
    kind = 31, lower = condition, integrand_at = condition_at + 1;
  } else if (domain_at != -1) {
    kind = 31, lower = domain, integrand_at = domain_at + 1;
  } else if (interval_at != -1) {
    xml_node_list ends = child_nodes_of(interval);
    // The ends are the first two element children of the interval; an interval with fewer is an
    // error.
    if (!GetElementNode(ends, 1, 0, lower) || !GetElementNode(ends, 2, 0, upper)) {
      return report_error(5, "CMlMathML::ReadChildNode"), false;
    }
    kind = 32, integrand_at = interval_at + 1;
  } else if (n != 1) {
    // A bound variable alone: an indefinite integral of the operand after it.
    if (!bvar.found) return report_error(5, "CMlMathML::ReadInt"), false;
    // Without limits the integrand is the last element: with bvar x and f, n is 2 and f is read
    // from position 2. A single element needs no bound variable and keeps position 1.
    integrand_at = n;
  }
  // Catches an application without operands as well as one that ends with its limits. It comes
  // before AddChild, so a rejected integral leaves no node in the tree.
  if (n < integrand_at) return report_error(5, "CMlMathML::ReadInt"), false;

  auto* integral = call.box->AddChild(new CMlIntegral(kind, 1, 0, 1));
  integral->SetAttribute(call.attribute);
  // The lower node is null when an upper limit stands alone; its box is then left empty.
  if (kind != 30 && !lower.IsNull() &&
      !ReadPresentation(lower, call.attribute, integral->GetLower(), nullptr, nullptr, false)) {
    return false;
  }
  if (kind == 32 && !upper.IsNull() &&
      !ReadPresentation(upper, call.attribute, integral->GetUpper(), nullptr, nullptr, false)) {
    return false;
  }
  if (!ReadChildNode(call.list, call.attribute, integral->GetIntegrand(), integrand_at, call.start)) return false;
  if (!bvar.found) return true;
  // The differential goes into the same box, behind the integrand, so this must follow the read
  // above. Without a bound variable it is left out.
  return CreateCharacter("d", call.attribute, integral->GetIntegrand()) &&
         ReadQualifier(bvar.variable, call.attribute, integral->GetIntegrand());
}

// Handles both sum and product, which differ just in the symbol number given to the node. For bvar
// i, lowlimit 1, uplimit n and a, the lower box gets i=1, the upper box n, and the operand is read
// from position 4.
bool CMlMathML::ReadSum(const apply_call& call) {
  int n = CountElementNodes(call.list, call.start);
  bound_variable bvar;
  if (!GetBvarValue(call.list, call.start, -1, bvar)) return false;
  CMlXMLNode low, up, condition, domain;
  int low_at = FindElementNode(call.list, "lowlimit", -1, call.start, &low);
  int up_at = FindElementNode(call.list, "uplimit", -1, call.start, &up);
  int condition_at = FindElementNode(call.list, "condition", -1, call.start, &condition);
  int domain_at = -1;
  if (!GetDomainOfApplicationValue(call.list, call.start, domain, domain_at)) return false;

  // Kind 35 is used without limits, 36 with something in the lower box alone, and 37 when there is
  // an upper limit.
  int32_t kind = 35;
  if (low_at != -1 || up_at != -1) {
    // An upper limit alone keeps the lower box empty.
    kind = up_at != -1 ? 37 : 36;
  } else if (condition_at != -1 || domain_at != -1) {
    kind = 36;
  } else if (n != 1 && !bvar.found) {
    // With neither qualifiers nor a bound variable, one operand is required; none or several are
    // rejected.
    return report_error(5, "CMlMathML::ReadSum"), false;
  }
  auto* sum = call.box->AddChild(new CMlSum(kind, call.name == "sum" ? 450 : 389));
  sum->SetAttribute(call.attribute);
  // Without limits the last element is the operand: for bvar i and a, n is 2. The bound variable
  // is then not written.
  int operand_at = kind == 35 ? n : 1;
  if (low_at != -1 || up_at != -1) {
    if (low_at != -1) {
      // The variable and "=" are put before a low limit and nowhere else; a condition or a domain
      // is written as it stands.
      if (bvar.found && !(ReadQualifier(bvar.variable, call.attribute, sum->GetLower()) &&
                          CreateCharacter("=", call.attribute, sum->GetLower()))) {
        return false;
      }
      if (!ReadPresentation(low, call.attribute, sum->GetLower(), nullptr, nullptr, false)) return false;
    }
    if (up_at != -1 && !ReadPresentation(up, call.attribute, sum->GetUpper(), nullptr, nullptr, false)) return false;
    // The operand follows the later of the two limits; a missing one is -1 and loses the
    // comparison.
    operand_at = std::max(low_at, up_at) + 1;
  } else if (condition_at != -1) {
    if (!ReadPresentation(condition, call.attribute, sum->GetLower(), nullptr, nullptr, false)) return false;
    operand_at = condition_at + 1;
  } else if (domain_at != -1) {
    if (!ReadQualifier(domain, call.attribute, sum->GetLower())) return false;
    operand_at = domain_at + 1;
  }
  return ReadChildNode(call.list, call.attribute, sum->GetOperand(), operand_at, call.start);
}

// Writes "lim" with its qualifier below, then the operand beside it. A condition is preferred to a
// low limit here, the reverse of ReadSum and ReadInt.
bool CMlMathML::ReadLimit(const apply_call& call) {
  bound_variable bvar;
  if (!GetBvarValue(call.list, call.start, -1, bvar)) return false;
  CMlXMLNode low, condition, domain;
  int low_at = FindElementNode(call.list, "lowlimit", -1, call.start, &low);
  int condition_at = FindElementNode(call.list, "condition", -1, call.start, &condition);
  int domain_at = -1;
  if (!GetDomainOfApplicationValue(call.list, call.start, domain, domain_at)) return false;

  // The script node covers "lim" and what stands under it; the operand goes into call.box
  // afterwards and so follows it.
  auto* script = call.box->AddChild(new CMlScript(28));
  script->SetAttribute(call.attribute);
  if (!CreateCharacter("lim", call.attribute, script->GetBase())) return false;
  int operand_at = 1;
  if (condition_at != -1) {
    if (!ReadPresentation(condition, call.attribute, script->GetLower(), nullptr, nullptr, false)) return false;
    operand_at = condition_at + 1;
  } else if (low_at != -1) {
    // With a bound variable x and a low limit 0 the lower box reads x, the arrow, 0; the arrow is
    // the symbol ReadTendsto uses when no type is given. Without a variable the limit stands
    // alone.
    if (bvar.found && !(ReadQualifier(bvar.variable, call.attribute, script->GetLower()) &&
                        CreateSymbol(401, call.attribute, script->GetLower()))) {
      return false;
    }
    if (!ReadPresentation(low, call.attribute, script->GetLower(), nullptr, nullptr, false)) return false;
    operand_at = low_at + 1;
  } else if (domain_at != -1) {
    // As for a sum over a domain: the domain below, the element after it as operand.
    if (!ReadQualifier(domain, call.attribute, script->GetLower())) return false;
    operand_at = domain_at + 1;
  }
  return ReadChildNode(call.list, call.attribute, call.box, operand_at, call.start);
}

// Three layouts: a fraction when there is a bound variable, a prime accent over an operand of one
// character, and a raised "'" after a longer one.
bool CMlMathML::ReadDiff(const apply_call& call) {
  bound_variable bvar;
  if (!GetBvarValue(call.list, call.start, 1, bvar)) return report_error(5, "CMlMathML::ReadDiff"), false;
  if (bvar.found) {
    auto* fraction = call.box->AddChild(new CMlFraction(6, -1));
    fraction->SetAttribute(call.attribute);
    if (!CreateCharacter("d", call.attribute, fraction->GetDenominator())) return false;
    if (bvar.degree.IsNull()) {
      if (!ReadQualifier(bvar.variable, call.attribute, fraction->GetDenominator()) ||
          !CreateCharacter("d", call.attribute, fraction->GetNumerator())) {
        return false;
      }
    } else {
      // The degree element is written twice, once on the variable below and once on the "d" above,
      // so a second derivative shows its 2 in both places.
      CMlMultiScript* below = CreatePostScript(17, call.attribute, fraction->GetDenominator());
      CMlMultiScript* above = CreatePostScript(17, call.attribute, fraction->GetNumerator());
      if (!ReadQualifier(bvar.variable, call.attribute, below->GetBase()) ||
          !ReadQualifier(bvar.degree, call.attribute, below->GetPostSuperscript(0)) ||
          !CreateCharacter("d", call.attribute, above->GetBase()) ||
          !ReadQualifier(bvar.degree, call.attribute, above->GetPostSuperscript(0))) {
        return false;
      }
    }
    // The operand joins the "d" in the numerator. Its position is fixed at 2, which takes the bvar
    // to be the first element: bvar x followed by f gives df over dx.
    return ReadChildNode(call.list, call.attribute, fraction->GetNumerator(), 2, call.start);
  }
  // The result is not checked here, because a null operand is sorted out by the test below and
  // takes the script layout.
  CMlXMLNode operand;
  GetElementNode(call.list, 1, call.start, operand);
  // The prime goes on a token of one character only: "sin x" keeps its name.
  std::string first = first_character(operand);
  std::string token = operand.GetNodeName();
  bool is_token = token == "ci" || token == "cn" || token == "mi" || token == "mn" || token == "mo";
  if (!operand.IsNull() && is_token && !first.empty() && holds_one_character(operand)) {
    auto* accent = call.box->AddChild(new CMlAccent(1, 5, -1));
    accent->SetAttribute(call.attribute);
    return ReadQualifier(operand, call.attribute, accent->GetBase());
  }
  auto* script = call.box->AddChild(new CMlScript(26));
  script->SetAttribute(call.attribute);
  return ReadChildNode(call.list, call.attribute, script->GetBase(), 1, call.start) &&
         CreateCharacter("'", call.attribute, script->GetUpper());
}

// Puts the bound variables in a denominator one by one; the pass of the loop that finds no further
// variable writes the numerator and the operand and returns. Without a variable the application is
// laid out as "D" with a subscript.
bool CMlMathML::ReadPartialDiff(const apply_call& call) {
  // Created with the first variable found, so the "D" layout leaves no empty fraction behind.
  CMlFraction* fraction = nullptr;
  std::vector<std::string> degrees;
  // The bound variables found in one pass: an application of thousands reads in
  // time proportional to it.
  const std::vector<CMlXMLNode> bvars = ElementsNamed(call.list, "bvar", call.start);
  for (size_t k = 0;; ++k) {
    bound_variable bvar;
    // Past the last bvar the fresh, not found value stays as it is, which is what ends the loop.
    if (k < bvars.size()) ReadBvarElement(bvars[k], bvar);
    if (bvar.found) {
      if (fraction == nullptr) {
        fraction = call.box->AddChild(new CMlFraction(6, -1));
        fraction->SetAttribute(call.attribute);
      }
      // Recorded even when empty, so that there is one entry for each variable and one without a
      // degree can count as 1.
      degrees.push_back(bvar.degree_text);
      CMlTemplate* below = fraction->GetDenominator();
      if (!CreateSymbol(373, call.attribute, below)) return false;
      if (bvar.degree.IsNull()) {
        if (!ReadQualifier(bvar.variable, call.attribute, below)) return false;
      } else {
        CMlMultiScript* script = CreatePostScript(17, call.attribute, below);
        if (!ReadQualifier(bvar.variable, call.attribute, script->GetBase()) ||
            !ReadQualifier(bvar.degree, call.attribute, script->GetPostSuperscript(0))) {
          return false;
        }
      }
      continue;
    }
    if (k == 0) {
      // The first element becomes the subscript of "D" and the second the operand: a list of 1, 3
      // followed by f gives D with 1,3 below it, then f.
      CMlMultiScript* script = CreatePostScript(16, call.attribute, call.box);
      return CreateCharacter("D", call.attribute, script->GetBase()) &&
             ReadChildNode(call.list, call.attribute, script->GetPostSubscript(0), 1, call.start) &&
             ReadChildNode(call.list, call.attribute, call.box, 2, call.start);
    }
    std::string total;
    bool has_total = false;
    CMlXMLNode total_element;
    // This looks for a degree directly among the operands, which states the total order; the
    // degrees inside the bvar elements were collected above.
    GetDegreeValue(call.list, call.start, total_element, total, has_total);
    // The order of the derivative: the degree element's, else the variables'
    // degrees joined by "+" (a variable without one counts 1); no exponent
    // for a first derivative.
    std::string exponent = total;
    if (!has_total) {
      bool all_plain = true, all_numbers = true;
      int sum = 0;
      for (const std::string& d : degrees) {
        all_plain = all_plain && d.empty();
        all_numbers = all_numbers && (d.empty() || is_number(d));
        // is_number keeps out text on which stoi would throw, and cutting to six digits keeps the
        // converted value within int.
        if (all_numbers) sum += d.empty() ? 1 : std::stoi(d.substr(0, 6));
      }
      // With no degrees given, the order is the number of variables: x and y give "2", while x
      // alone gives an empty exponent.
      if (all_plain) {
        exponent = sum > 1 ? std::to_string(sum) : std::string();
      } else {
        // Degrees are joined, not added up: "2" and an empty one give "2+1", and "2" and "3" give
        // "2+3".
        for (const std::string& d : degrees) exponent += (exponent.empty() ? "" : "+") + (d.empty() ? "1" : d);
      }
    }
    if (exponent.empty()) {
      if (!CreateSymbol(373, call.attribute, fraction->GetNumerator())) return false;
    } else {
      CMlMultiScript* above = CreatePostScript(17, call.attribute, fraction->GetNumerator());
      if (!CreateSymbol(373, call.attribute, above->GetBase())) return false;
      for (char c : exponent) {
        if (!CreateCharacter(std::string(1, c), call.attribute, above->GetPostSuperscript(0))) return false;
      }
    }
    // The operand stands behind the k variables and, if present, the total degree: for two
    // variables that is position 3, or 4 with a degree. It goes beside the fraction, whereas
    // ReadDiff puts it in the numerator.
    return ReadChildNode(call.list, call.attribute, call.box, static_cast<int>(k) + (has_total ? 2 : 1), call.start);
  }
}

// All four operators start from symbol 301: laplacian raises it to 2, divergence and curl put a
// second symbol behind it, and grad uses it alone. The operands then follow without separators.
bool CMlMathML::ReadDivergence(const apply_call& call) {
  if (call.name == "laplacian") {
    CMlMultiScript* script = CreatePostScript(17, call.attribute, call.box);
    script->GetBase()->AddChild(new CMlSymbol(301, 0))->SetAttribute(call.attribute);
    if (!CreateCharacter("2", call.attribute, script->GetPostSuperscript(0))) return false;
  } else {
    call.box->AddChild(new CMlSymbol(301, 0))->SetAttribute(call.attribute);
    if (call.name == "divergence" && !CreateSymbol(129, call.attribute, call.box)) return false;
    if (call.name == "curl" && !CreateSymbol(464, call.attribute, call.box)) return false;
  }
  return ReadOperands(call, 1, "", call.box);
}
