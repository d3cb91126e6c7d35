#include <gtest/gtest.h>

#include <cairo.h>
#include <glib-object.h>
#include <wx/docview.h>

#include <cstdlib>
#include <string>

#include "app/CMainFrame.h"
#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"
#include "tests/support/toolkit_messages.h"

namespace {

using namespace vq::test;

// How the toolkit shows a window's vertical scroll bar (its scrolled window's policy).
int scroll_bar_policy(wxWindow* window) {
  int policy = -1;
  g_object_get(G_OBJECT(window->GetHandle()), "vscrollbar-policy", &policy, nullptr);
  return policy;
}

// A main window made too small for the view's scroll bars still lays the view out:
// the view shows no scroll bar it has no room for (GTK refuses to draw one shorter
// than its parts), and shows them as before when the window is large again.
TEST(EditorWindow, AMainWindowTooSmallForTheViewsScrollBarsLaysItOutAllTheSame) {
  CVelmorantView* view = open_in_editor(data_dir() / "render" / "fraction_forms.vqf");
  ASSERT_NE(view, nullptr);
  wxWindow* canvas = view->canvas();
  const wxSize normal = frame().GetSize();
  const int policy = scroll_bar_policy(canvas);
  {
    toolkit_messages warnings;
    for (const wxSize small : {wxSize(700, 380), wxSize(700, 300), wxSize(120, 500)}) {
      frame().SetSize(small);
      pump();
    }
    EXPECT_EQ(warnings.text(), "");
  }
  frame().SetSize(normal);
  pump();
  EXPECT_EQ(scroll_bar_policy(canvas), policy);
  close_test_documents();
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
