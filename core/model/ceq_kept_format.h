#pragma once
// Explicit format values that layout replaced by the values it computes: a
// template gives its glyphs and slot boxes its own level, a stretchy glyph or
// an integral takes the size of its level, a symbol the face of its font
// slot. The node's fields hold what layout computed (drawing uses them); the
// native writer writes the values kept here, so that a document saved
// without edits gives back the equation that was read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ceq;

struct ceq_kept_format {
  uint32_t fields = 0;  // ceq_flag_level | ceq_flag_face | ceq_flag_size: the values kept
  int32_t level = 0;
  int32_t computed_level = 0;
  float size = 0.0f;
  float computed_size = 0.0f;
  std::string face;
  std::string computed_face;
};

// The values the native text gets for attribute fields 3, 6 and 7: the kept
// value while the node still holds what layout computed in its place, else
// the node's own (an edit after the layout wins).
int32_t stored_size_level(const ceq* node);  // as ceq::get_size_level
float stored_font_size(const ceq* node);
std::string_view stored_face(const ceq* node);

// Taken by the layout driver around a layout that may overwrite explicit
// values: the node itself, or a template and its children. Afterwards every
// explicit value (flags 0x2, 0x10, 0x20) that the layout changed is kept.
class ceq_format_keeper {
 public:
  void capture(ceq* node);
  // Keeps what changed since capture.
  void record();

 private:
  struct entry {
    ceq* node;
    uint32_t fields;
    int32_t level;
    float size;
    std::string face;
  };
  std::vector<entry> entries_;
};
