#pragma once
// The user settings, loaded from the process profile store (section "VQSetting") once
// per process; the commands that change a value update the record and the store
// together. Member names are the profile keys.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock_source.h"

namespace vq::platform {
class profile_store;
}

struct user_settings {
  std::int32_t AntiAliasingOFF = 2;     // font quality of measuring fonts
  std::int32_t CheckMissingFont = 1;    // reader lists "\FONT" faces not installed
  std::int32_t AlertDiffFormat = 0;     // reader's version alert
  std::int32_t SInsBaseLine = 0;        // written as "\SHOWBASE"
  std::int32_t AutoStyle_Function = 1;  // automatic-style switches
  std::int32_t AutoStyle_Variable = 1;
  std::int32_t AutoStyle_Number = 1;
  std::int32_t Western = 1;             // box order of find_first_box/find_last_box
  std::int32_t ralign = 0;              // default vertical alignment of new templates
  std::int32_t lopalign = 0;            // operator and integral templates with an operand
  std::int32_t valign = 2;              // fences
  std::int32_t sbalign = 0;             // script templates and their companions
  std::int32_t sbalignval = 0;
  std::int32_t sbalign1 = 0;
  std::int32_t sbalign1val = 0;
  std::int32_t sbalign2 = 0;
  std::int32_t sbalign2val = 0;
  std::int32_t KeepSelection = 1;       // a template inserted over a selection wraps it
  std::int32_t SNestingLevel = 0;
  std::int32_t SBound = 0;              // display options of the screen renderer
  std::int32_t SFrame = 0;
  std::int32_t SBaseLine = 0;
  std::int32_t SCenterLine = 0;
  std::int32_t SMBaseLine = 0;
  std::int32_t SMCenterLine = 0;
  std::int32_t SNudgedParts = 0;
  std::int32_t SColorInGray = 0;        // filter_display_color shows grey
  std::int32_t Space2 = 5;              // space kind of the space bar
  std::int32_t SpaceShift = 6;          // space kind of Shift+space
  std::int32_t GoogleEqTooLong = 1;     // warn about long TeX for the web editor
  std::int32_t AutoSaveWhenSuspended = 0;
  std::int32_t AutoCheckUpdate2 = 1;    // automatic update check every 15 days
  std::int32_t PaletteIconList2 = 100;  // icon scale of docked palettes, percent
  std::int32_t PaletteIconWin2 = 150;   // icon scale of floating palettes, percent
  std::int32_t PaletteViewType = 1;     // 0 zoom mode, else scaled icons
  // "LastCheckUpdate2", stored as "%m/%d/%Y %H:%M:%S": a missing or malformed text
  // counts as the time the settings were loaded.
  vq::platform::local_time LastCheckUpdate2;

  // Run-time switches, not stored: on at every start.
  bool use_application_key = true;  // "Use Velmor Application key"
  bool show_cursor = true;          // "Show Cursor"

  // Every value from the store, with the defaults above for what is missing.
  void load(const vq::platform::profile_store& store);

  friend bool operator==(const user_settings&, const user_settings&) = default;
};

using user_setting_field = std::int32_t user_settings::*;

// The process record, loaded from the process profile store at first use.
user_settings& get_user_settings();

// Sets one integer setting and writes it back to the profile store. False when the
// field is not a stored setting or the store cannot be written (the value in memory
// still changes).
bool set_user_setting(user_setting_field field, std::int32_t value);
// Turns a 0/1 setting over (non-zero becomes 0) and writes it back; returns the new value.
std::int32_t toggle_user_setting(user_setting_field field);
// Reads one setting from the profile store now (for values taken each time a template
// is built) and keeps it in the record.
std::int32_t read_user_setting(user_setting_field field);

// The profile key of a field ("valign"), or empty when the field is not stored.
std::string_view user_setting_key(user_setting_field field);

// Values read from the store each time they are needed, with their defaults.
std::int32_t get_copy_rate();           // "CopyRate" 100: percent scale of clipboard pictures
std::int32_t get_export_rate();         // "ExportRate" 200: percent scale of exported pictures
std::int32_t is_auto_recover_enabled(); // "CheckAutoRecover2" 0: recovery backups
std::int32_t get_startup_setting();     // "StartUp" 0: 0 shows the tip of the day
std::int32_t get_zoom_setting();        // "Zoom" 300: zoom percent of a new view

// The time text of "LastCheckUpdate2" ("%d/%d/%d %d:%d:%d": month, day, year, hour,
// minute, second), or nothing when it does not hold six numbers making a valid time.
std::optional<vq::platform::local_time> parse_last_check_time(std::string_view text);
std::string format_last_check_time(const vq::platform::local_time& t);

// Loads the record again from the current profile store.
void reload_user_settings();
// For tests: forgets the record; the next get_user_settings() loads it again.
void reset_user_settings();
