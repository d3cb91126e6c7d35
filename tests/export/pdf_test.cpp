// The PDF writer: the export corpus through poppler (its page is the EPS's,
// its ink the screen's), the appended data block, the embedded faces, text
// beyond Mac OS Roman, and the replay of hand-written EPS lines.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

#include "app/core/io/native_formats.h"
#include "core/armour/eps_data_block.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "export/pdf/cpdf_writer.h"
#include "export/pdf/pdf_to_unicode.h"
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
  // The page drawn by poppler at `zoom` percent; null when it fails.
  vq::test::surface_ptr draw(const fs::path& pdf, int32_t zoom) {
    const fs::path png = dir() / pdf.stem();
    if (vq::test::run_command("pdftoppm -r " + std::to_string(72 * zoom / 100) + " -singlefile -png '" +
                              pdf.string() + "' '" + png.string() + "' 2>&1") != 0) {
      return nullptr;
    }
    return vq::test::load_png(png.string() + ".png");
  }
  // The text poppler finds on the page (UTF-8); poppler reads the fonts and
  // their ToUnicode maps without a complaint.
  std::string text_of(const fs::path& pdf) {
    const fs::path txt = dir() / (pdf.stem().string() + ".txt");
    const fs::path err = dir() / (pdf.stem().string() + ".err");
    EXPECT_EQ(vq::test::run_command("pdftotext '" + pdf.string() + "' '" + txt.string() + "' 2> '" + err.string() +
                                    "' && pdffonts '" + pdf.string() + "' > /dev/null 2>> '" + err.string() + "'"),
              0);
    EXPECT_EQ(vq::test::read_file(err), "");
    return vq::test::read_file(txt);
  }
  // Width and height of the page's media box (uncompressed PDF of libharu).
  static std::pair<double, double> page_size(const std::string& pdf) {
    std::smatch m;
    const std::regex box("/MediaBox \\[ 0 0 ([0-9.]+) ([0-9.]+) \\]");
    if (!std::regex_search(pdf, m, box)) return {-1, -1};
    return {std::stod(m[1]), std::stod(m[2])};
  }

  vq::test::real_font_services services_;
};

TEST_F(pdf_writer, CorpusDrawsLikeTheScreenAndOpensAgain) {
  for (const fs::path& vqf : vq::test::export_corpus()) {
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
    if (vqf.stem() == "hostile") {
      // A face that no font file carries: a clear failure, no file.
      EXPECT_FALSE(writer.write_pdf(pdf));
      EXPECT_EQ(writer.error_number(), 3);
      EXPECT_FALSE(fs::exists(pdf));
      continue;
    }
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

    // The page is the EPS's bounding box (at least the 3 points libharu allows).
    vq::test::eps_bounding_box bb;
    ASSERT_TRUE(vq::test::parse_bounding_box(eps, bb));
    EXPECT_NEAR(page_size(bytes).first, std::max(3.0, bb.urx - bb.llx), 0.01);
    EXPECT_NEAR(page_size(bytes).second, std::max(3.0, bb.ury - bb.lly), 0.01);

    // poppler draws the page; for the render corpus and the box fills its ink
    // matches the screen's.
    if (vqf.parent_path().filename() != "render" && vqf.stem() != "box_fills") continue;
    vq::test::surface_ptr printed = draw(pdf, k_zoom);
    ASSERT_TRUE(printed);
    doc.zoom = 3200;
    doc.relayout_full(doc.root);
    const myrect& b = doc.root->box;
    const myrect& x = doc.root->extent;
    const double left = std::min(b.left, b.left + x.left) / 32.0;
    const double top = std::min(b.top, b.top + x.top) / 32.0;
    const double bottom = std::max(b.bottom, b.top + x.bottom) / 32.0;
    auto screen = render_equation_picture(doc, k_zoom, 0);
    ASSERT_TRUE(screen);
    // As the EPS page: page x of a layout point is its x less llx; page y
    // (down) is ury less (the union's bottom less y).
    const double scale = k_zoom / 100.0 / k_factor;
    const auto dx = static_cast<int32_t>(std::lround((left - bb.llx) * scale));
    const auto dy = static_cast<int32_t>(std::lround((bb.ury - bottom + top) * scale));
    const vq::test::ink_difference d = vq::test::compare_ink(vq::test::ink_of(screen->surface(), k_factor),
                                                             vq::test::ink_of(printed.get(), k_factor), dx, dy, 2);
    EXPECT_LE(d.share, k_ink_tolerance) << "offset " << d.dx << "," << d.dy << " expected near " << dx << "," << dy;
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

TEST_F(pdf_writer, CurvedOutlinesAndFillsAreDrawnAsTheProceduresDrawThem) {
  // The box fills and frame outlines of the EPS writer: an ellipse after a
  // line width on the same line, a circle by "arc", rounded and inward-rounded
  // rectangles filled and stroked.
  const fs::path out = dir() / "curves.pdf";
  int32_t error = -1;
  ASSERT_TRUE(replay(k_header,
                     "0 setgray\r0 setlinewidth 20.000 18.000 8.000 6.000 0 360 BUZ0ovalfill\r"
                     "newpath 0 setlinewidth 45.000 18.000 8.000 0 360 arc closepath fill\r"
                     "60.000 8.000 24.000 20.000 8.000 8.000 BUZ0rrectfill\r"
                     "95.000 8.000 24.000 20.000 8.000 8.000 BUZ0rRrectfill\r"
                     "2.000 125.000 8.000 16.000 20.000 5.000 5.000 BUZ0rRrect\r",
                     out, error))
      << error;
  vq::test::surface_ptr page = draw(out, 400);
  ASSERT_TRUE(page);
  const vq::test::ink_mask ink = vq::test::ink_of(page.get());
  // Body point (x, y) lies at page pixel ((x + 1) * 4, (y + 1) * 4).
  auto inked = [&](double x, double y) {
    return ink.at(static_cast<int32_t>(std::lround((x + 1) * 4)), static_cast<int32_t>(std::lround((y + 1) * 4)));
  };
  const struct {
    double x, y;
    bool ink;
    const char* what;
  } probes[] = {
      {20, 18, true, "ellipse centre"},       {27.3, 18, true, "ellipse inside its x radius"},
      {28.8, 18, false, "ellipse beyond it"}, {45, 18, true, "circle centre"},
      {45, 25.3, true, "circle rim"},         {53.8, 18, false, "beyond the circle"},
      {72, 18, true, "rounded fill"},         {60.6, 18, true, "rounded fill's side"},
      {60.8, 8.8, false, "rounded corner"},   {107, 18, true, "inward fill"},
      {99, 12, false, "inward corner"},       {133, 8, true, "inward outline's top"},
      {125.3, 8.3, false, "inward outline's corner"},
  };
  for (const auto& p : probes) EXPECT_EQ(inked(p.x, p.y), p.ink) << p.what;
}

TEST_F(pdf_writer, GlyphNamesBeyondMacRomanAreDrawn) {
  const fs::path out = dir() / "names.pdf";
  int32_t error = -1;
  ASSERT_TRUE(replay(k_header,
                     "12.000 /VQTimes BUZ0sf\r[/twosuperior /multiply /onehalf /Scaron /Lslash /minus] 10.000 20.000 "
                     "BUZ0gsh\r[/A /eacute] 80.000 20.000 BUZ0gsh\r[/uni00B3] 100.000 20.000 BUZ0gsh\r",
                     out, error))
      << error;
  const std::string text = text_of(out);
  EXPECT_NE(text.find("\u00B2\u00D7\u00BD\u0160\u0141\u2212"), std::string::npos) << text;
  EXPECT_NE(text.find("A\u00E9"), std::string::npos) << text;
  EXPECT_NE(text.find("\u00B3"), std::string::npos) << text;
  // A name that stands for no character still fails.
  EXPECT_FALSE(replay(k_header, "12.000 /VQTimes BUZ0sf\r[/nosuchglyph] 1.000 2.000 BUZ0gsh\r", out, error));
  EXPECT_EQ(error, 2);
}

TEST_F(pdf_writer, GlyphsThatDoNotAdvanceAreDrawn) {
  // A combining accent of the symbol faces (symbol 676) draws left of its
  // origin and advances nothing; alone on its line it still leaves its ink.
  const fs::path out = dir() / "nil-advance.pdf";
  int32_t error = -1;
  ASSERT_TRUE(replay("%!PS-Adobe-3.0 EPSF-3.0\r%%DocumentFonts: VQEtc\r%%Dimensions: H=0.5000in, W=1.0000in\r",
                     "12.000 /VQEtc BUZ0sf\r(\\246) 20.000 20.000 BUZ0sh\r", out, error))
      << error;
  vq::test::surface_ptr page = draw(out, 400);
  ASSERT_TRUE(page);
  EXPECT_GT(vq::test::ink_of(page.get()).count(), 20);
  // The same face's advancing characters are drawn without a spacing.
  ASSERT_TRUE(replay("%!PS-Adobe-3.0 EPSF-3.0\r%%DocumentFonts: VQTimes\r%%Dimensions: H=0.5000in, W=1.0000in\r",
                     "12.000 /VQTimes BUZ0sf\r(x) 20.000 20.000 BUZ0sh\r", out, error));
  EXPECT_EQ(vq::test::read_file(out).find(" Tc"), std::string::npos);
}

TEST_F(pdf_writer, MonospaceStyleFaceIsEmbedded) {
  // The monospace style's typewriter face is one of the program's own, found and embedded.
  const fs::path out = dir() / "mono.pdf";
  int32_t error = -1;
  ASSERT_TRUE(replay("%!PS-Adobe-3.0 EPSF-3.0\r%%DocumentFonts: VQMono\r%%Dimensions: H=0.5000in, W=1.0000in\r",
                     "12.000 /VQMono BUZ0sf\r(tt) 20.000 20.000 BUZ0sh\r", out, error))
      << error;
  EXPECT_NE(text_of(out).find("tt"), std::string::npos);
  EXPECT_NE(vq::test::read_file(out).find("VQMono"), std::string::npos);
}

TEST(pdf_to_unicode, MapsEachCodeToItselfInBlocksOfAHundred) {
  std::set<uint32_t> codes = {0xD800, 0x1F600};  // a surrogate and a code beyond two bytes: no entry
  for (uint32_t c = 0x0391; c < 0x0391 + 250; ++c) codes.insert(c);
  const std::string cmap = pdf_to_unicode_cmap(codes);
  EXPECT_NE(cmap.find("/CMapType 2 def"), std::string::npos);
  EXPECT_NE(cmap.find("1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange"), std::string::npos);
  EXPECT_NE(cmap.find("100 beginbfchar\n<0391> <0391>\n"), std::string::npos);
  EXPECT_NE(cmap.find("<0458> <0458>\nendbfchar\n50 beginbfchar\n<0459> <0459>\n"), std::string::npos);
  EXPECT_NE(cmap.find("<048A> <048A>\nendbfchar\nendcmap"), std::string::npos);
  EXPECT_EQ(cmap.find("D800"), std::string::npos);
  EXPECT_EQ(cmap.find("F600"), std::string::npos);
  EXPECT_EQ(cmap.find("cidrange"), std::string::npos);
}

TEST_F(pdf_writer, EquationTextBeyondMacRomanIsSavedAndShown) {
  // Superscript two, times, one half, S caron, L stroke, minus and alpha typed
  // as text. The last one has no glyph name of either table: it is drawn as
  // its outline, which no interpreter takes for another glyph.
  ceqn_editor doc;
  ASSERT_TRUE(read_native_document(doc, "\\INFORMATION{}\\SETTING{}\\CONTENT{\\B{\\C(a)\\u(178)\\u(215)\\u(189)"
                                        "\\u(352)\\u(321)\\u(8722)\\u(945)}}"));
  std::string eps;
  std::string body;
  ASSERT_TRUE(write_eps(&doc, eps, &body, eps_options{}));
  EXPECT_EQ(body.find(".notdef"), std::string::npos) << body;
  EXPECT_EQ(services_.notes().count(vq::platform::recording_notifier::kind::beep), 0u);
  const std::string shown = "a\u00B2\u00D7\u00BD\u0160\u0141\u2212";
  EXPECT_NE(body.find("curveto"), std::string::npos) << body;
  // Ghostscript shows every character of the EPS...
  const fs::path file = dir() / "beyond.eps";
  vq::test::write_file(file, eps);
  const fs::path txt = dir() / "beyond-eps.txt";
  ASSERT_EQ(vq::test::run_command("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sFONTPATH='" +
                                  vq::test::project_font_dir().string() + "' -sOutputFile='" + txt.string() + "' '" +
                                  file.string() + "' 2>&1"),
            0);
  EXPECT_NE(vq::test::read_file(txt).find(shown), std::string::npos) << vq::test::read_file(txt);
  // ... and the PDF holds them all.
  const fs::path pdf = dir() / "beyond.pdf";
  cpdf_writer writer(eps, body);
  ASSERT_TRUE(writer.write_pdf(pdf)) << writer.error_number() << " " << writer.error_text();
  const std::string text = text_of(pdf);
  EXPECT_NE(text.find(shown), std::string::npos) << text;
}

TEST_F(pdf_writer, PageIsTheEpsPageWithItsBackground) {
  // Ink below the layout box (symbol 646), a character nudged up and left
  // out of the root box, margins, and a pale document background.
  ceqn_editor doc;
  ASSERT_TRUE(read_native_document(
      doc, "\\INFORMATION{}\\SETTING{\\CLR(4,Pale,1,1,65535,65535,45000,0,1.0,1)\\BKCLR(4)"
           "\\SPACING(57,2,2)\\SPACING(58,2,2)\\SPACING(59,2,1)\\SPACING(60,2,1)}"
           "\\CONTENT{\\B{\\C(fxyzf)\\S(646)}}"));
  ceq* z = doc.root->child->next->next->next;
  ASSERT_EQ(z->value, 'z');
  z->nudge.set(-900, -700);  // nudged in the editor
  doc.nudges.add(z);
  eps_options options;
  options.rgb_color = true;
  std::string eps;
  std::string body;
  ASSERT_TRUE(write_eps(&doc, eps, &body, options));
  const fs::path pdf = dir() / "page.pdf";
  cpdf_writer writer(eps, body);
  ASSERT_TRUE(writer.write_pdf(pdf)) << writer.error_number() << " " << writer.error_text();
  vq::test::eps_bounding_box bb;
  ASSERT_TRUE(vq::test::parse_bounding_box(eps, bb));
  const std::string bytes = vq::test::read_file(pdf);
  EXPECT_NEAR(page_size(bytes).first, bb.urx - bb.llx, 0.01);
  EXPECT_NEAR(page_size(bytes).second, bb.ury - bb.lly, 0.01);

  // Ghostscript draws the EPS on its bounding box; poppler's page matches it.
  const fs::path file = dir() / "page.eps";
  vq::test::write_file(file, eps);
  const fs::path gs_png = dir() / "page-gs.png";
  ASSERT_EQ(vq::test::run_command("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r288 -sFONTPATH='" +
                                  vq::test::project_font_dir().string() + "' -sOutputFile='" + gs_png.string() +
                                  "' '" + file.string() + "' 2>&1"),
            0);
  vq::test::surface_ptr printed = vq::test::load_png(gs_png);
  vq::test::surface_ptr page = draw(pdf, 400);
  ASSERT_TRUE(printed && page);
  const vq::test::ink_mask eps_ink = vq::test::ink_of(printed.get(), 2);
  const vq::test::ink_mask pdf_ink = vq::test::ink_of(page.get(), 2);
  ASSERT_GT(eps_ink.count(), 0);
  const vq::test::ink_difference d = vq::test::compare_ink(eps_ink, pdf_ink, 0, 0, 2);
  EXPECT_LE(d.share, k_ink_tolerance) << "offset " << d.dx << "," << d.dy;
  // The background is drawn: near the page's lower right corner it is pale
  // yellow, not white (the last pixel may lie partly past the page).
  cairo_surface_flush(page.get());
  const unsigned char* px = cairo_image_surface_get_data(page.get()) +
                            (cairo_image_surface_get_height(page.get()) - 4) * cairo_image_surface_get_stride(page.get()) +
                            (cairo_image_surface_get_width(page.get()) - 4) * 4;
  EXPECT_LT(px[0], 200);  // blue (cairo keeps B, G, R, A)
  EXPECT_GT(px[2], 240);  // red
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

TEST(pdf_errors, LibraryErrorsByGroup) {
  const std::pair<uint32_t, int32_t> rows[] = {
      {0x105D, 7},                                 // the font forbids embedding
      {0x102D, 6}, {0x102E, 6}, {0x102F, 6},       // invalid font definition data, type, name
      {0x104E, 6}, {0x104F, 6}, {0x1050, 6},       // page font not found, invalid, invalid size
      {0x1061, 6},                                 // unsupported font type
      {0x1064, 6},                                 // unsupported Type 1 font
      {0x1075, 6},                                 // invalid font
      {0x102C, 1}, {0x1030, 1}, {0x104D, 1}, {0x1051, 1}, {0x105C, 1}, {0x105E, 1},  // their neighbours
      {0x1062, 1}, {0x1063, 1}, {0x1065, 1}, {0x1074, 1}, {0x1076, 1},
      {0x1001, 1}, {0, 1},
  };
  for (const auto& [library, number] : rows) {
    EXPECT_EQ(pdf_error_of_library_error(library), number) << std::hex << library;
  }
}

}  // namespace
