#pragma once
// Lining up an inline equation's baseline with the text: the anchor
// character's baseline shift is set from the "%%Baseline:" value of the EPS
// and the top of the graphic's bounds. An equation is aligned when its
// baseline value B equals its height H plus the current shift s (32-bit floats).
#include <cstdint>
#include <string>

#include "plugin/host/HostTypes.h"

struct eps_header_values {
  PMRect box;
  float baseline = 0;
  bool show_baseline = false;
};

// The header of a frame's EPS; false when the EPS cannot be read.
bool read_frame_eps_header(const UIDRef& frame, eps_header_values& out);
// 0 when the baseline of the frame's EPS was read.
std::int32_t read_equation_baseline(const UIDRef& frame, float& baseline);
// Reads the file's bounding box and baseline (later lines win) and shifts the
// inline item by baseline + top of its bounds in its parent. 0 on success.
std::int32_t align_equation_baseline(const UIDRef& item, const std::string& file);
// 0 on success; nothing is done (0) for an item that is not anchored in text.
std::int32_t set_inline_baseline_shift(const UIDRef& item, float shift);
bool is_equation_aligned(const UIDRef& frame);
// Top of the item's bounds in its parent's coordinates; false without geometry.
bool item_top_in_parent(const UIDRef& item, double& top);
// Makes a text range the active selection: 0 on success.
std::int32_t apply_at_text_focus(const UIDRef& story, std::int32_t start, std::int32_t end);
