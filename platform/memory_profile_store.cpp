/*
 * Answers reads from data in memory and stores integers as text, so that both kinds of write pass
 * through write_string, where counting and the read-only state are handled.
 */
#include "platform/memory_profile_store.h"

#include "platform/number_format.h"

namespace vq::platform {

std::int32_t memory_profile_store::get_int(std::string_view section, std::string_view key,
                                           std::int32_t def) const {
  return profile_int_from_text(data_.get(section, key), def);
}

std::string memory_profile_store::get_string(std::string_view section, std::string_view key,
                                             std::string_view def) const {
  return data_.get(section, key).value_or(std::string(def));
}

bool memory_profile_store::write_int(std::string_view section, std::string_view key,
                                     std::int32_t value) {
  return write_string(section, key, format_int(value));
}

bool memory_profile_store::write_string(std::string_view section, std::string_view key,
                                        std::string_view value) {
  // Counting comes before the read-only test, so a refused write still counts, as a failed save to
  // a file does.
  if (counts_writes_) count_profile_write();
  if (read_only_) return false;
  data_.set(section, key, value);
  return true;
}

}  // namespace vq::platform
