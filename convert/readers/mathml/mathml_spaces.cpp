/*
 * Turns a width written as MathML text into a list of the editor's space kinds. The text is first
 * looked up as it stands; failing that, it is parsed to ems, split into whole ems and matched to
 * the nearest space for the rest. A Unicode space character takes the same path, its width in ems
 * written out as text first. The tables here are constant, so no call depends on an earlier one.
 */
#include "convert/readers/mathml/mathml_spaces.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "convert/tree/tables/conversion_table_records.h"
#include "convert/tree/tables/conversion_tables.h"
#include "convert/tree/tables/space_lookup.h"
#include "platform/number_format.h"

namespace {

struct named_space {
  const char* name;
  double em;
};

// The named widths of MathML 2, in eighteenths of an em.
constexpr named_space k_named_spaces[] = {
    {"veryverythinmathspace", 1.0 / 18}, {"verythinmathspace", 2.0 / 18}, {"thinmathspace", 3.0 / 18},
    {"mediummathspace", 4.0 / 18},       {"thickmathspace", 5.0 / 18},    {"verythickmathspace", 6.0 / 18},
    {"veryverythickmathspace", 7.0 / 18},
};

struct unit_factor {
  const char* unit;
  mathml_unit factor;
};
constexpr unit_factor k_units[] = {
    {"pt", {1.0, false}},         {"px", {0.75, false}}, {"mm", {72.0 / 25.4, false}}, {"cm", {72.0 / 2.54, false}},
    {"in", {72.0, false}},        {"pc", {12.0, false}}, {"bp", {1.0, false}},         {"em", {1.0, true}},
    {"ex", {0.43, true}},         {"mu", {1.0 / 18, true}},
};

struct character_space {
  int32_t code_point;
  double em;
};
// clang-format off
constexpr character_space k_character_spaces[] = {
    {0x2002, 0.5}, {0x2003, 1.0}, {0x2004, 1.0 / 3}, {0x2006, 1.0 / 6}, {0x2007, 0.5}, {0x2008, 0.25},
    {0x205F, 4.0 / 18}, {0x3000, 1.0},
};
// clang-format on

}  // namespace

bool mathml_length_in_em(std::string_view text, double em_points, double& em) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Names go first because they hold no number and would fail the parse below.
  if (const std::optional<double> named = mathml_named_space_em(text)) return em = *named, true;
  std::string_view number = text;
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const size_t used = vq::platform::parse_double_prefix(number, value);
  if (used == 0) return false;
  const std::string_view unit = number.substr(used);
  // The output is written even when the result is false here, so callers must test the result
  // before using it.
  if (unit.empty()) return em = value, value == 0;  // a bare number is a length only when 0
  const std::optional<mathml_unit> u = mathml_length_unit(unit);
  if (!u) return false;
  if (u->of_em) return em = value * u->factor, true;
  // Page units need the em size: "5px" at 12 points is 3.75 / 12 = 0.3125 em. With no positive
  // size the length still counts as read, but as 0, which yields no spaces.
  return em = em_points > 0 ? value * u->factor / em_points : 0, true;
}

std::optional<mathml_unit> mathml_length_unit(std::string_view unit) {
  for (const unit_factor& u : k_units) {
    if (unit == u.unit) return u.factor;
  }
  return std::nullopt;
}

std::optional<double> mathml_named_space_em(std::string_view name) {
  for (const named_space& s : k_named_spaces) {
    if (name == s.name) return s.em;
  }
  return std::nullopt;
}

std::vector<int32_t> space_kinds_for_width(const std::string& width, double em_points, int platform, int version) {
  const int32_t exact = find_space_by_mathml_width(width, platform, version);
  if (exact != -1) return {exact};
  double em = 0;
  if (!mathml_length_in_em(width, em_points, em)) return {};
  return space_kinds_for_em(em, platform, version);
}

std::vector<int32_t> space_kinds_for_em(double em, int platform, int version) {
  std::vector<int32_t> kinds;
  // The negated test also turns away NaN, and the upper limit bounds the loop below.
  if (!(em > 0) || em > 100) return kinds;
  const auto widths = space_em_widths();
  // Whole ems first, then the one space nearest to what is left.
  const double whole = 1.0;
  // The 0.05 lets a near miss count as a whole em: 2.3 gives two and leaves 0.3, while 0.97 gives
  // one and leaves -0.03, to which nothing more is added.
  while (em > whole - 0.05) {
    kinds.push_back(find_space_by_width("1", "em", platform, version));
    em -= whole;
  }
  int32_t best = -1;
  double best_error = em;  // nothing at all is an answer too
  for (const space_width_record& row : widths) {
    if (!version_applies(row.min_windows, row.min_mac, platform, version)) continue;
    const double error = std::fabs(row.width - em);
    // Strictly smaller, so a space is added only if it comes closer than leaving the gap: with 0.3
    // left, a width of 0.7 misses by 0.4 and is passed over.
    if (error < best_error) {
      best = row.kind;
      best_error = error;
    }
  }
  if (best != -1) kinds.push_back(best);
  return kinds;
}

int32_t space_kind_of_character(int32_t code_point, int platform, int version) {
  for (const character_space& s : k_character_spaces) {
    if (s.code_point != code_point) continue;
    // The em size of 0 is harmless, since a width in "em" never uses it.
    std::vector<int32_t> kinds = space_kinds_for_width(vq::platform::format_printf("%.4fem", s.em), 0, platform, version);
    // A character stands for one kind, so a width that needs several spaces, or none, has no
    // answer.
    return kinds.size() == 1 ? kinds.front() : -1;
  }
  return -1;
}
