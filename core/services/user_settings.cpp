#include "core/services/user_settings.h"

#include <optional>

#include "platform/paths.h"
#include "platform/profile_store.h"

namespace {

struct setting_row {
  std::string_view section;
  std::string_view key;
  user_setting_field field;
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
    {"ImpExpOptions", "UseDefaultPathStyleSet", &user_settings::UseDefaultPathStyleSet, 0, true},
};
// clang-format on

constexpr std::string_view k_impexp_section = "ImpExpOptions";
constexpr std::string_view k_style_set_path_key = "DefaultPathStyleSet";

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
  static std::optional<user_settings> settings;
  return settings;
}

}  // namespace

void user_settings::load(const vq::platform::profile_store& store) {
  for (const auto& row : k_settings) this->*row.field = read_row(store, row);
  DefaultPathStyleSet = store.get_string(k_impexp_section, k_style_set_path_key,
                                         vq::platform::documents_dir().string());
}

user_settings& get_user_settings() {
  auto& r = record();
  if (!r) reload_user_settings();
  return *r;
}

bool set_user_setting(user_setting_field field, std::int32_t value) {
  get_user_settings().*field = value;
  const setting_row* row = row_of(field);
  return row != nullptr && vq::platform::get_profile().write_int(row->section, row->key, value);
}

std::int32_t toggle_user_setting(user_setting_field field) {
  const std::int32_t next = get_user_settings().*field != 0 ? 0 : 1;
  set_user_setting(field, next);
  return next;
}

std::int32_t read_user_setting(user_setting_field field) {
  user_settings& settings = get_user_settings();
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
  record() = std::move(fresh);
}

void reset_user_settings() { record().reset(); }
