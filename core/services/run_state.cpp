/*
 * Keeps the process's one record of run-wide facts, made at first use, and the free functions that
 * read and set its fields.
 */
#include "core/services/run_state.h"

void app_run_state::add_missing_font(std::string_view face_name) {
  // The separator goes only between names; a face added twice is listed twice.
  if (!missing_fonts.empty()) missing_fonts += ", ";
  missing_fonts += face_name;
}

std::string app_run_state::take_missing_fonts() {
  // The swap empties the record, so each report holds only faces added since the last one.
  std::string list;
  list.swap(missing_fonts);
  return list;
}

app_run_state& get_run_state() {
  static app_run_state state;
  return state;
}

// This also drops the installed probe, so has_active_document then answers false.
void reset_run_state() { get_run_state() = app_run_state(); }

bool has_active_document() {
  const auto& probe = get_run_state().active_document_probe;
  return probe && probe();
}

bool is_ole_launch() { return get_run_state().ole_launch; }

bool is_embedding_launch() { return get_run_state().embedding_launch; }

void set_ole_launch() {
  get_run_state().ole_launch = true;
  get_run_state().embedding_launch = true;
}

bool is_host_mode() { return get_run_state().host_mode; }

void set_host_mode() { get_run_state().host_mode = true; }

std::int32_t get_host_port() { return get_run_state().host_port; }

void set_host_port(std::int32_t port) { get_run_state().host_port = port; }
