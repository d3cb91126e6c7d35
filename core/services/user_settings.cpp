/*
 * Moves the user settings between the profile store and one record in memory. A table ties each
 * stored integer field to its section, key and default; loading, single reads, writes and key
 * look-up all go through it, so a new integer setting needs a member and a row. The record is
 * filled on first use, and a change goes to memory first, then to the store. A few rates and
 * start-up values bypass the record and come from the store on each call.
 */
#include "core/services/user_settings.h"

#include <cstdio>
#include <optional>

#include "platform/number_format.h"
#include "platform/profile_store.h"

namespace {

struct setting_row {
  std::string_view section;
  std::string_view key;
  // A pointer to member, so one row serves both reading and writing, and also identifies the
  // setting in row_of().
  user_setting_field field;
  // Keep it equal to the member's initializer in user_settings, which is what an object shows
  // before load().
  std::int32_t def;
  bool is_switch;  // on only when the stored number is exactly 1
};

// clang-format off
constexpr setting_row k_settings[] = {
    {"VQSetting", "AntiAliasingOFF", &user_settings::AntiAliasingOFF, 2, false},
    {"VQSetting", "CheckMissingFont", &user_settings::CheckMissingFont, 1, false},
    {"VQSetting", "AlertDiffFormat", &user_settings::AlertDiffFormat, 0, false},
    {"VQSetting", "SInsBaseLine", &user_settings::SInsBaseLine, 0, false},
    {"VQSetting", "AutoStyle_Function", &user_settings::AutoStyle_Function, 1, false},
    {"VQSetting", "AutoStyle_Variable", &user_settings::AutoStyle_Variable, 1, false},
    {"VQSetting", "AutoStyle_Number", &user_settings::AutoStyle_Number, 1, false},
    {"VQSetting", "Western", &user_settings::Western, 1, false},
    {"VQSetting", "ralign", &user_settings::ralign, 0, false},
    {"VQSetting", "lopalign", &user_settings::lopalign, 0, false},
    {"VQSetting", "valign", &user_settings::valign, 2, false},
    {"VQSetting", "sbalign", &user_settings::sbalign, 0, false},
    {"VQSetting", "sbalignval", &user_settings::sbalignval, 0, false},
    {"VQSetting", "sbalign1", &user_settings::sbalign1, 0, false},
    {"VQSetting", "sbalign1val", &user_settings::sbalign1val, 0, false},
    {"VQSetting", "sbalign2", &user_settings::sbalign2, 0, false},
    {"VQSetting", "sbalign2val", &user_settings::sbalign2val, 0, false},
    {"VQSetting", "KeepSelection", &user_settings::KeepSelection, 1, false},
    {"VQSetting", "SNestingLevel", &user_settings::SNestingLevel, 0, false},
    {"VQSetting", "SBound", &user_settings::SBound, 0, false},
    {"VQSetting", "SFrame", &user_settings::SFrame, 0, false},
    {"VQSetting", "SBaseLine", &user_settings::SBaseLine, 0, false},
    {"VQSetting", "SCenterLine", &user_settings::SCenterLine, 0, false},
    {"VQSetting", "SMBaseLine", &user_settings::SMBaseLine, 0, false},
    {"VQSetting", "SMCenterLine", &user_settings::SMCenterLine, 0, false},
    {"VQSetting", "SNudgedParts", &user_settings::SNudgedParts, 0, false},
    {"VQSetting", "SColorInGray", &user_settings::SColorInGray, 0, false},
    {"VQSetting", "Space2", &user_settings::Space2, 5, false},
    {"VQSetting", "SpaceShift", &user_settings::SpaceShift, 6, false},
    {"VQSetting", "GoogleEqTooLong", &user_settings::GoogleEqTooLong, 1, false},
    {"VQSetting", "AutoSaveWhenSuspended", &user_settings::AutoSaveWhenSuspended, 0, false},
    {"VQSetting", "AutoCheckUpdate2", &user_settings::AutoCheckUpdate2, 1, false},
    {"VQSetting", "PaletteIconList2", &user_settings::PaletteIconList2, 100, false},
    {"VQSetting", "PaletteIconWin2", &user_settings::PaletteIconWin2, 150, false},
    {"VQSetting", "PaletteViewType", &user_settings::PaletteViewType, 1, false},
};

// Read from the store each time they are needed.
struct direct_row {
  std::string_view key;
  std::int32_t def;
};
constexpr direct_row k_copy_rate = {"CopyRate", 100};
constexpr direct_row k_export_rate = {"ExportRate", 200};
constexpr direct_row k_auto_recover = {"CheckAutoRecover2", 0};
constexpr direct_row k_startup = {"StartUp", 0};
constexpr direct_row k_zoom = {"Zoom", 300};
// clang-format on

constexpr std::string_view k_section = "VQSetting";
// Stored as text, so it has no place among the integer rows of k_settings; load() reads it apart.
constexpr std::string_view k_last_check_key = "LastCheckUpdate2";

std::int32_t read_direct(const direct_row& row) {
  return vq::platform::get_profile().get_int(k_section, row.key, row.def);
}

// month must be 1 to 12, since it indexes the table. February of 1900 has 28 days, that of 2000
// has 29.
int days_in_month(int year, int month) {
  static constexpr int k_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : k_days[month - 1];
}

// Searches the table by member pointer. A field without a row gives nullptr, and
// set_user_setting() then changes memory only.
const setting_row* row_of(user_setting_field field) {
  for (const auto& row : k_settings) {
    if (row.field == field) return &row;
  }
  return nullptr;
}

std::int32_t read_row(const vq::platform::profile_store& store, const setting_row& row) {
  const std::int32_t v = store.get_int(row.section, row.key, row.def);
  return row.is_switch ? (v == 1 ? 1 : 0) : v;
}

std::optional<user_settings>& record() {
  // Empty means not loaded yet; get_user_settings() tests for this.
  static std::optional<user_settings> settings;
  return settings;
}

}  // namespace

void user_settings::load(const vq::platform::profile_store& store) {
  for (const auto& row : k_settings) this->*row.field = read_row(store, row);
  const auto last = parse_last_check_time(store.get_string(k_section, k_last_check_key, ""));
  // The fallback time stays in memory: load() does not write it to the store, so each load without
  // a valid text takes a new one.
  LastCheckUpdate2 = last ? *last : vq::platform::get_clock().now_local();
}

std::int32_t get_copy_rate() { return read_direct(k_copy_rate); }
std::int32_t get_export_rate() { return read_direct(k_export_rate); }
std::int32_t is_auto_recover_enabled() { return read_direct(k_auto_recover); }
std::int32_t get_startup_setting() { return read_direct(k_startup); }
std::int32_t get_zoom_setting() { return read_direct(k_zoom); }

std::optional<vq::platform::local_time> parse_last_check_time(std::string_view text) {
  int v[6] = {};
  // sscanf needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  // All six numbers are required; text after the sixth is ignored.
  if (std::sscanf(copy.c_str(), "%d/%d/%d %d:%d:%d", &v[0], &v[1], &v[2], &v[3], &v[4],
                  &v[5]) != 6) {
    return std::nullopt;
  }
  // The text has the month first, the structure the year, hence the order 2, 0, 1.
  const vq::platform::local_time t{v[2], v[0], v[1], v[3], v[4], v[5]};
  // The month range must be tested before days_in_month() uses the month as an index; with the day
  // test moved ahead, month 13 would read past its table.
  if (t.year < 1970 || t.year > 3000 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > days_in_month(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
      t.minute > 59 || t.second < 0 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

std::string format_last_check_time(const vq::platform::local_time& t) {
  // Same field order as parse_last_check_time() reads, so a valid time survives the round trip.
  return vq::platform::format_printf("%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year,
                                     t.hour, t.minute, t.second);
}

user_settings& get_user_settings() {
  auto& r = record();
  // r refers to the static record itself, so the reload fills the object returned below.
  if (!r) reload_user_settings();
  return *r;
}

bool set_user_setting(user_setting_field field, std::int32_t value) {
  get_user_settings().*field = value;
  const setting_row* row = row_of(field);
  return row != nullptr && vq::platform::get_profile().write_int(row->section, row->key, value);
}

std::int32_t toggle_user_setting(user_setting_field field) {
  // Any non-zero value counts as on: a stored 2 turns to 0, and the next call gives 1.
  const std::int32_t next = get_user_settings().*field != 0 ? 0 : 1;
  // The result of the write is dropped, so the new value is returned even when only memory
  // changed.
  set_user_setting(field, next);
  return next;
}

std::int32_t read_user_setting(user_setting_field field) {
  user_settings& settings = get_user_settings();
  // For a stored field the store wins over memory, which picks up a change made there since the
  // last load. Other fields return what the record holds.
  if (const setting_row* row = row_of(field)) {
    settings.*field = read_row(vq::platform::get_profile(), *row);
  }
  return settings.*field;
}

std::string_view user_setting_key(user_setting_field field) {
  const setting_row* row = row_of(field);
  return row != nullptr ? row->key : std::string_view();
}

void reload_user_settings() {
  user_settings fresh;
  fresh.load(vq::platform::get_profile());
  // Assigning to a filled record keeps the same object, so references from get_user_settings()
  // stay valid and see the new values. The switches that are not stored go back to on, as `fresh`
  // starts with their initializers.
  record() = std::move(fresh);
}

// Destroys the record: references obtained from get_user_settings() must not be used afterwards.
void reset_user_settings() { record().reset(); }
