/*
 * Holds the process-wide context in one static object that the accessors read and a reset
 * overwrites. It also connects the engine's run state to that object through a probe, so the
 * engine learns whether a document is active without knowing this context.
 */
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

// Declared ahead because the probe refers to it while the function itself installs the probe.
app_context& context();

// The engine asks the run state whether there is an active document (the EPS
// writer's MathML block); the answer is this context's.
void install_active_document_probe() {
  // The probe looks the document up at each call, so it follows later changes of active_document.
  get_run_state().active_document_probe = [] { return context().active_document != nullptr; };
}

app_context& context() {
  // Built on first use. The initialiser may store the probe but must not call it, as that would
  // enter this initialisation again.
  static app_context c = [] {
    install_active_document_probe();
    return fresh_context();
  }();
  return c;
}

}  // namespace

app_context& get_app_context() { return context(); }

void reset_app_context() {
  // Assigned in place, so references obtained earlier from get_app_context stay valid and see the
  // fresh values.
  context() = fresh_context();
  app_run_state& state = get_run_state();
  state.ole_launch = state.embedding_launch = state.host_mode = false;
  state.host_port = 0;
  install_active_document_probe();
}

app_frame* core_main_frame() { return context().main_frame; }

CVelmorantDoc* core_active_document() { return context().active_document; }

document_view* core_active_view() { return context().active_view; }

std::int64_t current_seconds() {
  const auto& now = context().seconds_now;
  // An emptied clock falls back to the system time, since calling an empty std::function throws.
  return now ? now() : system_seconds();
}
