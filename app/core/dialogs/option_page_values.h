#pragma once
// How the Import/Export Options pages map their controls to values: the image-size
// boxes ("CopyRate", "ExportRate"), the PNG resolution list ("PNGRes"), the text forms
// of the clipboard and the LaTeX package bits.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::int32_t k_default_copy_rate = 100;
inline constexpr std::int32_t k_default_export_rate = 200;
inline constexpr std::int32_t k_default_png_resolution = 72;

// The eleven sizes from "50%" to "800%", plus the stored value as a twelfth item when
// it is in range but not listed; `selected` indexes `items`. Out of range: `fallback`.
struct image_rate_list {
  std::vector<std::string> items;
  std::int32_t selected = 0;
};
image_rate_list make_image_rate_list(std::int32_t stored, std::int32_t fallback);
// The box's text read back: a final "%" dropped, the number it starts with (`fallback`
// when there is none); outside 50..800 it becomes `fallback` and `beep` is set.
struct image_rate_reading {
  std::int32_t value = 0;
  bool beep = false;
};
image_rate_reading read_image_rate(std::string_view text, std::int32_t fallback);

// The PNG resolution list: 13 entries, the last "No Resolution info" (0).
const std::array<std::string_view, 13>& png_resolution_items();
// The entry shown for a stored value (outside 0..1200 or unlisted: the first entry).
std::int32_t png_resolution_index(std::int32_t stored);
// The value written for an entry (no selection, -1: 72).
std::int32_t png_resolution_value(std::int32_t index);

// The clipboard text forms, in list order, with their codes.
struct clipboard_text_form {
  std::string_view label;
  std::int16_t code;
};
const std::array<clipboard_text_form, 6>& clipboard_text_forms();
// The list entry of a code, -1 when none has it.
std::int32_t clipboard_text_form_index(std::int32_t code);

// LaTeX packages: item i stands for the bit 2 << i.
const std::array<std::string_view, 9>& latex_package_items();
bool is_latex_package_selected(std::int32_t bits, std::int32_t item);
std::int32_t latex_package_bits(const std::array<bool, 9>& selected);

// The General page's three profile settings, each as it is read when the page opens.
std::int32_t stored_copy_rate();
std::int32_t stored_export_rate();
std::int32_t stored_png_resolution();
void store_general_settings(std::int32_t copy_rate, std::int32_t export_rate, std::int32_t png_resolution);
