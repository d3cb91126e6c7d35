#pragma once
// A deterministic font back-end for layout tests: every glyph is a box whose
// sizes come from a table in thousandths of an em, so a font of em height 1000
// answers the table's numbers exactly and other heights scale them (device
// value = table value x em height / 1000, rounded half away from zero; a forced
// width scales x by width / natural average width). Black boxes grow to whole
// units outwards, as GDI's do.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/fonts/font_engine.h"

namespace vq::platform {

// One glyph box, thousandths of an em; y up from the baseline. A glyph whose
// ink is empty (right <= left) reports GDI's 1 x 1 box at origin (0, 0).
struct fake_glyph {
  std::int32_t advance = 500;
  std::int32_t ink_left = 50;
  std::int32_t ink_right = 450;
  std::int32_t ink_bottom = 0;
  std::int32_t ink_top = 700;
};

struct fake_face {
  std::string family = "VQFake";
  std::int32_t ascent = 800;            // thousandths of an em
  std::int32_t descent = 200;
  std::int32_t external_leading = 0;
  std::int32_t ave_char_width = 500;
  bool symbol_encoded = false;
  bool double_byte = false;             // has glyphs for double-byte codes
  fake_glyph default_glyph{};
  std::map<std::uint16_t, fake_glyph> glyphs;  // per-code overrides
  std::set<std::uint16_t> missing;             // codes without a glyph
  std::set<char32_t> characters;               // Unicode characters it holds (default glyph)
};

// Default table: face "VQFake" (the substitute for unknown faces); code 32 is
// an empty space glyph of advance 250; codes 0..31 are missing.
fake_face default_fake_face();

class fake_font_engine : public font_engine {
 public:
  // Holds default_fake_face() only.
  fake_font_engine();
  // The first face is the substitute for unknown faces; faces must not be empty.
  explicit fake_font_engine(std::vector<fake_face> faces);
  // Adds or replaces (same family, case-insensitive) a face.
  void add_face(fake_face face);

  font_handle create_font(const font_request& request) override;
  std::vector<std::string> font_families() override;
  bool is_font_installed(std::string_view face) override;
  // Records the folder; no fonts are read.
  bool add_font_dir(const std::filesystem::path& dir) override;
  // The request's face when it lists the character, else the first face
  // (in the order added) that does and is not symbol-encoded.
  std::string family_for_char(const font_request& like, char32_t code_point) override;
  const std::vector<std::filesystem::path>& added_dirs() const { return dirs_; }

 private:
  const fake_face* find(std::string_view family) const;
  std::vector<fake_face> faces_;
  std::vector<std::filesystem::path> dirs_;
};

}  // namespace vq::platform
