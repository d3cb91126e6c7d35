#pragma once
// Plain records of the font service: what a font is asked for and what it
// answers. All lengths are device units (pixels at the DC's resolution).
#include <cstdint>
#include <string>
#include <vector>

namespace vq::platform {

// A character code of a font: 0..255 a byte of the face's own code map,
// 256..0xFFFF a double-byte code; with unicode_code_flag set, the Unicode
// character of the low 21 bits, found in the face's Unicode character map.
using font_code = std::uint32_t;
inline constexpr font_code unicode_code_flag = 0x80000000u;
constexpr font_code unicode_font_code(char32_t code_point) { return unicode_code_flag | font_code(code_point); }
constexpr bool is_unicode_font_code(font_code code) { return (code & unicode_code_flag) != 0; }

// Character sets a caller may name; only the default and ANSI sets exist here
// (symbol faces are recognised by their own code map, not by the request).
enum class font_charset : std::uint8_t { ansi = 0, default_set = 1, symbol = 2, shiftjis = 128 };

// Longest face name a font request keeps (longer names are cut, in bytes).
constexpr std::size_t max_face_name_bytes = 31;

struct font_request {
  std::string face;             // family name as stored (Windows-1252 bytes, or UTF-8);
                                // cut to 31 bytes when the font is made
  std::int32_t height = 0;      // em height in device units (GDI's negative lfHeight): 1..32767
  std::int32_t width = 0;       // 0: natural; else the forced average character width
                                // in device units (stretches glyphs horizontally)
  std::int32_t weight = 400;    // 400 normal, 700 bold (anything >= 600 counts as bold)
  bool italic = false;
  font_charset charset = font_charset::default_set;
  std::uint8_t quality = 0;     // GDI's lfQuality: 3 draws without antialiasing; metrics never change
};

// lfQuality value that turns antialiasing off.
constexpr std::uint8_t nonantialiased_quality = 3;

// Font-wide metrics, as a text-metrics query answers them.
struct text_metrics {
  std::int32_t ascent = 0;            // baseline to cell top
  std::int32_t descent = 0;           // baseline to cell bottom (positive)
  std::int32_t height = 0;            // ascent + descent
  std::int32_t internal_leading = 0;  // height - em height
  std::int32_t external_leading = 0;  // recommended gap between lines
  std::int32_t ave_char_width = 0;    // the forced width when one was asked for
  std::int32_t max_char_width = 0;
};

// Metrics of one glyph in the sense of GGO_METRICS: the black box is the ink
// box grown to whole device units; origin_y is measured UP from the baseline to
// the ink top. An empty glyph (a space) reports a 1 x 1 box at origin (0, 0).
struct glyph_metrics {
  std::uint32_t black_box_x = 0;
  std::uint32_t black_box_y = 0;
  std::int32_t origin_x = 0;
  std::int32_t origin_y = 0;
  std::int16_t cell_inc_x = 0;
  std::int16_t cell_inc_y = 0;
  bool operator==(const glyph_metrics&) const = default;
};

struct outline_point {
  double x = 0;
  double y = 0;
  bool operator==(const outline_point&) const = default;
};

enum class segment_kind : std::uint8_t { line, quadratic, cubic };

// One segment from the previous end point: a line uses p[0]; a quadratic
// curve p[0] (control), p[1] (end); a cubic p[0], p[1] (controls), p[2] (end).
struct outline_segment {
  segment_kind kind = segment_kind::line;
  outline_point p[3];
};

// A closed contour; the last segment ends at `start`.
struct outline_contour {
  outline_point start;
  std::vector<outline_segment> segments;
};

// A glyph outline in device units relative to the glyph origin on the
// baseline, y growing DOWN (screen sense), with the glyph's advance.
struct glyph_outline {
  std::vector<outline_contour> contours;
  double advance_x = 0;
};

}  // namespace vq::platform
