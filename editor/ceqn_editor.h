#pragma once
// The editor: a document model with the display state its drawing reads.
// Only the drawing flags exist so far; caret, selection and commands come
// with the editing engine.
#include <cstdint>

#include "core/model/ceqn.h"

class ceqn_editor : public ceqn {
 public:
  ceqn_editor() { zoom = 400; }

  // Invisible elements (spaces, fills, struts, alignment marks) draw their
  // grey marks only while this is set: on the screen, never in print or in
  // a picture export.
  uint8_t screen_marks = 1;
  // "Show Empty Slots": empty boxes get a grey frame.
  uint8_t show_empty_slots = 0;
};
