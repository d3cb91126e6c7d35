#pragma once
// Horizontal corrections for scripts beside one character code, in points at
// the document's full size, indexed by the character's face: 0 plain, 1 bold,
// 2 italic, 3 bold italic. `left` serves prescripts, `right` scripts after.
// Scaled value (device units) = value x character size (device) / full size (pt).

struct ceqn_script_weight {
  float left[4];
  float right[4];
};
