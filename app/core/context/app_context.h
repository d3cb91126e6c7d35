#pragma once
// The process-wide facts that many parts consult, in one object that tests reset: the
// current main window, document and view (each null when there is none), the armed
// flag of the autosave timer, and the clock of the recovery backups. The mode flags
// (OLE launch, host mode, host port) live in the run state (core/services/run_state.h),
// which the engine reads as well; reset_app_context resets them too.
#include <cstdint>
#include <functional>

class CVelmorantDoc;
class app_frame;
class document_view;

struct app_context {
  app_frame* main_frame = nullptr;
  CVelmorantDoc* active_document = nullptr;
  document_view* active_view = nullptr;
  // The frame timer's first tick after start-up, and after a document closed, only arms it.
  bool autosave_armed = false;
  // Seconds since 1970 (UTC): the clock of the recovery backups.
  std::function<std::int64_t()> seconds_now;
};

app_context& get_app_context();
// Back to a fresh start: no windows, documents or views, the system clock, and the run
// state's mode flags cleared. The run state's active-document probe answers from this
// context (installed on first use and again here).
void reset_app_context();

// The core's view of them (the window layer has its own accessors for its classes).
app_frame* core_main_frame();
CVelmorantDoc* core_active_document();
document_view* core_active_view();
// The recovery clock's current time.
std::int64_t current_seconds();
