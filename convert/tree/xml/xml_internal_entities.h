#pragma once
// Documents that declare their own entities in an internal DTD subset, as our
// MathML writer does ("<!ENTITY equals "&#x3D;">"), cannot share the parsed DTD
// their DOCTYPE names: the subset is part of the grammar. When the subset holds
// nothing but general entities with plain replacement text, their references
// can be put in place as text before parsing, and the subset dropped; the
// document then reads to the same tree with the kept DTD.

#include <cstddef>
#include <string>

// Writes to `out` the document with the internal subset's entities in place
// and the subset removed (the DOCTYPE keeps its name and external identifier).
// False, with `out` untouched, when the document has no internal subset, when
// the subset declares anything else (parameter entities, elements, attribute
// lists), when a replacement text holds markup, another reference, or a
// character the parser would treat differently in place, or when more than
// `max_references` references would be replaced: such a document is parsed as
// it stands, under the parser's own limits.
bool inline_internal_entities(const std::string& xml, std::size_t max_references, std::string& out);
