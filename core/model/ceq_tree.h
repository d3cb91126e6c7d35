#pragma once
#include <cstdint>

class ceq;

// Deletes a node with its children, accents, matrix line glyphs and phantom
// content. Null is ignored.
void delete_node_tree(ceq* node);
// Unlinks the node, deletes it and returns its former children (first child,
// siblings still linked, parent links cleared).
ceq* unwrap_node(ceq* node);
// Unlinks the node from parent and siblings, then delete_node_tree.
void remove_node_tree(ceq* node);
// The node itself or its nearest template ancestor of that subtype.
ceq* find_template_ancestor(ceq* node, int32_t subtype);
// Takes the node out of its parent's child list and its sibling chain.
void unlink_node(ceq* node);
