#pragma once
// A cheap guard that nothing stale survives an edit: after every command the
// partial relayout is compared with a full one (and the renderer compares its
// reused picture with a full redraw). On in debug builds; tests switch it on.
#include <cstdint>

class ceq;
class ceqn;

struct layout_check_state {
  bool enabled = false;
  int64_t checks = 0;
  int64_t layout_mismatches = 0;
  int64_t image_mismatches = 0;
};

// The process-wide switch and counters.
layout_check_state& layout_check();
// Back to the build's default (on without NDEBUG), counters 0.
void reset_layout_check();

// Lays the tree out again in full and compares every node's box, extent and
// baseline with what the partial pass left; counts and reports a mismatch.
// Returns true when both agree.
bool check_against_full_layout(ceqn& doc, ceq* root);
