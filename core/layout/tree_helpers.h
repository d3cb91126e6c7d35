#pragma once
// Small helpers over the node tree: linking sibling lists, wrapping a box in a
// multi-line box, attaching accents, finding boxes, ancestors and templates.
// None lays anything out; none frees memory unless it says so. Every helper
// accepts null nodes. (Unlinking a node is `unlink_node` in ceq_tree.h.)
#include <cstdint>

class ceq;
class ceqn;

// Linking. A list is rewound to its first node before it is linked.
void set_children(ceq* parent, ceq* list);
void append_siblings(ceq* node, ceq* list);
void insert_after(ceq* node, ceq* list);
// Appends a list after `tail`, the parent's last child (null when it has
// none), and returns the new last child: building a long child list this
// way takes time in proportion to its length.
ceq* append_children(ceq* parent, ceq* tail, ceq* list);
void insert_before(ceq* node, ceq* list);
// Box only: a box or multibox node gives its children and is deleted; any
// other node (with its siblings) becomes the child list.
void set_box_content(ceq* box, ceq* node);
// Box only: a new multibox with info fields (a, b) takes the box's place and
// holds the box as its only child. Null when not a box or out of memory.
ceq* wrap_box(ceq* box, int32_t a, int32_t b);
ceq* wrap_box_in_multibox(ceq* box);

// Accents of a character: positions 0 left, 1 right, 2 upper, 3, 4 overstrike.
void add_char_accent(ceq* character, ceq* accent, int32_t position);
// Detaches the accent attached last; null when there is none.
ceq* remove_last_accent(ceq* character);
// Deletes every accent of a chain linked through next_accent.
void delete_accent_chain(ceq* first_accent);

// Search.
ceq* last_sibling(ceq* node);
ceq* first_sibling(ceq* node);
int32_t count_siblings(const ceq* node);
ceq* enclosing_template(ceq* node);
ceq* find_template_ancestor_in(ceq* node, const int32_t* subtypes, int32_t count);
ceq* find_ancestor_of_kind(ceq* node, const int32_t* kinds, int32_t count);
bool is_script_template(const ceq* node);
// First (last) box among the node and its following siblings, entering
// multi-line and row boxes; with "Western" on, the other box of a vertical
// fraction-like template is taken (its numerator).
ceq* find_first_box(ceq* node);
ceq* find_last_box(ceq* node);
// Greatest box top + baseline among the boxes of the list at that level.
int32_t max_baseline_at_level(const ceq* list, int32_t level);
// Height of a fence template's glyph in points (0 for anything else).
float get_fence_glyph_height(const ceqn& doc, const ceq* node);
