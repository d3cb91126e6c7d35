#pragma once
// The editor's selection as the native writer needs it: the selection state,
// the box holding the cursor, the start and end boxes and in each the node
// after which the selection starts (null: the box's start).
#include <cstdint>

class ceq;

struct native_selection {
  uint8_t state = 0;  // 0 nothing selected
  ceq* current_box = nullptr;
  ceq* start_box = nullptr;
  ceq* end_box = nullptr;
  ceq* start_after = nullptr;  // in start_box
  ceq* end_after = nullptr;    // in end_box
};
