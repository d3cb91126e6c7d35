/*
 * Prepares MathML text for the XML parser and looks things up in the tree that parsing gives.
 * prepare_mathml_text and undefined_entities work on the raw text: the first rewrites its DOCTYPE
 * and processing instructions, the second lists references that neither the embedded DTD nor the
 * text declares. The searches over the tree keep their own stack of nodes instead of recursing, so
 * deep nesting does not use up the call stack. Finding and counting math elements share one walk,
 * so an index from 1 up to the count finds an element.
 */
#include "convert/readers/mathml/mathml_document.h"

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "convert/tree/xml/xml_internal_entities.h"
#include "convert/tree/xml/xml_text.h"
#include "platform/resources/embedded_resources.h"

using XERCES_CPP_NAMESPACE::DOMNode;

namespace {

constexpr const char* k_doctype = "<!DOCTYPE";
// Stands in for an instruction in the middle of the text, where a comment is legal XML. It must
// not contain "<?xml", or the replacing loop in prepare_mathml_text would find it again and never
// end.
constexpr const char* k_xml_removed = "<!-- xml removed  -->";
constexpr const char* k_stylesheet_removed = "<!-- xml-stylesheet removed  -->";

// Compares the name with its prefix, case included, so a prefix other than m or mml is not
// recognised.
bool is_math_name(const std::string& name) {
  return name == "math" || name == "mathml" || name == "m:math" || name == "mml:math";
}

std::string raw_name(const DOMNode* node) { return xml_local_text(node->getNodeName()); }

// Children of a node pushed so that the first is visited first.
void push_children(std::vector<DOMNode*>& stack, DOMNode* node) {
  // Only the children just added are reversed; nodes already waiting keep their place. With x on
  // the stack and children a, b, it becomes x, b, a, and a is popped first.
  size_t mark = stack.size();
  for (DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
    stack.push_back(child);
  }
  std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(mark), stack.end());
}

// Walks the elements in document order without descending into math
// elements; `visit` returns true to stop.
template <class Visit>
void walk_math_elements(const CMlXMLNode& root, Visit visit) {
  std::vector<DOMNode*> stack;
  if (root.GetDOMNode() != nullptr) stack.push_back(root.GetDOMNode());
  while (!stack.empty()) {
    DOMNode* node = stack.back();
    stack.pop_back();
    // A node of another type is dropped with all below it, so the walk must start at an element to
    // find anything.
    if (node->getNodeType() != DOMNode::ELEMENT_NODE) continue;
    // Names as written: the name prefix may still be the previous document's.
    std::string name = raw_name(node);
    if (is_math_name(name)) {
      // A math element nested in another is never visited on its own, which keeps the indexes of
      // find_math_element in step with the count.
      if (visit(node, name)) return;
      continue;
    }
    push_children(stack, node);
  }
}

}  // namespace

// Returns false when the extent of the document's DOCTYPE cannot be read; `prepared` then holds
// the text unchanged.
bool prepare_mathml_text(const std::string& text, const ImportSettings& settings, std::string& prepared) {
  std::string path = settings.DTDPath;
  // A path with the file name in capitals is used as it is, and anything else is taken for a
  // folder: C:\dtd gives C:\dtd\mathml.dtd, an empty path just mathml.dtd.
  if (path.find("MATHML.DTD") == std::string::npos) {
    if (!path.empty() && path.back() != '\\') path += '\\';
    path += "mathml.dtd";
  }
  const std::string declaration = "<!DOCTYPE math SYSTEM \"" + path + "\"";

  prepared = text;
  if (settings.IgnoreDTDPath != 0) {
    size_t doctype = prepared.find(k_doctype);
    if (doctype != std::string::npos) {
      doctype_extent extent;
      if (!read_doctype_extent(prepared, doctype, extent)) return false;
      // The document's own declarations stay, its entities first among them:
      // the DTD named in their place only adds the MathML names.
      const std::string subset = prepared.substr(extent.subset_begin, extent.subset_end - extent.subset_begin);
      // The subset was copied out first because its offsets refer to the text before this
      // replacement.
      prepared.replace(doctype, extent.end - doctype, declaration + (subset.empty() ? "" : " " + subset) + ">\n");
    }
    size_t sheet = prepared.find("<?xml-stylesheet");
    if (sheet != std::string::npos) {
      size_t close = prepared.find('>', sheet);
      if (close != std::string::npos) prepared.replace(sheet, close - sheet + 1, k_stylesheet_removed);
    }
  }
  // Goes in front of everything, even an XML declaration. XML allows that declaration only at the
  // very start, so the loop below has to turn it into a comment.
  if (prepared.find(k_doctype) == std::string::npos) prepared.insert(0, declaration + ">\n");

  // A replacement cannot form a new "<?xml", so the search goes on from it;
  // the internal subset's texts are the document's own.
  size_t from = prepared.find(k_doctype);
  if (doctype_extent extent; read_doctype_extent(prepared, from, extent)) from = extent.end;
  for (;;) {
    // Also matches "<?xml-stylesheet", so a style sheet after the DOCTYPE goes even when
    // IgnoreDTDPath is 0. A declaration before the document's own DOCTYPE is not reached and
    // stays.
    size_t instruction = prepared.find("<?xml", from);
    if (instruction == std::string::npos) break;
    size_t close = prepared.find('>', instruction);
    if (close == std::string::npos) break;
    prepared.replace(instruction, close - instruction + 1, k_xml_removed);
    from = instruction;
  }
  return true;
}

// Reports elements and characters in document order, the starting element included. False means
// the visitor asked to stop.
bool visit_below(const CMlXMLNode& node, markup_visitor& visitor) {
  std::vector<DOMNode*> stack;
  if (node.GetDOMNode() != nullptr) stack.push_back(node.GetDOMNode());
  bool top = true;
  while (!stack.empty()) {
    CMlXMLNode current(stack.back());
    stack.pop_back();
    const int type = current.GetNodeType();
    if (type == 3) {
      int position = 0;
      bool non_ascii = false;
      uint16_t unit = 0;
      std::string local;
      // The loop ends when ReadValueChar returns true; `position` carries the place in the text
      // from one call to the next.
      while (!current.ReadValueChar(non_ascii, unit, local, position)) {
        if (!visitor.character(unit, local)) return false;
      }
    } else if (type == 1 || top) {
      if (type == 1 && !visitor.element(current.GetNodeName())) return false;
      push_children(stack, current.GetDOMNode());
    }
    top = false;
  }
  return true;
}

// Counts from 1. When there is no such element the result is an empty node and `name` is left
// alone.
CMlXMLNode find_math_element(const CMlXMLNode& root, int index, std::string& name) {
  CMlXMLNode found;
  int counter = 0;
  walk_math_elements(root, [&](DOMNode* node, const std::string& node_name) {
    if (++counter != index) return false;
    found = CMlXMLNode(node);
    name = node_name;
    return true;
  });
  return found;
}

int count_math_elements(const CMlXMLNode& root) {
  int counter = 0;
  walk_math_elements(root, [&](DOMNode*, const std::string&) {
    ++counter;
    return false;
  });
  return counter;
}

// Takes the first text child of the first annotation with exactly this encoding. One without text
// does not end the search, and an empty string means none was found.
std::string find_annotation(const CMlXMLNode& node, const std::string& encoding) {
  std::vector<DOMNode*> stack;
  if (node.GetDOMNode() != nullptr) stack.push_back(node.GetDOMNode());
  while (!stack.empty()) {
    CMlXMLNode current(stack.back());
    stack.pop_back();
    if (current.GetNodeType() != 1) continue;
    if (current.GetNodeName() == "annotation") {
      if (current.GetAttribute("encoding") != encoding) continue;
      for (DOMNode* child = current.GetDOMNode()->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (child->getNodeType() == DOMNode::TEXT_NODE) return CMlXMLNode(child).GetNodeValue();
      }
      continue;
    }
    push_children(stack, current.GetDOMNode());
  }
  return {};
}

std::u32string attribute_code_points(const CMlXMLNode& element, const std::string& name) {
  std::u32string out;
  const auto* dom = dynamic_cast<const XERCES_CPP_NAMESPACE::DOMElement*>(element.GetDOMNode());
  if (dom == nullptr) return out;
  const XMLCh* value = dom->getAttribute(xml_wide_text(name).c_str());
  for (size_t i = 0; value != nullptr && value[i] != 0; ++i) {
    char32_t c = value[i];
    // Joins a UTF-16 surrogate pair: D835 DC00 gives 0x10000 + (0x35 << 10) + 0 = 0x1D400. At the
    // last unit, value[i + 1] is the closing zero and fails the test; an unpaired surrogate is
    // kept as it is.
    if (c >= 0xD800 && c < 0xDC00 && value[i + 1] >= 0xDC00 && value[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (value[++i] - 0xDC00);
    }
    out += c;
  }
  return out;
}

namespace {

bool is_name_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_';
}

// The names "<!ENTITY name" of a text declares.
void add_declared_entities(std::string_view text, std::unordered_set<std::string>& names) {
  constexpr std::string_view k_declaration = "<!ENTITY";
  for (size_t at = text.find(k_declaration); at != std::string_view::npos; at = text.find(k_declaration, at + 1)) {
    size_t begin = at + k_declaration.size();
    while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t' || text[begin] == '\n')) ++begin;
    size_t end = begin;
    while (end < text.size() && is_name_character(text[end])) ++end;
    // Empty for a parameter entity, "<!ENTITY % name", since the percent sign is no name
    // character; such names are not collected.
    if (end > begin) names.emplace(text.substr(begin, end - begin));
  }
}

const std::unordered_set<std::string>& dtd_entities() {
  static const std::unordered_set<std::string> names = [] {
    // XML predefines these five, so they count as declared even if the DTD resource is not found.
    std::unordered_set<std::string> declared{"amp", "lt", "gt", "quot", "apos"};
    if (const auto dtd = vq::platform::find_resource("dtd/mathml.dtd")) {
      add_declared_entities(std::string_view(reinterpret_cast<const char*>(dtd->data()), dtd->size()), declared);
    }
    return declared;
  }();
  return names;
}

}  // namespace

// Lists each name once, in order of first use, and stops at 64.
std::vector<std::string> undefined_entities(const std::string& text) {
  std::vector<std::string> undefined;
  if (text.find('&') == std::string::npos) return undefined;
  std::unordered_set<std::string> own;
  add_declared_entities(text, own);
  for (size_t at = text.find('&'); at != std::string::npos && undefined.size() < 64; at = text.find('&', at + 1)) {
    size_t end = at + 1;
    while (end < text.size() && is_name_character(text[end])) ++end;
    // Passes over a bare ampersand as in "a & b", a name without its semicolon, and numeric
    // references such as "&#65;".
    if (end == at + 1 || end >= text.size() || text[end] != ';' || text[at + 1] == '#') continue;
    const std::string name = text.substr(at + 1, end - at - 1);
    if (dtd_entities().count(name) != 0 || own.count(name) != 0) continue;
    if (std::find(undefined.begin(), undefined.end(), name) == undefined.end()) undefined.push_back(name);
  }
  return undefined;
}
