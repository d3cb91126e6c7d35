// The SVG glyph writers: synthetic chains of glyph items through the writer
// table, read back as XML elements.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "convert/tree/xml/CMlXMLDocument.h"
#include "core/base/myrbtree_ops.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/model/cinfo_stretch.h"
#include "editor/ceqn_editor.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_writer.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "tests/support/fake_services.h"

namespace {

// The drawing elements of an SVG text, in document order, depth first.
struct drawing {
  CMlXMLDocument xml;
  std::vector<CMlXMLNode> elements;
  std::string text;

  void collect(const CMlXMLNode& parent) {
    const CMlXMLNodeList children = parent.GetChildNodes();
    for (int i = 0; i < children.GetLength(); ++i) {
      const CMlXMLNode c = children.Item(i);
      if (c.GetNodeType() != 1) continue;
      elements.push_back(c);
      collect(c);
    }
  }
  size_t size() const { return elements.size(); }
  std::string name(size_t i) const { return elements.at(i).GetNodeName(); }
  std::string at(size_t i, const char* attribute) const { return elements.at(i).GetAttribute(attribute); }
  int count(const char* name) const {
    int n = 0;
    for (const CMlXMLNode& e : elements) n += e.GetNodeName() == name;
    return n;
  }
  // The character of the i-th element (a "text").
  std::string chars(size_t i) const {
    const CMlXMLNodeList c = elements.at(i).GetChildNodes();
    return c.GetLength() > 0 ? c.Item(0).GetNodeValue() : std::string();
  }
};

class svg_glyphs : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    doc_.zoom = 3200;
  }
  void TearDown() override {
    for (ceq* n : nodes_) delete_node_tree(n);
    vq::test::reset_fake_services();
  }

  ceq* glyph(int32_t subtype, int32_t value, ceq_info* info = nullptr) {
    ceq* n = ceq::create(ceq_kind_variable, subtype, value);
    n->info = info;
    nodes_.push_back(n);
    return n;
  }
  static cinfo_stretch* whole(int32_t variant) {
    auto* s = new cinfo_stretch;
    s->whole_glyph = 1;
    s->variant = variant;
    return s;
  }
  static cinfo_boxstyle* box_style(int32_t style) {
    auto* s = new cinfo_boxstyle;
    s->style = style;
    return s;
  }
  // The SVG text of one chain of items drawn through the glyph table; a null
  // node in the chain is kept.
  std::string write_text(const std::vector<std::pair<ceq*, myrect>>& chain) {
    std::vector<epsf_t> items(chain.size());
    for (size_t i = 0; i < chain.size(); ++i) {
      items[i].node = chain[i].first;
      items[i].box = chain[i].second;
      items[i].next = i + 1 < chain.size() ? &items[i + 1] : nullptr;
    }
    rb_node<epsf_t*> root;
    root.item = items.empty() ? nullptr : items.data();
    svg_options options;
    options.embed_fonts = false;
    options.indent = false;
    svg_writer w(doc_, options);
    std::string text;
    EXPECT_TRUE(w.write_document(&root, "VQF.x.vqf", text));
    return text;
  }
  // The same, read back as elements.
  std::unique_ptr<drawing> write(const std::vector<std::pair<ceq*, myrect>>& chain) {
    auto d = std::make_unique<drawing>();
    d->text = write_text(chain);
    EXPECT_TRUE(d->xml.CreateByXML(d->text)) << d->text;
    d->collect(d->xml.GetRootElement());
    return d;
  }
  std::unique_ptr<drawing> write(ceq* node, const myrect& box) { return write({{node, box}}); }
  uint16_t code_of(const char* symbol) const {
    return static_cast<uint16_t>(doc_.get_variant_symbol(ceqn_table::find_symbol(symbol)).code);
  }

  ceqn_editor doc_;
  std::vector<ceq*> nodes_;
};

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Every number of the drawing is finite and no "--" appears.
void expect_sound_numbers(const std::string& svg) {
  const std::string text = svg.substr(svg.find("-->") + 3);
  EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  EXPECT_EQ(text.find("inf"), std::string::npos) << text;
  EXPECT_EQ(text.find("--"), std::string::npos) << text;
}

TEST_F(svg_glyphs, RulesBarsAndStrokes) {
  auto d = write(glyph(23, 16), myrect(320, 640, 960, 672));
  ASSERT_EQ(d->size(), 1u);
  EXPECT_EQ(d->name(0), "rect");
  EXPECT_EQ(d->at(0, "x"), "10");
  EXPECT_EQ(d->at(0, "y"), "20");
  EXPECT_EQ(d->at(0, "width"), "20");
  EXPECT_EQ(d->at(0, "height"), "1");
  EXPECT_EQ(d->at(0, "stroke-width"), "0");

  d = write(glyph(9, 16), myrect(0, 0, 160, 640));
  ASSERT_EQ(d->size(), 1u);
  EXPECT_EQ(d->at(0, "d"), "M 5.000 0.000 L 0.000 10.000 L 5.000 20.000");
  EXPECT_EQ(d->at(0, "stroke-width"), "0.5");
  EXPECT_EQ(d->at(0, "fill"), "none");

  // The cup's bar stands one point above the bottom when half the height is less.
  d = write(glyph(69, 0), myrect(0, 0, 320, 40));
  EXPECT_EQ(d->at(0, "d"), "M 0.000 0.000 L 0.000 1.250 L 10.000 1.250 L 10.000 0.000  M  0.000 0.250 L 10.000 0.250");

  // The middle bar of a triple rule follows the first after one point.
  d = write(glyph(57, 16), myrect(0, 0, 320, 640));
  ASSERT_EQ(d->size(), 3u);
  EXPECT_EQ(d->at(1, "x"), "1.5");
  EXPECT_EQ(d->at(2, "x"), "9.5");

  // Corners: the arm is as long as the box is wide.
  d = write(glyph(63, 16), myrect(0, 0, 320, 640));
  EXPECT_EQ(d->at(0, "d"), "M 10.000 0.000 L 0.000 0.000 L 0.000 10.000");
}

TEST_F(svg_glyphs, ChainsStopAtANullNodeAndSkipTransparentRules) {
  auto d = write({{glyph(23, 16), myrect(0, 0, 320, 32)}, {glyph(59, 16), myrect(0, 64, 320, 96)},
                  {glyph(23, 16), myrect(0, 128, 320, 160)}});
  EXPECT_EQ(d->count("rect"), 2);
  d = write({{glyph(23, 16), myrect(0, 0, 320, 32)}, {nullptr, myrect(0, 64, 320, 96)},
             {glyph(23, 16), myrect(0, 128, 320, 160)}});
  EXPECT_EQ(d->count("rect"), 1);
  // A cross draws every slash of the chain, then every backslash.
  d = write({{glyph(37, 16), myrect(0, 0, 320, 320)}, {glyph(37, 16), myrect(640, 0, 960, 320)}});
  ASSERT_EQ(d->count("path"), 4);
  EXPECT_EQ(d->at(0, "d"), "M 10.000 0.000 L 0.000 10.000");
  EXPECT_EQ(d->at(1, "d"), "M 30.000 0.000 L 20.000 10.000");
  EXPECT_EQ(d->at(2, "d"), "M 0.000 0.000 L 10.000 10.000");
  EXPECT_EQ(d->at(3, "d"), "M 20.000 0.000 L 30.000 10.000");
}

TEST_F(svg_glyphs, UnknownSubtypesAndEmptySlotsDrawNothing) {
  for (int32_t subtype : {-2, 26, 27, 28, 98, 500, -100000}) {
    SCOPED_TRACE(subtype);
    EXPECT_EQ(write(glyph(subtype, 16), myrect(0, 0, 320, 320))->size(), 0u);
  }
}

// The fallback glyph is drawn as the screen draws it: a left double bracket,
// as one stretched glyph or from pieces.
TEST_F(svg_glyphs, FallbackGlyphDrawsAsTheLeftDoubleBracket) {
  const myrect box(0, 0, 320, 1280);
  for (bool whole_glyph : {true, false}) {
    SCOPED_TRACE(whole_glyph);
    const std::string bracket = write_text({{glyph(33, 0, whole_glyph ? whole(4) : nullptr), box}});
    const std::string fallback = write_text({{glyph(-1, 0, whole_glyph ? whole(4) : nullptr), box}});
    EXPECT_NE(write(glyph(33, 0, whole_glyph ? whole(4) : nullptr), box)->size(), 0u);
    EXPECT_EQ(fallback, bracket);
  }
}

TEST_F(svg_glyphs, RadicalsClipTheirStrokes) {
  auto d = write({{glyph(0, 16), myrect(0, 0, 640, 960)}, {glyph(0, 32), myrect(1000, 0, 1640, 960)}});
  // Per radical: defs, clipPath, two clip paths, tick, stroke.
  ASSERT_EQ(d->size(), 12u);
  EXPECT_EQ(d->at(1, "id"), "clip0");
  EXPECT_EQ(d->at(1, "clip-rule"), "evenodd");
  EXPECT_EQ(d->at(4, "clip-path"), "url(#clip0)");
  EXPECT_EQ(d->at(7, "id"), "clip1");
  EXPECT_EQ(d->at(10, "clip-path"), "url(#clip1)");
  // Both drawn with the first item's thickness.
  EXPECT_EQ(d->at(4, "stroke-width"), "0.5");
  EXPECT_EQ(d->at(10, "stroke-width"), "0.5");
  EXPECT_EQ(d->at(11, "stroke-width"), format_svg_number(1.0f / 3));

  // The mirrored radical ends its bar at the box's left edge.
  d = write(glyph(62, 16), myrect(0, 0, 640, 960));
  ASSERT_EQ(d->size(), 6u);
  EXPECT_TRUE(std::regex_search(d->at(5, "d"), std::regex("L 0\\.000 [0-9.]+$"))) << d->at(5, "d");
  EXPECT_TRUE(std::regex_search(d->at(5, "d"), std::regex("^M 1[0-9]\\.[0-9]+ 30\\.000"))) << d->at(5, "d");
}

TEST_F(svg_glyphs, RadicalProportionsWithoutATickWidthStayFinite) {
  for (int32_t n : {78, 79, 80, 85}) doc_.get_spacing(n).value = 0;
  const auto d = write(glyph(0, 0), myrect(0, 0, 640, 960));
  ASSERT_EQ(d->size(), 6u);
  expect_sound_numbers(d->text);
}

TEST_F(svg_glyphs, ArrowsAreFilledAndHarpoonsStroked) {
  const myrect box(0, 0, 3200, 640);
  for (int32_t subtype : {29, 30, 31}) {
    const auto d = write(glyph(subtype, 16), box);
    ASSERT_EQ(d->size(), 1u) << subtype;
    EXPECT_EQ(d->at(0, "stroke-width"), "0");
    EXPECT_EQ(d->at(0, "fill"), d->at(0, "stroke"));
  }
  for (int32_t subtype : {51, 52, 53, 54}) {
    const auto d = write(glyph(subtype, 16), box);
    ASSERT_EQ(d->size(), 1u) << subtype;
    EXPECT_EQ(d->at(0, "stroke-width"), "0.1");
  }
  // The short right arrow of a pair starts 1.5 head widths in; the long left
  // one lies half the height lower and spans the box.
  const auto d = write(glyph(45, 16), box);
  ASSERT_EQ(d->size(), 2u);
  const double s = 32.0 / doc_.left_arrowhead.scale;
  const auto left = static_cast<int32_t>(doc_.right_arrowhead.length * 1.25 * s * 1.2);
  char start[32];
  std::snprintf(start, sizeof start, " L %.3f ", left / 32.0);
  EXPECT_NE(d->at(0, "d").find(start), std::string::npos) << d->at(0, "d");
  EXPECT_NE(d->at(1, "d").find(" L 100.000 "), std::string::npos) << d->at(1, "d");
  const float y0 = std::stof(d->at(0, "d").substr(d->at(0, "d").find(' ', 2)));
  const float y1 = std::stof(d->at(1, "d").substr(d->at(1, "d").find(' ', 2)));
  EXPECT_NEAR(y1 - y0, 10.0, 3.0);
}

TEST_F(svg_glyphs, ArrowheadsWithoutDesignSizeOrPointsDrawNothing) {
  const myrect box(0, 0, 3200, 640);
  const std::vector<int32_t> arrows = {29, 30, 31, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 83, 84, 87, 88};
  doc_.left_arrowhead.scale = 0;
  doc_.right_arrowhead.scale = 0;
  for (int32_t subtype : arrows) EXPECT_EQ(write(glyph(subtype, 16), box)->count("path"), 0) << subtype;
  doc_.left_arrowhead.scale = 32;
  doc_.right_arrowhead.scale = 32;
  doc_.left_arrowhead.points.clear();
  doc_.right_arrowhead.points.clear();
  for (int32_t subtype : arrows) EXPECT_EQ(write(glyph(subtype, 16), box)->count("path"), 0) << subtype;
}

TEST_F(svg_glyphs, BoxGlyphStyles) {
  const myrect box(0, 0, 960, 640);
  EXPECT_EQ(write(glyph(38, 0, box_style(0)), box)->size(), 0u);
  auto d = write(glyph(38, 32, box_style(0)), box);
  ASSERT_EQ(d->size(), 4u);
  const char* sides[4][4] = {{"0", "0", "1", "20"}, {"0", "0", "30", "1"}, {"29", "0", "1", "20"}, {"0", "19", "30", "1"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(d->at(i, "x"), sides[i][0]);
    EXPECT_EQ(d->at(i, "y"), sides[i][1]);
    EXPECT_EQ(d->at(i, "width"), sides[i][2]);
    EXPECT_EQ(d->at(i, "height"), sides[i][3]);
  }
  EXPECT_EQ(write(glyph(38, 32, box_style(5)), box)->size(), 2u);
  // The stadium: a rounded rect when wide, an ellipse when square.
  d = write(glyph(38, 32, box_style(9)), box);
  ASSERT_EQ(d->name(0), "rect");
  EXPECT_EQ(d->at(0, "rx"), d->at(0, "ry"));
  EXPECT_EQ(write(glyph(38, 32, box_style(9)), myrect(0, 0, 640, 640))->name(0), "ellipse");
  // An unknown style: the outline with its diagonal at half the width.
  d = write(glyph(38, 32, box_style(40)), box);
  ASSERT_EQ(d->size(), 1u);
  EXPECT_EQ(d->at(0, "stroke-width"), "0.5");
  EXPECT_NE(d->at(0, "d").find("  M "), std::string::npos);
  // Every shape style draws one unfilled element with sound numbers, also
  // when the stroke is wider than the corners (radii never negative).
  for (int32_t style = 7; style <= 36; ++style) {
    for (int32_t value : {32, 600}) {
      SCOPED_TRACE(style);
      d = write(glyph(38, value, box_style(style)), box);
      ASSERT_EQ(d->size(), 1u);
      EXPECT_EQ(d->at(0, "fill"), "none");
      expect_sound_numbers(d->text);
      for (const char* a : {"r", "rx", "ry"}) EXPECT_NE(d->at(0, a).rfind('-', 0), 0u) << a;
    }
  }
}

TEST_F(svg_glyphs, ExtraShapes) {
  // The marker line is red at half width whatever the colour.
  auto d = write(glyph(95, 32), myrect(0, 0, 320, 320));
  EXPECT_EQ(d->at(0, "stroke"), "#FF0000");
  EXPECT_EQ(d->at(0, "stroke-width"), "0.5");
  // A vee 33 units wide has its point at l + 16.
  d = write(glyph(73, 0), myrect(0, 0, 33, 64));
  EXPECT_EQ(d->at(0, "d"), "M 0.000 0.000 L 0.500 2.000 L 1.031 0.000 ");
  // Dashes V long with V gaps, centred.
  d = write(glyph(82, 16), myrect(0, 0, 160, 64));
  EXPECT_EQ(d->at(0, "d"),
            " M 0.250 1.000 L 0.750 1.000  M 1.250 1.000 L 1.750 1.000  M 2.250 1.000 L 2.750 1.000 "
            " M 3.250 1.000 L 3.750 1.000  M 4.250 1.000 L 4.750 1.000 ");
  // No length, no dashes; a zigzag of no height still ends.
  EXPECT_EQ(write(glyph(82, 0), myrect(0, 0, 160, 64))->size(), 0u);
  d = write(glyph(94, 0), myrect(0, 0, 2000000, 0));
  ASSERT_EQ(d->size(), 1u);
  EXPECT_LT(std::count(d->text.begin(), d->text.end(), 'L'), 9000);
  for (int32_t subtype = 71; subtype <= 97; ++subtype) {
    SCOPED_TRACE(subtype);
    expect_sound_numbers(write(glyph(subtype, 16), myrect(0, 0, 640, 320))->text);
  }
}

TEST_F(svg_glyphs, FencesFromAWholeSignOrPieces) {
  auto d = write(glyph(3, 0, whole(3)), myrect(0, 0, 320, 960));
  ASSERT_EQ(d->size(), 1u);
  ASSERT_EQ(d->name(0), "text");
  const uint16_t paren = code_of("\\lparen") + 3;
  EXPECT_EQ(d->chars(0), paren < 128 ? std::string(1, static_cast<char>(paren)) : d->chars(0));

  // Top, bottom, then extensions down from the top and one flush with the bottom.
  d = write(glyph(5, 0), myrect(0, 0, 320, 3200));
  ASSERT_GE(d->size(), 4u);
  EXPECT_EQ(d->chars(0), std::string(1, static_cast<char>(code_of("\\bracketlefttp"))));
  EXPECT_EQ(d->chars(1), std::string(1, static_cast<char>(code_of("\\bracketleftbt"))));
  float y = -1;
  for (size_t i = 2; i < d->size(); ++i) {
    EXPECT_EQ(d->chars(i), std::string(1, static_cast<char>(code_of("\\bracketleftex"))));
    const float next = std::stof(d->at(i, "y"));
    EXPECT_GE(next, y);
    y = next;
  }
}

TEST_F(svg_glyphs, HorizontalBracesLeaveNoGapBesideTheMiddlePiece) {
  // Pieces whose ink fills their half-em advance, 6 pt at 12 pt: no two
  // neighbours may stand further apart than that.
  vq::platform::set_font_service_for_tests(
      std::make_unique<vq::platform::fake_font_engine>(std::vector<vq::platform::fake_face>{vq::test::box_face()}));
  for (int32_t subtype : {15, 16, 17}) {
    SCOPED_TRACE(subtype);
    const auto d = write(glyph(subtype, 0), myrect(0, 0, 6400, 320));
    std::vector<float> xs;
    for (size_t i = 0; i < d->size(); ++i) xs.push_back(std::stof(d->at(i, "x")));
    std::sort(xs.begin(), xs.end());
    ASSERT_GE(xs.size(), 4u);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LE(xs[i] - xs[i - 1], 6.01f) << "after x = " << xs[i - 1];
  }
}

TEST_F(svg_glyphs, PiecesOfNoSizeStillEnd) {
  // Pieces one unit high and wide with no advance: the runs step one unit
  // and stop at their bound, far short of the box.
  vq::platform::fake_face tiny = vq::platform::default_fake_face();
  tiny.default_glyph = {0, 0, 2, 0, 2};
  vq::platform::set_font_service_for_tests(
      std::make_unique<vq::platform::fake_font_engine>(std::vector<vq::platform::fake_face>{tiny}));
  const struct {
    int32_t subtype;
    int runs;
  } rows[] = {{5, 1}, {7, 2}, {17, 1}, {15, 2}, {81, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.subtype);
    const std::string svg = write_text({{glyph(r.subtype, 0), myrect(0, 0, 200000, 200000)}});
    const int texts = count_of(svg, "<text ");
    EXPECT_GT(texts, 4000);
    EXPECT_LE(texts, r.runs * 4097 + 3);
  }
}

TEST_F(svg_glyphs, IntegralsAndDivisions) {
  // Three signs from pieces: three tops and bottoms, one advance apart.
  ceq* n = glyph(1, 3);
  n->font.advance = 320;
  auto d = write(n, myrect(0, 0, 960, 1600));
  ASSERT_GE(d->count("text"), 9);
  EXPECT_EQ(d->chars(0), std::string(1, static_cast<char>(code_of("\\integraltp"))));
  int tops = 0;
  for (size_t i = 0; i < d->size(); ++i) tops += d->chars(i) == std::string(1, static_cast<char>(code_of("\\integraltp")));
  EXPECT_EQ(tops, 3);
  // The contour: an ellipse first.
  n = glyph(2, 1);
  n->font.advance = 320;
  d = write(n, myrect(0, 0, 320, 1600));
  EXPECT_EQ(d->name(0), "ellipse");
  // A hostile count is bounded.
  n = glyph(1, 2000000000);
  n->font.advance = 320;
  EXPECT_LT(write(n, myrect(0, 0, 960, 1600))->count("text"), 64 * 40);
  // Long division: the rule, then the parenthesis.
  d = write(glyph(32, 16), myrect(0, 0, 960, 640));
  ASSERT_EQ(d->size(), 2u);
  EXPECT_EQ(d->name(0), "rect");
  EXPECT_EQ(d->at(0, "y"), "0");
  EXPECT_EQ(d->name(1), "text");
  // The sign is stretched to its rectangle; its position is given unstretched.
  EXPECT_TRUE(std::regex_match(d->at(1, "transform"), std::regex("scale\\([0-9.]+ [0-9.]+\\)"))) << d->at(1, "transform");
  d = write(glyph(35, 16), myrect(0, 0, 960, 640));
  EXPECT_EQ(d->at(0, "y"), "19.5");
}

// Character accents: each accent code draws the character of its symbol.
TEST_F(svg_glyphs, AccentCodesDrawTheirSymbols) {
  const struct {
    int32_t code;
    int32_t symbol;
    const char* name;
  } rows[] = {
      {0, 320, "\\not"},           {2, 71, "\\bar"},         {3, 518, "\\vec"},
      {4, 463, "\\tilde"},         {5, 388, "\\prime"},      {6, 176, "\\doubleprime"},
      {7, 475, "\\tripleprime"},   {8, 171, "\\dot"},        {9, 161, "\\ddot"},
      {10, 160, "\\dddot"},        {11, 132, "\\check"},     {12, 217, "\\hat"},
      {13, 125, "\\breve"},        {14, 54, "\\acute"},      {15, 209, "\\grave"},
      {16, 110, "\\bprime"},       {17, 70, "\\backslash"},  {18, 146, "\\cross"},
      {19, 176, "\\doubleprime"},  {20, 543, "\\idx_circdot"}, {21, 544, "\\degree"},
      {25, 55, "\\afrown"},        {26, 283, "\\lrvec"},     {27, 412, "\\rvec"},
      {28, 398, "\\rharpoonup"},   {29, 267, "\\lharpoonup"},
  };
  const myrect box(0, 0, 320, 320);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_EQ(ceqn_table::find_symbol(r.name), r.symbol);
    ceq* accent = ceq::create(ceq_kind_accent, 2, 0);
    auto* info = new cinfo_accent;
    info->accent_type = r.code;
    accent->info = info;
    nodes_.push_back(accent);
    ceq* symbol = ceq::create(ceq_kind_char, 2, r.symbol);
    nodes_.push_back(symbol);
    const auto drawn = write(accent, box);
    const auto expected = write(symbol, box);
    ASSERT_EQ(drawn->count("text"), 1);
    ASSERT_EQ(expected->count("text"), 1);
    EXPECT_EQ(drawn->chars(0), expected->chars(0));
  }
  // Codes of no symbol draw nothing.
  for (const int32_t code : {30, -1}) {
    ceq* accent = ceq::create(ceq_kind_accent, 2, 0);
    auto* info = new cinfo_accent;
    info->accent_type = code;
    accent->info = info;
    nodes_.push_back(accent);
    EXPECT_EQ(write(accent, box)->count("text"), 0) << code;
  }
}

}  // namespace
