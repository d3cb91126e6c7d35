/*
 * Parses MathML text, builds a conversion tree from one math element and writes that tree out as
 * native text; it can also count math elements or pull out embedded comments and annotations
 * without building a tree. ReadMathML and GetVqfData both go through OpenDocument, which finds the
 * element and sets the name prefix. ReadMathML then resets the per-read state, reads the element's
 * children into the root and finishes the tree that OutputVqf writes. The static helpers below
 * work on child lists that mix elements with text and comments.
 */
#include "convert/readers/mathml/CMlMathML.h"

#include <xercesc/dom/DOMNode.hpp>

#include <algorithm>
#include <new>

#include "convert/readers/common/tex_atom_spacing.h"
#include "convert/readers/mathml/mathml_document.h"
#include "convert/readers/mathml/mathml_spaces.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/CMlXMLDocument.h"

// A null node gives an empty list. Text and comment nodes are kept, so an index into the list is
// not an element position.
xml_node_list child_nodes_of(const CMlXMLNode& node) {
  xml_node_list list;
  XERCES_CPP_NAMESPACE::DOMNode* dom = node.GetDOMNode();
  if (dom == nullptr) return list;
  for (auto* child = dom->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
    list.emplace_back(child);
  }
  return list;
}

CMlMathML::CMlMathML(const ImportSettings& settings) : foreign_reader(settings) {}

CMlMathML::~CMlMathML() = default;

// The node returned in `math` belongs to `document`, so the caller must keep the document alive
// while using it.
bool CMlMathML::OpenDocument(CMlXMLDocument& document, const std::string& text, const char* location,
                             CMlXMLNode& math, std::string& math_name) {
  std::string prepared;
  if (!prepare_mathml_text(text, Settings(), prepared)) {
    report_error(5, "CMlMathML::ReadMathML");
    return false;
  }
  if (!document.CreateByXML(prepared)) return RefuseAtLimit(document);
  math = find_math_element(document.GetRootElement(), Settings().MathIndex, math_name);
  if (math.IsNull()) {
    report_error(5, location);
    return false;
  }
  // The prefix follows the name the search matched: "mml:math" sets "mml:", a bare "math" sets
  // none, and any remaining name falls to "m:".
  if (math_name == "math" || math_name == "mathml") {
    set_xml_name_prefix("");
  } else if (math_name == "mml:math") {
    set_xml_name_prefix("mml:");
  } else {
    set_xml_name_prefix("m:");
  }
  return true;
}

bool CMlMathML::ReadMathML(const std::string& text) {
  try {
    if (!StartRead("CMlMathML::ReadMathML")) return false;
    // The prefix outlives a read, and OpenDocument picks the new one only after searching for the
    // math element; without this reset the search would run under the previous document's prefix.
    set_xml_name_prefix("");
    CMlXMLDocument document;
    CMlXMLNode math;
    std::string name;
    if (!OpenDocument(document, text, "CMlMathML::ReadMathML", math, name)) return false;
    math_element_ = math;
    // What the parser left out for want of a declaration is named as lost.
    for (const std::string& entity : undefined_entities(text)) report_warning(entity, k_entity_ignored);

    CMlAttribute attribute = StyleAttribute(2);
    attribute.style = -1;
    depth_ = 0;
    operator_names_ = false;
    line_breaks_.clear();
    // Held in a named variable because the effect lasts only as long as the object; a discarded
    // temporary would end before the children are read.
    const scoped_value<bool> background = NoteBackground(math);
    // An equation not displayed is in text style. Only its "displaystyle"
    // declares it: pandoc marks every inline equation so and writes "\limits"
    // as limits below and above that it means to keep.
    const std::string style = math.GetAttribute("displaystyle");
    // "displaystyle" outranks "display": with display="block" and displaystyle="false" the result
    // is text_declared, while an element with neither attribute gets plain text.
    display_ = style == "false"                                                   ? display_style::text_declared
               : style == "true" || math.GetAttribute("display") == "block" ? display_style::display
                                                                              : display_style::text;
    // The result is kept rather than tested at once, so that the node references below are dropped
    // after a failed read as well as a successful one.
    bool read = ReadEquationLines(child_nodes_of(math), attribute, GetRoot());
    line_breaks_.clear();
    math_element_ = CMlXMLNode();  // the document goes with this call
    small_fraction_ = CMlXMLNode();
    if (!read) return false;
    if (operator_names_) {
      // TeX's thin space, as the reader takes an mspace of that width.
      const std::vector<int32_t> thin = space_kinds_for_em(1.0 / 6.0, Platform(), Version());
      // The width is passed on only if a single space kind makes it up; with none or several, -1
      // goes instead.
      space_operator_names(*GetRoot(), thin.size() == 1 ? thin.front() : -1);
    }
    // Nesting the editor could not read back is refused here, not there.
    if (!WithinDepthLimit("CMlMathML::ReadMathML")) return false;
    FinishTree();
    return true;
  } catch (const std::bad_alloc&) {
    report_error(1, "CMlMathML::ReadMathML");
    return false;
  }
}

bool CMlMathML::OutputVqf(std::string& out) {
  try {
    if (JoinVqf(out)) return true;
    // Read, but nothing to show: said as such, not as a fault of the markup.
    if (GetRoot() != nullptr && CMlError::GetInstance().GetCode() == 0) {
      // Reported only while no error code is set, so the cause of an earlier failure is not
      // replaced by "empty equation".
      report_error(k_error_empty_equation, "CMlMathML::OutputVqf");
    }
    return false;
  } catch (const std::bad_alloc&) {
    report_error(1, "CMlMathML::OutputVqf");
    return false;
  }
}

bool CMlMathML::GetVqfData(const std::string& text, std::string& comment, std::string& native_data,
                           std::string& tex) {
  comment.clear();
  native_data.clear();
  tex.clear();
  set_xml_name_prefix("");
  CMlXMLDocument document;
  CMlXMLNode math;
  std::string name;
  if (!OpenDocument(document, text, "CMlMathML::GetVqfData", math, name)) return false;
  XERCES_CPP_NAMESPACE::DOMNode* first = math.GetDOMNode()->getFirstChild();
  // Only the very first child counts: a line break before the comment is itself a text node and
  // leaves `comment` empty.
  if (first != nullptr && first->getNodeType() == XERCES_CPP_NAMESPACE::DOMNode::COMMENT_NODE) {
    comment = CMlXMLNode(first).GetNodeValue();
  }
  native_data = find_annotation(math, "Velmorant");
  tex = find_annotation(math, "TeX");
  return true;
}

bool CMlMathML::CountMath(const std::string& text, uint16_t& count) {
  std::string prepared;
  if (!prepare_mathml_text(text, Settings(), prepared)) {
    report_error(5, "CMlMathML::ReadMathML");
    return false;
  }
  CMlXMLDocument document;
  if (!document.CreateByXML(prepared)) return RefuseAtLimit(document);
  int found = count_math_elements(document.GetRootElement());
  // Clamped before narrowing: 70000 elements give 65535, where a bare cast would wrap to 4464.
  count = static_cast<uint16_t>(found > 0xFFFF ? 0xFFFF : found);
  return true;
}

bool CMlMathML::RefuseAtLimit(const CMlXMLDocument& document) {
  // The parser's guard saw nesting or attributes far past any equation: that
  // limit, not a parse error, is what the user reads.
  if (document.Refusal() != input_refusal::none) report_refusal(document.Refusal(), "CMlMathML::ReadMathML");
  return false;
}

// --- Shared element helpers -------------------------------------------------

int CMlMathML::CountElementNodes(const xml_node_list& list, int start) {
  // `start` is an index into the node list, not an element position; a negative one means 0, and
  // one past the end counts nothing.
  int count = 0;
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < list.size(); ++i) {
    if (list[i].GetNodeType() == 1) ++count;
  }
  return count;
}

// `n` is 1-based. For text, mi, text, mo with start 0, n = 2 yields the mo at index 3. When there
// is no such element, `out` is left as it was.
bool CMlMathML::GetElementNode(const xml_node_list& list, int n, int start, CMlXMLNode& out) {
  int count = 0;
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < list.size(); ++i) {
    if (list[i].GetNodeType() != 1) continue;
    if (++count == n) {
      out = list[i];
      return true;
    }
  }
  return false;
}

// The result counts elements, not nodes: in text, bvar, text, ci, looking for "ci" from 0 returns
// 2, which GetElementNode accepts with the same `start`.
int CMlMathML::FindElementNode(const xml_node_list& list, const std::string& name, int occurrence, int start,
                               CMlXMLNode* out) {
  int position = 0;
  int seen = 0;
  // -1 and 1 both mean the first match; 0 never matches, since `seen` is already 1 at the first
  // comparison.
  int wanted = occurrence == -1 ? 1 : occurrence;
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < list.size(); ++i) {
    if (list[i].GetNodeType() != 1) continue;
    ++position;
    if (list[i].GetNodeName() != name) continue;
    if (++seen == wanted) {
      if (out != nullptr) *out = list[i];
      return position;
    }
  }
  return -1;
}

CMlXMLNode CMlMathML::FirstElementChild(const CMlXMLNode& node) {
  for (CMlXMLNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
    if (child.GetNodeType() == 1) return child;
  }
  return CMlXMLNode();
}

int CMlMathML::CountBvar(const xml_node_list& list, int start) {
  return static_cast<int>(ElementsNamed(list, "bvar", start).size());
}

std::vector<CMlXMLNode> CMlMathML::ElementsNamed(const xml_node_list& list, const std::string& name, int start) {
  std::vector<CMlXMLNode> found;
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < list.size(); ++i) {
    if (list[i].GetNodeType() == 1 && list[i].GetNodeName() == name) found.push_back(list[i]);
  }
  return found;
}

// `count` is added to, not reset, and the character is stored only while it is 0, so callers must
// pass it in as 0. With no text found, `text` and `unit` keep their values.
bool CMlMathML::GetFirstCharacter(const CMlXMLNode& element, std::string& text, uint16_t& unit, int& count) {
  // Depth first, without recursion: documents may nest deeply.
  std::vector<XERCES_CPP_NAMESPACE::DOMNode*> stack;
  auto push_children = [&stack](XERCES_CPP_NAMESPACE::DOMNode* node) {
    size_t mark = stack.size();
    for (auto* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
      stack.push_back(child);
    }
    // The stack pops from its end, so children a, b are turned into b, a: a comes off first, and
    // its own children land above b, which keeps document order.
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(mark), stack.end());
  };
  if (element.GetDOMNode() == nullptr) return true;
  push_children(element.GetDOMNode());
  while (!stack.empty()) {
    CMlXMLNode node(stack.back());
    stack.pop_back();
    if (node.GetNodeType() == 1) {
      push_children(node.GetDOMNode());
      continue;
    }
    // Only plain text nodes (type 3) count; CDATA sections and entity references are passed over,
    // and their contents are not descended into.
    if (node.GetNodeType() != 3) continue;
    int position = 0;
    bool non_ascii = false;
    uint16_t found = 0;
    std::string local;
    if (node.ReadValueChar(non_ascii, found, local, position)) continue;  // blanks only
    if (count == 0) {
      text = local;
      unit = found;
    }
    // Counting goes on after the first character is found, so a caller can tell a lone piece of
    // text (1) from several.
    ++count;
  }
  return true;
}

// Strips spaces, carriage returns and line feeds, but not tabs. A text of blanks alone gives an
// empty string, as `begin` meets `end`.
std::string CMlMathML::TrimBlanks(const std::string& text) {
  auto blank = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}
