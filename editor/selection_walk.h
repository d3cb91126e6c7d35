#pragma once
// The block selection classified by its form, and the walk over its nodes in
// document order, shared by the attribute queries, the format appliers and
// the nudges.
#include <functional>

class ceq;
class ceqn_editor;

// Characters, accents, stretchy glyphs, large operators, wide symbols and
// integrals (kinds 5 to 10): the nodes with a font, size, face and style of their own.
bool is_character_like(const ceq* node);

enum class selection_form {
  none,       // no block selection, or it selects nothing
  object,     // a glyph of a template or an accent alone
  multibox,   // a whole multi-line box
  whole_box,  // a whole box (both items null)
  range,      // nodes of one box
  lines,      // parts of several lines of one multi-line box
};

struct selection_parts {
  selection_form form = selection_form::none;
  ceq* object = nullptr;     // object
  ceq* container = nullptr;  // multibox, whole_box: that node; range: the box; lines: the multi-line box
  ceq* first_box = nullptr;  // range: the box; lines: the upper line
  ceq* last_box = nullptr;   // range: the box; lines: the lower line
  ceq* before = nullptr;     // node before the first selected one in first_box (null: its start)
  ceq* last = nullptr;       // last selected node in last_box (lines: null = none of the lower line)
};

// Reads the editor's block selection.
selection_parts describe_selection(const ceqn_editor& editor);

// Calls `visit` for each selected node in document order. With
// `into_wholes` a whole multi-line box gives the children of each line and a
// whole box its children, and the middle lines of a several-line selection
// give their children; otherwise each of those is one node.
void for_each_selected(const selection_parts& parts, bool into_wholes,
                       const std::function<void(ceq*)>& visit);

// Visits the selected part of each line of a several-line or range
// selection: (line, first node or null, last node or null = to the end).
// Middle lines come whole. Nothing for the other forms.
void for_each_selected_line(const selection_parts& parts,
                            const std::function<void(ceq* line, ceq* from, ceq* to)>& visit);
