#pragma once
// The plug-in's two preference records (plug-in globals): the plug-in
// preferences and the conversion preferences, with their defaults and files.
#include <array>
#include <cstdint>
#include <string>

#include "plugin/host/PMString.h"

struct plugin_prefs {
  std::int32_t format_version = 2;
  std::int16_t embed_graphics = 1;
  std::int16_t delete_unused_files = 1;
  std::int16_t remove_empty_folder = 0;
  std::int16_t folder_next_to_document = 1;
  std::int16_t default_names = 1;
  std::int16_t name_counter = 1;
  PMString editor_path;
  PMString fixed_folder;
  PMString name_pattern{"{DOCNAME}-{M2}{D2}-{#4}"};
  std::int16_t spare_flag = 0;
};

inline constexpr std::int32_t k_pair_count = 5;

struct conversion_prefs {
  std::int16_t conversion_switch = 1;
  std::array<PMString, k_pair_count> opening;
  std::array<PMString, k_pair_count> closing;
  std::array<std::int16_t, k_pair_count> pair_flag{1, 1, 1, 0, 0};
  std::int16_t target_index = 0;
  std::int16_t target_switch = 0;
};

// The files' names depend on the host version (host_version.h).
void read_plugin_prefs();
void write_plugin_prefs();
void read_conversion_prefs();
void write_conversion_prefs();
void set_conversion_defaults();
