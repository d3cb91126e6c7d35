#pragma once
// Process-wide services the engine tests run against: a recording notifier,
// a fixed clock, fake fonts, and fresh user settings, run state and writer
// options.
#include "platform/recording_notifier.h"

namespace vq::test {

// Installs the services; returns the notifier so a test can read its notes.
vq::platform::recording_notifier* install_fake_services();

// Puts every service installed above back to its default.
void reset_fake_services();

}  // namespace vq::test
