/*
 * Wraps the Xerces nodes behind CMlXMLNode so that a null node yields an empty result instead of a
 * crash.
 */
#include "import/word/word_xml_nodes.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMText.hpp>

#include "convert/tree/xml/xml_text.h"

std::string written_name(const CMlXMLNode& node) {
  return node.IsNull() ? std::string() : xml_local_text(node.GetDOMNode()->getNodeName());
}

// 1 is the DOM's ELEMENT_NODE.
bool is_element(const CMlXMLNode& node) { return !node.IsNull() && node.GetNodeType() == 1; }

bool is_mathml_element(const CMlXMLNode& node, const char* name) {
  if (!is_element(node)) return false;
  const std::string n = written_name(node);
  return n == name || n == std::string("mml:") + name;
}

std::u16string node_text(const CMlXMLNode& node) {
  if (node.IsNull()) return {};
  // The DOM gives elements no value, so they yield an empty string; their text sits in child text
  // nodes.
  const XMLCh* value = node.GetDOMNode()->getNodeValue();
  return value ? std::u16string(reinterpret_cast<const char16_t*>(value)) : std::u16string();
}

CMlXMLNode create_text_like(const CMlXMLNode& owner, const std::u16string& text) {
  if (owner.IsNull()) return {};
  XERCES_CPP_NAMESPACE::DOMDocument* document = owner.GetDOMNode()->getOwnerDocument();
  if (!document) return {};
  // The node belongs to the document but has no parent yet; the caller has to insert it. The text
  // ends at its first NUL, being passed as a C string.
  return CMlXMLNode(document->createTextNode(reinterpret_cast<const XMLCh*>(text.c_str())));
}
