// Pictures this program saved whose equation data was damaged afterwards
// (one character of the carried text changed, or one byte of a metafile's
// comment): File Open and Convert name the one cause in the same words. File Open said "Does not Support this file
// format!", which is not why.
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/io/document_formats.h"
#include "app/core/io/open_dispatch.h"
#include "app/core/io/open_filters.h"
#include "batch/convert/CBatchConverter.h"
#include "batch/picture/CImageEquationData.h"
#include "batch/picture/metafile_carrier.h"
#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "export/svg/svg_writer.h"
#include "tests/app_core/app_fixture.h"
#include "tests/support/test_env.h"

namespace {

using vq::test::AppCoreTest;
namespace fs = std::filesystem;

// The text a file carries its equation in, as its reader finds it.
std::string carried_text(save_type type, const fs::path& path, const std::string& bytes) {
  std::string text;
  switch (type) {
    case save_type::eps:
    case save_type::pdf: extract_eps_native_data(bytes, text); break;
    case save_type::svg: read_svg_embedded_data(bytes, text); break;
    case save_type::bmp: CImageEquationData::find_in_bmp(path, text); break;
    case save_type::jpeg: CImageEquationData::find_in_jpeg(path, text); break;
    case save_type::gif: CImageEquationData::find_in_gif(path, text); break;
    case save_type::png: CImageEquationData::find_in_png(path, text); break;
    case save_type::wmf:
      if (const auto metafile = open_metafile_as_emf(path)) {
        if (const auto comment = find_equation_comment(*metafile)) text.assign(comment->begin(), comment->end());
      }
      break;
    default: break;
  }
  return text;
}

class DamagedPictures : public AppCoreTest {
 protected:
  // Changes one character in the middle of the carried text; false when it
  // cannot be found in the file.
  bool damage(save_type type, const fs::path& path) {
    std::string bytes = slurp(path);
    const std::string carried = carried_text(type, path, bytes);
    if (carried.size() < 40) return false;
    // Twelve characters of it from the middle on that stand together in the
    // file (a block of lines breaks it).
    for (size_t from = carried.size() / 2; from + 12 <= carried.size(); ++from) {
      const size_t at = bytes.find(carried.substr(from, 12));
      if (at == std::string::npos) continue;
      char& c = bytes[at + 6];
      c = c == 'A' ? 'B' : 'A';
      spit(path, bytes);
      return true;
    }
    return false;
  }
};

TEST_F(DamagedPictures, FileOpenAndConvertNameTheDamagedData) {
  const std::string damaged = "The equation data in the file is damaged.";
  CVelmorantDoc& source = new_document();
  ASSERT_TRUE(source.LoadFromNativeText(vq::test::sample_native("xyz")));
  const struct {
    save_type type;
    const char* name;
  } kinds[] = {{save_type::eps, "eq.eps"}, {save_type::pdf, "eq.pdf"}, {save_type::svg, "eq.svg"},
               {save_type::png, "eq.png"}, {save_type::bmp, "eq.bmp"}, {save_type::gif, "eq.gif"},
               {save_type::jpeg, "eq.jpg"}, {save_type::wmf, "eq.wmf"}};
  fs::create_directories(file("out"));
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const fs::path path = file(kind.name);
    ASSERT_TRUE(get_document_formats().write(kind.type, source, path).succeeded());
    ASSERT_TRUE(damage(kind.type, path));

    notes->clear();
    const std::size_t windows = frame.owned.size();
    EXPECT_FALSE(open_file_from_dialog(path.string(), k_open_all_files_filter));
    ASSERT_EQ(notes->entries().size(), 1u);
    EXPECT_EQ(notes->entries()[0].text, damaged);
    EXPECT_EQ(frame.owned.size(), windows);

    batch_settings settings;
    settings.output_folder = file("out").string();
    settings.target = target_native;
    CBatchConverter converter(settings);
    EXPECT_FALSE(converter.ConvertFile(path.string()));
    EXPECT_EQ(converter.ErrorText(), damaged);
  }
}

// Data that unpacks whole but holds no equation the native reader reads is
// damaged too: File Open said the format was not supported.
TEST_F(DamagedPictures, DataThatUnpacksIntoNoEquationIsDamaged) {
  const std::string damaged = "The equation data in the file is damaged.";
  std::string payload;
  ASSERT_TRUE(armour_native_text("\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\\CONTENT{\\B{\\C(x", payload));
  const fs::path path = file("carrier.png");
  ASSERT_TRUE(CImageEquationData::insert_into_png(vq::test::data_dir() / "readers" / "raster" / "rgb.png", path,
                                                  payload));
  notes->clear();
  EXPECT_FALSE(open_file_from_dialog(path.string(), k_open_all_files_filter));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, damaged);

  batch_settings settings;
  settings.output_folder = file("out").string();
  settings.target = target_native;
  fs::create_directories(file("out"));
  CBatchConverter converter(settings);
  EXPECT_FALSE(converter.ConvertFile(path.string()));
  EXPECT_EQ(converter.ErrorText(), damaged);
}

}  // namespace
