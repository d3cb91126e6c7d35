#pragma once
// The application profile ("registry"): named sections of keys holding integers and
// strings. Section and key names match case-insensitively (ASCII), as registry names do.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vq::platform {

// Key paths of the two program modes.
inline constexpr std::string_view k_profile_key_normal = "Velmorant Equation Editor\\v8";
inline constexpr std::string_view k_profile_key_host = "Velmorant Equation Editor\\SDI\\v8";
inline constexpr std::string_view k_profile_app_name = "VelmorantPro";

class profile_store {
 public:
  virtual ~profile_store() = default;

  // The stored integer, or def when the value is missing or is not a decimal int32.
  virtual std::int32_t get_int(std::string_view section, std::string_view key,
                               std::int32_t def) const = 0;
  // The stored text (an integer written with write_int reads as its decimal text), or
  // def when missing.
  virtual std::string get_string(std::string_view section, std::string_view key,
                                 std::string_view def) const = 0;
  // False when the value could not be stored; the store then keeps its old content.
  virtual bool write_int(std::string_view section, std::string_view key, std::int32_t value) = 0;
  virtual bool write_string(std::string_view section, std::string_view key,
                            std::string_view value) = 0;
};

// The integer a stored text stands for: a whole decimal int32, else def.
std::int32_t profile_int_from_text(const std::optional<std::string>& text, std::int32_t def);

// The process profile. Until one is installed this is a file store for the normal-mode
// key path (ini_profile_store); the application installs the host-mode one at start-up.
profile_store& get_profile();
// Installs a store (tests: a memory_profile_store) and returns it.
profile_store& set_profile(std::unique_ptr<profile_store> store);
// Drops the installed store; the next get_profile() makes the default one again.
void reset_profile();

// Writes asked of any store of this process so far: a copy of the process
// taken before (a batch worker kept between runs) has read stale values once
// the count moved. Every store counts each write it is asked for.
std::uint64_t profile_write_count();
void count_profile_write();

}  // namespace vq::platform
