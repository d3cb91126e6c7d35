/*
 * Keeps the process's profile store in a slot that makes a file store for the normal-mode path on
 * first use, beside a counter of requested writes. Replacing or resetting the store destroys the
 * old one, so references from get_profile() end there; the counter runs on.
 */
#include "platform/profile_store.h"

#include "platform/ini_profile_store.h"
#include "platform/number_format.h"
#include "platform/service_slot.h"

namespace vq::platform {
namespace {

// A function-local static is built on the first call, so the slot also works during static
// initialization.
service_slot<profile_store>& slot() {
  static service_slot<profile_store> s([]() -> std::unique_ptr<profile_store> {
    return std::make_unique<ini_profile_store>(k_profile_key_normal);
  });
  return s;
}

}  // namespace

std::int32_t profile_int_from_text(const std::optional<std::string>& text, std::int32_t def) {
  if (!text) return def;
  return parse_int32(*text).value_or(def);
}

profile_store& get_profile() { return slot().get(); }

profile_store& set_profile(std::unique_ptr<profile_store> store) {
  return slot().set(std::move(store));
}

void reset_profile() { slot().reset(); }

namespace {
std::uint64_t g_profile_writes = 0;
}  // namespace

std::uint64_t profile_write_count() { return g_profile_writes; }

void count_profile_write() { ++g_profile_writes; }

}  // namespace vq::platform
