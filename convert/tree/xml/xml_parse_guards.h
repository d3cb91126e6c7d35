#pragma once
// Parser helpers of the XML wrapper (library headers: include only in .cpp).
//
// Every parse of the program is held to the same limits, whatever declares
// what it builds: the text is planned first (plan_xml_parse: nesting and
// attributes as written, the document's own entities put in place or vetted
// within the budget), then parsed by a parser whose handlers count what the
// parse builds (guarded_xml_parser: attributes an attribute list declares or
// defaults, nesting through entities) and end it at the first limit.
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "convert/tree/xml/xml_internal_entities.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"

// What the entities a document declares itself may put in place, whether
// before it is parsed or by the parser: as many references as the parser may
// expand, nested no deeper than a document's own entities ever are, adding at
// most a few megabytes of text, from a subset of a few thousand declarations.
inline constexpr entity_budget k_xml_entity_budget = {k_max_entity_references, k_max_entity_nesting,
                                                       k_max_declared_text, k_max_declarations};

// Entity expansions one parse may make (the parser's security manager): one
// past the budget, which the guard names first where the parser tells it of
// an expansion; the security manager stops those it does not tell of.
inline constexpr XMLSize_t k_xml_entity_expansion_limit = k_max_entity_references + 1;

// Element nesting a document may have: pages and Word parts nest a few dozen
// levels and an equation at most k_max_nesting, while the parser's time per
// element grows with the nesting (a document nested a hundred thousand deep would
// take minutes).
inline constexpr std::size_t k_xml_nesting_limit = 4 * k_max_nesting;

// What an XML text holds past the guards' limits, found by one scan before
// the parser sees it (comments, CDATA sections, declarations and quoted
// attribute values skipped): an element nested deeper than k_xml_nesting_limit
// (the root is at level 1, an empty element counts as any other), or an element
// with more attributes (k_max_markup_attributes), or a longer start tag
// (k_max_markup_start_tag), than any.
enum class xml_shape_fault { none, too_deep, too_many_attributes };
xml_shape_fault xml_shape_fault_of(std::string_view text);

// What a parse starts from: the text refused before the parser sees it, or
// the text to give it and whether the text's own internal subset goes with it.
struct xml_parse_plan {
  input_refusal refusal = input_refusal::none;  // a limit the text passes as written
  bool unreadable = false;                       // an internal subset that is not one
  bool inlined = false;                          // `text` holds the document, its entities in place
  bool keeps_internal_subset = false;            // a subset read whole and within the budget
  // Whether the parser may meet a document type declaration: one is written
  // in the text, or the text is in an encoding a search of its bytes does
  // not read (UTF-16, UCS-4, EBCDIC). Without one, the scan as written has
  // found all there is to limit.
  bool may_declare = true;
  std::string text;

  bool refused() const { return refusal != input_refusal::none || unreadable; }
  const std::string& text_for(const std::string& xml) const { return inlined ? text : xml; }
};
xml_parse_plan plan_xml_parse(const std::string& xml);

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
