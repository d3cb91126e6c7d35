#pragma once
// Parser helpers of the XML wrapper (library headers: include only in .cpp).
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/equation_limits.h"

// Entity expansions one parse may make (the parser's security manager): far above
// any real document, far below what an "entity bomb" asks for.
inline constexpr XMLSize_t k_xml_entity_expansion_limit = 20000;

// Element nesting a document may have: pages and Word parts nest a few dozen
// levels and an equation at most k_max_nesting, while the parser's time per
// element grows with the nesting (a document nested a hundred thousand deep would
// take minutes).
inline constexpr std::size_t k_xml_nesting_limit = 4 * k_max_nesting;

// The deepest element nesting of an XML text, by one scan that skips comments,
// CDATA sections, declarations and quoted attribute values; it stops counting
// once past `limit`.
std::size_t xml_element_depth(std::string_view text, std::size_t limit);

// Remembers whether the parser met a fatal error; validation errors and
// warnings are not failures (a document without a DTD still reads).
class xml_fatal_error_flag : public XERCES_CPP_NAMESPACE::ErrorHandler {
 public:
  void warning(const XERCES_CPP_NAMESPACE::SAXParseException&) override {}
  void error(const XERCES_CPP_NAMESPACE::SAXParseException&) override {}
  void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException&) override { failed_ = true; }
  void resetErrors() override { failed_ = false; }
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

// Whether the document type declaration of an XML text has an internal subset
// ("<!DOCTYPE math [ ... ]>"): such a document cannot take a cached DTD.
bool declares_internal_subset(const std::string& xml);

// Parsed DTDs the grammar cache keeps at most; a text naming ever new DTDs
// empties it rather than growing it without end.
inline constexpr unsigned k_max_cached_grammars = 16;

// Resolves every external DTD, entity and schema without the network: the
// MathML entity DTD by its file name from the program's resources, anything
// else as an empty text.
class xml_local_resolver : public XERCES_CPP_NAMESPACE::XMLEntityResolver {
 public:
  XERCES_CPP_NAMESPACE::InputSource* resolveEntity(
      XERCES_CPP_NAMESPACE::XMLResourceIdentifier* resource) override;
};
