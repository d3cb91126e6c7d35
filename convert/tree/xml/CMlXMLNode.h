#pragma once
// Handles on nodes of an XML document. A handle holds one pointer and is
// copied by value; the document owns every node, so a handle is valid only
// while its document lives. Operations on a null handle answer empty values.
#include <xercesc/util/XercesDefs.hpp>

#include <cstdint>
#include <string>

XERCES_CPP_NAMESPACE_BEGIN
class DOMNode;
class DOMNodeList;
XERCES_CPP_NAMESPACE_END

class CMlXMLNodeList;

class CMlXMLNode {
 public:
  CMlXMLNode() = default;
  explicit CMlXMLNode(XERCES_CPP_NAMESPACE::DOMNode* node) : node_(node) {}
  virtual ~CMlXMLNode() = default;
  CMlXMLNode(const CMlXMLNode&) = default;
  CMlXMLNode& operator=(const CMlXMLNode&) = default;

  bool IsNull() const { return node_ == nullptr; }
  XERCES_CPP_NAMESPACE::DOMNode* GetDOMNode() const { return node_; }

  // 1 element, 2 attribute, 3 text, 4 CDATA, 5 entity reference, 6 entity,
  // 7 processing instruction, 8 comment, 9 document, 10 document type,
  // 11 document fragment, 12 notation; 0 for anything else.
  int GetNodeType() const;
  // The name, without the reading prefix (set_xml_name_prefix) when it starts with it.
  std::string GetNodeName() const;
  std::string GetNodeValue() const;
  // Some unit of the value is above 126.
  bool HasNonAsciiValue() const;
  // Steps through the value one unit at a time, skipping units up to 32.
  // At the end: true, outputs and position unchanged. Otherwise false with
  // the unit, its flag (above 126), its 8-bit text and the position past it.
  bool ReadValueChar(bool& non_ascii, uint16_t& unit, std::string& text, int& position) const;
  bool HasAttribute(const std::string& name) const;
  std::string GetAttribute(const std::string& name) const;
  // First UTF-16 unit of the attribute's value; 0 when absent.
  uint16_t GetAttributeChar(const std::string& name) const;
  CMlXMLNodeList GetChildNodes() const;
  CMlXMLNode GetParentNode() const;
  CMlXMLNode GetPreviousSibling() const;
  // Walking the children in order: first child, then each one's next sibling
  // (null handles at the ends); each step is constant time, and so are the last
  // child and the previous sibling for a walk backwards. (GetChildNodes counts
  // and indexes by walking the list: a loop over it is quadratic.)
  CMlXMLNode GetFirstChild() const;
  CMlXMLNode GetNextSibling() const;
  CMlXMLNode GetLastChild() const;
  // Each returns the node added, or a null handle when the library refused it.
  CMlXMLNode AppendChild(const CMlXMLNode& child);
  CMlXMLNode InsertBefore(const CMlXMLNode& child, const CMlXMLNode& reference);
  CMlXMLNode InsertFirstChild(const CMlXMLNode& child);
  bool RemoveChild(const CMlXMLNode& child);

 protected:
  XERCES_CPP_NAMESPACE::DOMNode* node_ = nullptr;
};

class CMlXMLElement : public CMlXMLNode {
 public:
  CMlXMLElement() = default;
  explicit CMlXMLElement(XERCES_CPP_NAMESPACE::DOMNode* node) : CMlXMLNode(node) {}
  // Sets or replaces the attribute; false when the library refused it.
  bool SetAttribute(const std::string& name, const std::string& value);
};

class CMlXMLText : public CMlXMLNode {
 public:
  CMlXMLText() = default;
  explicit CMlXMLText(XERCES_CPP_NAMESPACE::DOMNode* node) : CMlXMLNode(node) {}
};

class CMlXMLComment : public CMlXMLNode {
 public:
  CMlXMLComment() = default;
  explicit CMlXMLComment(XERCES_CPP_NAMESPACE::DOMNode* node) : CMlXMLNode(node) {}
};

class CMlXMLEntityReference : public CMlXMLNode {
 public:
  CMlXMLEntityReference() = default;
  explicit CMlXMLEntityReference(XERCES_CPP_NAMESPACE::DOMNode* node) : CMlXMLNode(node) {}
};

class CMlXMLNodeList {
 public:
  CMlXMLNodeList() = default;
  explicit CMlXMLNodeList(XERCES_CPP_NAMESPACE::DOMNodeList* list) : list_(list) {}
  virtual ~CMlXMLNodeList() = default;
  CMlXMLNodeList(const CMlXMLNodeList&) = default;
  CMlXMLNodeList& operator=(const CMlXMLNodeList&) = default;

  int GetLength() const;
  // A null handle past the end.
  CMlXMLNode Item(int index) const;

 private:
  XERCES_CPP_NAMESPACE::DOMNodeList* list_ = nullptr;
};

// The prefix that GetNodeName cuts off ("", "mml:" or "m:"), one per thread;
// it keeps its value until set again.
void set_xml_name_prefix(const std::string& prefix);
const std::string& get_xml_name_prefix();
