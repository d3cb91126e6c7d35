// The glyph writer table: one synthetic box per entry and the procedure
// calls it writes.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/model/cinfo_stretch.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_body.h"
#include "export/eps/eps_context.h"
#include "export/eps/epsf_item.h"
#include "tests/support/fake_services.h"

namespace {

// Checks the PostScript text that the glyph table writes for hand-made boxes, without laying out a
// document. A test makes nodes with glyph(), pairs them with rectangles in layout units and passes
// them to write(), which links them into a chain and returns the text. Expected numbers are
// points, the units divided by 32, with three decimals. The fake services must be installed before
// a node or context is made and are reset after the nodes are deleted. Each write() replaces the
// context, so marked() answers for the latest write alone and needs one to have run first.
class eps_glyphs : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    doc_.zoom = 3200;  // as while an EPS is written: one layout unit is 1/32 pt
  }
  // Only the roots of trees belong in nodes_: a test that hangs a child under a parent registers
  // the parent alone, because the child goes with its tree and would otherwise be deleted twice.
  void TearDown() override {
    for (ceq* n : nodes_) delete_node_tree(n);
    vq::test::reset_fake_services();
  }

  // The node is registered for TearDown, so callers never delete it. The info is stored as a bare
  // pointer, so every node needs an info object of its own.
  ceq* glyph(int32_t subtype, int32_t value, ceq_info* info = nullptr) {
    ceq* n = ceq::create(ceq_kind_variable, subtype, value);
    n->info = info;
    nodes_.push_back(n);
    return n;
  }
  // Asks for the sign as one stretched character of the given variant. A plain cinfo_stretch, as
  // other tests pass, leads to a sign assembled from pieces instead.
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
  // Writes one chain of items through the glyph table.
  std::string write(const std::vector<std::pair<ceq*, myrect>>& chain) {
    // A new context for every write keeps procedure marks from leaking between checks, and holding
    // it in a member lets marked() read them afterwards. It also picks up spacings that a test has
    // changed in doc_ since the last write.
    run_ = std::make_unique<eps_context>(doc_, eps_options{});
    // Sized once up front, because the items point at each other and growing the vector would
    // leave those pointers dangling. The chain must hold at least one item, since the first is
    // what the writer gets.
    std::vector<epsf_t> items(chain.size());
    for (size_t i = 0; i < chain.size(); ++i) {
      items[i].node = chain[i].first;
      items[i].box = chain[i].second;
      items[i].next = i + 1 < chain.size() ? &items[i + 1] : nullptr;
    }
    std::string out;
    write_eps_glyph(*run_, out, items.data());
    return out;
  }
  std::string write(ceq* node, const myrect& box) { return write({{node, box}}); }
  bool marked(eps_proc p) const { return run_->marked(p); }

  ceqn_editor doc_;
  std::unique_ptr<eps_context> run_;
  std::vector<ceq*> nodes_;
};

TEST_F(eps_glyphs, RulesSlashesAnglesAndCorners) {
  // In points the box runs from 3.125, 6.250 to 28.125, 26.250, so it is 25 wide and 20 high. No
  // two edges share a value, which makes a swapped coordinate show up in the text.
  const myrect box(100, 200, 900, 840);
  struct row {
    int32_t subtype;
    int32_t value;
    const char* expected;
  };
  // The value is the line thickness in units: 40 gives 1.25 pt, so the left bar of entry 24 ends
  // at 3.125 + 1.25 = 4.375, and 16 gives the 0.500 before the slash and angle calls. Entries 22
  // and 23 fill the whole box whatever the value.
  const row rows[] = {
      {22, 40, "3.125 6.250 28.125 26.250 BUZ0line\r"},
      {23, 40, "3.125 6.250 28.125 26.250 BUZ0line\r"},
      {24, 40, "3.125 6.250 4.375 26.250 BUZ0line\r26.875 6.250 28.125 26.250 BUZ0line\r"},
      {25, 40, "3.125 6.250 28.125 7.500 BUZ0line\r3.125 25.000 28.125 26.250 BUZ0line\r"},
      {60, 40, "3.125 6.250 28.125 7.500 BUZ0line\r3.125 25.000 28.125 26.250 BUZ0line\r"},
      {61, 40, "3.125 6.250 28.125 7.500 BUZ0line\r3.125 25.000 28.125 26.250 BUZ0line\r"},
      // The middle bar one point after the first, whatever the box width.
      {57, 40, "3.125 6.250 4.375 26.250 BUZ0line\r5.375 6.250 6.625 26.250 BUZ0line\r"
               "26.875 6.250 28.125 26.250 BUZ0line\r"},
      {58, 40, "3.125 6.250 28.125 7.500 BUZ0line\r3.125 8.500 28.125 9.750 BUZ0line\r"
               "3.125 25.000 28.125 26.250 BUZ0line\r"},
      {21, 16, "28.125 6.250 3.125 26.250 0.500 BUZ0slash\r"},
      {36, 16, "3.125 6.250 28.125 26.250 0.500 BUZ0slash\r"},
      {37, 16, "28.125 6.250 3.125 26.250 0.500 BUZ0slash\r3.125 6.250 28.125 26.250 0.500 BUZ0slash\r"},
      {9, 16, "28.125 6.250 3.125 16.250 28.125 26.250 0.500 BUZ0angle\r"},
      {10, 16, "3.125 6.250 28.125 16.250 3.125 26.250 0.500 BUZ0angle\r"},
      // Corner legs are as long as the box is wide (25 pt here, the box is 20 high).
      {63, 16, "28.125 6.250 3.125 6.250 3.125 31.250 0.500 BUZ0angle\r"},
      {64, 16, "3.125 6.250 28.125 6.250 28.125 31.250 0.500 BUZ0angle\r"},
      {65, 16, "3.125 1.250 3.125 26.250 28.125 26.250 0.500 BUZ0angle\r"},
      {66, 16, "28.125 1.250 28.125 26.250 3.125 26.250 0.500 BUZ0angle\r"},
      {67, 16, "28.125 6.250 3.125 6.250 3.125 31.250 0.500 BUZ0angle\r"
               "3.125 1.250 3.125 26.250 28.125 26.250 0.500 BUZ0angle\r"},
      {68, 16, "3.125 6.250 28.125 6.250 28.125 31.250 0.500 BUZ0angle\r"
               "28.125 1.250 28.125 26.250 3.125 26.250 0.500 BUZ0angle\r"},
      // Spacing 126 (50 % of 12 pt) slants the top by 6 pt.
      {55, 16, "9.125 6.250 3.125 26.250 28.125 26.250 0.500 BUZ0angle\r"},
      {56, 16, "9.125 6.250 3.125 26.250 28.125 26.250 0.500 BUZ0angle\r"},
  };
  for (const row& r : rows) EXPECT_EQ(write(glyph(r.subtype, r.value), box), r.expected) << "entry " << r.subtype;
}

TEST_F(eps_glyphs, PaperExamples) {
  // The box is 40 units high, exactly the thickness, so the rule runs from 6.25 to 6.25 + 1.25 =
  // 7.5.
  EXPECT_EQ(write(glyph(23, 40), myrect(100, 200, 900, 240)), "3.125 6.250 28.125 7.500 BUZ0line\r");
  // The tip lies on the left edge at half the height: 640 units are 20 pt, so y is 10.
  EXPECT_EQ(write(glyph(9, 16), myrect(0, 0, 160, 640)), "5.000 0.000 0.000 10.000 5.000 20.000 0.500 BUZ0angle\r");
  EXPECT_TRUE(marked(eps_proc::angle));
  // The rule written two lines earlier marked its procedure in a context that has since been
  // replaced.
  EXPECT_FALSE(marked(eps_proc::line));
}

TEST_F(eps_glyphs, GlyphsThatDrawNothing) {
  // Thickness and box are both well above zero, so the empty text comes from the entry itself and
  // not from a degenerate size.
  for (int32_t subtype : {26, 27, 28, 59, 69, 70, -2, 97, 98, 1000}) {
    EXPECT_EQ(write(glyph(subtype, 40), myrect(0, 0, 320, 320)), "") << subtype;
    for (int p = 0; p < static_cast<int>(eps_proc::count); ++p) {
      // The fonts mark is left out of the check; every procedure that draws must stay unmarked, or
      // the file would carry a definition it has no use for.
      if (static_cast<eps_proc>(p) != eps_proc::fonts) EXPECT_FALSE(marked(static_cast<eps_proc>(p))) << subtype;
    }
  }
}

// The fallback glyph is drawn as the screen draws it: a left double bracket,
// as one stretched glyph or from pieces.
TEST_F(eps_glyphs, FallbackGlyphDrawsAsTheLeftDoubleBracket) {
  const myrect box(0, 0, 320, 1280);
  for (bool whole_glyph : {true, false}) {
    SCOPED_TRACE(whole_glyph);
    const std::string bracket = write(glyph(33, 0, whole_glyph ? whole(4) : nullptr), box);
    const std::string fallback = write(glyph(-1, 0, whole_glyph ? whole(4) : nullptr), box);
    // Without this check two empty strings would pass as equal drawings.
    EXPECT_FALSE(bracket.empty());
    EXPECT_EQ(fallback, bracket);
  }
}

// The writer goes through the chain twice for crosses: the falling-left strokes of all items come
// first, then the other strokes, so the output is not grouped by item.
TEST_F(eps_glyphs, ChainsDrawEveryItemAndCrossesSlashFirst) {
  ceq* a = glyph(37, 32);
  ceq* b = glyph(37, 32);
  EXPECT_EQ(write({{a, myrect(0, 0, 320, 320)}, {b, myrect(320, 0, 640, 320)}}),
            "10.000 0.000 0.000 10.000 1.000 BUZ0slash\r20.000 0.000 10.000 10.000 1.000 BUZ0slash\r"
            "0.000 0.000 10.000 10.000 1.000 BUZ0slash\r10.000 0.000 20.000 10.000 1.000 BUZ0slash\r");
  // An item without a node ends the chain.
  EXPECT_EQ(write({{glyph(22, 32), myrect(0, 0, 32, 32)}, {nullptr, myrect()}, {glyph(22, 32), myrect()}}),
            "0.000 0.000 1.000 1.000 BUZ0line\r");
}

// "(\ooo)" of a symbol's code, as the piece writers show it.
std::string shown(const char* symbol) {
  // The code is printed in octal with at least three digits, as a PostScript string escape: 93
  // becomes (\135).
  const uint16_t code = ceqn_table::get_symbol(ceqn_table::find_symbol(symbol)).code;
  char buf[16];
  std::snprintf(buf, sizeof buf, "(\\%03o)", code);
  return buf;
}

// The thirteen radical numbers of a line.
std::vector<double> radical_numbers(const std::string& text) {
  std::vector<double> out;
  // The decimal point is required, so the 0 inside a name such as BUZ0sqr is not taken for an
  // operand.
  const std::regex number("-?[0-9]+\\.[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    out.push_back(std::stod(it->str()));
  }
  return out;
}

TEST_F(eps_glyphs, RadicalNumbers) {
  // 12 pt, box 10 pt x 15 pt: f = (15 - 18) / 12 * 0.1 + 1 < 1, so 1.
  std::string text = write(glyph(0, 0), myrect(320, 640, 640, 1120));
  ASSERT_NE(text.find(" BUZ0sqr\r"), std::string::npos);
  // The order of the first five numbers is width, height, type size, left edge and bottom edge:
  // 320 units wide is 10, 480 high is 15, and the bottom at 1120 is 35.
  std::vector<double> n = radical_numbers(text);
  ASSERT_EQ(n.size(), 13u);
  EXPECT_DOUBLE_EQ(n[0], 10);
  EXPECT_DOUBLE_EQ(n[1], 15);
  EXPECT_DOUBLE_EQ(n[2], 12);
  EXPECT_DOUBLE_EQ(n[3], 10);
  EXPECT_DOUBLE_EQ(n[4], 35);
  // One unit is 1/32 = 0.03125 pt, which three decimals cut to 0.031.
  EXPECT_DOUBLE_EQ(n[5], 0.031);  // thickness 0 draws one layout unit
  EXPECT_DOUBLE_EQ(n[6], 0.7);    // spacing 74
  EXPECT_DOUBLE_EQ(n[12], 0.5);   // spacing 85
  EXPECT_NEAR(n[7], 0.04, 1e-9);  // spacing 78: 4 % of the size, in sizes
  // A box at least 11.5 sizes high doubles the tail.
  n = radical_numbers(write(glyph(62, 64), myrect(0, 0, 320, 32 * 12 * 12)));
  // The box is 4608 units or 144 pt high, 12 times the 12 pt size and so past the limit of 11.5.
  // The thickness of 64 units is 2 pt.
  ASSERT_EQ(n.size(), 13u);
  EXPECT_DOUBLE_EQ(n[5], 2);
  EXPECT_DOUBLE_EQ(n[6], 4);    // max(2, 0.7) x 2
  EXPECT_DOUBLE_EQ(n[12], 2);   // max(1, 0.5) x 2
  // Entry 62 has a procedure of its own; the mark left by entry 0 above went away with its
  // context.
  EXPECT_TRUE(marked(eps_proc::rsqr));
  EXPECT_FALSE(marked(eps_proc::sqr));
  // Spacing 85 at 0: the end thickness is half the line.
  doc_.get_spacing(85).value = 0;
  // This box is only 10 pt high, so nothing is doubled and half of the 2 pt line is 1.
  n = radical_numbers(write(glyph(0, 64), myrect(0, 0, 320, 320)));
  EXPECT_DOUBLE_EQ(n[12], 1);
}

TEST_F(eps_glyphs, RadicalThicknessComesFromTheFirstItem) {
  // The items ask for 2 pt and 10 pt, yet both calls must carry 2.
  const std::string text = write({{glyph(0, 64), myrect(0, 0, 320, 320)}, {glyph(0, 320), myrect(0, 0, 320, 320)}});
  const std::vector<double> n = radical_numbers(text);
  ASSERT_EQ(n.size(), 26u);
  EXPECT_DOUBLE_EQ(n[5], 2);
  // Each radical writes thirteen numbers, so index 13 + 5 is the thickness of the second one.
  EXPECT_DOUBLE_EQ(n[13 + 5], 2);
}

TEST_F(eps_glyphs, RadicalsInThirdLevelScriptsThinTheirTail) {
  ceq* parent = ceq::create(ceq_kind_template, 11, 0);
  nodes_.push_back(parent);
  parent->level = 10;
  // Made directly and not through glyph(), because the parent's tree already owns it.
  ceq* g = ceq::create(ceq_kind_variable, 0, 64);
  parent->child = g;
  g->parent = parent;
  doc_.get_spacing(94).value = 80;
  const std::vector<double> n = radical_numbers(write(g, myrect(0, 0, 320, 320)));
  ASSERT_EQ(n.size(), 13u);
  // Measured with spacing 94 already at 80 but on a node without a parent, so the difference comes
  // from the script level and not from the setting alone.
  const double full = radical_numbers(write(glyph(0, 64), myrect(0, 0, 320, 320)))[6];
  // The 0.8 is spacing 94 as a percentage; a full 2 pt would thin to 1.2. The tolerance allows for
  // both numbers having been rounded to three decimals before they are compared.
  EXPECT_NEAR(n[6], full * 0.8 * 0.75, 0.0011);
}

TEST_F(eps_glyphs, FencesFromOneStretchedCharacterOrPieces) {
  // The 320 by 960 box is 10 by 30 pt. The expected text is a font call with the size and two
  // scale factors, then one character with its position.
  const std::string one = write(glyph(3, 0, whole(3)), myrect(0, 0, 320, 960));
  EXPECT_TRUE(std::regex_match(one, std::regex("12\\.000 [0-9.]+ [0-9.]+ /VQVariableA BUZ0vsf\r\\(\\\\[0-7]{3}\\) "
                                               "-?[0-9.]+ -?[0-9.]+ BUZ0sh\r")))
      << one;
  // Variant 3 of "\lparen" (code 93 of its face, octal 135 + 3 = 140).
  EXPECT_NE(one.find("(\\140)"), std::string::npos) << one;
  // At 100 pt high the fence is far taller than its type size, so the extender has to appear
  // between the two ends.
  const std::string pieces = write(glyph(3, 0, new cinfo_stretch), myrect(0, 0, 320, 3200));
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(pieces.rfind("12.000 /VQVariable2 BUZ0sf\r", 0), 0u) << pieces;
  for (const char* piece : {"\\parenlefttp", "\\parenleftex", "\\parenleftbt"}) {
    EXPECT_NE(pieces.find(shown(piece)), std::string::npos) << piece;
  }
  // A left floor passes the extender as its top piece: no top hook.
  const std::string floor = write(glyph(11, 0, new cinfo_stretch), myrect(0, 0, 320, 3200));
  EXPECT_EQ(floor.find(shown("\\bracketlefttp")), std::string::npos);
  EXPECT_NE(floor.find(shown("\\bracketleftbt")), std::string::npos);
  // The wide tilde is one character whatever its flag.
  const std::string tilde = write(glyph(41, 0, new cinfo_stretch), myrect(0, 0, 960, 160));
  // The stretch info here asks for pieces, but the scaled font call shows that the tilde ignores
  // it.
  EXPECT_NE(tilde.find(" /VQVariableC BUZ0vsf\r"), std::string::npos) << tilde;
}

TEST_F(eps_glyphs, BracesFromFourPieces) {
  const std::string text = write(glyph(7, 0, new cinfo_stretch), myrect(0, 0, 320, 3200));
  for (const char* piece : {"\\bracelefttp", "\\braceleftmid", "\\braceleftbt", "\\braceleftex"}) {
    EXPECT_NE(text.find(shown(piece)), std::string::npos) << piece << "\n" << text;
  }
  // The same kind of assembly runs sideways, so the box is now 100 pt wide and 10 pt high and the
  // pieces are the overbrace ones.
  const std::string over = write(glyph(15, 0, new cinfo_stretch), myrect(0, 0, 3200, 320));
  for (const char* piece : {"\\overbracetp", "\\overbracemid", "\\overbracebt", "\\overbraceex"}) {
    EXPECT_NE(over.find(shown(piece)), std::string::npos) << piece << "\n" << over;
  }
}

TEST_F(eps_glyphs, LongDivisionRuleAndParenthesis) {
  const std::string text = write(glyph(32, 20), myrect(320, 0, 960, 640));
  // The rule spans the box from 10 to 30 along its top edge, 20 / 32 = 0.625 thick.
  EXPECT_EQ(text.rfind("10.000 0.000 30.000 0.625 BUZ0line\r", 0), 0u) << text;
  EXPECT_NE(text.find(" /VQVariableA BUZ0vsf\r"), std::string::npos);
  const std::string rl = write(glyph(35, 20), myrect(320, 0, 960, 640));
  // Here the rule lies along the bottom edge instead: 20 - 0.625 = 19.375.
  EXPECT_EQ(rl.rfind("10.000 19.375 30.000 20.000 BUZ0line\r", 0), 0u) << rl;
}

TEST_F(eps_glyphs, IntegralSigns) {
  ceq* n = glyph(1, 3, whole(2));
  // No layout has run on this node, so its advance and ink are filled in by hand.
  n->font.advance = 100;
  n->font.ink.set(0, 0, 80, 400);
  const std::string three = write(n, myrect(0, 0, 400, 640));
  // Each sign takes two lines, a font call and a character, so three signs end six lines.
  EXPECT_EQ(std::count(three.begin(), three.end(), '\r'), 6);
  // Zero signs still draw one.
  const std::string one = write(glyph(1, 0, whole(0)), myrect(0, 0, 400, 640));
  EXPECT_EQ(std::count(one.begin(), one.end(), '\r'), 2);
  // Contour ellipses: 7/32 pt outside fractions, 8/32 inside one.
  const std::string outside = write(glyph(2, 1, whole(0)), myrect(0, 0, 400, 640));
  EXPECT_NE(outside.find(" 0.219 BUZ0ellipse\r"), std::string::npos) << outside;
  // The node under test hangs below a template node because the ellipse thickness depends on its
  // ancestors; only the template is registered for deletion.
  ceq* fraction = ceq::create(ceq_kind_template, 6, 0);
  nodes_.push_back(fraction);
  ceq* inside = ceq::create(ceq_kind_variable, 2, 1);
  inside->info = whole(0);
  fraction->child = inside;
  inside->parent = fraction;
  // 8/32 is 0.250, where the same sign outside a fraction rounds 7/32 = 0.21875 to 0.219.
  EXPECT_NE(write(inside, myrect(0, 0, 400, 640)).find(" 0.250 BUZ0ellipse\r"), std::string::npos);
  EXPECT_TRUE(marked(eps_proc::ellipse));
}

TEST_F(eps_glyphs, ArrowPolygonsFromTheArrowheads) {
  // A head 10 outline units long and 20 high, one unit a point at full size.
  const mypoint left[] = {{0, 10}, {10, 0}, {10, 20}};
  // Both heads get the same outline, so the two arrows differ only in where the head is placed and
  // where the shaft ends.
  doc_.left_arrowhead.set(3, 1, 10, 20, left, 3);
  doc_.right_arrowhead.set(3, 1, 10, 20, left, 3);
  // The three head points come first, then the far end of the shaft at x = 100, at the heights of
  // the last and first head points, so that closing the path completes the shaft.
  EXPECT_EQ(write(glyph(29, 0), myrect(0, 0, 3200, 640)),
            "newpath\r0.000 10.000 moveto\r10.000 0.000 lineto\r10.000 20.000 lineto\r100.000 20.000 lineto\r"
            "100.000 10.000 lineto\rclosepath fill\r");
  // The head is moved right by the box width less its length, 100 - 10 = 90, and the shaft runs
  // back to x = 0.
  EXPECT_EQ(write(glyph(30, 0), myrect(0, 0, 3200, 640)),
            "newpath\r90.000 10.000 moveto\r100.000 0.000 lineto\r100.000 20.000 lineto\r0.000 20.000 lineto\r"
            "0.000 10.000 lineto\rclosepath fill\r");
  // Arrows are written as plain path operators and must not pull in a drawing procedure.
  for (int p = 0; p < static_cast<int>(eps_proc::count); ++p) {
    if (static_cast<eps_proc>(p) != eps_proc::fonts) EXPECT_FALSE(marked(static_cast<eps_proc>(p)));
  }
  // The short upper arrow of entry 45 starts 1.5 heads in and ends one head early.
  const std::string pair = write(glyph(45, 0), myrect(0, 0, 3200, 640));
  // The head ends one head length before the right edge, at 90, and so starts at 80; the shaft
  // begins at 1.5 x 10 = 15.
  EXPECT_EQ(pair.rfind("newpath\r80.000 10.000 moveto\r90.000 0.000 lineto\r", 0), 0u) << pair;
  EXPECT_NE(pair.find("15.000 20.000 lineto\r15.000 10.000 lineto\r"), std::string::npos) << pair;
}

TEST_F(eps_glyphs, DownHarpoonsLieInTheirBoxWithAnEvenShaft) {
  // Heads 10 outline units long and 20 high at 2 units a point: every length
  // of the outline is scaled, its height too.
  const mypoint left[] = {{10, 12}, {10, 20}, {0, 10}, {10, 0}, {10, 8}};
  const mypoint right[] = {{0, 8}, {0, 0}, {10, 10}, {0, 20}, {0, 12}};
  doc_.left_arrowhead.set(5, 2, 10, 20, left, 5);
  doc_.right_arrowhead.set(5, 2, 10, 20, right, 5);
  // At 2 units a point the 20-unit head is 10 pt high and just fills the box, so a height left
  // unscaled would pass the lower edge.
  const myrect box(0, 0, 3200, 320);  // 100 pt x 10 pt: the head's height
  const std::regex point("(-?[0-9.]+) (-?[0-9.]+) (moveto|lineto)\r");
  for (int32_t subtype : {52, 54}) {
    const std::string out = write(glyph(subtype, 0), box);
    std::vector<double> ys;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), point); it != std::sregex_iterator(); ++it) {
      // The second group is y; the x values play no part in this test.
      ys.push_back(std::stod((*it)[2]));
    }
    ASSERT_EQ(ys.size(), 5u) << out;
    for (double y : ys) {
      EXPECT_GE(y, 0.0) << subtype << "\n" << out;
      EXPECT_LE(y, 10.0) << subtype << "\n" << out;
    }
    // The shaft ends as thick as it starts.
    if (subtype == 54) EXPECT_DOUBLE_EQ(ys[4], ys[0]) << out;
  }
}

TEST_F(eps_glyphs, ArrowheadsWithoutDesignSizeOrPointsDrawNothing) {
  const mypoint pts[] = {{0, 10}, {10, 0}};
  doc_.left_arrowhead.set(2, 0, 10, 20, pts, 2);  // design size 0
  doc_.right_arrowhead.set(0, 1, 10, 20, pts, 0);  // no points
  // The range takes in entries that use either head, and each head is unusable for a different
  // reason: one would give a scale divided by zero, the other has no outline to start a path from.
  for (int32_t subtype = 45; subtype <= 54; ++subtype) {
    EXPECT_EQ(write(glyph(subtype, 0), myrect(0, 0, 3200, 640)), "") << subtype;
  }
  EXPECT_EQ(write(glyph(29, 0), myrect(0, 0, 3200, 640)), "");
}

TEST_F(eps_glyphs, FrameOutlines) {
  const myrect box(0, 0, 1280, 640);  // 40 pt x 20 pt
  struct row {
    int32_t style;
    const char* expected;
  };
  // Thickness 32 (1 pt); corner spacings 30 % of 12 pt = 3.6 pt.
  const row rows[] = {
      {0, "1.000 setlinewidth 0.500 0.500 39.000 19.000 rectstroke\r"},
      {1, "0.000 0.000 1.000 20.000 BUZ0line\r0.000 0.000 40.000 1.000 BUZ0line\r"},
      {4, "39.000 0.000 40.000 20.000 BUZ0line\r0.000 19.000 40.000 20.000 BUZ0line\r"},
      {7, "1.000 20.000 20.000 19.750 BUZ0circle\r"},
      {8, "1.000 20.000 10.000 19.750 9.750 0 360 BUZ0oval\r"},
      {9, "1.000 0.000 0.000 39.500 19.500 9.750 9.750 BUZ0rrect\r"},
      {10, "1.000 0.000 0.000 39.500 19.500 3.600 3.600 BUZ0rrect\r"},
      {11, "1.000 0.000 0.000 39.500 19.500 3.600 3.600 BUZ0rRrect\r"},
      {37, ""},
  };
  for (const row& r : rows) {
    EXPECT_EQ(write(glyph(38, 32, box_style(r.style)), box), r.expected) << "style " << r.style;
    // The line procedure is marked for every style, even for those that call another one and for
    // style 37, which writes nothing.
    EXPECT_TRUE(marked(eps_proc::line));
  }
  // Capsules only when wider than tall.
  EXPECT_EQ(write(glyph(38, 32, box_style(9)), myrect(0, 0, 640, 640)), "1.000 10.000 10.000 9.750 9.750 0 360 BUZ0oval\r");
  // Thickness 0 draws nothing.
  EXPECT_EQ(write(glyph(38, 0, box_style(0)), box), "");
  // Style 13: notches rx wide and ry high at all four corners.
  doc_.get_spacing(138).value = 20;
  const std::string notches = write(glyph(38, 32, box_style(13)), box);
  // The notch is 3.6 wide and 20 % of 12 = 2.4 high. From the path's corner at 0.5 that gives 4.1
  // and 2.9, and from the far corner 39.5 - 3.6 = 35.9 and 19.5 - 2.4 = 17.1.
  EXPECT_EQ(notches, "newpath 1.000 setlinewidth\r4.100 0.500 moveto\r35.900 0.500 lineto\r35.900 2.900 lineto\r"
                     "39.500 2.900 lineto\r39.500 17.100 lineto\r35.900 17.100 lineto\r35.900 19.500 lineto\r"
                     "4.100 19.500 lineto\r4.100 17.100 lineto\r0.500 17.100 lineto\r0.500 2.900 lineto\r"
                     "4.100 2.900 lineto\rclosepath stroke\r");
}

TEST_F(eps_glyphs, EveryFrameStyleWritesAClosedFigure) {
  for (int32_t style = 12; style <= 36; ++style) {
    const std::string text = write(glyph(38, 32, box_style(style)), myrect(0, 0, 1280, 640));
    EXPECT_EQ(text.rfind("newpath 1.000 setlinewidth\r", 0), 0u) << style;
    // The closing text is 17 characters long, counting the carriage return.
    EXPECT_EQ(text.substr(text.size() - 17), "closepath stroke\r") << style;
  }
}

}  // namespace
