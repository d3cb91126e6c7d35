/*
 * Runs the one-time start-up steps and then checks the document's fonts. A process-wide record
 * holds the done flag and the registered builders, so builders have to be registered before the
 * first run. The font check can also be called by itself; it swaps a missing face for its
 * installed partner and reports the rest in one go.
 */
#include "editor/first_editor_setup.h"

#include <string>
#include <string_view>

#include "core/services/font_installed.h"
#include "core/services/message_box.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "platform/notifier.h"

namespace {

constexpr int32_t k_first_checked_slot = 3;
constexpr int32_t k_last_checked_slot = 47;
constexpr size_t k_longest_list = 120;

// Faces that stand in for each other: either of a pair will do.
// clang-format off
constexpr std::string_view k_partners[][2] = {
    {"VQVariable",        "VQVariable2"},
    {"VQVariable Bold",   "VQVariable2 Bold"},
    {"VQa Variable",      "VQa Variable2"},
    {"VQa Variable Bold", "VQa Variable2 Bold"},
};
// clang-format on

std::string_view partner_of(std::string_view face) {
  for (const auto& pair : k_partners) {
    if (face == pair[0]) return pair[1];
    if (face == pair[1]) return pair[0];
  }
  return {};
}

}  // namespace

first_editor_setup_state& first_editor_setup() {
  static first_editor_setup_state s;
  return s;
}

void reset_first_editor_setup() { first_editor_setup() = first_editor_setup_state{}; }

void run_first_editor_setup(ceqn_editor& editor) {
  first_editor_setup_state& s = first_editor_setup();
  if (s.done) return;
  // Set before the builders run, so a nested call from one of them returns at once instead of
  // starting the set-up again.
  s.done = true;
  for (void (*build)() : s.index_builders) build();
  check_required_fonts(editor);
}

void check_required_fonts(ceqn_editor& editor) {
  if (is_ole_launch() || get_user_settings().CheckMissingFont != 1) return;
  std::string missing;
  for (int32_t slot = k_first_checked_slot; slot <= k_last_checked_slot; ++slot) {
    // A reference, because the swap below writes the partner's name into the editor's own slot.
    mystring& name = editor.get_font_name(slot);
    if (is_font_installed(name.c_str())) continue;
    const std::string_view partner = partner_of(name.c_str());
    if (!partner.empty() && is_font_installed(std::string(partner).c_str())) {
      name.assign_text(std::string(partner).c_str());
      continue;
    }
    // Several slots may name the same face. An earlier slot still holding this missing name has
    // already been reported, since a swapped one would now hold its partner's name.
    bool listed = false;
    for (int32_t earlier = k_first_checked_slot; earlier < slot && !listed; ++earlier) {
      listed = editor.get_font_name(earlier) == name;
    }
    if (listed) continue;
    if (!missing.empty()) missing += ", ";
    missing += name.c_str();
    // Tested after a name is added, so the list can pass 120 characters by part of one name before
    // it is cut off.
    if (missing.size() > k_longest_list) {
      missing += ", ...";
      break;
    }
  }
  if (missing.empty()) return;
  show_message_printf("%s  \n\n  %s \n\n", "The following Velmorant fonts are not found.", missing.c_str());
  vq::platform::get_notifier().show_ok(
      "One or more of required Velmorant fonts are not installed properly.\nPlease install Velmorant fonts "
      "again by using the installer.\n\nMissing font checking can be turned On/Off from Preferences dialog.\n\n",
      vq::platform::message_style::warning);
}
