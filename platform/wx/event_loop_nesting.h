#pragma once
// Whether the code runs inside a loop of events nested in another (a modal box or
// dialog runs one until it is closed), rather than in the program's own loop.

namespace vq::platform {

bool in_nested_event_loop();

}  // namespace vq::platform
