#pragma once
// Input simulated through the X server (wxUIActionSimulator) comes back to the
// program as events on its own connection, in the machine's own time.

namespace vq::test {

// Returns once the program has handled the key and button events the X server
// made of the input simulated so far, and what their handlers posted.
void handle_simulated_input();

}  // namespace vq::test
