#pragma once
// A parser of the library held to the limits as it parses (library headers:
// include only in .cpp): its handlers count what the parse builds, whatever
// declares it, and end the parse at the first limit, before the parser has
// built more than that limit allows.
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/framework/XMLEntityDecl.hpp>
#include <xercesc/util/RefVectorOf.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/DTD/DTDAttDef.hpp>
#include <xercesc/validators/DTD/DTDElementDecl.hpp>

#include <cstddef>
#include <unordered_map>

#include "convert/tree/xml/xml_parse_guards.h"

// Thrown by a guarded parser's handlers at the first limit a parse passes,
// and caught around the parse: `why` is the limit, none for an internal
// subset the plan did not read.
struct xml_limit_reached {
  input_refusal why = input_refusal::none;
};

// Counts what a parse builds as the parser's handlers hear of it, and throws
// xml_limit_reached at the first limit: more attributes an element's lists
// declare than an element may carry, an element with more attributes
// (defaults included) or nested deeper than the limits, entities opened past
// the budget, and more text given to elements as defaults than the budget.
class xml_parse_counter {
 public:
  // A new parse; `internal_subset_read`: whether its text's own subset was
  // read and vetted before it.
  void restart(bool internal_subset_read);
  void document_type(bool has_internal_subset) const;
  void attribute_declared(const void* element);
  void element_started(std::size_t attributes);
  std::size_t depth() const { return depth_; }
  void defaults_given(std::size_t characters);
  void element_ended();
  void entity_started();
  void entity_ended();

 private:
  bool internal_subset_read_ = false;
  std::unordered_map<const void*, std::size_t> declared_;  // attributes declared for each element
  std::size_t depth_ = 0, entities_open_ = 0, references_ = 0, default_text_ = 0;
};

// A DOM parser or a SAX2 reader of the library whose handlers count with an
// xml_parse_counter. A SAX2 reader calls them only with a content, lexical and
// declaration handler set. The caller catches xml_limit_reached around the
// parse; a parser that threw is not used again.
template <class Parser>
class guarded_xml_parser : public Parser {
 public:
  using Parser::Parser;

  // Whether the next text's own internal subset was read and vetted (its plan
  // keeps it); a parse meeting any other internal subset is ended.
  void allow_internal_subset(bool allowed) { internal_subset_allowed_ = allowed; }

  void startDocument() override {
    counter_.restart(internal_subset_allowed_);
    Parser::startDocument();
  }
  void doctypeDecl(const XERCES_CPP_NAMESPACE::DTDElementDecl& root, const XMLCh* const public_id,
                   const XMLCh* const system_id, const bool has_internal_subset,
                   const bool has_external_subset) override {
    counter_.document_type(has_internal_subset);
    Parser::doctypeDecl(root, public_id, system_id, has_internal_subset, has_external_subset);
  }
  void attDef(const XERCES_CPP_NAMESPACE::DTDElementDecl& element, const XERCES_CPP_NAMESPACE::DTDAttDef& attribute,
              const bool ignoring) override {
    counter_.attribute_declared(&element);
    Parser::attDef(element, attribute, ignoring);
  }
  // The DOM's table of default attributes, for elements a program makes later
  // (ours makes none), looked every default of an element up among those before
  // it at each of the element's lists: left unbuilt. The scanner gives every
  // element its defaults all the same, and counts them below.
  void endAttList(const XERCES_CPP_NAMESPACE::DTDElementDecl&) override {}
  void startElement(const XERCES_CPP_NAMESPACE::XMLElementDecl& element, const unsigned int uri_id,
                    const XMLCh* const prefix,
                    const XERCES_CPP_NAMESPACE::RefVectorOf<XERCES_CPP_NAMESPACE::XMLAttr>& attributes,
                    const XMLSize_t count, const bool empty, const bool root) override {
    counter_.element_started(count);
    const std::size_t depth = counter_.depth();
    std::size_t defaults = 0;
    for (XMLSize_t i = 0; i < count; ++i) {
      const XERCES_CPP_NAMESPACE::XMLAttr* attribute = attributes.elementAt(i);
      if (!attribute->getSpecified()) defaults += XERCES_CPP_NAMESPACE::XMLString::stringLen(attribute->getValue());
    }
    if (defaults > 0) counter_.defaults_given(defaults);
    Parser::startElement(element, uri_id, prefix, attributes, count, empty, root);
    // An element told empty (namespaces off) is ended within that call by
    // the DOM parser, not by every parser: ended here if it was not.
    if (empty && counter_.depth() == depth) counter_.element_ended();
  }
  void endElement(const XERCES_CPP_NAMESPACE::XMLElementDecl& element, const unsigned int uri_id, const bool root,
                  const XMLCh* const prefix) override {
    counter_.element_ended();
    Parser::endElement(element, uri_id, root, prefix);
  }
  void startEntityReference(const XERCES_CPP_NAMESPACE::XMLEntityDecl& entity) override {
    counter_.entity_started();
    Parser::startEntityReference(entity);
  }
  void endEntityReference(const XERCES_CPP_NAMESPACE::XMLEntityDecl& entity) override {
    counter_.entity_ended();
    Parser::endEntityReference(entity);
  }

 private:
  xml_parse_counter counter_;
  bool internal_subset_allowed_ = false;
};
