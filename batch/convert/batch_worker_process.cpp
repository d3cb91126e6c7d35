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

namespace {

// The file of this process's profile; empty for a profile kept in memory.
std::string profile_file() {
  const auto* profile = dynamic_cast<const vq::platform::ini_profile_store*>(&vq::platform::get_profile());
  return profile ? profile->file().string() : std::string();
}

void put_length(std::string& out, std::uint32_t n) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(n >> (8 * i)));
}

std::uint32_t get_length(std::string_view bytes) {
  std::uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n |= std::uint32_t(static_cast<unsigned char>(bytes[std::size_t(i)])) << (8 * i);
  return n;
}

constexpr std::size_t k_fixed_part = 1 + sizeof(user_settings) + 4;

}  // namespace

// The compact-format byte, the user settings' bytes, the profile's file (its
// length in four bytes, little-endian, then the path), then the options as INI text.
std::string describe_worker_process() {
  std::string out(1, ceqn_export_mgr::compact_format() ? '1' : '0');
  const user_settings& settings = get_user_settings();
  out.append(reinterpret_cast<const char*>(&settings), sizeof settings);
  const std::string file = profile_file();
  put_length(out, std::uint32_t(file.size()));
  out += file;
  // Gathered without counting as writes of this process's profile: what a
  // kept worker read does not go stale by them.
  vq::platform::memory_profile_store options;
  options.set_counts_writes(false);
  get_import_export_options().save(options);
  out += options.data().to_ini();
  return out;
}

bool adopt_worker_process(std::string_view bytes) {
  if (bytes.size() < k_fixed_part) return false;
  const std::uint32_t file_length = get_length(bytes.substr(k_fixed_part - 4));
  if (file_length > bytes.size() - k_fixed_part) return false;
  ceqn_export_mgr::set_compact_format(bytes[0] == '1');
  std::memcpy(static_cast<void*>(&get_user_settings()), bytes.data() + 1, sizeof(user_settings));
  // The run's profile as it stands now: a fork server's copy was read when it
  // first needed it, and is the normal mode's.
  const std::string_view file = bytes.substr(k_fixed_part, file_length);
  if (!file.empty()) vq::platform::set_profile(vq::platform::ini_profile_store::of_file(std::string(file)));
  const vq::platform::profile_data values =
      vq::platform::profile_data::from_ini(bytes.substr(k_fixed_part + file_length));
  get_import_export_options().load(vq::platform::memory_profile_store(values));
  return true;
}

bool fork_server_stands_in() {
  if (!dynamic_cast<const vq::platform::system_clock_source*>(&vq::platform::get_clock())) return false;
  if (!dynamic_cast<const vq::platform::ft_font_engine*>(&vq::platform::font_service())) return false;
  // A worker opens the run's profile file, whichever mode's it is.
  return !profile_file().empty();
}
