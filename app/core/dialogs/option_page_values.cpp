/*
 * Maps the option pages' controls to stored numbers and back. Lists are matched by position: an
 * index into the shown items is also the index into the table of values or the bit number, so both
 * must change together. Rates and resolutions are checked when they are read from the profile, and
 * a value out of range gives way to the default.
 */
#include "app/core/dialogs/option_page_values.h"

#include <charconv>
#include <cstdio>

#include "platform/profile_store.h"

namespace {

constexpr std::string_view k_section = "VQSetting";
constexpr std::array<std::int32_t, 11> k_rates{50, 100, 125, 150, 200, 300, 400, 500, 600, 700, 800};
// Same order as png_resolution_items, which is not sorted; reordering one alone would store a
// different resolution than the list shows.
constexpr std::array<std::int32_t, 13> k_resolutions{72, 144, 216, 288, 360, 576, 96, 100, 150, 200, 300, 600, 0};

// The cast turns a negative number into a huge one, which then fails the upper bound.
bool rate_in_range(std::int32_t v) { return static_cast<std::uint32_t>(v) >= 50 && static_cast<std::uint32_t>(v) <= 800; }

}  // namespace

image_rate_list make_image_rate_list(std::int32_t stored, std::int32_t fallback) {
  // Only the stored value is checked; the fallback is taken as given and gets an item of its own
  // if it is not listed.
  if (!rate_in_range(stored)) stored = fallback;
  image_rate_list list;
  for (std::size_t i = 0; i < k_rates.size(); ++i) {
    list.items.push_back(std::to_string(k_rates[i]) + "%");
    if (k_rates[i] == stored) list.selected = static_cast<std::int32_t>(i);
  }
  // `selected` starts at 0, so it cannot tell "50%" from not found; comparing the texts does. A
  // stored 175 becomes the twelfth item, index 11.
  if (list.items[static_cast<std::size_t>(list.selected)] != std::to_string(stored) + "%") {
    list.items.push_back(std::to_string(stored) + "%");
    list.selected = static_cast<std::int32_t>(list.items.size()) - 1;
  }
  return list;
}

image_rate_reading read_image_rate(std::string_view text, std::int32_t fallback) {
  std::string copy(text);
  if (!copy.empty() && copy.back() == '%') copy.back() = ' ';
  int value = fallback;
  // Reading stops at the first character that is no digit, so "150%" and "150 x" both give 150.
  // Text without a number takes the fallback, and with a fallback in range there is no beep; "900"
  // gives the fallback and a beep.
  if (std::sscanf(copy.c_str(), "%d", &value) != 1) value = fallback;
  if (!rate_in_range(value)) return {fallback, true};
  return {value, false};
}

const std::array<std::string_view, 13>& png_resolution_items() {
  static constexpr std::array<std::string_view, 13> items{
      "72 dpi",  "144 dpi", "216 dpi", "288 dpi", "360 dpi", "576 dpi",           "96 dpi",
      "100 dpi", "150 dpi", "200 dpi", "300 dpi", "600 dpi", "No Resolution info"};
  return items;
}

std::int32_t png_resolution_index(std::int32_t stored) {
  // 0 is a valid value and selects the last entry. An unlisted value in range, such as 250, finds
  // no match and shows the first entry.
  if (stored < 0 || stored > 1200) stored = k_default_png_resolution;
  for (std::size_t i = 0; i < k_resolutions.size(); ++i) {
    if (k_resolutions[i] == stored) return static_cast<std::int32_t>(i);
  }
  return 0;
}

std::int32_t png_resolution_value(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(k_resolutions.size())) return k_default_png_resolution;
  return k_resolutions[static_cast<std::size_t>(index)];
}

const std::array<clipboard_text_form, 6>& clipboard_text_forms() {
  // The codes skip 6, so an entry's code cannot be computed from its position and has to be looked
  // up.
  static constexpr std::array<clipboard_text_form, 6> forms{{{"MathML", 1},
                                                            {"AMS LaTeX", 2},
                                                            {"LaTeX", 3},
                                                            {"Plain TeX", 4},
                                                            {"MediaWIKI TeXvc", 5},
                                                            {"Velmorant VQF", 7}}};
  return forms;
}

std::int32_t clipboard_text_form_index(std::int32_t code) {
  const auto& forms = clipboard_text_forms();
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (forms[i].code == code) return static_cast<std::int32_t>(i);
  }
  return -1;
}

const std::array<std::string_view, 9>& latex_package_items() {
  // The position decides the package's bit, so inserting or moving a name changes what stored bits
  // mean.
  static constexpr std::array<std::string_view, 9> items{"color.sty",    "latexsym.sty",   "mathabx.sty",
                                                         "txfonts.sty",  "pxfonts.sty",    "wasysym.sty",
                                                         "MnSymbol.sty", "mathdesign.sty", "eurosym.sty"};
  return items;
}

bool is_latex_package_selected(std::int32_t bits, std::int32_t item) { return (bits & (2 << item)) != 0; }

std::int32_t latex_package_bits(const std::array<bool, 9>& selected) {
  std::int32_t bits = 0;
  for (std::size_t i = 0; i < selected.size(); ++i) {
    // Items 0 and 2 give 2 + 8 = 10, and the last item gives 512. Bit 0 belongs to no item and
    // stays clear.
    if (selected[i]) bits |= 2 << i;
  }
  return bits;
}

std::int32_t stored_copy_rate() {
  const std::int32_t v = vq::platform::get_profile().get_int(k_section, "CopyRate", k_default_copy_rate);
  return rate_in_range(v) ? v : k_default_copy_rate;
}

std::int32_t stored_export_rate() {
  const std::int32_t v = vq::platform::get_profile().get_int(k_section, "ExportRate", k_default_export_rate);
  return rate_in_range(v) ? v : k_default_export_rate;
}

std::int32_t stored_png_resolution() {
  const std::int32_t v = vq::platform::get_profile().get_int(k_section, "PNGRes", k_default_png_resolution);
  // Unlike the rates, 0 passes here, and an unlisted value up to 1200 is returned unchanged.
  return v < 0 || v > 1200 ? k_default_png_resolution : v;
}

void store_general_settings(std::int32_t copy_rate, std::int32_t export_rate, std::int32_t png_resolution) {
  vq::platform::profile_store& profile = vq::platform::get_profile();
  // The three values are written as given; the range tests happen in the stored_ functions when
  // they are read again.
  profile.write_int(k_section, "CopyRate", copy_rate);
  profile.write_int(k_section, "ExportRate", export_rate);
  profile.write_int(k_section, "PNGRes", png_resolution);
}
