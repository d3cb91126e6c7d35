// File > Convert to a picture: each PNG, BMP, JPEG and GIF it writes shows the
// equation as the render tool draws it at the export resolution, inside the
// margin band, on white or, for a PNG, on a transparent background.
#include <gtest/gtest.h>

#include "batch/convert/CBatchConverter.h"
#include "batch/raster/CRasterImage.h"
#include "core/model/picture_margins.h"
#include "core/native/native_document_io.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/test_env.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

TEST(batch_pictures, ConvertedPicturesShowTheEquationAsTheRenderToolDrawsIt) {
  const fs::path dir = fresh_folder("pictures");
  struct kind {
    int32_t target;
    const char* extension;
    int32_t format;
    vq::test::closeness close;
  };
  const kind kinds[] = {{target_png, ".png", raster_png, vq::test::k_lossless},
                        {target_bmp, ".bmp", raster_bmp, vq::test::k_lossless},
                        {target_jpeg, ".jpg", raster_jpeg, vq::test::k_jpeg},
                        {target_gif, ".gif", raster_gif, vq::test::k_gif}};
  const int32_t zoom = get_export_rate();
  for (const fs::path& source : vq::test::picture_corpus()) {
    SCOPED_TRACE(source.filename().string());
    const std::string text = vq::test::read_file(source);
    const auto tool = vq::test::render_tool_picture(text, zoom);
    ASSERT_TRUE(tool);
    ceqn_editor doc;
    ASSERT_TRUE(read_native_document(doc, text));
    const myrect margins = picture_margins(doc, zoom);
    for (const kind& k : kinds) {
      const fs::path out = dir / k.extension;
      fs::create_directories(out);
      CBatchConverter run(settings_for(out, k.target));
      ASSERT_TRUE(run.ConvertFile(source.string())) << k.extension << " " << run.ErrorText();
      const fs::path picture = out / (source.stem().string() + k.extension);
      EXPECT_TRUE(vq::test::framed_like(vq::test::picture_of_file(picture, k.format), *tool, margins, k.close,
                                        k.format == raster_png))
          << picture;
    }
  }
}

}  // namespace
