#include "convert/tree/xml/xml_well_formed.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>

#include "convert/tree/xml/xml_guarded_parser.h"
#include "convert/tree/xml/xml_platform.h"

XERCES_CPP_NAMESPACE_USE

namespace {

using guarded_reader = guarded_xml_parser<SAX2XMLReaderImpl>;

// One reader per thread, made at its first text and kept: making a reader
// costs more than reading a page.
struct reusable_reader {
  xml_platform_scope platform;  // outlives the reader
  xml_fatal_error_flag errors;
  DefaultHandler heard;
  SecurityManager security;
  std::unique_ptr<guarded_reader> reader;

  guarded_reader* get() {
    if (reader != nullptr || !platform.ok()) return reader.get();
    security.setEntityExpansionLimit(k_xml_entity_expansion_limit);
    reader = std::make_unique<guarded_reader>(XMLPlatformUtils::fgMemoryManager);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setProperty(XMLUni::fgXercesSecurityManager, &security);
    reader->setErrorHandler(&errors);
    return reader.get();
  }
  // The handlers without which the reader tells the guard nothing: only for
  // a text that may declare something, since they cost a tenth of a read.
  void hear(bool may_declare) {
    DefaultHandler* handler = may_declare ? &heard : nullptr;
    reader->setContentHandler(handler);
    reader->setLexicalHandler(handler);
    reader->setDeclarationHandler(handler);
  }
};

}  // namespace

bool xml_is_well_formed(const std::string& xml) {
  const xml_parse_plan plan = plan_xml_parse(xml);
  if (plan.refused()) return false;
  thread_local reusable_reader slot;
  guarded_reader* reader = slot.get();
  if (reader == nullptr) return false;
  const std::string& text = plan.text_for(xml);
  MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), u"memory_buffer", false,
                           XMLPlatformUtils::fgMemoryManager);
  slot.errors.resetErrors();
  try {
    slot.hear(plan.may_declare);
    reader->allow_internal_subset(plan.keeps_internal_subset);
    reader->parse(source);
  } catch (...) {
    slot.reader.reset();  // the next text gets a new reader
    return false;
  }
  return !slot.errors.failed();
}
