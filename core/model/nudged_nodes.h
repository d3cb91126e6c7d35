#pragma once
// The nudged nodes of a tree, for walks that visit the nodes anyway (an
// export's item collection) and so need not follow the document's list.
#include <vector>

#include "core/base/myrect.h"

class ceq;
class ceqn;

// The nudged nodes of a subtree in document order: the node, a character's
// accents, a phantom's content, a matrix's line glyphs, then the children.
void collect_nudged_nodes(ceq* node, std::vector<ceq*>& out);

// Those the node brings itself: the node, a character's accents and a
// matrix's line glyphs; not a phantom's content, not the children.
void collect_nudged_carried(ceq* node, std::vector<ceq*>& out);

// The document's box and ink extent as ceqn::get_document_rects gives them,
// grown by the given nudged nodes of the tree instead of the list's.
void document_rects_with(const ceqn& doc, const std::vector<ceq*>& nudged, myrect& box, myrect& extent);

// The same from the nudged nodes an export's walk collected, or, when none
// did (null), from the document's list, brought up to date with the tree.
void document_rects_from(ceqn& doc, const std::vector<ceq*>* collected, myrect& box, myrect& extent);
