#pragma once
// A document's own document type declaration, read before the parser sees it.
//
// Documents that declare their own entities in an internal DTD subset, as our
// MathML writer does ("<!ENTITY equals "&#x3D;">"), cannot share the parsed DTD
// their DOCTYPE names: the subset is part of the grammar. When the subset holds
// nothing but general entities with plain replacement text, their references
// are put in place as text before parsing, and the subset dropped; the
// document then reads to the same tree with the kept DTD.
//
// Any other subset (attribute lists, entities whose text holds markup,
// parameter entities) goes to the parser as it stands, once its entities are
// found to fit the budget: the references the parser would expand are counted
// here, in the content, in attribute values and in attribute defaults, those
// inside other entities' texts too. The parser expands references in attribute
// values and defaults without a word to its handlers, and makes a reader of
// 160 KB for each reference, so that an "entity bomb" (ten entities of ten
// references to the next) is refused here after as many references as the
// budget allows.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/equation_limits.h"

enum class entity_inlining {
  left,        // no internal subset: the document goes to the parser as it stands
  inlined,     // the document with the subset's entities in place is in `out`
  vetted,      // a subset the parser may read as it stands: its entities fit the budget
  refused,     // more references, nesting, text or declarations than the budget
  unreadable,  // a subset that is not one (the parser would stop at it too)
};

// The most a document's own declarations may put in place: references (each
// one inside another entity's text counts), nesting of entities in entities,
// bytes of text added to the document, and declarations the subset makes.
struct entity_budget {
  std::size_t references = 0;
  std::size_t depth = 0;
  std::size_t bytes = 0;
  std::size_t declarations = k_max_declarations;
};

// Writes to `out` the document with the internal subset's entities in place
// and the subset removed (the DOCTYPE keeps its name and external identifier)
// when the subset holds nothing but general entities whose replacement text
// reads the same written where its reference stands (no markup, no character
// the parser would treat differently in place). Any other subset is read
// whole, parameter entities put in place, and vetted or refused; `out` is
// untouched then. References to entities the subset does not declare (the
// external DTD's) stay as they are, and count as references.
entity_inlining inline_internal_entities(const std::string& xml, const entity_budget& budget, std::string& out);

// Where a document's DOCTYPE lies: from `begin` (its "<!DOCTYPE") to `end`
// (past its '>'), with its internal subset, brackets included, from
// `subset_begin` to `subset_end` (equal when it has none). Quoted literals,
// comments and instructions inside the subset are passed over whole.
struct doctype_extent {
  std::size_t begin = 0, end = 0;
  std::size_t subset_begin = 0, subset_end = 0;
};
// The DOCTYPE whose "<!DOCTYPE" is at `at`; false when it is not closed.
bool read_doctype_extent(std::string_view xml, std::size_t at, doctype_extent& out);
// The DOCTYPE of the prolog (before the first element; comments and
// instructions passed over); false when there is none or it is not closed.
bool find_doctype(std::string_view xml, doctype_extent& out);
