// The element dispatcher: every element of the document, presentation or
// content markup, goes through ReadPresentation, which picks its reader by
// name from one table.
#include <string>
#include <unordered_map>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlTemplate.h"
#include "convert/tree/report/conversion_report.h"

namespace {

// Element nesting one read follows: the nesting an equation may have.
constexpr int k_max_element_depth = k_max_nesting;

// A name listed here gets the shared handler in build(), which chooses between writing the bare
// name and reading an application.
constexpr const char* k_content_functions[] = {
    "sin",    "cos",    "tan",    "sec",    "csc",     "cot",    "sinh",    "cosh",
    "tanh",   "sech",   "csch",   "coth",   "arcsin",  "arccos", "arctan",  "arccosh",
    "arccot", "arccoth", "arccsc", "arccsch", "arcsec", "arcsech", "arcsinh", "arctanh",
};

// These names share one handler, so ReadConstant is told which constant it reads by the element's
// name.
constexpr const char* k_constants[] = {
    "ident",      "integers",  "reals", "rationals", "naturalnumbers", "complexes", "primes",     "exponentiale",
    "imaginaryi", "notanumber", "true", "false",     "emptyset",       "pi",        "eulergamma", "infinity",
};

// Elements that add nothing of their own: their children are read in place.
constexpr const char* k_transparent[] = {"condition", "mtd",    "lowlimit", "uplimit",
                                         "degree",    "logbase", "momentabout", "bvar"};

}  // namespace

// Carries the arguments of one ReadPresentation call, so that handlers for readers with different
// parameters can share one signature. It holds references, among them one to the name string local
// to ReadPresentation, so it must not be kept after the handler returns.
struct mathml_element_call {
  const CMlXMLNode& element;
  const CMlAttribute& attribute;
  CMlTemplate* parent;
  // The next element among the siblings, or null when there is none or the caller offers none, as
  // ReadChildNode does.
  const CMlXMLNode* next;
  // Set by a reader that has taken `next` as well, which makes ReadNodeList step over that
  // sibling. Null where the caller reads a single child, so a reader must allow for that.
  bool* consumed;
  bool right_to_left;
  const std::string& name;
};

// Handlers are plain function pointers, which a lambda converts to only while it captures nothing.
// Whatever a handler needs must therefore come through the reader or the call.
struct mathml_dispatch {
  using handler = bool (*)(CMlMathML&, const mathml_element_call&);

  // The map is built on the first call and shared by all readers from then on; nothing changes it
  // afterwards.
  static const std::unordered_map<std::string, handler>& table() {
    static const std::unordered_map<std::string, handler> handlers = build();
    return handlers;
  }

  static std::unordered_map<std::string, handler> build() {
    std::unordered_map<std::string, handler> t;
    // Chained assignment to several names works because unordered_map keeps references to its
    // values valid even when a later insertion rehashes it. These tokens also receive the
    // following sibling, which they may take in.
    t["mi"] = t["mn"] = t["mo"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadTokenElement(c.element, c.attribute, c.parent, c.next, c.consumed);
    };
    // The same token reader as above, but with no sibling offered: the element after a text or a
    // glyph is always read on its own.
    t["mtext"] = t["mglyph"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadTokenElement(c.element, c.attribute, c.parent, nullptr, nullptr);
    };
    t["mspace"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadMSpace(c.element, c.parent); };
    t["ms"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadMs(c.element, c.attribute, c.parent); };
    t["mrow"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMRow(c.element, c.attribute, c.parent, c.next, c.consumed);
    };
    t["mfrac"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadMFrac(c.element, c.attribute, c.parent); };
    // Both radicals go through ReadMRoot, and the flag is true for the one without an index. These
    // two are the handlers that pass the reading direction on.
    t["msqrt"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMRoot(c.element, c.attribute, c.parent, true, c.right_to_left);
    };
    t["mroot"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMRoot(c.element, c.attribute, c.parent, false, c.right_to_left);
    };
    t["mstyle"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadMStyle(c.element, c.attribute, c.parent); };
    t["merror"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadMError(c.element, c.attribute, c.parent); };
    t["mpadded"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMPadded(c.element, c.attribute, c.parent);
    };
    t["mphantom"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMPhantom(c.element, c.attribute, c.parent);
    };
    t["mfenced"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadMFenced(c.element, c.attribute, c.parent); };
    t["menclose"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMEnclose(c.element, c.attribute, c.parent);
    };
    // The two flags tell ReadMScript which scripts to expect, lower then upper: true, false here,
    // false, true for msup, and true, true for msubsup. The following sibling is offered where
    // there is a lower script.
    t["msub"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMScript(c.element, c.attribute, c.parent, true, false, c.next, c.consumed);
    };
    t["msup"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMScript(c.element, c.attribute, c.parent, false, true, nullptr, c.consumed);
    };
    t["msubsup"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMScript(c.element, c.attribute, c.parent, true, true, c.next, c.consumed);
    };
    // The flags follow the pattern of the scripts, under first and over second, and again the
    // sibling is withheld from the form that has an upper part alone.
    t["munder"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMUnderOver(c.element, c.attribute, c.parent, true, false, c.next, c.consumed);
    };
    t["mover"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMUnderOver(c.element, c.attribute, c.parent, false, true, nullptr, c.consumed);
    };
    t["munderover"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMUnderOver(c.element, c.attribute, c.parent, true, true, c.next, c.consumed);
    };
    t["mmultiscripts"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMMultiScript(c.element, c.attribute, c.parent);
    };
    t["mtable"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadMTable(c.element, c.attribute, c.parent); };
    t["cn"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadCN(c.element, c.attribute, c.parent); };
    t["ci"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadCI(c.element, c.attribute, c.parent); };
    t["csymbol"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadCsymbol(c.element, c.attribute, c.parent); };
    t["apply"] = t["reln"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadApply(c.element, c.attribute, c.parent);
    };
    t["fn"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadFn(c.element, c.attribute, c.parent); };
    t["interval"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadInterval(c.element, c.attribute, c.parent);
    };
    t["lambda"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadLambda(c.element, c.attribute, c.parent); };
    t["piecewise"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadPiecewise(c.element, c.attribute, c.parent);
    };
    // One reader serves both containers and tells them apart by the name passed last.
    t["set"] = t["list"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadSetList(c.element, c.attribute, c.parent, c.name);
    };
    t["vector"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadVector(c.element, c.attribute, c.parent); };
    t["matrix"] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadMatrix(c.element, c.attribute, c.parent); };
    for (const char* name : k_constants) {
      // The name comes from the call and not from the loop variable, since a capture would stop
      // the lambda from becoming a function pointer.
      t[name] = [](CMlMathML& r, const mathml_element_call& c) {
        return r.ReadConstant(c.element, c.attribute, c.parent, c.name);
      };
    }
    t["domainofapplication"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadDomainOfApplication(c.element, c.attribute, c.parent);
    };
    for (const char* name : k_content_functions) {
      // Outside an application a function element stands for its name alone.
      t[name] = [](CMlMathML& r, const mathml_element_call& c) {
        xml_node_list own = child_nodes_of(c.element);
        // An empty sin element passes the name "sin" to CreateCharacter as it stands; with at
        // least one element child it is read as a function applied to its children.
        if (CMlMathML::CountElementNodes(own, 0) == 0) return r.CreateCharacter(c.name, c.attribute, c.parent);
        return r.ReadFunction({c.element, own, c.attribute, c.parent, 0, c.name});
      };
    }
    for (const char* name : k_transparent) {
      t[name] = [](CMlMathML& r, const mathml_element_call& c) { return r.ReadChildren(c.element, c.attribute, c.parent); };
    }
    t["malignmark"] = [](CMlMathML&, const mathml_element_call& c) {
      // A mark counts in a line of a pile that aligns at its marks; elsewhere
      // it has nothing to align and draws nothing.
      const CMlTemplate* pile = c.parent->GetParent();
      // The parent is the line being filled, so the pile is one level further up. It is null when
      // the line has no parent, and must be tested before its kind is asked for.
      if (pile != nullptr && pile->GetKind() == cml_multi_line && pile->GetAlignmentFlag() != 0) {
        c.parent->AddChild(new CMlAlign());
      }
      // True in both cases: a mark that draws nothing is no failure, and false would end the
      // reading of the whole row.
      return true;
    };
    t["maction"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadMAction(c.element, c.attribute, c.parent);
    };
    // A math element inside another is read as the row it holds.
    t["math"] = t["mathml"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadChildren(c.element, c.attribute, c.parent);
    };
    t["semantics"] = [](CMlMathML& r, const mathml_element_call& c) {
      return r.ReadSemantics(c.element, c.attribute, c.parent);
    };
    // These succeed without adding anything. A presentation annotation is therefore opened by
    // ReadSemantics directly, because reached through this table it would yield nothing.
    t["annotation"] = t["annotation-xml"] = t["declare"] = [](CMlMathML&, const mathml_element_call&) { return true; };
    return t;
  }
};

// Handles one node: anything but an element is passed over as a success, and an element is looked
// up in the table and handed to its reader. False means that reading must stop, and ReadNodeList
// passes it straight up; what was added to the parent before that stays there.
bool CMlMathML::ReadPresentation(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                                 const CMlXMLNode* next, bool* consumed, bool right_to_left) {
  if (element.GetNodeType() != 1) return true;
  // depth_ counts the calls now open on this reader. Readers come back here for their children, so
  // without this limit a deeply nested document could exhaust the call stack.
  if (depth_ >= k_max_element_depth) {
    report_refusal(input_refusal::too_deep, "CMlMathML::ReadPresentation");
    return false;
  }
  // Lowers the count on each way out, exceptions included. It is created after the limit test, so
  // a refused element leaves the count as it was.
  struct depth_guard {
    int& depth;
    explicit depth_guard(int& d) : depth(d) { ++depth; }
    ~depth_guard() { --depth; }
  } guard(depth_);

  std::string name = element.GetNodeName();
  const auto& handlers = mathml_dispatch::table();
  auto found = handlers.find(name);
  // An unknown element is dropped together with its children, but the result is true, so its
  // siblings are still read.
  if (found == handlers.end()) {
    report_warning(name, "The Tag is not supported. Ignored.");
    return true;
  }
  // Kept in a named local so that it lasts until the handler has returned; an unnamed temporary
  // would end on this line, before the children are read.
  const scoped_value<bool> background = NoteBackground(element);
  // Any element may set the display style of what it holds.
  const std::string style = element.GetAttribute("displaystyle");
  // The match is exact: "true" and "false" choose a style, while a missing attribute or other text
  // such as "TRUE" keeps the style already in force.
  const display_style set = style == "true"    ? display_style::display
                            : style == "false" ? display_style::text_declared
                                               : display_;
  // Lives until the return below has run the handler, so that the elements inside are read under
  // this style.
  display_scope scope(*this, set);
  return found->second(*this, {element, attribute, parent, next, consumed, right_to_left, name});
}

// Reads siblings in order and offers each one the element after it, so that a reader may take that
// one too. Stops at the first failure.
bool CMlMathML::ReadNodeList(const xml_node_list& list, const CMlAttribute& attribute, CMlTemplate* parent,
                             int start, bool right_to_left) {
  // `start` is an index into all nodes, text and comments included, not a count of elements. A
  // negative one means the beginning.
  size_t i = start < 0 ? 0 : static_cast<size_t>(start);
  CMlTemplate* target = parent;  // the row, or the operand a chain of large operators still wants
  while (i < list.size()) {
    if (list[i].GetNodeType() != 1) {
      ++i;
      continue;
    }
    // Looks past text and comments, so that blanks between two elements do not hide the second
    // from the first.
    size_t next = i + 1;
    while (next < list.size() && list[next].GetNodeType() != 1) ++next;
    bool consumed = false;
    const CMlXMLNode* following = next < list.size() ? &list[next] : nullptr;
    if (!ReadPresentation(list[i], attribute, target, following, &consumed, right_to_left)) return false;
    // With mo, blank text, mi, mn in the list, mo at 0 is offered mi at 2. If mo takes it, reading
    // goes on at 3 with mn; if not, at 1, where the blank is skipped and mi is read next.
    i = consumed ? next + 1 : i + 1;
    // After a taken sibling the next element may belong inside the template just built, which
    // ChainedOperand finds. The first element that takes nothing sends the target back to the row.
    CMlTemplate* chained = consumed ? ChainedOperand(target) : nullptr;
    target = chained != nullptr ? chained : parent;
  }
  return true;
}

// Reads the nth element of the list, counted from 1, without offering it a sibling. A missing
// child is an error here, unlike in ReadMAction, where it leaves the equation unchanged.
bool CMlMathML::ReadChildNode(const xml_node_list& list, const CMlAttribute& attribute, CMlTemplate* parent, int n,
                              int start) {
  CMlXMLNode element;
  if (!GetElementNode(list, n, start, element)) {
    report_error(5, "CMlMathML::ReadChildNode");
    return false;
  }
  return ReadPresentation(element, attribute, parent, nullptr, nullptr, false);
}

bool CMlMathML::ReadChildren(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  return ReadRow(child_nodes_of(element), attribute, parent, false);
}

bool CMlMathML::ReadSemantics(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  xml_node_list list = child_nodes_of(element);
  CMlXMLNode annotation;
  // The encoding must match exactly. With another encoding the children are read as a row, where
  // the annotations add nothing and the main expression remains.
  if (FindElementNode(list, "annotation-xml", -1, 0, &annotation) != -1 &&
      annotation.GetAttribute("encoding") == "MathML-Presentation") {
    return ReadChildren(annotation, attribute, parent);
  }
  return ReadRow(list, attribute, parent, false);
}

bool CMlMathML::ReadMAction(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  // The action (toggling, a tooltip, a status line) has no place in an
  // equation: the child it shows first stays, and the action is named.
  report_warning(element.GetAttribute("actiontype"), k_action_ignored);
  xml_node_list list = child_nodes_of(element);
  const std::string selection = TrimBlanks(element.GetAttribute("selection"));
  int n = 1;
  // std::stoi throws on text that is no number or is too large for int. Digits alone, six at most,
  // keep the value within 999999; "-1" or "+2" fails the test and leaves the first child chosen.
  if (!selection.empty() && selection.size() <= 6 &&
      selection.find_first_not_of("0123456789") == std::string::npos) {
    n = std::stoi(selection);
  }
  // With three children, a selection of 0 or 7 falls back to 1.
  if (n < 1 || n > CountElementNodes(list, 0)) n = 1;
  CMlXMLNode shown;
  // Reached with n at 1 when there are no element children: nothing is shown, and that is not a
  // failure.
  if (!GetElementNode(list, n, 0, shown)) return true;
  return ReadPresentation(shown, attribute, parent, nullptr, nullptr, false);
}

bool CMlMathML::ReadCsymbol(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  xml_node_list list = child_nodes_of(element);
  // Element children make up the symbol's look and are read as a row; otherwise the first node
  // decides.
  if (CountElementNodes(list, 0) > 0) return ReadNodeList(list, attribute, parent, 0, false);
  if (list.empty()) return true;
  int type = list.front().GetNodeType();
  // DOM node types 3 and 5 are text and entity reference, the content a token can be read from.
  if (type == 3 || type == 5) return ReadTokenElement(element, attribute, parent, nullptr, nullptr);
  return true;
}
