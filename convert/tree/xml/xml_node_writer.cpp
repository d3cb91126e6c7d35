/*
 * Serializes a DOM node through one Xerces serializer, created once and then reused.
 * Initialization must succeed before writing; until then, or when serializing throws, the result
 * is an empty string.
 */
#include "convert/tree/xml/xml_node_writer.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLString.hpp>

#include "convert/tree/xml/xml_platform.h"
#include "convert/tree/xml/xml_text.h"

using namespace XERCES_CPP_NAMESPACE;

xml_node_writer::xml_node_writer() : platform_(std::make_unique<xml_platform_scope>()) {}

xml_node_writer::~xml_node_writer() {
  // Runs before platform_ is destroyed, so the serializer is freed while the platform is still
  // held up.
  if (writer_ != nullptr) writer_->release();
}

bool xml_node_writer::init_xml_node_writer() {
  if (writer_ != nullptr) return true;
  if (!platform_->ok()) return false;
  DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(u"LS");
  if (impl == nullptr) return false;
  try {
    writer_ = static_cast<DOMImplementationLS*>(impl)->createLSSerializer(XMLPlatformUtils::fgMemoryManager);
  } catch (...) {
    writer_ = nullptr;
  }
  return writer_ != nullptr;
}

std::string xml_node_writer::write_xml_node_utf8(const CMlXMLNode& node) {
  if (writer_ == nullptr || node.IsNull()) return {};
  XMLCh* text = nullptr;
  std::string result;
  try {
    text = writer_->writeToString(node.GetDOMNode());
    if (text != nullptr) result = xml_text_to_utf8(std::u16string_view(text));
  } catch (...) {
    result.clear();
  }
  // Reached after a failed conversion too, because the caller owns the string writeToString
  // returns.
  if (text != nullptr) XMLString::release(&text, XMLPlatformUtils::fgMemoryManager);
  return result;
}
