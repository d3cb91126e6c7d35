#pragma once
// The one change the plug-in makes inside an EPS file: switching the baseline
// guide ("/SHOWBSLINE 1 def" or "0 def") on or off.
#include <string>

#include "plugin/host/HostTypes.h"

// Rewrites the flag in the file and has the host read the frame's graphic again.
// False when the file is missing or empty or the host refuses the refresh.
bool set_eps_show_baseline(const UIDRef& frame, const std::string& file, bool on);
// The text with the flag of its first considered "/SHOWBSLINE" line set; false (the
// text unchanged) when there is no such line.
bool set_show_baseline_flag(std::string& text, bool on);
