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

namespace {

// A worker runs the same program: the settings' bytes mean the same there.
static_assert(std::is_trivially_copyable_v<user_settings>);

// The options as profile values, gathered without counting as writes of the
// process's profile: what a kept worker read does not go stale by it.
class gathered_values final : public vq::platform::profile_store {
 public:
  std::int32_t get_int(std::string_view section, std::string_view key, std::int32_t def) const override {
    return vq::platform::profile_int_from_text(data_.get(section, key), def);
  }
  std::string get_string(std::string_view section, std::string_view key, std::string_view def) const override {
    return data_.get(section, key).value_or(std::string(def));
  }
  bool write_int(std::string_view section, std::string_view key, std::int32_t value) override {
    data_.set(section, key, std::to_string(value));
    return true;
  }
  bool write_string(std::string_view section, std::string_view key, std::string_view value) override {
    data_.set(section, key, value);
    return true;
  }
  const vq::platform::profile_data& data() const { return data_; }

 private:
  vq::platform::profile_data data_;
};

}  // namespace

// The compact-format byte, the user settings' bytes, then the options as INI text.
std::string describe_worker_process() {
  std::string out(1, ceqn_export_mgr::compact_format() ? '1' : '0');
  const user_settings& settings = get_user_settings();
  out.append(reinterpret_cast<const char*>(&settings), sizeof settings);
  gathered_values options;
  get_import_export_options().save(options);
  out += options.data().to_ini();
  return out;
}

bool adopt_worker_process(std::string_view bytes) {
  if (bytes.size() < 1 + sizeof(user_settings)) return false;
  ceqn_export_mgr::set_compact_format(bytes[0] == '1');
  std::memcpy(static_cast<void*>(&get_user_settings()), bytes.data() + 1, sizeof(user_settings));
  const vq::platform::profile_data values = vq::platform::profile_data::from_ini(bytes.substr(1 + sizeof(user_settings)));
  get_import_export_options().load(vq::platform::memory_profile_store(values));
  return true;
}

bool fork_server_stands_in() {
  if (!dynamic_cast<const vq::platform::system_clock_source*>(&vq::platform::get_clock())) return false;
  if (!dynamic_cast<const vq::platform::ft_font_engine*>(&vq::platform::font_service())) return false;
  const auto* profile = dynamic_cast<const vq::platform::ini_profile_store*>(&vq::platform::get_profile());
  return profile && profile->file() == vq::platform::ini_profile_store::file_for(vq::platform::k_profile_key_normal,
                                                                                   vq::platform::k_profile_app_name);
}
