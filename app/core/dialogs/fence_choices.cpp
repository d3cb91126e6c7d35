/*
 * Converts between fence list entries and glyph subtypes, applies the mirror and keep-one-symbol
 * rules to clicks, and builds the height texts. The glyph table has two columns of 13 entries, so
 * an entry and its partner are 13 apart. The height of a fence's content is brought back to zoom
 * 100 before it can go into the total.
 */
#include "app/core/dialogs/fence_choices.h"

#include <array>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"
#include "core/services/number_text.h"

namespace {

// clang-format off
constexpr std::array<std::int16_t, k_fence_entries> k_glyphs{
    3, 5, 7, 9, 33, 39, 13, 11, 63, 65, 67, 22, 24,     // first column
    4, 6, 8, 10, 34, 40, 14, 12, 64, 66, 68, 57, -1};  // second column
// clang-format on

constexpr std::int32_t k_column = 13;

// Bars have no partner. Without this test entry 12 would mirror to 12 + 13 = 25, which is "none".
bool is_bar(std::int32_t entry) { return entry == 11 || entry == 12 || entry == 24; }

}  // namespace

std::int16_t fence_glyph_of_entry(std::int32_t entry) {
  return entry >= 0 && entry < k_fence_entries ? k_glyphs[static_cast<std::size_t>(entry)] : -1;
}

std::int32_t fence_entry_of_glyph(std::int32_t subtype) {
  for (std::int32_t i = 0; i < k_fence_none; ++i) {
    if (k_glyphs[static_cast<std::size_t>(i)] == subtype) return i;
  }
  return k_fence_none;
}

std::int32_t mirrored_fence_entry(std::int32_t entry) {
  if (is_bar(entry) || entry == k_fence_none) return entry;
  if (entry >= 0 && entry < k_column) return entry + k_column;
  if (entry >= k_column && entry < k_fence_none) return entry - k_column;
  return k_fence_none;
}

// Choosing "none" on the left leaves the right side alone even when symmetrical. The fallback 13
// is the partner of entry 0, the one click_right falls back to.
void fence_sides::click_left(std::int32_t entry) {
  left = entry;
  if (symmetrical && entry != k_fence_none) right = mirrored_fence_entry(entry);
  // A new fence keeps at least one symbol.
  if (!change_current && left == k_fence_none && right == k_fence_none) right = 13;
}

void fence_sides::click_right(std::int32_t entry) {
  right = entry;
  if (!change_current && left == k_fence_none && right == k_fence_none) left = 0;
}

std::string keep_digits(std::string_view text, std::int32_t& caret, bool leading_minus) {
  std::string out;
  std::int32_t removed_before = 0;
  std::int32_t index = 0;  // in characters: a UTF-8 sequence is one character
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool continuation = (c & 0xC0) == 0x80;
    // The minus is accepted while nothing has been kept yet, so "a-5" gives "-5" but "5-5" gives
    // "55".
    if ((c >= '0' && c <= '9') || (leading_minus && c == '-' && out.empty())) {
      out += static_cast<char>(c);
    } else if (!continuation && index < caret) {
      ++removed_before;
    }
    if (!continuation) ++index;
  }
  // "1a2" with the caret at 3 becomes "12" with the caret at 2. The "0" put in for an empty result
  // does not move the caret.
  caret -= removed_before;
  if (out.empty()) out = "0";
  return out;
}

fence_height_texts fence_height_text(std::int32_t level, std::int32_t unit_code, float unit_value,
                                     std::int32_t display_unit, float content_points, float full_points) {
  cunit unit(unit_code, unit_value);
  unit.set_unit(display_unit, full_points);
  // The step is the growth of both ends together, so each end shows half of it: step 4 on content
  // 12 gives 2 and 16.
  const float step = static_cast<float>(level) * unit.value;
  const cunit content(cunit::points, content_points > 0.0f ? content_points : full_points);
  const float total = step + content.convert(display_unit, full_points);
  char label[4] = {};
  unit.get_unit_label(label);
  return {format_number(step * 0.5f, 3, true), format_number(total, 3) + " " + label};
}

float fence_content_points(const ceqn& doc, const ceq* fence) {
  const ceq* content = fence ? fence->child : nullptr;
  if (!content) return 0.0f;
  // The layout measured in device units at the zoom of its last full pass.
  const std::int32_t zoom = doc.layout_zoom > 0 ? doc.layout_zoom : 100;
  // A box 40 units high laid out at zoom 200 gives 20.
  return static_cast<float>(content->box.height()) * 100.0f / static_cast<float>(zoom);
}
