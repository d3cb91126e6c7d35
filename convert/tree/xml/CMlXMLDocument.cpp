#include "convert/tree/xml/CMlXMLDocument.h"

#include <memory>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/xml_guarded_parser.h"
#include "convert/tree/xml/xml_platform.h"
#include "convert/tree/xml/xml_text.h"

using namespace XERCES_CPP_NAMESPACE;

namespace {

unsigned cached_grammar_count(XMLGrammarPool& pool) {
  unsigned count = 0;
  RefHashTableOfEnumerator<Grammar> grammars = pool.getGrammarEnumerator();
  while (grammars.hasMoreElements()) {
    grammars.nextElement();
    ++count;
  }
  return count;
}

DOMImplementation* ls_implementation() { return DOMImplementationRegistry::getDOMImplementation(u"LS"); }

// One serializer per thread, made on first use: it keeps nothing from one
// document to the next (the pretty-print switch is set for each), and making
// one costs more than many a small document's whole serialisation.
struct thread_serializer {
  DOMLSSerializer* writer = nullptr;
  ~thread_serializer() {
    if (writer != nullptr) writer->release();
  }
};

DOMLSSerializer* serializer(DOMImplementation* impl) {
  thread_local thread_serializer s;
  if (s.writer == nullptr) {
    s.writer = static_cast<DOMImplementationLS*>(impl)->createLSSerializer(XMLPlatformUtils::fgMemoryManager);
  }
  return s.writer;
}

// A parser set up once per thread and kind (with the kept DTDs or without) and
// used for every document: making one costs about as much as parsing a small
// formula, and a parser starts afresh on each parse. Entities come from the
// DTD without validating against it: the MathML DTD declares no elements, so
// validation only reported every element as undeclared, at a cost.
struct reusable_parser {
  xml_platform_scope platform;  // outlives the parser
  xml_fatal_error_flag errors;
  xml_local_resolver resolver;
  SecurityManager security;
  std::unique_ptr<guarded_xml_parser<XercesDOMParser>> parser;

  guarded_xml_parser<XercesDOMParser>& get(XMLGrammarPool* grammars) {
    if (parser != nullptr) return *parser;
    security.setEntityExpansionLimit(k_xml_entity_expansion_limit);
    parser = std::make_unique<guarded_xml_parser<XercesDOMParser>>(nullptr, XMLPlatformUtils::fgMemoryManager,
                                                                   grammars);
    if (grammars != nullptr) {
      parser->cacheGrammarFromParse(true);
      parser->useCachedGrammarInParse(true);
    }
    parser->setValidationScheme(XercesDOMParser::Val_Never);
    parser->setDoNamespaces(true);
    parser->setCreateEntityReferenceNodes(false);
    parser->setDoSchema(true);
    parser->setLoadSchema(false);
    parser->setIncludeIgnorableWhitespace(true);
    parser->setErrorHandler(&errors);
    parser->setXMLEntityResolver(&resolver);
    parser->setDisableDefaultEntityResolution(true);
    parser->setSecurityManager(&security);
    return *parser;
  }
  // After a parse that threw, the next one gets a new parser.
  void drop() { parser.reset(); }
};

}  // namespace

CMlXMLDocument::CMlXMLDocument() : platform_(std::make_unique<xml_platform_scope>()) {
  if (!platform_->ok()) report_error(2, "CMlXMLDocument::CMlXMLDocument");
}

CMlXMLDocument::~CMlXMLDocument() {
  ReplaceDocument(nullptr);
}

void CMlXMLDocument::ReplaceDocument(DOMDocument* document) {
  if (document_ != nullptr && document_ != document) document_->release();
  document_ = document;
}

namespace {

// Where a refusal at a limit is reported from.
const char* refusal_location(input_refusal why) {
  switch (why) {
    case input_refusal::too_deep: return "CMlXMLDocument::CreateByXML nested too deeply";
    case input_refusal::too_many_attributes: return "CMlXMLDocument::CreateByXML too many attributes";
    case input_refusal::declaration_budget: return "CMlXMLDocument::CreateByXML entity expansion";
    default: return "CMlXMLDocument::CreateByXML Parse Error";
  }
}

}  // namespace

bool CMlXMLDocument::Refuse(input_refusal why) {
  refusal_ = why;
  report_error(2, refusal_location(why));
  return false;
}

bool CMlXMLDocument::CreateByXML(const std::string& xml) {
  const char* location = "CMlXMLDocument::CreateByXML Parse Error";
  refusal_ = input_refusal::none;
  if (!platform_->ok()) return report_error(2, location), false;
  // A document with entities of its own (our MathML writer declares them) can
  // still use the kept DTD once they are put in place.
  const xml_parse_plan plan = plan_xml_parse(xml);
  if (plan.refused()) return Refuse(plan.refusal);
  const std::string& text = plan.text_for(xml);
  MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), u"memory_buffer",
                           false, XMLPlatformUtils::fgMemoryManager);
  DOMDocument* parsed = nullptr;
  // The DTD a document names is parsed once and kept (the MathML entity DTD
  // costs far more than a formula); a document with an internal subset of
  // its own is parsed on its own.
  // A document that names no DTD has nothing to take from the cache: a parser
  // with the cache looked there for the namespace of every element, in vain,
  // which was a third of reading a Word document's body.
  // This thread's cache is made before its parsers, which use it, and so goes after them.
  XMLGrammarPool* const cache = platform_->grammar_pool();
  const bool names_a_dtd = xml.find("<!DOCTYPE") != std::string::npos;
  XMLGrammarPool* grammars = !names_a_dtd || plan.keeps_internal_subset ? nullptr : cache;
  if (grammars != nullptr && cached_grammar_count(*grammars) > k_max_cached_grammars) grammars->clear();
  thread_local reusable_parser parsers[2];
  reusable_parser& slot = parsers[grammars != nullptr ? 1 : 0];
  try {
    guarded_xml_parser<XercesDOMParser>& parser = slot.get(grammars);
    parser.allow_internal_subset(plan.keeps_internal_subset);
    slot.errors.resetErrors();
    parser.parse(source);
    if (slot.errors.failed()) return report_error(2, location), false;
    parsed = parser.adoptDocument();
  } catch (const xml_limit_reached& limit) {
    slot.drop();
    return Refuse(limit.why);
  } catch (const XMLException&) {
    slot.drop();
    return report_error(2, "CMlXMLDocument::CreateByXML XML Exception"), false;
  } catch (const DOMException&) {
    slot.drop();
    return report_error(2, "CMlXMLDocument::CreateByXML DOM Exception"), false;
  } catch (...) {
    slot.drop();
    return report_error(2, location), false;
  }
  if (parsed == nullptr) return report_error(2, location), false;
  ReplaceDocument(parsed);
  if (document_->getDocumentElement() == nullptr) {
    report_error(2, "CMlXMLDocument::CreateByXML DOM Element Error or Could not get DTD from the path.");
    return false;
  }
  return true;
}

bool CMlXMLDocument::CreateByRoot(const std::string& qualified_name, const std::string& namespace_uri) {
  DOMImplementation* impl = platform_->ok() ? ls_implementation() : nullptr;
  if (impl == nullptr) return report_error(2, "CMlXMLDocument::CreateByRoot"), false;
  try {
    std::u16string uri = xml_wide_text(namespace_uri);
    DOMDocument* created = impl->createDocument(uri.empty() ? nullptr : uri.c_str(),
                                                xml_wide_text(qualified_name).c_str(), nullptr,
                                                XMLPlatformUtils::fgMemoryManager);
    ReplaceDocument(created);
    return created != nullptr;
  } catch (...) {
    return report_error(2, "CMlXMLDocument::CreateByRoot"), false;
  }
}

CMlXMLElement CMlXMLDocument::GetRootElement() {
  DOMElement* root = document_ == nullptr ? nullptr : document_->getDocumentElement();
  if (root == nullptr) report_error(2, "CMlXMLDocument::GetRootElement");
  return CMlXMLElement(root);
}

std::string CMlXMLDocument::GetXML(int pretty_print) { return Serialize(pretty_print, false); }

std::string CMlXMLDocument::GetXMLAscii(int pretty_print) { return Serialize(pretty_print, true); }

std::string CMlXMLDocument::Serialize(int pretty_print, bool ascii) {
  DOMImplementation* impl = platform_->ok() ? ls_implementation() : nullptr;
  if (impl == nullptr) return report_error(2, "CMlXMLDocument::GetXML"), std::string();
  DOMElement* root = document_ == nullptr ? nullptr : document_->getDocumentElement();
  if (root == nullptr) return {};
  XMLCh* text = nullptr;
  std::string result;
  try {
    DOMLSSerializer* writer = serializer(impl);
    writer->getDomConfig()->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, pretty_print != 0);
    text = writer->writeToString(root);
    result = ascii ? xml_ascii_text(text == nullptr ? std::u16string_view() : std::u16string_view(text))
                   : xml_local_text(text);
    // The pretty printer starts with a line break: the text starts at the tag.
    result.erase(0, result.find_first_not_of("\r\n"));
  } catch (...) {
    report_error(2, "CMlXMLDocument::GetXML");
    result.clear();
  }
  if (text != nullptr) XMLString::release(&text, XMLPlatformUtils::fgMemoryManager);
  return result;
}

CMlXMLElement CMlXMLDocument::CreateElement(const std::string& name) {
  if (document_ == nullptr) return CMlXMLElement();
  try {
    return CMlXMLElement(document_->createElement(xml_wide_text(prefix_ + name).c_str()));
  } catch (...) {
    return CMlXMLElement();
  }
}

CMlXMLText CMlXMLDocument::CreateTextNode(const std::string& text) {
  if (document_ == nullptr) return CMlXMLText();
  try {
    return CMlXMLText(document_->createTextNode(xml_wide_text(text).c_str()));
  } catch (...) {
    return CMlXMLText();
  }
}

CMlXMLComment CMlXMLDocument::CreateComment(const std::string& text) {
  if (document_ == nullptr) return CMlXMLComment();
  try {
    return CMlXMLComment(document_->createComment(xml_wide_text(xml_comment_text(text)).c_str()));
  } catch (...) {
    return CMlXMLComment();
  }
}

CMlXMLEntityReference CMlXMLDocument::CreateEntityReference(const std::string& name) {
  if (document_ == nullptr) return CMlXMLEntityReference();
  try {
    return CMlXMLEntityReference(document_->createEntityReference(xml_wide_text(name).c_str()));
  } catch (...) {
    return CMlXMLEntityReference();
  }
}

CMlXMLNode CMlXMLDocument::ImportNode(const CMlXMLNode& node, bool deep) {
  if (document_ == nullptr || node.IsNull()) return CMlXMLNode();
  try {
    return CMlXMLNode(document_->importNode(node.GetDOMNode(), deep));
  } catch (...) {
    return CMlXMLNode();
  }
}

void CMlXMLDocument::SetNamePrefix(const std::string& name) { prefix_ = name + ":"; }
