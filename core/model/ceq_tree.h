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

// Levels of nesting of a tree, the node itself level 1, its children and its
// phantom content one level below it (the measure k_max_nesting limits; the
// native text nests the same way). With `room_in_boxes` a box counts one level
// more, for what is typed into it: the measure the editor keeps within the limit.
// Counted without recursion.
int32_t nesting_depth(const ceq* node, bool room_in_boxes = false);
// Nodes of the tree, children and phantom contents, counted the same way.
int64_t count_tree_nodes(const ceq* node);
