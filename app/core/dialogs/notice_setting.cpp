/*
 * Keeps one integer per notice in the profile; the default of 1 makes a notice appear until a 0 is
 * stored.
 */
#include "app/core/dialogs/notice_setting.h"

#include "platform/profile_store.h"

namespace {
constexpr std::string_view k_section = "VQSetting";
}

bool is_notice_wanted(std::string_view key) { return vq::platform::get_profile().get_int(k_section, key, 1) != 0; }

void record_notice_answer(std::string_view key, bool ok, bool do_not_show_again) {
  if (!ok) return;
  vq::platform::get_profile().write_int(k_section, key, do_not_show_again ? 0 : 1);
}
