#pragma once
// A minimal tree walk for the render tool: box backgrounds, then every
// childless node through its element class, children after their parent,
// each node drawn in the coordinates of its parent box.
#include <cstdint>

class ceq;
class ceqn_editor;
namespace vq::platform {
class dc;
}

// Paints the subtree whose parent box origin is at (x, y) device units.
void paint_tree(vq::platform::dc& dc, ceqn_editor& doc, ceq* node, int32_t x, int32_t y);
