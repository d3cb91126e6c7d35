#pragma once
#include <cstdint>

#include "core/base/mystring.h"

// Font record: face, bold/italic bits, size in points and the metrics of the
// last measurement (device units of the measuring context).
class myfont {
 public:
  static constexpr int32_t face_bold = 1;
  static constexpr int32_t face_italic = 2;
  // Longest face name handed to the font service (bytes).
  static constexpr uint32_t max_face_bytes = 31;

  myfont() = default;
  myfont(const char* face_name, int32_t flags, float size_pt);
  virtual ~myfont() = default;
  myfont(const myfont&) = default;
  myfont& operator=(const myfont&) = default;

  // New size = size + value (relative) or value; a result <= 0 is ignored.
  void set_size(float value, bool relative);
  // Copies face, flags and metrics, and the size unless this size is <= 0.
  void copy_font_to(myfont& other) const;
  // Measures ascent, descent and leading at size x scale / 100 (percent).
  void measure(float scale_percent);

  mystring face;
  int32_t face_flags = 0;  // face_bold | face_italic
  float size = 0.0f;       // points
  int32_t ascent = 0;
  int32_t descent = 0;
  float leading = 0.0f;
};
