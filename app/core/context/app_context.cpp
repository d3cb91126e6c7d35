#include "app/core/context/app_context.h"

#include <chrono>

#include "core/services/run_state.h"

namespace {

std::int64_t system_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

app_context fresh_context() {
  app_context c;
  c.seconds_now = system_seconds;
  return c;
}

app_context& context() {
  static app_context c = fresh_context();
  return c;
}

}  // namespace

app_context& get_app_context() { return context(); }

void reset_app_context() {
  context() = fresh_context();
  app_run_state& state = get_run_state();
  state.ole_launch = state.embedding_launch = state.host_mode = false;
  state.host_port = 0;
}

app_frame* core_main_frame() { return context().main_frame; }

CVelmorantDoc* core_active_document() { return context().active_document; }

document_view* core_active_view() { return context().active_view; }

std::int64_t current_seconds() {
  const auto& now = context().seconds_now;
  return now ? now() : system_seconds();
}
