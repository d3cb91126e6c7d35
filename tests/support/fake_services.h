#pragma once
// Process-wide services the engine tests run against: a recording notifier,
// a fixed clock, fake fonts, and fresh user settings, run state and writer
// options.
#include "platform/fonts/fake_font_engine.h"
#include "platform/recording_notifier.h"

namespace vq::test {

// Installs the services; returns the notifier so a test can read its notes.
vq::platform::recording_notifier* install_fake_services();

// Puts every service installed above back to its default.
void reset_fake_services();

// The default fake face with ascent 750 and descent 250 thousandths of an em
// (9 and 3 units at 12 pt) and every glyph a box half an em wide.
vq::platform::fake_face box_face();

}  // namespace vq::test
