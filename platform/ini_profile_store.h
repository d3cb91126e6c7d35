#pragma once
// The profile as one INI file: the key path becomes folders below the configuration
// folder, the application name the file name:
//   "Velmorant Equation Editor\v8" -> $XDG_CONFIG_HOME/Velmorant Equation Editor/v8/VelmorantPro.ini
// Every write re-reads the file (another instance may have written it), applies the
// change and replaces the file atomically (temporary file, fsync, rename) under a lock
// file. A damaged file loses nothing: the lines that can be read are used, and before
// such a file is first replaced it is kept as "<name>.ini.damaged".
#include <filesystem>
#include <memory>

#include "platform/profile_data.h"
#include "platform/profile_store.h"

namespace vq::platform {

class ini_profile_store : public profile_store {
 public:
  explicit ini_profile_store(std::string_view key_path,
                             std::string_view app_name = k_profile_app_name);
  // The store of a file another store named (a batch worker opens its run's).
  static std::unique_ptr<ini_profile_store> of_file(std::filesystem::path file);

  // The file for a key path; empty when the key path has an empty, "." or ".." part.
  static std::filesystem::path file_for(std::string_view key_path, std::string_view app_name);

  std::int32_t get_int(std::string_view section, std::string_view key,
                       std::int32_t def) const override;
  std::string get_string(std::string_view section, std::string_view key,
                         std::string_view def) const override;
  bool write_int(std::string_view section, std::string_view key, std::int32_t value) override;
  bool write_string(std::string_view section, std::string_view key,
                    std::string_view value) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  struct from_file {};
  ini_profile_store(from_file, std::filesystem::path file);
  void load();
  bool save_with(std::string_view section, std::string_view key, std::string_view value);

  std::filesystem::path file_;
  profile_data data_;
  bool damaged_ = false;  // the file on disk had lines that could not be read
};

}  // namespace vq::platform
