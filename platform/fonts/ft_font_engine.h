#pragma once
// The real font back-end: faces found through fontconfig (a private
// configuration holding the system fonts plus the folders added here; added
// folders also go into the process's current configuration for the GUI
// toolkit), glyphs measured and outlined with FreeType, unhinted, so that
// measuring and drawing agree at every size.
#include <cstdint>
#include <memory>

#include "platform/fonts/font_engine.h"

namespace vq::platform {

class fc_face_order;

class ft_font_engine : public font_engine {
 public:
  ft_font_engine();
  ~ft_font_engine() override;

  font_handle create_font(const font_request& request) override;
  std::vector<std::string> font_families() override;
  bool is_font_installed(std::string_view face) override;
  bool add_font_dir(const std::filesystem::path& dir) override;
  std::string family_for_char(const font_request& like, char32_t code_point) override;

  // How often, since the engine was made, fontconfig sorted the installed
  // faces for a face and style, and the sorted faces were searched for a
  // character the face asked for lacks.
  struct fallback_counts {
    std::uint64_t sorts = 0;
    std::uint64_t walks = 0;
  };
  fallback_counts fallback_searches() const;

 private:
  // The first faces of the order that hold the character, each opened to
  // check that it draws it; empty when none does.
  std::string find_family_for_char(const font_request& request, const fc_face_order& order, char32_t code_point);
  static bool draws_char(const font_handle& f, char32_t code_point);

  // The font of the request from the cache, else opened and cached.
  font_handle find_or_open(const font_request& request);

  struct impl;
  std::unique_ptr<impl> impl_;
};

}  // namespace vq::platform
