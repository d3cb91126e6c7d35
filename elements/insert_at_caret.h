#pragma once
// Steps shared by the insertions at the caret: giving up the block
// selection before a new node goes in, and linking the node at the caret.
#include <memory>

#include "editor/ceqn_action.h"

class ceq;
class ceqn_editor;

// A real selection (two boxes, the non-empty root box, or a selected item)
// is removed by an executed caction_blockdelete, handed back in `removed`;
// a selection that covers nothing is dropped (drop_unreal_selection). False
// when the removal could not be made or failed: the tree is then as it was.
bool take_block_selection(ceqn_editor& editor, std::unique_ptr<ceqn_action>& removed);

// True when the block selection covers something.
bool block_selection_is_real(const ceqn_editor& editor);

// Drops a selection that covers nothing (a whole non-root box keeps its
// nodes): the caret goes to the start of its end box, or of the first line
// when the end box is a whole multi-line box. False, with nothing changed,
// when there is no such box.
bool drop_unreal_selection(ceqn_editor& editor);

// Links the node after the item before the caret (else before the cursor
// box's first child, else as the only child of the empty box) and puts the
// caret after it.
void link_at_caret(ceqn_editor& editor, ceq* node);
