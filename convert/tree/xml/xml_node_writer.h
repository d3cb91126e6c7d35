#pragma once
// Writes single nodes (with their subtree, no XML declaration) as UTF-8: the
// Word importer hands document fragments to the XSLT processor this way.
#include <memory>
#include <string>

#include "convert/tree/xml/CMlXMLNode.h"

XERCES_CPP_NAMESPACE_BEGIN
class DOMLSSerializer;
XERCES_CPP_NAMESPACE_END

class xml_platform_scope;

class xml_node_writer {
 public:
  xml_node_writer();
  ~xml_node_writer();
  xml_node_writer(const xml_node_writer&) = delete;
  xml_node_writer& operator=(const xml_node_writer&) = delete;

  // Creates the writer (no pretty-printing); false when the library has none.
  bool init_xml_node_writer();
  // The node as UTF-8; empty without a writer or a node.
  std::string write_xml_node_utf8(const CMlXMLNode& node);

 private:
  std::unique_ptr<xml_platform_scope> platform_;
  XERCES_CPP_NAMESPACE::DOMLSSerializer* writer_ = nullptr;
};
