/*
 * Starts FreeType and opens font faces on it, from mapped file bytes where the file can be mapped.
 * Each holder shares ownership of the library, so the library closes only after the last face
 * opened on it.
 */
#include "platform/fonts/ft_library.h"

#include <string>

#include "platform/fonts/font_file_map.h"

namespace vq::platform {

ft_library::ft_library() {
  if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

ft_library::~ft_library() {
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

ft_face_holder::~ft_face_holder() {
  // This body runs before the members are released, so the mapped bytes and the library still
  // exist while FreeType closes the face.
  if (face != nullptr) FT_Done_Face(face);
}

std::unique_ptr<ft_face_holder> open_ft_face(const std::shared_ptr<ft_library>& library,
                                             const std::string& file, long index) {
  if (!library || !library->ok()) return nullptr;
  auto holder = std::make_unique<ft_face_holder>();
  holder->library = library;
  holder->bytes = map_font_file(file);
  // A file that cannot be mapped (no regular file) is left to FreeType, which reads it whole.
  const FT_Error error =
      holder->bytes ? FT_New_Memory_Face(library->get(), holder->bytes->data(),
                                         static_cast<FT_Long>(holder->bytes->size()), index, &holder->face)
                    : FT_New_Face(library->get(), file.c_str(), index, &holder->face);
  if (error != 0) {
    // Leaves the holder's destructor nothing to close.
    holder->face = nullptr;
    return nullptr;
  }
  return holder;
}

}  // namespace vq::platform
