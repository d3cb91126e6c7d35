// The SVG document: goldens of the export corpus, the skeleton and its size,
// the carrier comment and its read-back, numbers and character references,
// font embedding, and the render corpus drawn by rsvg against the screen.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <regex>
#include <string>

#include "convert/tree/xml/CMlXMLDocument.h"
#include "core/armour/armoured_text.h"
#include "core/base/myrbtree_ops.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_file.h"
#include "export/svg/svg_font_cache.h"
#include "export/svg/svg_font_resources.h"
#include "export/svg/svg_font_scan.h"
#include "export/svg/svg_writer.h"
#include "platform/codepage.h"
#include "platform/dc/cairo_dc.h"
#include "tests/export/eps_test_support.h"
#include "tests/export/picture_compare.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// Drawn at 3200 percent and compared at 400, as the EPS and PDF pictures.
// The SVG radical strokes its tick at the rule thickness where the screen
// draws a heavier tail: 6 % rather than the 4 % of EPS and PDF.
constexpr int32_t k_zoom = 3200;
constexpr int32_t k_factor = 8;
constexpr double k_ink_tolerance = 0.06;

class svg_document : public ::testing::Test {
 protected:
  fs::path dir() {
    const fs::path d = vq::test::sandbox_dir() / "svg";
    fs::create_directories(d);
    return d;
  }
  std::string export_file(const fs::path& vqf, const svg_options& options = svg_options{}) {
    ceqn_editor doc;
    EXPECT_TRUE(vq::test::load_document(doc, vqf)) << vqf;
    std::string carrier;
    EXPECT_TRUE(armour_native_text(write_native_document(doc), carrier));
    std::string svg;
    EXPECT_TRUE(export_svg(&doc, carrier, svg, options));
    return svg;
  }
  std::string render(const char* name, const svg_options& options = svg_options{}) {
    return export_file(vq::test::data_dir() / "render" / name, options);
  }
  // A document of native content text.
  static bool load(ceqn_editor& doc, const std::string& content, const std::string& settings = "") {
    return read_native_document(doc, "\\INFORMATION{}\\SETTING{" + settings + "}\\CONTENT{" + content + "}");
  }
  // The SVG of a writer whose used-glyph sets were recorded beforehand.
  static std::string embedded(const std::vector<std::pair<std::string, uint16_t>>& glyphs, bool embed = true) {
    ceqn_editor doc;
    svg_options options;
    options.embed_fonts = embed;
    svg_writer w(doc, options);
    for (const auto& [key, code] : glyphs) w.add_used_glyph(key, code);
    std::string out;
    EXPECT_TRUE(w.write_document(nullptr, "VQF.x.vqf", out));
    return out;
  }

  vq::test::real_font_services services_;
};

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::vector<float> view_box(const std::string& svg) {
  std::smatch m;
  std::vector<float> v;
  if (std::regex_search(svg, m, std::regex("viewBox=\"([^\"]*)\""))) {
    std::istringstream in(m[1].str());
    float x = 0;
    while (in >> x) v.push_back(x);
  }
  return v;
}

TEST_F(svg_document, CorpusMatchesGoldens) {
  for (const fs::path& vqf : vq::test::export_corpus()) {
    SCOPED_TRACE(vqf.filename().string());
    // As the save type writes it: UTF-8.
    const std::string svg = vq::platform::cp1252_to_utf8(export_file(vqf));
    EXPECT_EQ(vq::test::compare_golden("svg", vqf.stem().string() + ".svg", svg), "");
  }
}

TEST_F(svg_document, OutputIsTheSameOnEveryRunAndInEveryLocale) {
  for (const char* name : {"stretchy_braces_corners.vqf", "arrows_frames.vqf"}) {
    SCOPED_TRACE(name);
    const std::string first = render(name);
    EXPECT_EQ(render(name), first);
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "German locale missing";
    const std::string german = render(name);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(german, first);
  }
}

// Each face's SVG font is parsed on its first use only; later exports copy
// their subsets from the parse they find, with the same bytes.
TEST_F(svg_document, EachFontIsParsedOncePerProcess) {
  forget_parsed_svg_fonts();
  const std::string first = render("stretchy_braces_corners.vqf");
  const std::size_t parsed = svg_font_parse_count();
  EXPECT_GT(parsed, 1u);
  EXPECT_EQ(render("stretchy_braces_corners.vqf"), first);
  EXPECT_EQ(svg_font_parse_count(), parsed);
  forget_parsed_svg_fonts();
  EXPECT_EQ(render("stretchy_braces_corners.vqf"), first);
  EXPECT_EQ(svg_font_parse_count(), parsed);
}

// A font text gives its font element's tag and its element children, each
// glyph with its character's code; a text that does not parse, or whose
// children hold content or namespaces, gives no font. Either answer is kept:
// the text is parsed once.
TEST_F(svg_document, AFontTextIsParsedOnceAndOnlyAWellFormedOneGivesAFont) {
  forget_parsed_svg_fonts();
  static const std::string good =
      "<font id=\"F\" horiz-adv-x=\"500\"><font-face font-family=\"F\"/><missing-glyph d=\"\"/>"
      "<glyph unicode=\"a\" d=\"M0 0\"/><glyph unicode=\"&amp;#x2211;\"/></font>";
  const parsed_svg_font* font = parsed_svg_font_of_text(good);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->root.name, "font");
  EXPECT_EQ(font->root.open, "<font horiz-adv-x=\"500\" id=\"F\"");  // the parser's order
  ASSERT_EQ(font->children.size(), 4u);
  EXPECT_FALSE(font->children[0].glyph);
  EXPECT_EQ(font->children[0].tag.open, "<font-face font-family=\"F\"");
  EXPECT_FALSE(font->children[1].glyph);
  EXPECT_TRUE(font->children[2].glyph);
  EXPECT_EQ(font->children[2].code, 'a');
  EXPECT_TRUE(font->children[3].glyph);
  EXPECT_EQ(font->children[3].tag.open, "<glyph unicode=\"&amp;#x2211;\"");
  EXPECT_EQ(svg_font_parse_count(), 1u);

  static const std::string cut = "<font id=\"F\"><glyph unicode=\"a\"";
  static const std::string content = "<font><glyph unicode=\"a\">x</glyph></font>";
  static const std::string spaced = "<font xmlns:q=\"urn:q\"><q:glyph unicode=\"a\"/></font>";
  for (const std::string* text : {&cut, &content, &spaced}) {
    EXPECT_EQ(parsed_svg_font_of_text(*text), nullptr) << *text;
    EXPECT_EQ(parsed_svg_font_of_text(*text), nullptr) << *text;  // asked again: the kept answer
  }
  EXPECT_EQ(parsed_svg_font_of_text(good), font);
  EXPECT_EQ(svg_font_parse_count(), 4u);
  forget_parsed_svg_fonts();
}

void expect_same_font(const parsed_svg_font& a, const parsed_svg_font& b, const std::string& what) {
  EXPECT_EQ(a.root.name, b.root.name) << what;
  EXPECT_EQ(a.root.open, b.root.open) << what;
  ASSERT_EQ(a.children.size(), b.children.size()) << what;
  for (size_t i = 0; i < a.children.size(); ++i) {
    EXPECT_EQ(a.children[i].tag.name, b.children[i].tag.name) << what << " " << i;
    EXPECT_EQ(a.children[i].tag.open, b.children[i].tag.open) << what << " " << i;
    EXPECT_EQ(a.children[i].glyph, b.children[i].glyph) << what << " " << i;
    EXPECT_EQ(a.children[i].code, b.children[i].code) << what << " " << i;
  }
}

// `text` is read directly, and to what the XML parser reads from it.
void expect_read_as_the_parser_reads(std::string_view text, const std::string& what) {
  const std::unique_ptr<parsed_svg_font> direct = scan_plain_svg_font(text);
  const std::unique_ptr<parsed_svg_font> parsed = parse_svg_font_xml(text);
  ASSERT_NE(direct, nullptr) << what;
  ASSERT_NE(parsed, nullptr) << what;
  expect_same_font(*direct, *parsed, what);
}

// Every font the program carries is read directly, to what the XML parser
// reads from it.
TEST_F(svg_document, EveryCarriedFontIsReadDirectlyAsTheParserReadsIt) {
  ASSERT_GT(svg_font_resource_count, 0u);
  for (size_t i = 0; i < svg_font_resource_count; ++i) {
    const std::string_view text(svg_font_resources[i].text, svg_font_resources[i].size);
    expect_read_as_the_parser_reads(text, svg_font_resources[i].key);
  }
}

// Texts in the plain form with what attribute normalisation changes, read
// as the parser reads them; texts in any other form are left to the parser.
TEST_F(svg_document, APlainFontTextIsReadAsTheParserReadsItAndNoOtherIs) {
  const char* plain[] = {
      "<font id=\"F\" horiz-adv-x=\"5\" ><glyph unicode=\"a\" d=\"M0 0\r\nL1\t1\nz\rz\"/>\n</font>\n",
      "<font b='1' a=\"2\"><glyph unicode=\"&#x22;\" x=\"&lt;&gt;&amp;&quot;&apos;&#65;&#xA;&#x9;\" /></font >",
      "  <font><missing-glyph /><glyph unicode=\"&#x2211;\"/><glyph unicode=\"&amp;#x2211;\"/><glyph/></font>",
      "<font><glyph unicode=\"&#xa1;\" glyph-name=\"x.y_z\"/><glyph unicode=\"&#x2062;\"/></font>",
  };
  for (const char* text : plain) expect_read_as_the_parser_reads(text, text);
  const char* other[] = {
      "<?xml version=\"1.0\"?><font><glyph unicode=\"a\"/></font>",
      "<font><!-- c --><glyph unicode=\"a\"/></font>",
      "<font>text<glyph unicode=\"a\"/></font>",
      "<font><glyph unicode=\"a\">x</glyph></font>",
      "<font xmlns=\"urn:f\"><glyph/></font>",
      "<font><q:glyph/></font>",
      "<font><glyph a=\"1\" a=\"2\"/></font>",
      "<font><glyph a=\"1\"b=\"2\"/></font>",
      "<font><glyph a=\"&nbsp;\"/></font>",
      "<font><glyph a=\"&#x0;\"/></font>",
      "<font><glyph a=\"\xc3\xa9\"/></font>",
      "<font><glyph/></fonts>",
      "<font><glyph/></font><x/>",
      "<font/>",
      "<font><glyph a=\"1/></font>",
  };
  for (const char* text : other) EXPECT_EQ(scan_plain_svg_font(text), nullptr) << text;
}

TEST_F(svg_document, NumbersHaveSixDigitsAndNoExponent) {
  const struct {
    float value;
    const char* text;
  } rows[] = {{12.5f, "12.5"},       {0.09375f, "0.09375"}, {1234567.0f, "1234570"}, {0.03125f, "0.03125"},
              {12.34375f, "12.3438"}, {-0.5f, "-0.5"},       {1e-7f, "0.0000001"},   {0.0f, "0"},
              {100.0f, "100"},       {2.0e9f, "2000000000"}, {-1.5e-5f, "-0.000015"}};
  for (const auto& r : rows) EXPECT_EQ(format_svg_number(r.value), r.text) << r.value;
}

TEST_F(svg_document, SkeletonSizeAndChildOrder) {
  ceqn_editor doc;
  ASSERT_TRUE(load(doc, "\\B{\\C(x)}", "\\SPACING(57,1,0)\\SPACING(58,1,0)\\SPACING(59,1,0)\\SPACING(60,1,0)"));
  for (int32_t n : {57, 58, 59, 60}) ASSERT_EQ(doc.get_spacing(n).value, 0.0f);
  svg_options options;
  options.export_rate = 100;
  std::string svg;
  ASSERT_TRUE(export_svg(&doc, "VQF.abc.vqf", svg, options));
  // Header line, then the root; the comment first, then "defs", then drawing.
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg", 0), 0u);
  const size_t comment = svg.find("<!--VQFDATAVQF.abc.vqf-->");
  ASSERT_NE(comment, std::string::npos);
  EXPECT_LT(comment, svg.find("<defs>"));
  EXPECT_LT(svg.find("</defs>"), svg.find("<text"));
  // The box with 3/32 pt around it; at 100 percent the size is the view box in points.
  doc.zoom = 3200;
  doc.relayout_full(doc.root);
  myrect box, extent;
  doc.get_document_rects(box, extent);
  const std::vector<float> v = view_box(svg);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(v[0], (box.left - 3) / 32.0, 0.001);
  EXPECT_NEAR(v[1], (box.top - 3) / 32.0, 0.001);
  EXPECT_NEAR(v[2], (box.width() + 6) / 32.0, 0.001);
  EXPECT_NEAR(v[3], (box.height() + 6) / 32.0, 0.001);
  char width[64];
  std::snprintf(width, sizeof width, "width=\"%.3fpt\"", v[2]);
  EXPECT_NE(svg.find(width), std::string::npos) << svg.substr(0, 300);

  // No declaration, no fonts, no indentation when the options say so.
  options.xml_header = false;
  options.embed_fonts = false;
  options.indent = false;
  ASSERT_TRUE(export_svg(&doc, "VQF.abc.vqf", svg, options));
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("<!--VQFDATAVQF.abc.vqf--><text"), std::string::npos) << svg.substr(0, 400);
  EXPECT_EQ(svg.find("<defs"), std::string::npos);
}

TEST_F(svg_document, CharactersFromCode128OnAreNumericReferences) {
  ceqn_editor doc;
  ASSERT_TRUE(load(doc, "\\B{\\u(200)\\u(8364)}"));
  std::string svg;
  ASSERT_TRUE(export_svg(&doc, "VQF.x.vqf", svg, svg_options{}));
  EXPECT_NE(svg.find(">&#200;</text>"), std::string::npos);
  EXPECT_NE(svg.find(">&#8364;</text>"), std::string::npos);  // the euro sign of code 128
  EXPECT_EQ(svg.find("&amp;"), std::string::npos);
  EXPECT_EQ(svg_writer::fix_char_refs("a&amp;##200;b&amp;#x;&amp;##"), "a&#200;b&amp;#x;&#");
}

// A symbol face's codes 128 to 159 are its own characters at U+F000 + code,
// never the Windows-1252 characters of those codes: a wide parenthesis under
// three letters is the size at code 145 of its face (U+F091), not a quote.
TEST_F(svg_document, SymbolFaceCodesOfTheWindowsRangeAreTheFacesOwn) {
  ceqn_editor doc;
  ASSERT_TRUE(load(doc, "\\B{\\T(45){\\B{\\C(a)\\C(b)\\C(c)}\\V(20)}}"));
  std::string svg;
  ASSERT_TRUE(export_svg(&doc, "VQF.x.vqf", svg, svg_options{}));
  EXPECT_NE(svg.find(">&#61585;</text>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("&#8216;"), std::string::npos);
}

TEST_F(svg_document, UndefinedWindowsCodesStayWellFormed) {
  // Codes 129, 141, 143, 144 and 157 have no Unicode value in Windows-1252.
  ceqn_editor doc;
  ASSERT_TRUE(load(doc, "\\B{\\u(141)}"));
  std::string svg;
  ASSERT_TRUE(export_svg(&doc, "VQF.x.vqf", svg, svg_options{}));
  EXPECT_EQ(svg.find("&#0;"), std::string::npos);
  EXPECT_NE(svg.find(">&#141;</text>"), std::string::npos);
  CMlXMLDocument parsed;
  EXPECT_TRUE(parsed.CreateByXML(svg));
}

TEST_F(svg_document, CarrierIsReadBackAndTheEquationOpensAgain) {
  for (const char* name : {"quadratic_formula.vqf", "stretchy_fences.vqf"}) {
    SCOPED_TRACE(name);
    ceqn_editor doc;
    ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / "render" / name));
    const std::string native = write_native_document(doc);
    const fs::path file = dir() / (std::string(name) + ".svg");
    ASSERT_TRUE(write_svg_file(doc, file).succeeded());
    std::string reopened;
    ASSERT_TRUE(read_svg_native_data(file, 1, reopened).succeeded());
    EXPECT_EQ(reopened, native);
  }
  std::string out = "unchanged";
  const std::string carrier = "VQF.x.vqf";
  // Found after an ordinary comment; not inside a child; not in broken text.
  EXPECT_TRUE(read_svg_embedded_data("<svg><!--note--><!--VQFDATA" + carrier + "--></svg>", out));
  EXPECT_EQ(out, carrier);
  out = "unchanged";
  EXPECT_FALSE(read_svg_embedded_data("<svg><g><!--VQFDATA" + carrier + "--></g></svg>", out));
  EXPECT_FALSE(read_svg_embedded_data("<svg><!--VQFDATA" + carrier + "--></sv", out));
  EXPECT_FALSE(read_svg_embedded_data("<svg><!--VQFDAT--></svg>", out));
  EXPECT_EQ(out, "unchanged");
  const fs::path plain = dir() / "plain.svg";
  vq::test::write_file(plain, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  EXPECT_FALSE(read_svg_native_data(plain, 1, out).succeeded());
}

TEST_F(svg_document, UsedGlyphsAreRecordedOncePerFontKey) {
  ceqn_editor doc;
  svg_writer w(doc, svg_options{});
  w.add_used_glyph("VQTimes", 'b');
  w.add_used_glyph("VQTimes", 'a');
  w.add_used_glyph("VQTimes", 'b');
  w.add_used_glyph("VQTimes-bold", 'b');
  ASSERT_EQ(w.used_glyphs().size(), 2u);
  EXPECT_EQ(w.used_glyphs()[0].key, "VQTimes");
  EXPECT_EQ(w.used_glyphs()[0].codes, (std::vector<uint16_t>{'b', 'a'}));
  EXPECT_EQ(w.used_glyphs()[1].key, "VQTimes-bold");
  EXPECT_EQ(svg_font_key("VQTimes", 3), "VQTimes-bold-italic");
  EXPECT_EQ(svg_font_key("VQTimes", 2), "VQTimes-italic");
}

TEST_F(svg_document, EmbeddedFontsCarryTheGlyphsDrawn) {
  // Another face than the program's own: "defs" stays, empty.
  std::string svg = embedded({{"Times New Roman", 'x'}});
  EXPECT_NE(svg.find("<defs/>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("<font"), std::string::npos);
  // Nothing when the option is off or nothing was drawn.
  EXPECT_EQ(embedded({{"VQTimes", 'x'}}, false).find("<defs"), std::string::npos);
  EXPECT_EQ(embedded({}).find("<defs"), std::string::npos);

  // ASCII glyphs, each once, in the resource's order; the face's own parts.
  svg = embedded({{"VQTimes", 'z'}, {"VQTimes", 'a'}, {"VQTimes-bold", 'a'}});
  EXPECT_EQ(count_of(svg, "<font "), 2);
  EXPECT_EQ(count_of(svg, "<glyph "), 3);
  EXPECT_EQ(count_of(svg, "<font-face "), 2);
  EXPECT_EQ(count_of(svg, "<missing-glyph"), 2);
  EXPECT_LT(svg.find("unicode=\"a\""), svg.find("unicode=\"z\""));
  EXPECT_NE(svg.find("font-family=\"VQTimes\""), std::string::npos);

  // A character of code 200 is found under its Unicode character.
  svg = embedded({{"VQTimes", 200}, {"VQTimes", 128}});
  EXPECT_EQ(count_of(svg, "<glyph "), 2) << svg.substr(0, 2000);
}

TEST_F(svg_document, EveryFaceOfTheFontSetIsEmbeddable) {
  // The script-size faces of the VQa set among them ("VQa Arrow S", ...).
  EXPECT_EQ(count_of(embedded({{"VQa Arrow S", 'a'}, {"VQa GreekSS-bold-italic", 'a'}, {"VQa Variable2 S-bold", 'a'}}),
                     "<font "),
            3);
  std::vector<std::pair<std::string, uint16_t>> all;
  for (size_t i = 0; i < svg_font_resource_count; ++i) all.emplace_back(svg_font_resources[i].key, 'a');
  EXPECT_EQ(count_of(embedded(all), "<font "), static_cast<int>(svg_font_resource_count));
}

TEST_F(svg_document, TwoByteCharactersAreReferencesToTheirCodePoint) {
  // A character of the double-byte code page that its face holds (CP932
  // 0x8447, U+0416).
  ceqn_editor doc;
  ceq* c = ceq::create(ceq_kind_char, 3, 0x8447);
  c->box.set(0, 0, 320, 480);
  epsf_t item;
  item.node = c;
  item.box = c->box;
  rb_node<epsf_t*> root;
  root.item = &item;
  svg_options options;
  options.embed_fonts = false;
  svg_writer w(doc, options);
  std::string svg;
  ASSERT_TRUE(w.write_document(&root, "VQF.x.vqf", svg));
  delete c;
  EXPECT_NE(svg.find(">&#1046;</text>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find('\x84'), std::string::npos);
  // The file's conversion leaves the reference as it is.
  EXPECT_NE(vq::platform::cp1252_to_utf8(svg).find("&#1046;"), std::string::npos);
}

TEST_F(svg_document, InkBeyondTheBoxesStaysInTheViewBox) {
  // Symbol 646 reaches below its box.
  ceqn_editor doc;
  ASSERT_TRUE(load(doc, "\\B{\\C(x)\\S(646)}", "\\SPACING(57,1,0)\\SPACING(58,1,0)\\SPACING(59,1,0)\\SPACING(60,1,0)"));
  std::string svg;
  ASSERT_TRUE(export_svg(&doc, "VQF.x.vqf", svg, svg_options{}));
  doc.zoom = 3200;
  doc.relayout_full(doc.root);
  myrect box, extent;
  doc.get_document_rects(box, extent);
  ASSERT_GT(extent.bottom, box.bottom);  // the case this is about
  const std::vector<float> v = view_box(svg);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(v[1] + v[3], (extent.bottom + 3) / 32.0, 0.001);
  EXPECT_LE(v[0], (std::min(box.left, extent.left) - 3) / 32.0 + 0.001);
  EXPECT_GE(v[0] + v[2], (std::max(box.right, extent.right) + 3) / 32.0 - 0.001);
  EXPECT_LE(v[1], (std::min(box.top, extent.top) - 3) / 32.0 + 0.001);
}

// The points of a polygon, in points.
using polygon = std::vector<std::pair<double, double>>;

TEST_F(svg_document, ArrowsInScriptsAreDrawnAtTheirLevelAsInTheEps) {
  // An arrow, a right harpoon with its barb down and a harpoon pair, all in a
  // superscript: the layout sizes them at the script's size.
  ceqn_editor doc;
  ASSERT_TRUE(load(doc, "\\B{\\C(x)\\T(17){\\B{\\T(44){\\B{\\C(AB)}\\V(30)}\\T(42){\\B{\\C(k)}\\V(54)}"
                        "\\T(42){\\B{\\C(m)}\\V(48)}}}}"));
  std::string svg;
  ASSERT_TRUE(export_svg(&doc, "VQF.x.vqf", svg, svg_options{}));
  std::string eps;
  ASSERT_TRUE(write_eps(&doc, eps, nullptr, eps_options{}));
  std::vector<polygon> eps_polygons;
  const std::regex point("(-?[0-9.]+) (-?[0-9.]+) (moveto|lineto)\r");
  for (size_t at = eps.find("newpath\r"); at != std::string::npos; at = eps.find("newpath\r", at + 1)) {
    const std::string figure = eps.substr(at, eps.find("closepath fill\r", at) - at);
    polygon p;
    for (auto it = std::sregex_iterator(figure.begin(), figure.end(), point); it != std::sregex_iterator(); ++it) {
      p.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    }
    eps_polygons.push_back(p);
  }
  ASSERT_EQ(eps_polygons.size(), 4u);
  int matched = 0;
  const std::regex path("<path d=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator(); ++it) {
    std::istringstream in(std::regex_replace((*it)[1].str(), std::regex("[ML]"), " "));
    polygon p;
    double x = 0, y = 0;
    while (in >> x >> y) p.emplace_back(x, y);
    for (const polygon& e : eps_polygons) {
      bool same = p.size() >= e.size() && !e.empty();
      for (size_t i = 0; same && i < e.size(); ++i) {
        same = std::abs(p[i].first - e[i].first) < 0.002 && std::abs(p[i].second - e[i].second) < 0.002;
      }
      if (same) ++matched;
    }
  }
  EXPECT_EQ(matched, 4) << svg;
}

TEST_F(svg_document, MissingGlyphsBringTheWholeFaceOnce) {
  const std::string_view resource = find_svg_font_resource("VQTimes");
  ASSERT_FALSE(resource.empty());
  const int all = count_of(std::string(resource), "<glyph ");
  ASSERT_GT(all, 50);
  // Code 7 has no glyph: every glyph follows, none twice (the ones drawn included).
  const std::string svg = embedded({{"VQTimes", 'a'}, {"VQTimes", 7}});
  EXPECT_EQ(count_of(svg, "<glyph "), all);
  EXPECT_EQ(count_of(svg, "unicode=\"a\""), 1);
}

TEST_F(svg_document, RenderCorpusIsWellFormedAndDrawsLikeTheScreen) {
  // rsvg finds the project's faces through a configuration of its own.
  const fs::path conf = dir() / "fonts.conf";
  vq::test::write_file(conf, "<?xml version=\"1.0\"?>\n<fontconfig><include>/etc/fonts/fonts.conf</include><dir>" +
                                 vq::test::project_font_dir().string() + "</dir><cachedir>" +
                                 (dir() / "fc-cache").string() + "</cachedir></fontconfig>\n");
  for (const fs::path& vqf : vq::test::export_corpus()) {
    if (vqf.parent_path().filename() != "render") continue;
    SCOPED_TRACE(vqf.filename().string());
    svg_options options;
    options.export_rate = 100;
    const std::string svg = export_file(vqf, options);
    const fs::path file = dir() / (vqf.stem().string() + ".svg");
    vq::test::write_file(file, vq::platform::cp1252_to_utf8(svg));
    EXPECT_EQ(vq::test::run_command("xmllint --noout '" + file.string() + "' 2>&1"), 0);

    const std::vector<float> v = view_box(svg);
    ASSERT_EQ(v.size(), 4u);
    const double scale = k_zoom / 100.0;
    const fs::path png = dir() / (vqf.stem().string() + ".png");
    ASSERT_EQ(vq::test::run_command("FONTCONFIG_FILE='" + conf.string() + "' rsvg-convert -b white -w " +
                                    std::to_string(std::lround(v[2] * scale)) + " -h " +
                                    std::to_string(std::lround(v[3] * scale)) + " -o '" + png.string() + "' '" +
                                    file.string() + "' 2>&1"),
              0);
    vq::test::surface_ptr drawn = vq::test::load_png(png);
    ASSERT_TRUE(drawn);

    ceqn_editor doc;
    ASSERT_TRUE(vq::test::load_document(doc, vqf));
    doc.zoom = 3200;
    doc.relayout_full(doc.root);
    const myrect& b = doc.root->box;
    const myrect& x = doc.root->extent;
    const double left = std::min(b.left, b.left + x.left) / 32.0;
    const double top = std::min(b.top, b.top + x.top) / 32.0;
    auto screen = render_equation_picture(doc, k_zoom, 0);
    ASSERT_TRUE(screen);
    const auto dx = static_cast<int32_t>(std::lround((left - v[0]) * scale / k_factor));
    const auto dy = static_cast<int32_t>(std::lround((top - v[1]) * scale / k_factor));
    const vq::test::ink_difference d = vq::test::compare_ink(vq::test::ink_of(screen->surface(), k_factor),
                                                             vq::test::ink_of(drawn.get(), k_factor), dx, dy, 2);
    EXPECT_LE(d.share, k_ink_tolerance) << "offset " << d.dx << "," << d.dy;
    std::printf("%-34s ink difference %.4f\n", vqf.filename().c_str(), d.share);
  }
}

}  // namespace
