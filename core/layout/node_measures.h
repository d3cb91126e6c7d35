#pragma once
// Shared layout measures that are not members of the document: space types
// by context and the union of children's rectangles.
#include <cstdint>

#include "core/base/myrect.h"

class ceq;

// Space type 8 (quarter em) inside fractions, for templates 7 and 9 and for
// script-level nodes in a box; 7 (eighth em) otherwise.
int32_t get_context_space_type(const ceq* node);
// 8 when the node or an ancestor is a fraction template (subtypes 6..10), else 7.
int32_t get_fraction_space_type(const ceq* node);

// The node's box becomes (0, 0, greatest child right, greatest child bottom).
void update_box_from_children(ceq* node);
// The node's extent becomes the union of its children's ink (an empty box
// child counts with its whole box), in the node's box coordinates.
void update_extent_from_children(ceq* node);
// The part of the union one child gives, in its parent's box coordinates.
myrect child_ink(const ceq* child);
// The same union gathered one child at a time, for a walk over the children
// that places them as it goes (a long row is then read once, not once more
// for its ink).
class children_ink {
 public:
  children_ink() = default;
  // Goes on from the union of children already gathered.
  explicit children_ink(const myrect& gathered) : rect_(gathered) {}
  void add(const ceq* child);
  // A part gathered elsewhere, in the same coordinates.
  void add_part(const myrect& part);
  const myrect& rect() const { return rect_; }

 private:
  myrect rect_{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

// Index into a document's 33 styles for a style seen at the size group whose
// first index is `group_offset` (0, 11 or 22): at full size the style itself,
// at a script level the style's row (style mod 11) within that group, so an
// explicit style of 11 or more never reads past the table.
int32_t clamp_style_index(int32_t group_offset, int32_t style);
