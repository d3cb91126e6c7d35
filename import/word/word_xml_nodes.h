#pragma once
// Small DOM helpers of the Word readers: names as written (prefix included,
// whatever reading prefix the converter has set) and text as UTF-16.
#include <string>

#include "convert/tree/xml/CMlXMLNode.h"

std::string written_name(const CMlXMLNode& node);
bool is_element(const CMlXMLNode& node);
// An element named `name` or "mml:" + `name`.
bool is_mathml_element(const CMlXMLNode& node, const char* name);
std::u16string node_text(const CMlXMLNode& node);
// A new text node of `owner`'s document holding the UTF-16 text as it is.
CMlXMLNode create_text_like(const CMlXMLNode& owner, const std::u16string& text);
