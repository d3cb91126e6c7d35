/*
 * Records the errors, criticals and warnings that GLib logs in the catcher g_catcher points to.
 * Constructing a catcher puts it in front and destroying it brings back the one before, so nested
 * catchers must end in reverse order of their creation.
 */
#include "tests/support/toolkit_messages.h"

#include <glib.h>

#include <cstring>

namespace vq::test {

namespace {
toolkit_messages* g_catcher = nullptr;
}  // namespace

// GLib takes one writer per process: it is installed by the first catcher and
// passes every message on to GLib's own writer.
struct toolkit_message_writer {
  static GLogWriterOutput write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    constexpr int k_kept = G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING;
    if (g_catcher && (level & k_kept) != 0) {
      std::string domain, message;
      for (gsize i = 0; i < count; ++i) {
        const auto* value = static_cast<const char*>(fields[i].value);
        if (!value) continue;
        // A negative length marks a zero-terminated string; otherwise the value is exactly that
        // many bytes and need not be terminated.
        const std::string text = fields[i].length < 0 ? std::string(value) : std::string(value, fields[i].length);
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = text;
        if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = text;
      }
      g_catcher->lines_.push_back(domain + ": " + message);
    }
    return g_log_writer_default(level, fields, count, data);
  }
  static void install() {
    // The initialiser of the static runs on the first call only, so later catchers do not call
    // g_log_set_writer_func again.
    static const bool installed = [] {
      g_log_set_writer_func(write, nullptr, nullptr);
      return true;
    }();
    (void)installed;
  }
};

toolkit_messages::toolkit_messages() : outer_(g_catcher) {
  toolkit_message_writer::install();
  g_catcher = this;
}

toolkit_messages::~toolkit_messages() { g_catcher = outer_; }

std::string toolkit_messages::text() const {
  std::string out;
  for (const std::string& l : lines_) out += l + "\n";
  return out;
}

}  // namespace vq::test
