#pragma once
// Layout shared by the one- and two-sided fence templates: the content box
// gets at least `fence_min_width`, each glyph is sized to it by its class,
// baselines are lined up (the lower one wins) and glyphs and content are set
// side by side with `fence_gap` (`bar_gap` for vertical bars) between them.
// Device units, y downwards.
#include <cstdint>

class ceq;
class ceqn;

enum class fence_side : uint8_t { left, right, both };

// Children: content box, then one glyph (left, right) or two (both).
void layout_fence(ceqn& doc, ceq* node, fence_side side);
