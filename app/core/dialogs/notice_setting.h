#pragma once
// Notices the user can silence: each has an integer key in "VQSetting" (1 or missing
// shows the notice, 0 means "Do not show again.").
#include <string_view>

bool is_notice_wanted(std::string_view key);
// After the notice box ended: OK writes 0 when "Do not show again." was ticked, else 1;
// Cancel writes nothing.
void record_notice_answer(std::string_view key, bool ok, bool do_not_show_again);
