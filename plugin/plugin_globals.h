#pragma once
// Everything the plug-in keeps while it is loaded, in one record behind one
// accessor: preferences, the job table, the style-set run, the placeholder
// text. A fresh record is made when the host initialises the plug-in.
#include <cstdint>
#include <memory>
#include <string>

#include "plugin/host/HostTypes.h"
#include "plugin/host/PMString.h"
#include "plugin/job_table.h"
#include "plugin/plugin_prefs.h"

// A run of style-set jobs started together (the apply-style-set dialog). Only the
// jobs of the run count in it; its summary comes when the last of them has ended.
struct style_set_run {
  std::int32_t total = 0;
  std::uint32_t started = 0;
  std::uint32_t requests_sent = 0;
  std::uint32_t closed_without_change = 0;
  UIDRef last_target;
  std::uint32_t id = 0;  // the number its jobs carry; each run has a new one
  std::uint32_t ended = 0;
};

struct plugin_globals {
  plugin_prefs prefs;
  conversion_prefs conversion;
  job_table jobs;
  // The style set of the next style-set jobs; each job takes a copy when it starts.
  PMString style_set_name;
  std::uint8_t style_set_force = 0;
  style_set_run run;
  // The placeholder EPS, built on first use.
  std::string placeholder_text;
  PMRect tool_rect{0, 0, 30, 24};
  std::int32_t open_documents = 0;
};

plugin_globals& globals();
void reset_globals();
