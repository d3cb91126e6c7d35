/*
 * Holds the process-wide shell behind a replaceable slot, with xdg_shell as the default, and opens
 * web pages through it with a warning on failure.
 */
#include "app/shell_service.h"

#include "platform/notifier.h"
#include "platform/service_slot.h"
#include "platform/wx/xdg_shell.h"

namespace {

vq::platform::service_slot<shell_service>& slot() {
  static vq::platform::service_slot<shell_service> s(
      []() -> std::unique_ptr<shell_service> { return std::make_unique<xdg_shell>(); });
  return s;
}

}  // namespace

shell_service& get_shell() { return slot().get(); }
shell_service& set_shell(std::unique_ptr<shell_service> shell) { return slot().set(std::move(shell)); }
void reset_shell() { slot().reset(); }

std::string not_opened_text(const std::string& address) {
  return "No program on this computer opened the page\n" + address;
}

bool open_web_address(const std::string& address) {
  // Captures the address by value, because the shell may run this after open_web_address has
  // returned.
  const auto say = [address] {
    vq::platform::get_notifier().show_ok(not_opened_text(address), vq::platform::message_style::warning);
  };
  // True means only that the opening started; a later failure is reported through say.
  if (get_shell().open(address, say)) return true;
  say();
  return false;
}
