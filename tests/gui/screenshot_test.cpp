#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"

namespace {

using namespace vq::test;

// The picture of a window as the screen shows it.
wxImage grab(wxWindow* window) {
  const wxRect r = window->GetScreenRect();
  wxBitmap bitmap(r.width, r.height);
  wxMemoryDC memory(bitmap);
  wxScreenDC screen;
  memory.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
  memory.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

// Writes the README's picture of the window when VQ_SCREENSHOT_DIR names a folder.
TEST(Screenshot, MainWindowWithAnEquation) {
  CVelmorantView* view = open_in_editor(data_dir() / "render" / "quadratic_formula.vqf");
  ASSERT_NE(view, nullptr);
  frame().SetSize(1000, 640);
  view->document()->SetZoom(300);
  pump(std::chrono::milliseconds(300));
  const wxImage picture = grab(&frame());
  ASSERT_TRUE(picture.IsOk());
  // Something was drawn: the window is not one flat colour.
  bool varied = false;
  for (int y = 0; y < picture.GetHeight() && !varied; y += 7) {
    for (int x = 1; x < picture.GetWidth() && !varied; x += 7) {
      varied = picture.GetRed(x, y) != picture.GetRed(0, y);
    }
  }
  EXPECT_TRUE(varied);
  if (const char* dir = std::getenv("VQ_SCREENSHOT_DIR")) {
    EXPECT_TRUE(picture.SaveFile(std::string(dir) + "/editor-window.png", wxBITMAP_TYPE_PNG));
  }
}

}  // namespace
