/*
 * Checks single nodes of the equation model: ids, defaults, equality, flags, format reset and
 * ownership of the info record. Ids come from a counter shared by all nodes and serve as hashes,
 * which is what lets a hash table tell nodes apart. The expected flag words are written as bit
 * masks, so a change to a flag value shows up here.
 */
#include "core/model/ceq.h"

#include <gtest/gtest.h>

#include "core/base/myclasshashtable.h"
#include "core/base/mystring.h"
#include "core/model/ceq_attrib.h"
#include "core/model/cinfo_align.h"

namespace {

TEST(Node, IdsComeFromTheResettableCounter) {
  // Other tests also create nodes, so the ids below are predictable only after this reset.
  ceq::reset_id_counter();
  ceq* a = ceq::create(ceq_kind_char, 0, 'x');
  ceq* b = ceq::create(ceq_kind_box, 0, 0);
  EXPECT_EQ(a->id, 0);
  EXPECT_EQ(b->id, 1);
  EXPECT_EQ(b->hash(), 1);
  EXPECT_EQ(ceq::next_id(), 2);
  delete a;
  delete b;
}

TEST(Node, ConstructionDefaults) {
  ceq n(ceq_kind_template, 12, 77);
  EXPECT_EQ(n.kind, ceq_kind_template);
  EXPECT_EQ(n.subtype, 12);
  EXPECT_EQ(n.value, 77);
  // These are the bits of ceq_flag_new and ceq_flag_needs_layout: a fresh node still has to be
  // laid out.
  EXPECT_EQ(n.flags, 0x5000u);
  EXPECT_EQ(n.info, nullptr);
  EXPECT_TRUE(n.box.equals_rect(myrect()));
  EXPECT_TRUE(n.nudge.is_zero());
  EXPECT_EQ(n.font.face.length(), 0u);
  EXPECT_EQ(n.next, nullptr);
  EXPECT_EQ(n.child, nullptr);
  EXPECT_EQ(n.next_accent, nullptr);
  EXPECT_EQ(n.visited, 0);
}

TEST(Node, AnyTwoNodesAreEqualSoLookupsRestOnTheId) {
  ceq a(ceq_kind_char, 0, 'a');
  ceq b(ceq_kind_box, 0, 0);
  mystring s("ceq");
  EXPECT_TRUE(a.equals(&b));
  EXPECT_FALSE(a.equals(nullptr));
  EXPECT_FALSE(a.equals(&s));
  EXPECT_TRUE(a.is_a("ceq"));
  EXPECT_TRUE(a.is_a("myobj"));
  EXPECT_FALSE(a.is_a("myhash"));

  myclasshashtable<mystring> table(false, false);
  mystring va("A");
  table.put(&a, &va);
  mystring* out = nullptr;
  EXPECT_TRUE(table.find(&a, &out));
  // The two nodes count as equal, so only their different ids keep b from finding a's entry.
  EXPECT_FALSE(table.find(&b, &out));
}

TEST(Node, SizeLevelOfIntegrals) {
  struct Case {
    int32_t kind, level, expected;
  };
  // Integrals at levels 3 and 4 move up by 5, to 8 and 9; other levels and other kinds keep their
  // own level.
  const Case cases[] = {
      {ceq_kind_integral, 3, 8}, {ceq_kind_integral, 4, 9}, {ceq_kind_integral, 5, 5},
      {ceq_kind_integral, 0, 0}, {ceq_kind_box, 3, 3},      {ceq_kind_largeop, 4, 4},
  };
  for (const Case& c : cases) {
    ceq n(c.kind, 0, 0);
    n.level = c.level;
    EXPECT_EQ(n.get_size_level(), c.expected) << c.kind << "/" << c.level;
  }
}

TEST(Node, SetFlagsSetsAndClears) {
  ceq n(ceq_kind_box, 0, 0);
  // The return value is the whole new flag word: 0x5000 | 0x2000 = 0x7000, and clearing the two
  // initial flags then leaves 0x2000.
  EXPECT_EQ(n.set_flags(ceq_flag_laid_out, true), 0x7000u);
  EXPECT_EQ(n.set_flags(ceq_flag_new | ceq_flag_needs_layout, false), 0x2000u);
}

TEST(Node, ResetFormatKeepsFixedFaceStyles) {
  ceq fixed(ceq_kind_char, 0, 'a');
  // Style 33 makes the reset keep style, face and face flags, while level, spacing and flags are
  // still reset. Style 2 below loses its font settings.
  fixed.style = 33;
  fixed.font.face = "VQTimes";
  fixed.font.face_flags = 2;
  fixed.spacing_class = 4;
  fixed.spacing_value = 1.5f;
  fixed.flags = 0xFFFFFFFFu;
  fixed.reset_format(2);
  EXPECT_EQ(fixed.style, 33);
  EXPECT_TRUE(string_equals_text(fixed.font.face, "VQTimes"));
  EXPECT_EQ(fixed.font.face_flags, 2);
  EXPECT_EQ(fixed.level, 2);
  EXPECT_EQ(fixed.spacing_class, 0);
  EXPECT_EQ(fixed.spacing_value, 0.0f);
  // The mask is cleared first, then the initial flags return. Bit 0x4 lies inside the mask and is
  // set again for level 2; level 0 below sets no such bit.
  EXPECT_EQ(fixed.flags, (0xFFFFFFFFu & ~0x1A07Eu) | 0x5000u | 0x4u);

  ceq plain(ceq_kind_char, 0, 'a');
  plain.style = 2;
  plain.font.face = "VQTimes";
  plain.font.face_flags = 1;
  plain.flags = ceq_flag_style | ceq_flag_format | ceq_flag_laid_out | ceq_flag_frame_4;
  plain.reset_format(0);
  EXPECT_EQ(plain.style, 0);
  EXPECT_EQ(plain.font.face.length(), 0u);
  EXPECT_EQ(plain.font.face_flags, 0);
  // The frame flag lies outside the cleared mask and survives; the style, format and laid-out
  // flags do not.
  EXPECT_EQ(plain.flags, ceq_flag_frame_4 | 0x5000u);
}

TEST(Node, DestructorReleasesInfoRecord) {
  // Compared with a starting count, so records alive elsewhere do not matter. The node owns its
  // info and deletes it.
  const int64_t records = ceq_info::live_count();
  auto* n = ceq::create(ceq_kind_template, 1, 0);
  n->info = new cinfo_align();
  EXPECT_EQ(ceq_info::live_count(), records + 1);
  delete n;
  EXPECT_EQ(ceq_info::live_count(), records);
}

TEST(AttributeBlock, StartsZeroed) {
  const ceq_attrib a;
  EXPECT_EQ(a.nudge_x, 0);
  EXPECT_EQ(a.font_index, 0);
  EXPECT_EQ(a.size, 0.0f);
  EXPECT_EQ(a.frame_color, 0);
  EXPECT_EQ(a.present, 0u);
}

}  // namespace
