/*
 * Wraps Xerces DOM nodes in light handles for reading, walking and editing a tree. Readers go
 * through two helpers that turn a missing or unsuitable node into a null pointer or an empty view,
 * so callers get a neutral answer instead of a crash. Names and values are converted between
 * UTF-16 and the program's strings on the way. Edits catch whatever the library throws and answer
 * with a null handle or false. The name prefix removed on reading is kept per thread, apart from
 * the nodes.
 */
#include "convert/tree/xml/CMlXMLNode.h"

#include <xercesc/dom/DOMCharacterData.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMNodeList.hpp>

#include "convert/tree/xml/xml_text.h"

using namespace XERCES_CPP_NAMESPACE;

namespace {

// Each thread has its own prefix, empty at first: setting it in one thread does not affect names
// read in another.
std::string& reading_prefix() {
  thread_local std::string prefix;
  return prefix;
}

// The type check is what makes the downcast valid; other node types and null give a null pointer.
const DOMElement* as_element(const DOMNode* node) {
  if (node == nullptr || node->getNodeType() != DOMNode::ELEMENT_NODE) return nullptr;
  return static_cast<const DOMElement*>(node);
}

// The view borrows the node's own characters, so it must not be kept across a change to the node's
// value.
std::u16string_view value_of(const DOMNode* node) {
  if (node == nullptr) return {};
  const XMLCh* value = node->getNodeValue();
  if (value == nullptr) return {};
  // A text keeps its length: measuring it each time would make a reader that
  // takes a long text one character at a time quadratic.
  switch (node->getNodeType()) {
    // These three types derive from DOMCharacterData, which the cast below requires; other types
    // are measured up to their terminator.
    case DOMNode::TEXT_NODE:
    case DOMNode::CDATA_SECTION_NODE:
    case DOMNode::COMMENT_NODE:
      return std::u16string_view(value, static_cast<const DOMCharacterData*>(node)->getLength());
    default:
      return std::u16string_view(value);
  }
}

}  // namespace

// The prefix is compared as plain text and must include its colon: "m:" turns "m:mi" into "mi",
// whereas "m" would leave ":mi".
void set_xml_name_prefix(const std::string& prefix) { reading_prefix() = prefix; }

const std::string& get_xml_name_prefix() { return reading_prefix(); }

int CMlXMLNode::GetNodeType() const {
  if (node_ == nullptr) return 0;
  int type = static_cast<int>(node_->getNodeType());
  // The DOM numbers its standard node types 1 to 12; anything else is answered like a null handle.
  return (type >= 1 && type <= 12) ? type : 0;
}

std::string CMlXMLNode::GetNodeName() const {
  if (node_ == nullptr) return {};
  std::string name = xml_local_text(node_->getNodeName());
  const std::string& prefix = reading_prefix();
  if (!prefix.empty() && name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
  return name;
}

std::string CMlXMLNode::GetNodeValue() const { return xml_local_text(value_of(node_)); }

bool CMlXMLNode::HasNonAsciiValue() const {
  for (char16_t unit : value_of(node_)) {
    if (unit > 126) return true;
  }
  return false;
}

// Returns true at the end of the value, leaving all outputs and the position untouched, and false
// when a unit was read. Units up to 32 are skipped first. For "a  b" at position 1 it skips to 3,
// reads "b" and sets the position to 4; the next call returns true.
bool CMlXMLNode::ReadValueChar(bool& non_ascii, uint16_t& unit, std::string& text, int& position) const {
  std::u16string_view value = value_of(node_);
  size_t pos = position < 0 ? 0 : static_cast<size_t>(position);
  while (pos < value.size() && value[pos] <= 32) ++pos;
  if (pos >= value.size()) return true;
  unit = value[pos];
  non_ascii = unit > 126;
  text = xml_local_char(value[pos]);
  position = static_cast<int>(pos + 1);
  return false;
}

bool CMlXMLNode::HasAttribute(const std::string& name) const {
  const DOMElement* element = as_element(node_);
  if (element == nullptr || !element->hasAttributes()) return false;
  return element->hasAttribute(xml_wide_text(name).c_str());
}

std::string CMlXMLNode::GetAttribute(const std::string& name) const {
  const DOMElement* element = as_element(node_);
  if (element == nullptr || !element->hasAttributes()) return {};  // most have none: skip the name's conversion
  return xml_local_text(element->getAttribute(xml_wide_text(name).c_str()));
}

// Only the first UTF-16 unit is returned. An empty value gives 0, because its first unit is the
// terminator.
uint16_t CMlXMLNode::GetAttributeChar(const std::string& name) const {
  const DOMElement* element = as_element(node_);
  if (element == nullptr || !element->hasAttributes()) return 0;
  const XMLCh* value = element->getAttribute(xml_wide_text(name).c_str());
  return value == nullptr ? 0 : static_cast<uint16_t>(value[0]);
}

CMlXMLNodeList CMlXMLNode::GetChildNodes() const {
  return node_ == nullptr ? CMlXMLNodeList() : CMlXMLNodeList(node_->getChildNodes());
}

CMlXMLNode CMlXMLNode::GetParentNode() const {
  return node_ == nullptr ? CMlXMLNode() : CMlXMLNode(node_->getParentNode());
}

CMlXMLNode CMlXMLNode::GetPreviousSibling() const {
  return node_ == nullptr ? CMlXMLNode() : CMlXMLNode(node_->getPreviousSibling());
}

CMlXMLNode CMlXMLNode::GetFirstChild() const {
  return node_ == nullptr ? CMlXMLNode() : CMlXMLNode(node_->getFirstChild());
}

CMlXMLNode CMlXMLNode::GetNextSibling() const {
  return node_ == nullptr ? CMlXMLNode() : CMlXMLNode(node_->getNextSibling());
}

CMlXMLNode CMlXMLNode::GetLastChild() const {
  return node_ == nullptr ? CMlXMLNode() : CMlXMLNode(node_->getLastChild());
}

// A child that already has a parent is moved, not copied, as the DOM prescribes. A refused
// insertion, such as a node of another document, throws and becomes a null handle.
CMlXMLNode CMlXMLNode::AppendChild(const CMlXMLNode& child) {
  if (node_ == nullptr || child.node_ == nullptr) return CMlXMLNode();
  try {
    return CMlXMLNode(node_->appendChild(child.node_));
  } catch (...) {
    return CMlXMLNode();
  }
}

// A null reference is allowed and means appending at the end, so only the parent and the child are
// checked.
CMlXMLNode CMlXMLNode::InsertBefore(const CMlXMLNode& child, const CMlXMLNode& reference) {
  if (node_ == nullptr || child.node_ == nullptr) return CMlXMLNode();
  try {
    return CMlXMLNode(node_->insertBefore(child.node_, reference.node_));
  } catch (...) {
    return CMlXMLNode();
  }
}

// In a parent without children the first child is null, and the insertion becomes an append.
CMlXMLNode CMlXMLNode::InsertFirstChild(const CMlXMLNode& child) {
  if (node_ == nullptr) return CMlXMLNode();
  return InsertBefore(child, CMlXMLNode(node_->getFirstChild()));
}

// Removing only detaches the node; its memory still belongs to the document, and the handle can be
// inserted again.
bool CMlXMLNode::RemoveChild(const CMlXMLNode& child) {
  if (node_ == nullptr || child.node_ == nullptr) return false;
  try {
    node_->removeChild(child.node_);
    return true;
  } catch (...) {
    return false;
  }
}

// An existing attribute of that name gets the new value. A name that XML does not allow throws and
// gives false.
bool CMlXMLElement::SetAttribute(const std::string& name, const std::string& value) {
  if (node_ == nullptr || node_->getNodeType() != DOMNode::ELEMENT_NODE) return false;
  try {
    static_cast<DOMElement*>(node_)->setAttribute(xml_wide_text(name).c_str(), xml_wide_text(value).c_str());
    return true;
  } catch (...) {
    return false;
  }
}

int CMlXMLNodeList::GetLength() const {
  return list_ == nullptr ? 0 : static_cast<int>(list_->getLength());
}

// Negative indexes are refused before the cast, which would turn -1 into a huge unsigned number.
// Past the end the list answers null, hence a null handle.
CMlXMLNode CMlXMLNodeList::Item(int index) const {
  if (list_ == nullptr || index < 0) return CMlXMLNode();
  return CMlXMLNode(list_->item(static_cast<XMLSize_t>(index)));
}
