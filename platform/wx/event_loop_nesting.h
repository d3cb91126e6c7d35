#pragma once
// Whether the code runs inside a loop of events nested in another (a modal box or
// dialog runs one until it is closed), rather than in the program's own loop.

namespace vq::platform {

bool in_nested_event_loop();

// How deeply the loops of events nest where the code runs: 1 for a callback of the
// program's own loop, 2 inside one modal box's loop, and so on (0 outside any loop).
// A box shown from depth d runs its loop's callbacks at depth d + 1.
int event_loop_depth();

}  // namespace vq::platform
