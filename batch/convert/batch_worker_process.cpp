#include "batch/convert/batch_worker_process.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/native/ceqn_export_mgr.h"
#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "platform/clock_source.h"
#include "platform/fonts/font_service.h"
#include "platform/fonts/ft_font_engine.h"
#include "platform/ini_profile_store.h"
#include "platform/memory_profile_store.h"
#include "platform/system_clock_source.h"

// A worker runs the same program: the settings' bytes mean the same there.
static_assert(std::is_trivially_copyable_v<user_settings>);

std::string worker_profile_file() {
  const auto* profile = dynamic_cast<const vq::platform::ini_profile_store*>(&vq::platform::get_profile());
  return profile ? profile->file().string() : std::string();
}

// The compact-format byte, the user settings' bytes, then the options as INI text.
std::string describe_worker_process() {
  std::string out(1, ceqn_export_mgr::compact_format() ? '1' : '0');
  const user_settings& settings = get_user_settings();
  out.append(reinterpret_cast<const char*>(&settings), sizeof settings);
  // Gathered without counting as writes of this process's profile: what a
  // kept worker read does not go stale by them.
  vq::platform::memory_profile_store options;
  options.set_counts_writes(false);
  get_import_export_options().save(options);
  out += options.data().to_ini();
  return out;
}

bool adopt_worker_process(std::string_view bytes, std::string_view profile_file) {
  if (bytes.size() < 1 + sizeof(user_settings)) return false;
  ceqn_export_mgr::set_compact_format(bytes[0] == '1');
  std::memcpy(static_cast<void*>(&get_user_settings()), bytes.data() + 1, sizeof(user_settings));
  // The run's profile as it stands now: a fork server's copy was read when it
  // first needed it, and is the normal mode's.
  if (!profile_file.empty()) {
    vq::platform::set_profile(vq::platform::ini_profile_store::of_file(std::string(profile_file)));
  }
  const vq::platform::profile_data values = vq::platform::profile_data::from_ini(bytes.substr(1 + sizeof(user_settings)));
  get_import_export_options().load(vq::platform::memory_profile_store(values));
  return true;
}

bool fork_server_stands_in() {
  if (!dynamic_cast<const vq::platform::system_clock_source*>(&vq::platform::get_clock())) return false;
  if (!dynamic_cast<const vq::platform::ft_font_engine*>(&vq::platform::font_service())) return false;
  // A worker opens the run's profile file, whichever mode's it is.
  return !worker_profile_file().empty();
}
