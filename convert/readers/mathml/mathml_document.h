#pragma once
// The MathML document around the markup: the text made ready for the parser,
// the math element searched for, and the annotations an export left in it.
#include <cstdint>
#include <string>
#include <vector>

#include "convert/tree/settings/conversion_settings.h"
#include "convert/tree/xml/CMlXMLNode.h"

// The parser's text: the local entity DTD declared (in front, or in place of
// the document's own external one with the ignore-DTD-path flag, the
// document's internal subset kept), a stylesheet instruction
// commented out under that flag, and every XML declaration or instruction
// after the DOCTYPE commented out. False when, under the flag, a DOCTYPE has
// no closing '>' (nothing reported here).
bool prepare_mathml_text(const std::string& text, const ImportSettings& settings, std::string& prepared);

// The index-th (from 1) math element in document order, not counting math
// elements inside another one; a null handle when there are fewer. `name`
// receives the found element's name as written.
CMlXMLNode find_math_element(const CMlXMLNode& root, int index, std::string& name);
// How many such math elements the document holds.
int count_math_elements(const CMlXMLNode& root);

// Visits what lies below a node in document order, without recursion: every
// element (its name, prefix removed) and every character of the texts,
// blanks and controls left out, as UTF-16 units with their 8-bit text. A
// visitor answers false to stop the walk, which then answers false too.
struct markup_visitor {
  virtual ~markup_visitor() = default;
  virtual bool element(const std::string& /*name*/) { return true; }
  virtual bool character(uint16_t unit, const std::string& local) = 0;
};
bool visit_below(const CMlXMLNode& node, markup_visitor& visitor);

// The first text of an "annotation" element with exactly that encoding,
// searched in document order; empty when none.
std::string find_annotation(const CMlXMLNode& node, const std::string& encoding);

// The characters of an attribute's value as code points (a surrogate pair
// is one); empty when the element has no such attribute.
std::u32string attribute_code_points(const CMlXMLNode& element, const std::string& name);

// The entities a MathML text refers to that neither XML, the MathML entity
// DTD nor the document's own declarations define (the parser leaves such a
// reference out), each named once, in the order met.
std::vector<std::string> undefined_entities(const std::string& text);
