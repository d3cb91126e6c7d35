/*
 * Turns the bounding box and baseline of an equation's EPS into a baseline shift and sets it
 * through the host's text attributes. The values come from a file or from the frame's own EPS, and
 * both ways share one formula and one setter. The setter works on the active selection, so it
 * selects the item first and leaves it selected.
 */
#include "plugin/baseline_alignment.h"

#include <memory>

#include "plugin/byte_buffer.h"
#include "plugin/eps_header.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host/IPMStream.h"
#include "plugin/host/ISelection.h"
#include "plugin/page_items.h"
#include "plugin/plugin_session.h"
#include "plugin/stream_bytes.h"

namespace {

constexpr std::size_t k_short_line_buffer = 256;

}  // namespace

bool read_frame_eps_header(const UIDRef& frame, eps_header_values& out) {
  std::unique_ptr<IPMStream> stream(open_eps_stream(frame));
  return stream && read_eps_header(stream.get(), out.box, out.baseline, out.show_baseline);
}

// A box 20 high with its baseline 15 below the top gives 15 - 20 = -5. The height is narrowed to
// float before the subtraction, and is_equation_aligned compares for exact equality, so setting
// and testing must both go through this function.
float aligned_baseline_shift(float baseline, const PMRect& box) { return baseline - static_cast<float>(box.Height()); }

std::int32_t align_equation_baseline(const UIDRef& item, const std::string& file) {
  byte_buffer bytes;
  if (read_file_bytes(file, bytes)) return 1;
  const std::string_view text = bytes.view();
  PMRect box;
  double a = 0;
  const std::int32_t n = count_eps_lines(text);
  for (std::int32_t k = 0; k < n; ++k) {
    const std::string line = get_eps_line(text, k, k_short_line_buffer);
    if (starts_with_bounding_box(line)) parse_eps_bounding_box(line, box);
    if (starts_with_baseline(line)) a = parse_eps_baseline(line);
  }
  return set_inline_baseline_shift(item, aligned_baseline_shift(static_cast<float>(a), box));
}

std::int32_t align_inline_equation(const UIDRef& frame) {
  eps_header_values h;
  if (!read_frame_eps_header(frame, h)) return 1;
  return set_inline_baseline_shift(frame, aligned_baseline_shift(h.baseline, h.box));
}

std::int32_t set_inline_baseline_shift(const UIDRef& item, float shift) {
  // This test comes before SelectItems, so an item that is not anchored leaves the user's
  // selection as it was.
  if (!is_inline_item(item)) return 0;
  ISelectionMgr* selection = vq_session()->Selection();
  selection->SelectItems({item});
  ITextAttributeSuite* attributes = selection->TextAttributes();
  if (attributes == nullptr || !attributes->CanApply() || attributes->IsRefused()) return 1;
  return attributes->SetBaselineShift(shift) == kSuccess ? 0 : 1;
}

// Reads the shift from the active selection, not from the frame, so the frame's anchor must
// already be selected. A header or shift that cannot be read counts as not aligned.
bool is_equation_aligned(const UIDRef& frame) {
  eps_header_values h;
  ITextAttributeSuite* attributes = vq_session()->Selection()->TextAttributes();
  float s = 0;
  if (!read_frame_eps_header(frame, h) || attributes == nullptr || !attributes->GetBaselineShift(s)) return false;
  // Compared as the align commands set it, so that an aligned equation tests aligned.
  return s == aligned_baseline_shift(h.baseline, h.box);
}

std::int32_t apply_at_text_focus(const UIDRef& story, std::int32_t start, std::int32_t end) {
  if (!story.IsValid()) return 1;
  vq_session()->Selection()->SelectText(story, start, end);
  return 0;
}
