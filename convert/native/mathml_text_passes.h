#pragma once
// The two text passes over a serialised MathML document: the node writers put
// character references into text nodes ("&#x221e;", "&amp;"), which the
// serialiser escapes once more; these undo that and cut the document to its
// math element.
#include <string>

// Every "&amp;#x" becomes "&#x"; then every "&amp;" before the first
// "annotation encoding=" becomes "&" (annotation texts keep their escaping).
std::string restore_entity_references(const std::string& xml);
// Drops everything before the first "<" + name and after the first
// "</" + name + ">" ("m:math" or "math").
std::string cut_to_math_element(const std::string& xml, const std::string& name);
