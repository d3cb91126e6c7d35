#pragma once
// Parser helpers of the XML wrapper (library headers: include only in .cpp).
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "convert/tree/xml/xml_internal_entities.h"
#include "core/base/equation_limits.h"

// Entity expansions one parse may make (the parser's security manager): far above
// any real document, far below what an "entity bomb" asks for.
inline constexpr XMLSize_t k_xml_entity_expansion_limit = 20000;

// What the entities a document declares itself may put in place before it is
// parsed: as many references as the parser would expand, nested no deeper than
// a document's own entities ever are, adding at most 4 MB of text.
inline constexpr entity_budget k_xml_entity_budget = {k_xml_entity_expansion_limit, 32, 4u << 20};

// Element nesting a document may have: pages and Word parts nest a few dozen
// levels and an equation at most k_max_nesting, while the parser's time per
// element grows with the nesting (a document nested a hundred thousand deep would
// take minutes).
inline constexpr std::size_t k_xml_nesting_limit = 4 * k_max_nesting;

// What an XML text holds past the guards' limits, found by one scan before
// the parser sees it (comments, CDATA sections, declarations and quoted
// attribute values skipped): nesting deeper than k_xml_nesting_limit, or an element
// with more attributes (k_max_markup_attributes), or a longer start tag
// (k_max_markup_start_tag), than any.
enum class xml_shape_fault { none, too_deep, too_many_attributes };
xml_shape_fault xml_shape_fault_of(std::string_view text);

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
