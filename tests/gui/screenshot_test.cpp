#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"
#include "ui/palettes/CToolPalette.h"
#include "ui/palettes/CToolPopup.h"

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

// The window as the screen shows it, with an equation in it.
TEST(Screenshot, MainWindowWithAnEquation) {
  CVelmorantView* view = open_in_editor(data_dir() / "render" / "quadratic_formula.vqf");
  ASSERT_NE(view, nullptr);
  frame().SetSize(1000, 640);
  view->document()->SetZoom(300);
  // Something is drawn, once the window has painted: it is not one flat colour.
  const auto varied = [](const wxImage& picture) {
    for (int y = 0; y < picture.GetHeight(); y += 7) {
      for (int x = 1; x < picture.GetWidth(); x += 7) {
        if (picture.GetRed(x, y) != picture.GetRed(0, y)) return true;
      }
    }
    return false;
  };
  wxImage picture;
  EXPECT_TRUE(pump_until([&] {
    picture = grab(&frame());
    return picture.IsOk() && varied(picture);
  }));
  ASSERT_TRUE(picture.IsOk());
}

// Both palettes with a pop-up open over the equation, as the screen shows them.
TEST(Screenshot, PalettesWithAnOpenPopup) {
  CVelmorantView* view = open_in_editor(data_dir() / "render" / "quadratic_formula.vqf");
  ASSERT_NE(view, nullptr);
  frame().SetSize(1000, 640);
  frame().Raise();
  view->document()->SetZoom(200);
  CToolPalette* strip = frame().template_palette();
  strip->ClosePopup();
  const wxRect b = strip->ButtonRect(1);
  ASSERT_TRUE(strip->OpenPopupAt(b.x + b.width / 2, b.y + b.height / 2));
  ASSERT_TRUE(pump_until([&] { return strip->popup()->IsShown(); }));
  // Everything painted before the screen is read.
  frame().Refresh();
  frame().Update();
  strip->popup()->Raise();
  strip->popup()->Update();

  // The pop-up is on the picture once painted: its frame's pixels differ from the view's white.
  const wxRect popup = strip->popup()->GetScreenRect();
  const wxPoint inside = popup.GetPosition() - frame().GetScreenPosition() + wxPoint(popup.width / 2, 1);
  wxImage picture;
  const auto white = [&] {
    return picture.GetRed(inside.x, inside.y) == 255 && picture.GetGreen(inside.x, inside.y) == 255 &&
           picture.GetBlue(inside.x, inside.y) == 255;
  };
  EXPECT_TRUE(pump_until([&] {
    picture = grab(&frame());
    return picture.IsOk() && wxRect(picture.GetSize()).Contains(inside) && !white();
  }));
  ASSERT_TRUE(picture.IsOk());
  ASSERT_TRUE(wxRect(picture.GetSize()).Contains(inside));
  strip->ClosePopup();
  close_test_documents();
}

}  // namespace
