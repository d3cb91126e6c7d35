#pragma once
// Lining up an inline equation's baseline with the text. An inline graphic
// stands on the text baseline with its bottom; the "%%Baseline:" value B of its
// EPS is the distance from the top of its bounding box (height H) down to the
// equation's baseline, which so lies H - B above the text's. The anchor
// character's baseline shift B - H brings it down onto the text baseline. The
// rule uses the EPS alone: where the host puts the graphic's origin in its
// parent does not enter.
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
// The shift that puts the equation's baseline on the text's (32-bit floats).
float aligned_baseline_shift(float baseline, const PMRect& box);
// Reads the file's bounding box and baseline (later lines win) and shifts the
// inline item onto the text baseline. 0 on success.
std::int32_t align_equation_baseline(const UIDRef& item, const std::string& file);
// The same from the frame's own EPS. 0 on success.
std::int32_t align_inline_equation(const UIDRef& frame);
// 0 on success; nothing is done (0) for an item that is not anchored in text.
std::int32_t set_inline_baseline_shift(const UIDRef& item, float shift);
// The current shift of the active selection is the aligned one.
bool is_equation_aligned(const UIDRef& frame);
// Makes a text range the active selection: 0 on success.
std::int32_t apply_at_text_focus(const UIDRef& story, std::int32_t start, std::int32_t end);
