#pragma once
// A profile held in memory only: for tests, and a fallback that never touches a file.
#include "platform/profile_data.h"
#include "platform/profile_store.h"

namespace vq::platform {

class memory_profile_store : public profile_store {
 public:
  memory_profile_store() = default;
  explicit memory_profile_store(profile_data data) : data_(std::move(data)) {}

  std::int32_t get_int(std::string_view section, std::string_view key,
                       std::int32_t def) const override;
  std::string get_string(std::string_view section, std::string_view key,
                         std::string_view def) const override;
  bool write_int(std::string_view section, std::string_view key, std::int32_t value) override;
  bool write_string(std::string_view section, std::string_view key,
                    std::string_view value) override;

  const profile_data& data() const { return data_; }
  // Tests: make every later write fail, as a full disk would.
  void set_read_only(bool read_only) { read_only_ = read_only; }
  // Values gathered for another process (a batch worker) are no write of
  // this process's profile: what was read from it does not go stale by them.
  void set_counts_writes(bool counts) { counts_writes_ = counts; }

 private:
  profile_data data_;
  bool read_only_ = false;
  bool counts_writes_ = true;
};

}  // namespace vq::platform
