#pragma once
// Commands on the toolkit's events: handlers bound by command id (the id mapped
// into the toolkit's range), and commands sent synchronously to a window.
#include <cstdint>
#include <utility>

#include <wx/event.h>
#include <wx/window.h>

#include "app/command_ids.h"

template <class F>
void on_command(wxEvtHandler& handler, std::int32_t command, F&& f) {
  handler.Bind(wxEVT_MENU, [f = std::forward<F>(f)](wxCommandEvent&) { f(); }, cmd::wx_id(command));
}

template <class F>
void on_update(wxEvtHandler& handler, std::int32_t command, F&& f) {
  handler.Bind(wxEVT_UPDATE_UI, std::forward<F>(f), cmd::wx_id(command));
}

// Sends the command to the window's event handler and returns whether someone handled it.
inline bool send_command(wxWindow* target, std::int32_t command) {
  if (!target) return false;
  wxCommandEvent event(wxEVT_MENU, cmd::wx_id(command));
  event.SetEventObject(target);
  return target->GetEventHandler()->ProcessEvent(event);
}
