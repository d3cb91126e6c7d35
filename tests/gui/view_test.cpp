#include <gtest/gtest.h>

#include <cairo.h>
#include <wx/docview.h>

#include <cstdlib>
#include <string>

#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"

namespace {

using namespace vq::test;

TEST(EditorWindow, StartsWithTheFileOfItsCommandLine) {
  // Seen right after the start: other tests close documents.
  EXPECT_TRUE(startup_state().open);
  EXPECT_TRUE(startup_state().has_content);
  EXPECT_FALSE(startup_state().modified);
  // A first start ("StartUp" not yet stored) shows the tip of the day once.
  EXPECT_EQ(startup_tips_shown(), 1);
}

// The window shows, 3 pixels in from its top-left corner, exactly the picture
// that the render tool draws of the same file at the same zoom.
TEST(EditorWindow, ViewPixelsEqualTheRenderToolsPicture) {
  const std::filesystem::path file = data_dir() / "render" / "fraction_forms.vqf";
  CVelmorantView* view = open_in_editor(file);
  ASSERT_NE(view, nullptr);
  view->canvas()->SetSize(900, 400);
  pump();
  ceqn_editor& ed = *view->editor();
  ASSERT_EQ(ed.scroll_origin.x, 0);
  ASSERT_EQ(ed.scroll_origin.y, 0);
  view->renderer().hide_cursor(view->GetViewDC());

  constexpr int margin = 8;
  const std::filesystem::path png = sandbox_dir() / "tmp" / "render_view.png";
  const std::string command = std::string(VQ_RENDER_TOOL) + " --zoom " + std::to_string(ed.zoom) + " --margin " +
                              std::to_string(margin) + " " + file.string() + " " + png.string() + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  cairo_surface_t* picture = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
  cairo_surface_flush(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);

  const myrect& b = ed.root->box;
  const myrect& e = ed.root->extent;
  const int left = std::min(b.left, b.left + e.left), top = std::min(b.top, b.top + e.top);
  vq::platform::cairo_dc* window = view->canvas()->backing();
  ASSERT_NE(window, nullptr);
  int compared = 0, different = 0, ink = 0;
  for (int y = b.top; y < b.bottom; ++y) {
    for (int x = b.left; x < b.right; ++x) {
      const int wx = x + CVelmorantView::k_margin, wy = y + CVelmorantView::k_margin;
      if (wx >= window->width() || wy >= window->height()) continue;
      const auto* p = reinterpret_cast<const std::uint32_t*>(data + (y + margin - top) * stride) + (x + margin - left);
      const std::uint32_t rgb = *p & 0xFFFFFFu;
      const vq_colorref expected = vq::platform::rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
      ++compared;
      if (expected != 0xFFFFFFu) ++ink;
      if (window->pixel(wx, wy) != expected) ++different;
    }
  }
  cairo_surface_destroy(picture);
  EXPECT_GT(compared, 10000);
  EXPECT_GT(ink, 500);
  EXPECT_EQ(different, 0);
}

}  // namespace
