// Faces of one font file share one mapping of it; a file replaced since gets its own.
#include "platform/fonts/font_file_map.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fonts/ft_library.h"

namespace vq::platform {
namespace {

namespace fs = std::filesystem;

const std::string symbol_font = std::string(VQ_TEST_FONT_DIR) + "/VQSymbolTest.ttf";

TEST(FontFileMap, FacesOfOneFileReadOneMapping) {
  const auto library = std::make_shared<ft_library>();
  const auto first = open_ft_face(library, symbol_font, 0);
  const auto second = open_ft_face(library, symbol_font, 0);
  ASSERT_TRUE(first && second);
  EXPECT_GT(first->face->num_glyphs, 1);
  // FreeType leaves base null for a stream it reads through callbacks, so this shows the face
  // reads from memory before the two addresses are compared.
  ASSERT_NE(first->face->stream->base, nullptr);
  EXPECT_EQ(first->face->stream->base, second->face->stream->base);
  EXPECT_EQ(first->face->stream->size, fs::file_size(symbol_font));
  // Not a font: no face, as before.
  EXPECT_EQ(open_ft_face(library, (fs::path(VQ_TEST_FONT_DIR).parent_path() / "CMakeCache.txt").string(), 0), nullptr);
}

TEST(FontFileMap, AFileWrittenOverGetsAMappingOfItsOwn) {
  // The process id keeps test programs running at the same time off each other's file.
  const fs::path file = fs::temp_directory_path() / ("vq_font_map_" + std::to_string(::getpid()) + ".bin");
  const auto write = [&](const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  };
  const auto text = [](const std::shared_ptr<const font_file_map>& m) {
    return std::string(reinterpret_cast<const char*>(m->data()), m->size());
  };
  write("first");
  const auto before = map_font_file(file.string());
  ASSERT_TRUE(before);
  // Comparing shared pointers compares addresses: the unchanged file gives back the same object,
  // not an equal copy.
  EXPECT_EQ(map_font_file(file.string()), before);
  // The path stays the same while the length goes from 5 to 14 bytes, so a lookup by name alone
  // would return the old mapping.
  write("second, longer");
  const auto after = map_font_file(file.string());
  ASSERT_TRUE(after);
  // The old mapping is still held here, so the new one cannot have taken its address by chance.
  EXPECT_NE(after, before);
  EXPECT_EQ(text(after), "second, longer");
  fs::remove(file);
  EXPECT_EQ(map_font_file(file.string()), nullptr);
  EXPECT_EQ(map_font_file(VQ_TEST_FONT_DIR), nullptr);  // a folder
}

}  // namespace
}  // namespace vq::platform
