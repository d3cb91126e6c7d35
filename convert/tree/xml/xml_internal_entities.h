#pragma once
// Documents that declare their own entities in an internal DTD subset, as our
// MathML writer does ("<!ENTITY equals "&#x3D;">"), cannot share the parsed DTD
// their DOCTYPE names: the subset is part of the grammar. When the subset holds
// nothing but general entities with plain replacement text, their references
// can be put in place as text before parsing, and the subset dropped; the
// document then reads to the same tree with the kept DTD.
//
// The references are counted as they are put in place, those inside other
// entities' texts too: an "entity bomb" (ten entities of ten references to the
// next) is refused after as many references as the budget allows, where the
// parser would have made a reader for each (160 KB each, so that under the
// sanitizers a bomb took minutes to reach the parser's own limit).

#include <cstddef>
#include <string>

enum class entity_inlining {
  inlined,   // the document with the subset's entities in place is in `out`
  left,      // left to the parser as it stands; `out` untouched
  refused,   // more references, or more text, than the budget: not to be parsed
};

// The most an inlining may put in place: references (each one inside another
// entity's text counts), nesting of entities in entities, and bytes of text
// added to the document.
struct entity_budget {
  std::size_t references = 0;
  std::size_t depth = 0;
  std::size_t bytes = 0;
};

// Writes to `out` the document with the internal subset's entities in place
// and the subset removed (the DOCTYPE keeps its name and external identifier).
// Left, with `out` untouched, when the document has no internal subset, when
// the subset declares anything else (parameter entities, elements, attribute
// lists), or when a replacement text holds markup or a character the parser
// would treat differently in place: such a document is parsed as it stands,
// under the parser's own limits. References to entities the subset does not
// declare (the external DTD's) stay as they are.
entity_inlining inline_internal_entities(const std::string& xml, const entity_budget& budget, std::string& out);
