// The PDF writer: the render corpus through poppler, the appended data block,
// the embedded faces, and the replay of hand-written EPS lines.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "app/core/io/native_formats.h"
#include "core/armour/eps_data_block.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "export/pdf/cpdf_writer.h"
#include "platform/dc/cairo_dc.h"
#include "tests/export/eps_test_support.h"
#include "tests/export/picture_compare.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// Compared as the EPS pictures are: drawn at 3200 percent, compared at 400.
constexpr int32_t k_zoom = 3200;
constexpr int32_t k_factor = 8;
constexpr double k_ink_tolerance = 0.04;

class pdf_writer : public ::testing::Test {
 protected:
  fs::path dir() {
    const fs::path d = vq::test::sandbox_dir() / "pdf";
    fs::create_directories(d);
    return d;
  }
  // A PDF from hand-written EPS text (header lines) and body; false on failure.
  bool replay(const std::string& header, const std::string& body, const fs::path& out, int32_t& error) {
    const std::string eps = header + "%%VQFDataBegin\r%% 0123\r%%VQFDataEnd\r%%EndComments\r" + body;
    cpdf_writer w(eps, body);
    const bool ok = w.write_pdf(out);
    error = w.error_number();
    return ok;
  }
  vq::test::real_font_services services_;
};

TEST_F(pdf_writer, RenderCorpusDrawsLikeTheScreenAndOpensAgain) {
  for (const fs::path& vqf : vq::test::export_corpus()) {
    if (vqf.parent_path().filename() != "render") continue;
    SCOPED_TRACE(vqf.filename().string());
    ceqn_editor doc;
    ASSERT_TRUE(vq::test::load_document(doc, vqf));
    eps_options options;
    options.rgb_color = true;  // the screen's colours, not converted through CMYK
    std::string eps;
    std::string body;
    ASSERT_TRUE(write_eps(&doc, eps, &body, options));
    const std::string native = write_native_document(doc);
    const fs::path pdf = dir() / (vqf.stem().string() + ".pdf");
    cpdf_writer writer(eps, body);
    ASSERT_TRUE(writer.write_pdf(pdf)) << writer.error_number() << " " << writer.error_text();

    // The file ends with the EPS data block, and opens as the same equation.
    const std::string bytes = vq::test::read_file(pdf);
    const size_t begin = eps.find("%%VQFDataBegin");
    const size_t end = eps.find("%%VQFDataEnd") + 12;
    EXPECT_EQ(bytes.substr(bytes.size() - (end - begin)), eps.substr(begin, end - begin));
    std::string reopened;
    ASSERT_TRUE(read_pdf_native_data(pdf, 1, reopened).succeeded());
    EXPECT_EQ(reopened, native);

    // Every face is embedded.
    const fs::path fonts = dir() / (vqf.stem().string() + ".fonts");
    ASSERT_EQ(vq::test::run_command("pdffonts '" + pdf.string() + "' > '" + fonts.string() + "' 2>&1"), 0);
    const std::string list = vq::test::read_file(fonts);
    const std::regex row("TrueType +\\S+ +(yes|no) ");
    int rows = 0;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), row); it != std::sregex_iterator(); ++it) {
      ++rows;
      EXPECT_EQ((*it)[1], "yes") << list;  // embedded
    }
    EXPECT_GT(rows, 0) << list;

    // poppler draws the page; its ink matches the screen's.
    const fs::path png = dir() / vqf.stem();
    ASSERT_EQ(vq::test::run_command("pdftoppm -r " + std::to_string(72 * k_zoom / 100) + " -singlefile -png '" +
                                    pdf.string() + "' '" + png.string() + "' 2>&1"),
              0);
    vq::test::surface_ptr printed = vq::test::load_png(png.string() + ".png");
    ASSERT_TRUE(printed);
    doc.zoom = 3200;
    doc.relayout_full(doc.root);
    const myrect& b = doc.root->box;
    const myrect& x = doc.root->extent;
    const double left = std::min(b.left, b.left + x.left) / 32.0;
    const double top = std::min(b.top, b.top + x.top) / 32.0;
    auto screen = render_equation_picture(doc, k_zoom, 0);
    ASSERT_TRUE(screen);
    // The page is the root box plus one point on every side.
    const double scale = k_zoom / 100.0 / k_factor;
    const auto dx = static_cast<int32_t>(std::lround((1 + left) * scale));
    const auto dy = static_cast<int32_t>(std::lround((1 + top) * scale));
    const vq::test::ink_difference d = vq::test::compare_ink(vq::test::ink_of(screen->surface(), k_factor),
                                                             vq::test::ink_of(printed.get(), k_factor), dx, dy, 2);
    EXPECT_LE(d.share, k_ink_tolerance) << "offset " << d.dx << "," << d.dy;
    std::printf("%-34s ink difference %.4f\n", vqf.filename().c_str(), d.share);
  }
}

const char* k_header = "%!PS-Adobe-3.0 EPSF-3.0\r%%Creator: Test\r%%DocumentFonts: VQTimes\r"
                       "%%Dimensions: H=0.5000in, W=2.0000in\r";

TEST_F(pdf_writer, ReplayDrawsKnownLines) {
  const fs::path out = dir() / "known.pdf";
  int32_t error = -1;
  ASSERT_TRUE(replay(k_header,
                     "12.000 /VQTimes BUZ0sf\r0 setgray\rtrue setoverprint\r(\\101) 10.000 20.000 BUZ0sh\r"
                     "[/caron] 20.000 20.000 BUZ0gsh\r( ) 30.000 20.000 BUZ0sh\r"
                     "12.000 800.000 1000.000 /VQTimes BUZ0vsf\r(x) 40.000 20.000 BUZ0sh\r"
                     "1.000 2.000 3.000 4.000 BUZ0line\r0 0 0 1 setcmykcolor\r"
                     "newpath\r1.000 1.000 moveto\r5.000 1.000 lineto\rclosepath fill\r",
                     out, error))
      << error;
  const std::string pdf = vq::test::read_file(out);
  // Uncompressed content: a 146 x 38 point page, the character A at (10, 36 - 20),
  // byte 255 for "caron", the condensed x drawn at 40 / 0.8.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 146 38 ]"), std::string::npos);
  EXPECT_NE(pdf.find("10 16 Td\012(A) Tj"), std::string::npos) << pdf.substr(pdf.find("BT"), 400);
  EXPECT_NE(pdf.find("20 16 Td\012(\\377) Tj"), std::string::npos);
  EXPECT_NE(pdf.find("30 16 Td\012( ) Tj"), std::string::npos);  // a blank inside the string
  EXPECT_NE(pdf.find("50 16 Td"), std::string::npos);
  EXPECT_NE(pdf.find("0.8 0 0 1 0 0 cm"), std::string::npos);
}

TEST_F(pdf_writer, BrokenLinesAndMissingFontsFailWithoutLeavingAFile) {
  const struct {
    const char* header;
    const char* body;
    int32_t error;
  } cases[] = {
      {k_header, "12.000 /VQTimes extra BUZ0sf\r", 2},               // wrong token count
      {k_header, "1.000 2.000 3.000 BUZ0line\r", 2},
      {k_header, "12.000 /VQTimes BUZ0sf\r[/.null] 1.000 2.000 BUZ0gsh\r", 2},
      {k_header, "12.000 0 1000 /VQTimes BUZ0vsf\r", 2},              // zero scale
      {"%!PS\r%%DocumentFonts: NoSuchFontAnywhere\r", "", 3},        // missing font
      {"%!PS\r%%DocumentFonts: VQTimes extra\r", "", 2},
      {"%!PS\r%%Dimensions: H=1in\r", "", 2},
  };
  for (const auto& c : cases) {
    const fs::path out = dir() / "broken.pdf";
    int32_t error = 0;
    EXPECT_FALSE(replay(c.header, c.body, out, error)) << c.body;
    EXPECT_EQ(error, c.error) << c.header << c.body;
    EXPECT_FALSE(fs::exists(out));
  }
  // An EPS without its data block: number 2, and no PDF is left either.
  cpdf_writer w(std::string(k_header) + "%%EndComments\r", "");
  EXPECT_FALSE(w.write_pdf(dir() / "no-block.pdf"));
  EXPECT_EQ(w.error_number(), 2);
  EXPECT_FALSE(fs::exists(dir() / "no-block.pdf"));
}

TEST_F(pdf_writer, FontNamesTryTheirHyphenAndStrippedForms) {
  int32_t error = 0;
  for (const char* name : {"VQTimesBold", "VQTimes-Regular"}) {
    const std::string header = std::string("%!PS\r%%DocumentFonts: ") + name + "\r";
    EXPECT_TRUE(replay(header, "", dir() / "variant.pdf", error)) << name << " " << error;
  }
  EXPECT_FALSE(replay("%!PS\r%%DocumentFonts: VQTimesItalicNo\r", "", dir() / "variant.pdf", error));
  EXPECT_EQ(error, 3);
}

TEST(pdf_errors, Texts) {
  EXPECT_STREQ(pdf_error_text(3), "Font file not found for the specified PS Font name.");
  EXPECT_STREQ(pdf_error_text(99), "Unknown Error from the PDF library.");
}

}  // namespace
