// Colour lines of the EPS body in every colour mode, the overprint settings
// and the custom-colour comments of the header.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_color.h"
#include "export/eps/eps_context.h"
#include "tests/support/fake_services.h"

namespace {

// Ids of the entries that SetUp puts into the colour table; the tests name colours by these.
constexpr int32_t k_grey = 10, k_red = 11, k_cmyk = 12, k_spot = 13, k_black = 14, k_white = 15;

// Builds a table entry. Components are 16-bit shares of 65535, so 13107 is 0.2 and 32768 prints as
// 0.5. In the expected lines below, model 1 acts as RGB, 2 as CMYK and 3 as a single grey value,
// and a separation of 2 gives a named custom colour where 1 gives a process colour.
color_unit_t entry(int32_t id, const char* name, uint16_t model, uint16_t separation, uint16_t c0, uint16_t c1,
                   uint16_t c2, uint16_t c3, uint16_t overprint = 1) {
  color_unit_t c = make_color(id, name);
  c.model = model;
  c.flag = separation;
  c.component[0] = c0;
  c.component[1] = c1;
  c.component[2] = c2;
  c.component[3] = c3;
  c.tint = 1.0f;
  c.extra = overprint;
  return c;
}

// Gives each test a colour table of exactly six known entries. Magenta and Spot have the same four
// components and differ in name and separation flag, so any difference between their lines comes
// from those.
class eps_color : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    doc_.colors.clear();
    doc_.colors.add_entry_with_id(entry(k_grey, "Grey", 3, 1, 32768, 0, 0, 0));
    doc_.colors.add_entry_with_id(entry(k_red, "Red", 1, 1, 65535, 0, 0, 0));
    doc_.colors.add_entry_with_id(entry(k_cmyk, "Magenta", 2, 1, 0, 65535, 0, 13107));
    doc_.colors.add_entry_with_id(entry(k_spot, "Spot", 2, 2, 0, 65535, 0, 13107));
    doc_.colors.add_entry_with_id(entry(k_black, "Black", 1, 1, 0, 0, 0, 0));
    doc_.colors.add_entry_with_id(entry(k_white, "White", 1, 1, 65535, 65535, 65535, 0));
  }
  void TearDown() override { vq::test::reset_fake_services(); }

  // Makes a new context for each call, so nothing an earlier colour line left in a context can
  // change the next one. The document is shared, however, and changes a test makes to it carry
  // over to its later calls.
  std::string line(int32_t mode, bool rgb, int32_t id, int32_t fallback = 0, bool grey = false) {
    eps_options o;
    o.color_mode = mode;
    o.rgb_color = rgb;
    o.color_in_gray = grey;
    eps_context run(doc_, o);
    std::string out;
    write_eps_color(out, run, id, fallback);
    return out;
  }

  ceqn_editor doc_;
};

TEST_F(eps_color, ModesAndColourKinds) {
  struct row {
    int32_t mode;
    bool rgb;
    int32_t id;
    const char* expected;
  };
  const row rows[] = {
      {0, false, k_red, "0 0 0 1 setcmykcolor\r"},
      {3, true, k_spot, "0 0 0 1 setcmykcolor\r"},
      {1, false, k_grey, "0.5 setgray\rfalse setoverprint\r"},
      {1, false, k_red, "0.3 setgray\rfalse setoverprint\r"},
      {1, true, k_cmyk, "0.33 setgray\rfalse setoverprint\r"},
      {1, false, k_spot, "0.33 setgray\rfalse setoverprint\r"},
      {1, false, k_black, "0 setgray\rtrue setoverprint\r"},
      {2, false, k_grey, "0.5 setgray\rfalse setoverprint\r"},
      {2, false, k_red, "0 1 1 0 setcmykcolor\rfalse setoverprint\r"},
      {2, false, k_cmyk, "0 1 0 0.2 setcmykcolor\rfalse setoverprint\r"},
      {2, false, k_spot, "0 1 0 0.2 (Spot) findcmykcustomcolor 1 setcustomcolor\rfalse setoverprint\r"},
      {2, false, k_black, "0 0 0 1 setcmykcolor\rtrue setoverprint\r"},
      {2, true, k_grey, "0.5 setgray\rfalse setoverprint\r"},
      {2, true, k_red, "1 0 0 setrgbcolor\rfalse setoverprint\r"},
      {2, true, k_cmyk, "0.8 0 0.8 setrgbcolor\rfalse setoverprint\r"},
      {2, true, k_spot, "0 1 0 0.2 (Spot) findcmykcustomcolor 1 setcustomcolor\rfalse setoverprint\r"},
      {2, true, k_black, "0 0 0 setrgbcolor\rtrue setoverprint\r"},
      {7, false, k_red, "0 setgray\r"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(line(r.mode, r.rgb, r.id), r.expected) << "mode " << r.mode << " rgb " << r.rgb << " id " << r.id;
  }
  // "SColorInGray" forces grey lines in every mode.
  EXPECT_EQ(line(2, false, k_red, 0, true), "0.3 setgray\rfalse setoverprint\r");
  // Mode 0 alone would give the black CMYK line, so this shows that the grey setting is looked at
  // before the mode.
  EXPECT_EQ(line(0, false, k_red, 0, true), "0.3 setgray\rfalse setoverprint\r");
}

TEST_F(eps_color, WhiteNeverOverprintsAndBlackDoes) {
  // The black amount decides in every output, grey and RGB included.
  for (int32_t mode : {1, 2}) {
    // White has no black in it and black is all black, so the answers must stay opposite whichever
    // operator sets the colour.
    for (bool rgb : {false, true}) {
      EXPECT_NE(line(mode, rgb, k_white).find("false setoverprint"), std::string::npos) << mode << rgb;
      EXPECT_NE(line(mode, rgb, k_black).find("true setoverprint"), std::string::npos) << mode << rgb;
    }
  }
}

TEST_F(eps_color, OverprintLimitAndColourSettings) {
  // Spacing 112 holds the black percentage from which a colour overprints. Solid black is 100
  // percent and still reaches a limit of 100.
  doc_.get_spacing(112).value = 100;
  EXPECT_EQ(line(2, false, k_black), "0 0 0 1 setcmykcolor\rtrue setoverprint\r");
  // A limit of 0 leaves the overprint line out altogether, which is not the same as writing false.
  doc_.get_spacing(112).value = 0;
  EXPECT_EQ(line(2, false, k_black), "0 0 0 1 setcmykcolor\r");
  // Magenta has 20 percent black, above the limit of 10, so it now overprints. The limit stays at
  // 10 for the checks that follow.
  doc_.get_spacing(112).value = 10;
  EXPECT_EQ(line(2, false, k_cmyk), "0 1 0 0.2 setcmykcolor\rtrue setoverprint\r");
  // The entry's own setting beats the limit: 2 turns overprint off although 20 percent is above
  // 10, and 3 below turns it on for white, which has no black at all.
  doc_.colors.update_entry(entry(k_cmyk, "Magenta", 2, 1, 0, 65535, 0, 13107, 2));
  EXPECT_EQ(line(2, false, k_cmyk), "0 1 0 0.2 setcmykcolor\rfalse setoverprint\r");
  doc_.colors.update_entry(entry(k_white, "White", 1, 1, 65535, 65535, 65535, 0, 3));
  EXPECT_EQ(line(2, false, k_white), "0 0 0 0 setcmykcolor\rtrue setoverprint\r");
  // The spot colour has the same 20 percent black as Magenta and the default setting, yet the
  // limit does not make it overprint.
  EXPECT_EQ(line(2, false, k_spot), "0 1 0 0.2 (Spot) findcmykcustomcolor 1 setcustomcolor\rfalse setoverprint\r");
}

// An id that is not in the table writes the fallback as a grey level, without an overprint line,
// even where CMYK or RGB is asked for.
TEST_F(eps_color, MissingColourTakesTheFallbackGrey) {
  EXPECT_EQ(line(2, false, 999, 0), "0 setgray\r");
  EXPECT_EQ(line(2, true, 999, 1), "1 setgray\r");
  EXPECT_EQ(line(1, false, 999, 1), "1 setgray\r");
}

TEST_F(eps_color, HostileColourNamesStayInsideTheirString) {
  // Parentheses and backslashes are special in a PostScript string and must be escaped, or the
  // name would end early. Bytes outside printable ASCII become three octal digits: 0xE9 is 3 × 64
  // + 5 × 8 + 1, written \351.
  doc_.colors.update_entry(entry(k_spot, "A(b)\\c\xE9\x01", 2, 2, 0, 65535, 0, 0));
  EXPECT_EQ(line(2, false, k_spot),
            "0 1 0 0 (A\\(b\\)\\\\c\\351\\001) findcmykcustomcolor 1 setcustomcolor\rfalse setoverprint\r");
}

TEST_F(eps_color, CustomColourHeaderLinesForUsedColours) {
  ceq* root = ceq::create(ceq_kind_box, 0, 0);
  ceq* x = ceq::create(ceq_kind_char, 0, 'x');
  x->color = k_spot;
  root->child = x;
  x->parent = root;
  eps_context run(doc_, eps_options{});
  std::string out;
  const uint32_t inks = write_eps_custom_colors(run, root, out);
  EXPECT_EQ(out, "%%DocumentCustomColors: (Spot)\r%%CMYKCustomColor: 0 1 0 0.2 (Spot)\r");
  // The result is a set of bits for the process inks. The spot colour has amounts above zero in
  // its second and fourth components, which gives 2 and 8.
  EXPECT_EQ(inks, 2u | 8u);
  EXPECT_TRUE(run.marked(eps_proc::color_support));
  // Unused colours stay out; the background colour counts as used.
  x->color = k_red;
  doc_.background_color = k_grey;
  out.clear();
  // A new context is needed here, because the first one already has the colour procedures marked.
  // Red is 0 1 1 0 as inks, so the bit 4 joins the others.
  eps_context second(doc_, eps_options{});
  EXPECT_EQ(write_eps_custom_colors(second, root, out), 2u | 4u | 8u);
  EXPECT_EQ(out, "");
  EXPECT_FALSE(second.marked(eps_proc::color_support));
  delete_node_tree(root);
}

// No character node is present, so the frame flag on the row is the only thing that can bring the
// spot colour into use.
TEST_F(eps_color, ASpotColourOnlyARowRuleUsesIsDeclared) {
  // The rule under a box is drawn in the box's own colour.
  ceq* root = ceq::create(ceq_kind_box, 0, 0);
  ceq* row = ceq::create(ceq_kind_box, 0, 0);
  row->color = k_spot;
  row->flags |= ceq_flag_frame_8;
  root->child = row;
  row->parent = root;
  eps_context run(doc_, eps_options{});
  std::string out;
  write_eps_custom_colors(run, root, out);
  EXPECT_EQ(out, "%%DocumentCustomColors: (Spot)\r%%CMYKCustomColor: 0 1 0 0.2 (Spot)\r");
  EXPECT_TRUE(run.marked(eps_proc::color_support));
  delete_node_tree(root);
}

// Sets `frame_color` on a box and on the variable node after it, both below a template, so the
// search has to reach children and siblings alike.
TEST_F(eps_color, ColourUseCoversAccentsMatrixRulesAndFills) {
  ceq* root = ceq::create(ceq_kind_box, 0, 0);
  ceq* frame = ceq::create(ceq_kind_template, 57, 0);
  ceq* content = ceq::create(ceq_kind_box, 0, 0);
  ceq* glyph = ceq::create(ceq_kind_variable, 38, 0);
  root->child = frame;
  frame->parent = root;
  frame->child = content;
  content->parent = frame;
  content->next = glyph;
  glyph->prev = content;
  glyph->parent = frame;
  glyph->frame_color = 77;
  content->frame_color = 78;
  EXPECT_TRUE(is_color_used_in_tree(77, root));
  EXPECT_TRUE(is_color_used_in_tree(78, root));
  EXPECT_FALSE(is_color_used_in_tree(79, root));
  // The list is in rising order without repeats. It also holds 0, although no line here sets that
  // colour on a node.
  EXPECT_EQ(colors_used_in_tree(root), (std::vector<int32_t>{0, 77, 78}));
  delete_node_tree(root);
}

}  // namespace
