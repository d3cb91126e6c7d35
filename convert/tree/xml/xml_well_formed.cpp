#include "convert/tree/xml/xml_well_formed.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>

#include "convert/tree/xml/xml_parse_guards.h"
#include "convert/tree/xml/xml_platform.h"

XERCES_CPP_NAMESPACE_USE

namespace {

// One reader per thread, made at its first text and kept: making a reader
// costs more than reading a page.
struct reusable_reader {
  xml_platform_scope platform;  // outlives the reader
  xml_fatal_error_flag errors;
  SecurityManager security;
  std::unique_ptr<SAX2XMLReader> reader;

  SAX2XMLReader* get() {
    if (reader != nullptr || !platform.ok()) return reader.get();
    security.setEntityExpansionLimit(k_xml_entity_expansion_limit);
    reader.reset(XMLReaderFactory::createXMLReader(XMLPlatformUtils::fgMemoryManager));
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setProperty(XMLUni::fgXercesSecurityManager, &security);
    reader->setErrorHandler(&errors);
    return reader.get();
  }
};

}  // namespace

bool xml_is_well_formed(const std::string& xml) {
  if (xml_shape_fault_of(xml) != xml_shape_fault::none) return false;
  thread_local reusable_reader slot;
  SAX2XMLReader* reader = slot.get();
  if (reader == nullptr) return false;
  MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), u"memory_buffer", false,
                           XMLPlatformUtils::fgMemoryManager);
  slot.errors.resetErrors();
  try {
    reader->parse(source);
  } catch (...) {
    slot.reader.reset();  // the next text gets a new reader
    return false;
  }
  return !slot.errors.failed();
}
