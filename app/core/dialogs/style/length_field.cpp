/*
 * Keeps a number text, a list selection and the unit the text is written in consistent with each
 * other. Opening, refilling, typing and choosing a unit all end in set_text(), which stores the
 * text and runs the row's check; the check may replace the text and hand back a message id. List
 * positions and unit codes differ by unit_offset(), since one list leaves out percent. read()
 * turns text and unit back into a length.
 */
#include "app/core/dialogs/style/length_field.h"

#include <cmath>

#include "core/services/message_texts.h"
#include "core/services/number_text.h"
#include "platform/number_format.h"

namespace {

// The check and the unit change read this much of the field; the sheet reads more.
constexpr std::size_t k_checked_chars = 9;
constexpr std::size_t k_reexpress_capacity = 10;
constexpr std::size_t k_read_chars = 127;
// "Max. Equation Width": 1000 mm at most, percent taken against 12 pt.
constexpr float k_max_width_points = 2835.0f;
constexpr float k_width_percent_base = 12.0f;
constexpr std::int32_t k_width_reset = 100;

std::string whole_number(std::int32_t n) { return std::to_string(n); }

// 100 in the unit, or the limit's whole units where 100 of them lie beyond it
// (inches), so that the reset text passes the check it comes from.
std::string width_reset_text(std::int32_t unit) {
  // An inch is 72 points, so 100 of them would be 7200, above 2835; the result is floor(39.375) =
  // 39. One percent of 12 points is 0.12, so percent keeps 100. A factor that is not positive also
  // gives 100, which avoids the division.
  const float per_unit = cunit(unit, 1.0f).to_points_at(k_width_percent_base);
  if (!(per_unit > 0.0f) || per_unit * float(k_width_reset) <= k_max_width_points) return whole_number(k_width_reset);
  return whole_number(static_cast<std::int32_t>(std::floor(k_max_width_points / per_unit)));
}

}  // namespace

std::string trim_number_text(std::string text) {
  const std::size_t point = text.rfind('.');
  // Without this exit a whole number such as "100" would lose its own zeros in the loop below.
  if (point == std::string::npos || point == 0) return text;
  while (text.size() > point + 1 && text.back() == '0') text.pop_back();
  if (text.size() == point + 1) text.pop_back();
  return text;
}

std::string length_value_text(float value) {
  return trim_number_text(vq::platform::format_printf("%.3f", static_cast<double>(value)));
}

std::vector<const char*> length_field::unit_entries() const {
  switch (units_) {
    case unit_list_kind::all_units: return {k_unit_list_names.begin(), k_unit_list_names.end()};
    case unit_list_kind::no_percent: return {k_unit_list_names.begin() + 1, k_unit_list_names.end()};
    default: return {k_unit_list_names.front()};
  }
}

std::int32_t length_field::entry_count() const { return static_cast<std::int32_t>(unit_entries().size()); }

std::int32_t length_field::position_of_unit(std::int32_t unit) const {
  // Points have code 2: position 1 in the full list, position 0 in the one without percent, where
  // percent itself gives -1.
  const std::int32_t p = unit - unit_offset();
  return p >= 0 && p < entry_count() ? p : -1;
}

std::optional<std::int32_t> length_field::open(const cunit& stored) {
  // Only the unit is forced to percent here; the stored number is shown as it is, without
  // conversion.
  if (units_ == unit_list_kind::percent_only) {
    selection_ = 0;
    current_unit_ = cunit::percent;
  } else {
    selection_ = position_of_unit(stored.unit);
    current_unit_ = stored.unit;
  }
  return set_text(length_value_text(stored.value));
}

std::optional<std::int32_t> length_field::refill(const cunit& source) {
  // Unlike in open(), a percent_only list gets no selection here when the source has another unit,
  // and read() then returns that unit.
  selection_ = position_of_unit(source.unit);
  current_unit_ = source.unit;
  return set_text(length_value_text(source.value));
}

std::optional<std::int32_t> length_field::edit(std::string text) { return set_text(std::move(text)); }

std::optional<std::int32_t> length_field::choose_unit(std::int32_t position) {
  if (position < 0 || position >= entry_count()) return std::nullopt;
  selection_ = position;
  const std::int32_t unit = position + unit_offset();
  // current_unit_ still names the old unit at this point and is the source of the conversion, so
  // it changes only afterwards. selection_ is already the new one, because the check in set_text()
  // uses it.
  std::string text = reexpress_length_text(std::string_view(text_).substr(0, k_checked_chars), k_reexpress_capacity,
                                           current_unit_, unit, doc_);
  current_unit_ = unit;
  return set_text(std::move(text));
}

cunit length_field::read() const {
  const std::int32_t unit = selection_ >= 0 ? selection_ + unit_offset() : current_unit_;
  return cunit(unit, parse_length_text(std::string_view(text_).substr(0, k_read_chars)));
}

std::optional<std::int32_t> length_field::set_text(std::string text) {
  text_ = std::move(text);
  return run_check();
}

std::optional<std::int32_t> length_field::run_check() {
  const float value = parse_length_text(std::string_view(text_).substr(0, k_checked_chars));
  switch (check_.what) {
    case length_check::rule::by_unit: {
      if (selection_ < 0) return std::nullopt;
      // The range index counts units from 0 for percent, whichever list is shown: points give 1
      // with or without a percent entry.
      const auto violation = check_value_range(selection_ + unit_offset() - 1, value);
      if (!violation) return std::nullopt;
      // Every reset text lies inside its range: the check that the reset raises passes.
      text_ = std::string(violation->reset_text);
      return violation->message_id;
    }
    case length_check::rule::clamp:
      // With a range of 0 to 100, "250" becomes "100".
      if (value > float(check_.high)) text_ = whole_number(check_.high);
      if (value < float(check_.low)) text_ = whole_number(check_.low);
      return std::nullopt;
    case length_check::rule::equation_width: {
      if (value == 0.0f) return std::nullopt;
      const std::int32_t unit = selection_ + 1;
      // 40 inches are 2880 points and fail, so the text becomes "39"; a negative width fails too.
      const float points = cunit(unit, value).to_points_at(k_width_percent_base);
      if (points >= 0.0f && points <= k_max_width_points) return std::nullopt;
      text_ = width_reset_text(unit);
      return msg_range_0_999;
    }
    case length_check::rule::none: return std::nullopt;
  }
  return std::nullopt;
}
