// Every character the program's tables hold (the code page's characters and
// every symbol), and characters beyond them that only a face of the machine
// holds, drawn by the screen and by every export, each compared with its
// face's own glyph for that character (found by fontconfig and FreeType, not
// by the program): a code mapped through the wrong character set shows
// another glyph, a character without a face shows "?", and one drawn from a
// face that lacks it shows nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlWarning.h"
#include "core/armour/armoured_text.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_table.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_char.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "export/pdf/cpdf_writer.h"
#include "export/svg/svg_writer.h"
#include "platform/codepage.h"
#include "platform/dc/cairo_dc.h"
#include "tests/export/char_sheet.h"
#include "tests/export/eps_test_support.h"
#include "tests/export/picture_compare.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using vq::test::ink_mask;
using vq::test::placed_char;

// Pictures at 400 percent: a 12-point em is 48 pixels.
constexpr int32_t k_zoom = 400;
constexpr double k_pixels_per_point = k_zoom / 100.0;
// Past this share of ink without ink of the other glyph within a pixel, a
// character shows another glyph (renderers differ at edges by far less).
constexpr double k_glyph_tolerance = 0.2;
constexpr size_t k_per_row = 24;
// Characters of Latin Extended-A and -B, IPA, the spacing modifiers and
// Cyrillic Supplement that the font set lacks and faces of the machine hold.
constexpr char32_t k_beyond_tables[] = {0x0101, 0x0148, 0x01B5, 0x0259, 0x0283, 0x02BC, 0x0513};
// Characters of the East Asian double-byte code page, as the MathML reader
// reads them: Cyrillic, which the text face holds, and Roman numerals, circled
// numbers, signs and the heavy box drawing, which it lacks. Faces of the
// machine hold all but the circled numbers from 11, which are "?" with the
// warning.
struct code_point_range {
  char32_t first, last;
  bool held;
};
constexpr code_point_range k_double_byte[] = {
    {0x0416, 0x0416, true},  {0x042B, 0x042B, true},
    {0x2160, 0x2169, true},  {0x2170, 0x2179, true},  {0x2460, 0x2469, true},  {0x246A, 0x2473, false},
    {0x203B, 0x203B, true},  {0x2103, 0x2103, true},  {0x2121, 0x2121, true},  {0x212B, 0x212B, true},
    {0x22BF, 0x22BF, true},  {0x2312, 0x2312, true},  {0x25C6, 0x25C6, true},  {0x2606, 0x2606, true},
    {0x2501, 0x2501, true},  {0x2503, 0x2503, true},  {0x250F, 0x250F, true},  {0x2513, 0x2513, true},
    {0x251B, 0x251B, true},  {0x2517, 0x2517, true},  {0x2523, 0x2523, true},  {0x2533, 0x2533, true},
    {0x252B, 0x252B, true},  {0x253B, 0x253B, true},  {0x254B, 0x254B, true},  {0x2520, 0x2520, true},
    {0x252F, 0x252F, true},  {0x2528, 0x2528, true},  {0x2537, 0x2537, true},  {0x253F, 0x253F, true},
    {0x251D, 0x251D, true},  {0x2530, 0x2530, true},  {0x2525, 0x2525, true},  {0x2538, 0x2538, true},
    {0x2542, 0x2542, true},
};

// The character as the MathML reader makes it of "<mo>&#x...;</mo>" (the
// content of its one box): kept without a word when a face holds it, else
// "?" with the warning that names it.
std::string read_from_mathml(char32_t c, bool held) {
  char markup[64];
  std::snprintf(markup, sizeof markup, "<math><mo>&#x%X;</mo></math>", static_cast<unsigned>(c));
  std::string native;
  EXPECT_TRUE(convert_mathml_to_vqf(markup, native, ImportSettings{})) << markup;
  EXPECT_EQ(CMlWarning::GetInstance().GetWarningText(),
            held ? std::string() : "The Unicode is not supported. Converted to '?' : " + std::to_string(c) + "\n")
      << markup;
  const size_t open = native.find("\\B{");
  const size_t close = native.rfind('}', native.rfind("\n}") - 1);
  if (open == std::string::npos || close == std::string::npos || close < open + 3) return {};
  std::string content = native.substr(open + 3, close - open - 3);
  if (!held) EXPECT_EQ(content, "\\C(?)") << markup;
  return content;
}

std::vector<vq::test::sheet_char> sheet() {
  std::vector<vq::test::sheet_char> chars;
  char label[48];
  for (int code = 33; code <= 255; ++code) {
    const char16_t u = vq::platform::cp1252_to_unicode(static_cast<uint16_t>(code));
    // Undefined positions, the control range and the blanks have no glyph to compare.
    if (u == 0 || code == 127 || code == 160 || code == 173) continue;
    std::snprintf(label, sizeof label, "code %d U+%04X", code, static_cast<unsigned>(u));
    chars.push_back({"\\u(" + std::to_string(u) + ")", label});
  }
  for (int id = 0; id < 716; ++id) chars.push_back({"\\S(" + std::to_string(id) + ")", ceqn_table::get_symbol(id).name});
  // In the text style and in the bold italic style 6.
  for (char32_t c : k_beyond_tables) {
    std::snprintf(label, sizeof label, "U+%04X text", static_cast<unsigned>(c));
    chars.push_back({"\\u(" + std::to_string(c) + ")", label});
    std::snprintf(label, sizeof label, "U+%04X style 6", static_cast<unsigned>(c));
    chars.push_back({"\\u[,,,,,,,6,,](" + std::to_string(c) + ")", label});
  }
  for (const code_point_range& r : k_double_byte) {
    for (char32_t c = r.first; c <= r.last; ++c) {
      std::snprintf(label, sizeof label, "U+%04X from MathML", static_cast<unsigned>(c));
      chars.push_back({read_from_mathml(c, r.held), label});
    }
  }
  return chars;
}

// The glyph a character must show: its face's own glyph for the character
// (for a symbol, the glyph at its table code), with the label for failures.
struct expected_glyph {
  std::string label;
  ink_mask glyph;
};

// The sheet is read, laid out and its expected glyphs found once for all
// the tests: each test draws it once and compares it character by character.
class table_characters : public ::testing::Test {
 protected:
  struct shared_sheet {
    vq::test::real_font_services services;
    ceqn_editor doc;
    std::vector<vq::test::sheet_char> chars;
    std::vector<expected_glyph> expected;
    std::vector<placed_char> on_screen;    // at k_zoom
    std::vector<placed_char> for_export;  // at 3200 percent, the exports' layout
    myrect screen_root, export_root;      // the root's box and ink, at each
    fs::path dir;
  };
  static inline shared_sheet* sheet_ = nullptr;

  static void SetUpTestSuite() {
    sheet_ = new shared_sheet;
    sheet_->chars = sheet();
    sheet_->dir = vq::test::sandbox_dir() / "table_characters";
    fs::create_directories(sheet_->dir);
    if (!read_native_document(sheet_->doc, vq::test::char_sheet_text(sheet_->chars, k_per_row))) return;
    sheet_->for_export = lay_out(3200, sheet_->export_root);
    sheet_->on_screen = lay_out(k_zoom, sheet_->screen_root);
    find_expected_glyphs();
  }
  static void TearDownTestSuite() {
    delete sheet_;
    sheet_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(sheet_->on_screen.size(), sheet_->chars.size());
    ASSERT_EQ(sheet_->expected.size(), sheet_->chars.size());
  }

  ceqn_editor& doc() { return sheet_->doc; }
  const fs::path& dir() { return sheet_->dir; }

  // The character nodes at `zoom`, in sheet order, and the union of the
  // root's box and ink.
  static std::vector<placed_char> lay_out(int32_t zoom, myrect& root) {
    ceqn_editor& doc = sheet_->doc;
    doc.zoom = zoom;
    doc.relayout_full(doc.root);
    const myrect& b = doc.root->box;
    const myrect& x = doc.root->extent;
    root = myrect(std::min(b.left, b.left + x.left), std::min(b.top, b.top + x.top),
                  std::max(b.right, b.left + x.right), std::max(b.bottom, b.top + x.bottom));
    return vq::test::placed_chars(doc);
  }

  // Each character's glyph, found in its face by fontconfig and FreeType.
  static void find_expected_glyphs() {
    ceqn_editor& doc = sheet_->doc;
    const std::vector<placed_char>& placed = sheet_->on_screen;
    const std::vector<vq::test::sheet_char>& chars = sheet_->chars;
    for (size_t i = 0; i < placed.size() && i < chars.size(); ++i) {
      const ceq* n = placed[i].node;
      mystring face_name;
      doc.get_node_font_name(n, face_name);
      std::string face(face_name.c_str());
      const int32_t flags = doc.get_node_face_flags(n);
      const auto em = static_cast<int32_t>(std::lround(doc.get_node_font_size(n) * k_pixels_per_point));
      ink_mask glyph;
      switch (n->subtype) {
        case celem_char::plain: {
          const char16_t u = vq::platform::cp1252_to_unicode(static_cast<uint16_t>(n->value));
          glyph = vq::test::reference_glyph(face, flags & 1, flags & 2, u, em);
          break;
        }
        case celem_char::symbol: {
          const auto code = static_cast<uint8_t>(doc.get_variant_symbol(n->value).code);
          glyph = vq::test::reference_code_glyph(face, flags & 1, flags & 2, code, em);
          break;
        }
        case celem_char::unicode:
        case celem_char::wide: {
          // Drawn from the face that holds it, never as "?": the text style's
          // own face holds each of those in the text style.
          const celem_char::unicode_glyph g = celem_char::unicode_glyph_of(doc, n);
          EXPECT_TRUE(vq::platform::is_unicode_font_code(g.code)) << chars[i].label << " has no face";
          if (chars[i].label.ends_with("text")) EXPECT_TRUE(g.own_face) << chars[i].label << " from " << g.face;
          const char32_t c = n->subtype == celem_char::wide
                                 ? vq::platform::dbcs_to_unicode(static_cast<uint16_t>(n->value))
                                 : static_cast<char32_t>(n->value);
          // A character its own face lacks is borrowed as fontconfig ranks
          // the faces that hold it, found here without the program's help.
          if (!g.own_face) {
            EXPECT_EQ(g.face, vq::test::fallback_family(face, flags & 1, flags & 2, c)) << chars[i].label;
          }
          face = g.face;
          glyph = vq::test::reference_glyph(face, flags & 1, flags & 2, c, em);
          break;
        }
        default: ADD_FAILURE() << chars[i].label << " read as variant " << n->subtype;
      }
      sheet_->expected.push_back({chars[i].label + " (" + face + ")", glyph});
      EXPECT_GT(sheet_->expected.back().glyph.count(), 0) << sheet_->expected.back().label << ": no glyph in the face";
    }
  }

  // Each character of the picture (rectangles of `placed` mapped to its
  // pixels by `to_pixels`) against its expected glyph; the failures listed.
  template <typename Map>
  std::string compare(const ink_mask& picture, const std::vector<placed_char>& placed, Map to_pixels) {
    const std::vector<expected_glyph>& expected = sheet_->expected;
    std::string failures;
    int wrong = 0;
    for (size_t i = 0; i < placed.size() && i < expected.size(); ++i) {
      if (expected[i].glyph.count() == 0) continue;
      myrect r = to_pixels(placed[i].rect);
      r.left -= 3;
      r.top -= 3;
      r.right += 3;
      r.bottom += 3;
      const double d = vq::test::glyph_difference(expected[i].glyph, vq::test::ink_in(picture, r));
      if (d > k_glyph_tolerance) {
        ++wrong;
        char share[16];
        std::snprintf(share, sizeof share, " %.2f; ", d);
        failures += expected[i].label + share;
      }
    }
    return wrong == 0 ? std::string() : std::to_string(wrong) + " characters: " + failures;
  }

  // The points of an export page whose top-left is (left, top) in layout
  // points, for a rectangle of the exports' layout (1/32 point).
  static myrect page_pixels(const myrect& r, double left, double top) {
    auto px = [](double points) { return static_cast<int32_t>(std::lround(points * k_pixels_per_point)); };
    return myrect(px(r.left / 32.0 - left), px(r.top / 32.0 - top), px(r.right / 32.0 - left),
                  px(r.bottom / 32.0 - top));
  }

  // The export's page as a program drew it into `png`, its top-left corner
  // at (left, top) in points, compared as `compare` does.
  std::string compare_page(const fs::path& png, double left, double top) {
    vq::test::surface_ptr drawn = vq::test::load_png(png);
    if (!drawn) return "no picture in " + png.string();
    return compare(vq::test::ink_of(drawn.get()), sheet_->for_export,
                   [&](const myrect& r) { return page_pixels(r, left, top); });
  }

  // The EPS written, and the layout points of its page's top-left corner.
  std::string write_eps_file(const fs::path& file, std::string* body, double& left, double& top) {
    eps_options options;
    options.rgb_color = true;
    std::string eps;
    EXPECT_TRUE(write_eps(&doc(), eps, body, options));
    vq::test::write_file(file, eps);
    vq::test::eps_bounding_box bb;
    EXPECT_TRUE(vq::test::parse_bounding_box(eps, bb));
    // The body's y runs down from the union of the root box and its ink,
    // whose bottom is the page's bottom edge.
    left = bb.llx;
    top = sheet_->export_root.bottom / 32.0 - bb.ury;
    return eps;
  }
};

TEST_F(table_characters, TheScreenDrawsEachAsItsFacesGlyph) {
  const myrect& root = sheet_->screen_root;
  auto screen = render_equation_picture(doc(), k_zoom, 0);
  ASSERT_TRUE(screen);
  screen->write_png((dir() / "screen.png").string());
  EXPECT_EQ(compare(vq::test::ink_of(screen->surface()), sheet_->on_screen,
                    [&](myrect r) {
                      r.offset(-root.left, -root.top);
                      return r;
                    }),
            "");
}

TEST_F(table_characters, GhostscriptDrawsEachOfTheEpsAsItsFacesGlyph) {
  const fs::path eps = dir() / "sheet.eps";
  double left = 0, top = 0;
  write_eps_file(eps, nullptr, left, top);
  const fs::path png = dir() / "eps.png";
  ASSERT_EQ(vq::test::run_command("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r" +
                                  std::to_string(72 * k_zoom / 100) + " -sFONTPATH='" +
                                  vq::test::project_font_dir().string() + "' -sOutputFile='" + png.string() + "' '" +
                                  eps.string() + "' 2>&1"),
            0);
  EXPECT_EQ(compare_page(png, left, top), "");
}

TEST_F(table_characters, PopplerDrawsEachOfThePdfAsItsFacesGlyph) {
  std::string body;
  double left = 0, top = 0;
  const std::string eps = write_eps_file(dir() / "for-pdf.eps", &body, left, top);
  const fs::path pdf = dir() / "sheet.pdf";
  cpdf_writer writer(eps, body);
  ASSERT_TRUE(writer.write_pdf(pdf)) << writer.error_number() << " " << writer.error_text();
  const fs::path png = dir() / "pdf";
  ASSERT_EQ(vq::test::run_command("pdftoppm -r " + std::to_string(72 * k_zoom / 100) + " -singlefile -png '" +
                                  pdf.string() + "' '" + png.string() + "' 2>&1"),
            0);
  EXPECT_EQ(compare_page(png.string() + ".png", left, top), "");
}

TEST_F(table_characters, RsvgDrawsEachOfTheSvgAsItsFacesGlyph) {
  std::string carrier;
  ASSERT_TRUE(armour_native_text(write_native_document(doc()), carrier));
  svg_options options;
  options.export_rate = 100;
  std::string svg;
  ASSERT_TRUE(export_svg(&doc(), carrier, svg, options));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("viewBox=\"([^\"]*)\"")));
  std::istringstream in(m[1].str());
  double view[4] = {};
  in >> view[0] >> view[1] >> view[2] >> view[3];
  const fs::path file = dir() / "sheet.svg";
  vq::test::write_file(file, vq::platform::cp1252_to_utf8(svg));
  // rsvg finds the project's faces through a configuration of its own.
  const fs::path conf = dir() / "fonts.conf";
  vq::test::write_file(conf, "<?xml version=\"1.0\"?>\n<fontconfig><include>/etc/fonts/fonts.conf</include><dir>" +
                                 vq::test::project_font_dir().string() + "</dir><cachedir>" +
                                 (dir() / "fc-cache").string() + "</cachedir></fontconfig>\n");
  const fs::path png = dir() / "svg.png";
  ASSERT_EQ(vq::test::run_command("FONTCONFIG_FILE='" + conf.string() + "' rsvg-convert -b white -w " +
                                  std::to_string(std::lround(view[2] * k_pixels_per_point)) + " -h " +
                                  std::to_string(std::lround(view[3] * k_pixels_per_point)) + " -o '" + png.string() +
                                  "' '" + file.string() + "' 2>&1"),
            0);
  EXPECT_EQ(compare_page(png, view[0], view[1]), "");
}

}  // namespace
