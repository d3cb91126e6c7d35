// Printing a view's equation page by page, as print and print preview draw it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "app/CVelmorantView.h"
#include "app/CViewPrintout.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"

namespace {

using namespace vq::test;
namespace fs = std::filesystem;

// How many pixels of the picture are not white.
int inked_pixels(const wxBitmap& page) {
  const wxImage image = page.ConvertToImage();
  int n = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      n += image.GetRed(x, y) < 128 ? 1 : 0;
    }
  }
  return n;
}

// An equation far wider than the page (and than any one picture may be) prints the
// part the page shows.
TEST(Print, AnEquationWiderThanThePagePrintsWhatThePageShows) {
  std::string body;
  for (int i = 0; i < 1000; ++i) body += "\\C(x+1)";
  const fs::path file = sandbox_dir() / "home" / "wide.vqf";
  std::ofstream(file, std::ios::binary) << "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\\SETTING\r{\r}\r\\CONTENT{\\B{"
                                        << body << "}}";
  CVelmorantView* view = open_in_editor(file);
  ASSERT_NE(view, nullptr);

  wxBitmap page(400, 300);
  {
    wxMemoryDC dc(page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CViewPrintout printout(view);
    printout.SetDC(&dc);
    printout.SetPPIPrinter(72, 72);  // true size: one layout unit a printer pixel
    printout.SetPageSizePixels(400, 300);
    printout.OnPreparePrinting();
    ASSERT_TRUE(printout.HasPage(1));
    EXPECT_TRUE(printout.OnPrintPage(1));
  }
  EXPECT_GT(inked_pixels(page), 100);
  close_test_documents();
}

// A preview window stays open when its document closes: it then shows an empty page.
TEST(Print, APreviewOutlivesItsDocument) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  type_text("ab");
  wxBitmap page(400, 300);
  wxMemoryDC dc(page);
  CViewPrintout printout(view);
  printout.SetDC(&dc);
  printout.SetPPIPrinter(72, 72);
  printout.SetPageSizePixels(400, 300);
  printout.OnPreparePrinting();
  EXPECT_TRUE(printout.OnPrintPage(1));
  close_test_documents();
  printout.OnPreparePrinting();
  EXPECT_FALSE(printout.OnPrintPage(1));
}

}  // namespace
