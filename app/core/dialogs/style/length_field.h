#pragma once
// A length as the style pages edit it: a number field beside a unit list. The field
// keeps the unit its text is written in; picking another unit re-expresses the same
// length, typing is checked against the range of the row, and the sheet reads the
// text and the unit back. The window binds a text control and a choice to one of these.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/cunit.h"

class ceqn;

// The six entries of a full unit list; position p is unit code p + 1.
inline constexpr std::array<const char*, 6> k_unit_list_names{"%", "pt", "q", "mm", "inch", "pica"};

// A "%.3f" text without trailing zeros, and without the point when nothing follows
// it ("2.500" -> "2.5", "12.000" -> "12"); a text whose only point is its first
// character, or without one, stays as it is.
std::string trim_number_text(std::string text);
// A stored value as the fields show it.
std::string length_value_text(float value);

enum class unit_list_kind : std::uint8_t {
  all_units,            // the six units
  no_percent,           // the five units without "%" (the full size)
  percent_only,         // "%" alone, shown in percent whatever was stored
  percent_only_stored,  // "%" alone, opened on the stored unit (no entry when not percent)
};

// The check a row runs whenever its text changes.
struct length_check {
  enum class rule : std::uint8_t {
    by_unit,         // the range of the selected unit, with its message and reset text
    clamp,           // kept within [low, high] without a message
    equation_width,  // 0, or at most 2835 points (1000 mm)
    none,
  };
  rule what = rule::by_unit;
  std::int16_t low = 0;
  std::int16_t high = 0;
};
inline constexpr length_check k_by_unit{};
inline constexpr length_check clamp_to(std::int16_t low, std::int16_t high) {
  return {length_check::rule::clamp, low, high};
}

class length_field {
 public:
  // `doc` is the document whose full size percent lengths are taken against.
  length_field(unit_list_kind units, length_check check, const ceqn* doc)
      : units_(units), check_(check), doc_(doc) {}

  std::vector<const char*> unit_entries() const;

  // Each step answers the message the check raised (a message id), if any.
  // Opening the page on a stored length.
  std::optional<std::int32_t> open(const cunit& stored);
  // The sheet's Factory Setting and Use Default: the list shows the unit's entry (none
  // when the list has no such entry), the text the value, the unit becomes current.
  std::optional<std::int32_t> refill(const cunit& source);
  // The field's whole text after the user changed it.
  std::optional<std::int32_t> edit(std::string text);
  // The user picked an entry of the unit list.
  std::optional<std::int32_t> choose_unit(std::int32_t position);

  // What the sheet stores: the number of the text (picas and points as in 1p6) in the
  // selected unit; without a selection, the unit the text is written in.
  cunit read() const;

  const std::string& text() const { return text_; }
  std::int32_t selection() const { return selection_; }
  std::int32_t current_unit() const { return current_unit_; }
  unit_list_kind units() const { return units_; }
  const length_check& check() const { return check_; }

 private:
  std::int32_t unit_offset() const { return units_ == unit_list_kind::no_percent ? 2 : 1; }
  std::int32_t entry_count() const;
  std::int32_t position_of_unit(std::int32_t unit) const;
  std::optional<std::int32_t> set_text(std::string text);
  std::optional<std::int32_t> run_check();

  unit_list_kind units_;
  length_check check_;
  const ceqn* doc_;
  std::string text_;
  std::int32_t selection_ = -1;
  std::int32_t current_unit_ = cunit::points;
};
