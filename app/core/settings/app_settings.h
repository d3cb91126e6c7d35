#pragma once
// What start-up does with the settings, once per process and in both modes.

// The profile of the mode: "Velmorant Equation Editor\v8" in normal mode,
// "Velmorant Equation Editor\SDI\v8" in host mode, so the two never see each other's
// values. Installs it as the process profile.
void select_profile_for_mode(bool host_mode);

// Reads the settings record and the import/export options, arms the native reader's
// one-time alerts, turns the run-time switches on, applies the compact-format option
// to the native writer and builds the installed-font list. With the palettes in zoom
// mode an icon scale of 300 becomes 200, in the record and in the profile.
void load_application_settings();
