// Printing a view's equation page by page, as print and print preview draw it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantView.h"
#include "app/CViewPrintout.h"
#include "app/print_geometry.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"
#include "tests/gui/gui_app.h"
#include "tests/support/picture_pixels.h"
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

// Prints page 1 of the view's equation at `ppi` pixels per inch onto `page`,
// a white page of printer pixels, as the printer's device context.
void print_first_page(CVelmorantView* view, wxBitmap& page, int ppi) {
  wxMemoryDC dc(page);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  CViewPrintout printout(view);
  printout.SetDC(&dc);
  printout.SetPPIPrinter(ppi, ppi);
  printout.SetPageSizePixels(page.GetWidth(), page.GetHeight());
  printout.OnPreparePrinting();
  ASSERT_TRUE(printout.HasPage(1));
  ASSERT_TRUE(printout.OnPrintPage(1));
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
  print_first_page(view, page, 72);  // true size: one layout unit a printer pixel
  EXPECT_GT(inked_pixels(page), 100);
  close_test_documents();
}

// The printed page (and the preview's, which is the same page shrunk to the
// screen) shows the equation as the render tool draws it at the printer's
// resolution, from the root's box at the page's top-left corner.
TEST(Print, ThePageShowsTheEquationAsTheRenderToolDrawsIt) {
  constexpr int k_ppi = 144, k_page_w = 700, k_page_h = 300;
  const std::int32_t zoom = print_zoom(k_ppi);
  for (const char* name : {"quadratic_formula.vqf", "matrix_rules.vqf", "integral_with_limits.vqf"}) {
    SCOPED_TRACE(name);
    const fs::path file = data_dir() / "render" / name;
    const auto tool = render_tool_picture(read_file(file), zoom, 8);
    ASSERT_TRUE(tool);
    ASSERT_LE(tool->box.width(), k_page_w);
    ASSERT_LE(tool->box.height(), k_page_h);
    CVelmorantView* view = open_in_editor(file);
    ASSERT_NE(view, nullptr);
    wxBitmap printed(k_page_w, k_page_h);
    ASSERT_NO_FATAL_FAILURE(print_first_page(view, printed, k_ppi));
    const wxImage image = printed.ConvertToImage();
    picture page{image.GetWidth(), image.GetHeight(), {}};
    for (int y = 0; y < page.height; ++y)
      for (int x = 0; x < page.width; ++x)
        page.pixels.push_back({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
    // The printed picture is the root's box; the tool's margin shows the ink
    // past the root's extent that the box holds.
    const picture_match m = compare_with(crop(page, 0, 0, tool->box.width(), tool->box.height()), tool->pixels,
                                         tool->ink.left - tool->box.left, tool->ink.top - tool->box.top, 0);
    EXPECT_LT(m.expected_brightness, 0.99);
    EXPECT_EQ(m.differing, 0) << m.describe();
    close_test_documents();
  }
}

// A page holds what fits inside its margins: an equation one pixel taller than the
// paper less its margins prints on two pages, one as tall on one.
TEST(Print, APageHoldsWhatFitsInsideItsMargins) {
  const fs::path file = data_dir() / "render" / "quadratic_formula.vqf";
  const auto tool = render_tool_picture(read_file(file), print_zoom(72), 0);
  ASSERT_TRUE(tool);
  const int height = tool->box.height();
  CVelmorantView* view = open_in_editor(file);
  ASSERT_NE(view, nullptr);
  for (const auto& [paper_height, pages] : {std::pair<int, int>{height + 35, 2}, {height + 36, 1}}) {
    wxBitmap page(600, paper_height);
    wxMemoryDC dc(page);
    CViewPrintout printout(view);
    printout.SetDC(&dc);
    printout.SetPPIPrinter(72, 72);  // a quarter inch: 18 pixels
    printout.SetPageSizePixels(600, paper_height);
    printout.OnPreparePrinting();
    int min_page = 0, max_page = 0, from = 0, to = 0;
    printout.GetPageInfo(&min_page, &max_page, &from, &to);
    EXPECT_EQ(max_page, pages) << "paper " << paper_height << " pixels tall, equation " << height;
  }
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

// The toolkit's print preview (what the program's Print Preview window runs): its
// page picture as the window shows it.
class page_preview : public wxGtkPrintPreview {
 public:
  using wxGtkPrintPreview::wxGtkPrintPreview;
  using wxPrintPreviewBase::RenderPageIntoBitmap;
};

// The inked columns of a picture, as a share of its width.
double inked_width_share(const wxImage& image) {
  int left = image.GetWidth(), right = -1;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (image.GetRed(x, y) < 230) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return right < left ? 0.0 : static_cast<double>(right - left + 1) / image.GetWidth();
}

// Print preview shows the equation at the size printing prints it: the page picture
// of the preview and the printed page agree on the equation's share of the page width.
TEST(Print, ThePreviewShowsWhatPrintingPrints) {
  CVelmorantView* view = open_in_editor(startup_file());
  ASSERT_NE(view, nullptr);
  // The printed page: the printer's device context is the page, in printer pixels
  // (an A4 page at 150 pixels per inch).
  constexpr int k_ppi = 150, k_page_w = 1240, k_page_h = 1754;
  wxBitmap printed(k_page_w, k_page_h);
  ASSERT_NO_FATAL_FAILURE(print_first_page(view, printed, k_ppi));
  const double printed_share = inked_width_share(printed.ConvertToImage());
  ASSERT_GT(printed_share, 0.0);

  wxPrintData paper;
  paper.SetPaperId(wxPAPER_A4);
  paper.SetOrientation(wxPORTRAIT);
  wxPrintDialogData data(paper);
  page_preview preview(new CViewPrintout(view), nullptr, &data);
  ASSERT_TRUE(preview.IsOk());
  // The page picture as a preview at 100 % shows it: the page's shape, screen-sized.
  wxBitmap page(595, 842);
  ASSERT_TRUE(preview.RenderPageIntoBitmap(page, 1));
  const double previewed_share = inked_width_share(page.ConvertToImage());
  EXPECT_NEAR(previewed_share, printed_share, printed_share * 0.01)
      << "previewed " << previewed_share << " of the page width, printed " << printed_share;
  close_test_documents();
}

// The inked box of a picture: left, top (the first inked column and row).
wxPoint first_ink(const wxImage& image) {
  wxPoint at(image.GetWidth(), image.GetHeight());
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (image.GetRed(x, y) < 230) {
        at.x = std::min(at.x, x);
        at.y = std::min(at.y, y);
      }
    }
  }
  return at;
}

// Printing puts the equation at the corner of the printable area, inside the
// margins the toolkit keeps round the paper; the preview, which shows the whole
// paper, shows it there too and not against the paper's corner.
TEST(Print, ThePreviewShowsTheEquationInsideThePagesMargins) {
  CVelmorantView* view = open_in_editor(startup_file());
  ASSERT_NE(view, nullptr);
  constexpr int k_ppi = 150, k_page_w = 1240, k_page_h = 1754;  // A4
  wxBitmap printed(k_page_w, k_page_h);
  ASSERT_NO_FATAL_FAILURE(print_first_page(view, printed, k_ppi));
  const wxPoint printed_ink = first_ink(printed.ConvertToImage());

  wxPrintData paper;
  paper.SetPaperId(wxPAPER_A4);
  paper.SetOrientation(wxPORTRAIT);
  wxPrintDialogData data(paper);
  page_preview preview(new CViewPrintout(view), nullptr, &data);
  ASSERT_TRUE(preview.IsOk());
  wxBitmap page(595, 842);  // the A4 page at 72 pixels an inch
  ASSERT_TRUE(preview.RenderPageIntoBitmap(page, 1));
  const wxPoint previewed_ink = first_ink(page.ConvertToImage());
  // A quarter of an inch from the paper's left and top edges, plus the equation's own
  // white before its ink.
  const double scale = 595.0 / k_page_w;
  EXPECT_NEAR(previewed_ink.x, 18 + printed_ink.x * scale, 2.0) << "printed ink at " << printed_ink.x;
  EXPECT_NEAR(previewed_ink.y, 18 + printed_ink.y * scale, 2.0) << "printed ink at " << printed_ink.y;
  close_test_documents();
}

}  // namespace

namespace {

using namespace vq::test;

// File > Print Preview opens a window that lies wholly on the screen of the main
// window, however tall the page it shows.
TEST(Print, ThePreviewWindowFitsOnTheScreen) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  type_text("ab");
  send_command(&frame(), cmd::file_print_preview);
  pump();
  wxPreviewFrame* preview = nullptr;
  for (wxWindow* w : wxTopLevelWindows) {
    if (auto* p = dynamic_cast<wxPreviewFrame*>(w); p != nullptr && !p->IsBeingDeleted()) preview = p;
  }
  ASSERT_NE(preview, nullptr);
  const int display = wxDisplay::GetFromWindow(&frame());
  const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
  const wxRect shown = preview->GetRect();
  EXPECT_TRUE(area.Contains(shown)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height
                                    << " on " << area.width << "x" << area.height;
  preview->Close(true);  // as its Close button: the main window is enabled again
  pump();
  close_test_documents();
}

}  // namespace
