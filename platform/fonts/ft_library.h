#pragma once
// One FreeType library instance, shared by the engine, its fonts and the cairo
// faces made from them (which cairo may keep after the font is gone).
#include <memory>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vq::platform {

class ft_library {
 public:
  ft_library();
  ~ft_library();
  ft_library(const ft_library&) = delete;
  ft_library& operator=(const ft_library&) = delete;

  FT_Library get() const { return library_; }
  bool ok() const { return library_ != nullptr; }

 private:
  FT_Library library_ = nullptr;
};

class font_file_map;

// A face that keeps its library and its file's bytes alive; closes the face first.
struct ft_face_holder {
  std::shared_ptr<ft_library> library;
  std::shared_ptr<const font_file_map> bytes;
  FT_Face face = nullptr;
  ~ft_face_holder();
};

// Opens face `index` of a file, from the file's one mapping in this process
// (see font_file_map.h); null on failure.
std::unique_ptr<ft_face_holder> open_ft_face(const std::shared_ptr<ft_library>& library,
                                             const std::string& file, long index);

}  // namespace vq::platform
