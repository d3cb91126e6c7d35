#pragma once
// The two text passes over a serialised MathML document: the node writers put
// character references into text nodes ("&#x221e;", "&amp;"), which the
// serialiser escapes once more; these undo that and cut the document to its
// math element.
#include <string>
#include <string_view>

// Every "&amp;#x" becomes "&#x"; then every "&amp;" before the first
// "annotation encoding=" becomes "&" (annotation texts keep their escaping).
std::string restore_entity_references(std::string_view xml);
// Drops everything before the first "<" + name and after the last
// "</" + name + ">" ("m:math" or "math"). In a serialised document nothing
// but the math element's own end tag writes that text (text and attribute
// values escape "<", comments hold the converter's fixed words, command names
// and numbers), so the last is the first, found from the near end.
std::string cut_to_math_element(const std::string& xml, const std::string& name);
// The same piece as a view into `xml`. Cutting first and restoring the piece
// gives what restoring and then cutting gives: the restore neither makes nor
// removes a "<", and nothing outside the math element holds a reference.
std::string_view math_element_of(std::string_view xml, std::string_view name);
// Where "annotation encoding=" first stands in the text (npos: nowhere),
// found by its rare last character where a plain search stops at every "a"
// of the markup.
size_t find_annotation_encoding(std::string_view text);
