#pragma once
// Pieces shared by the three accent templates (content box first, accent
// element second). Device units (points x zoom / 100).
#include <cstdint>

class ceq;
class ceqn;

namespace accent_template_layout {

// Spacing parameter k at the size of the template's level, cut toward zero
// and kept within 16 bits.
int32_t gap(const ceqn& doc, const ceq* node, int32_t k);
// How far a side accent's content drops: the accent's box height times
// side_accent_height (percent), rounded.
int32_t side_drop(const ceqn& doc, const ceq* accent);
// The template's box from its children, its baseline on the content's.
void finish(ceq* node, const ceq* content);
// The two children (content, accent), or false when one is missing.
bool children(ceq* node, ceq*& content, ceq*& accent);
// A new accent template of the subtype: content box and accent element at
// `position` of `type`. Null for a type outside 0..29 or when memory runs out.
ceq* make(int32_t subtype, int32_t position, int32_t type);

}  // namespace accent_template_layout
