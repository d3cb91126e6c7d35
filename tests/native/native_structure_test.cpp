// Structure of the element stream: tabs, marks, closing braces after tokens
// that make no node, template bodies skipped whole, glyph subtypes, attribute
// checks, multi-line boxes and line spacings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_multibox.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_document_io.h"
#include "tests/native/native_fixture.h"

namespace {

using vq::platform::recording_notifier;

// Counts direct children only, by following the next links. A null node counts as 0, so a failed
// read shows up as a wrong count and not as a crash.
int count_children(const ceq* n) {
  int c = 0;
  for (const ceq* k = n ? n->child : nullptr; k; k = k->next) ++c;
  return c;
}

// Joins the kind numbers of the direct children with single spaces, so one string compare checks
// both number and order. The node must not be null, since its child is read unchecked; no children
// gives an empty string.
std::string kinds_of(const ceq* n) {
  std::string out;
  for (const ceq* k = n->child; k; k = k->next) {
    if (!out.empty()) out += ' ';
    out += std::to_string(k->kind);
  }
  return out;
}

class NativeStructure : public NativeTest {};

TEST_F(NativeStructure, TabsAndMarksBecomeNodes) {
  ceq_ptr root = read(native_text("\\B{\\C(a)#\\C(b)&\\C(c)}"));
  ASSERT_NE(root, nullptr);
  // Order matters here: 5 is what each \C gives, 15 stands where the # was and 14 where the & was.
  EXPECT_EQ(kinds_of(root.get()), "5 15 5 14 5");
}

// Each body ends in a token that makes no node; its "}" must stay its own.
TEST_F(NativeStructure, ClosingBraceFollowsTokensWithoutNode) {
  const char* endings[] = {"#", "\\NEWTOKEN", "\\NEWTOKEN(1,2)", "\\NEWTOKEN[1]{x}", "~",
                           "\\T(64){\\B{\\C(x)}}", "\\SP(40)", "\\HF", "\\VP{\\B{\\C(x)}}",
                           "\\HP{\\B{}}"};
  for (const char* ending : endings) {
    // With "~" the body is \M(0,0){\B{\C(a)~}\B{\C(b)}}. If the reader swallowed the brace after
    // the ending, the first line would stay open and take in the second \B, and the root would not
    // have its two lines.
    std::string body = std::string("\\M(0,0){\\B{\\C(a)") + ending + "}\\B{\\C(b)}}";
    ceq_ptr root = read(native_text(body));
    ASSERT_NE(root, nullptr) << ending;
    ASSERT_EQ(count_children(root.get()), 2) << ending;
    EXPECT_EQ(root->child->next->child->kind, ceq_kind_char) << ending;
  }
}

TEST_F(NativeStructure, UnknownTemplateBodiesAreSkippedWhole) {
  for (const char* subtype : {"64", "-1", "4294967295", "1000"}) {
    // The skipped body holds a nested box followed by \V(3). A skip that stopped at the first
    // closing brace would leave \V(3) behind as a child; matching the braces leaves only the y,
    // hence the count of 1.
    std::string body = std::string("\\B{\\T(") + subtype + "){\\B{\\C(x)}\\V(3)}\\C(y)}";
    ceq_ptr root = read(native_text(body));
    // The loop variable is a plain char pointer, so comparing it directly would compare addresses;
    // the string_view makes it a comparison of text.
    if (std::string_view(subtype) == "4294967295") {
      EXPECT_EQ(root, nullptr);  // not a number of 32 bits
      continue;
    }
    ASSERT_NE(root, nullptr) << subtype;
    ASSERT_EQ(count_children(root.get()), 1) << subtype;
    EXPECT_EQ(root->child->kind, ceq_kind_char);
  }
}

// Among a row's elements an unsupported glyph shows the message and stands
// as the fallback glyph, which is saved as it was read: the next open finds
// the glyph again, and tells of it again.
TEST_F(NativeStructure, UnsupportedGlyphInARowShowsMessageAndIsKept) {
  // The last glyph also carries an attribute block, with level 1 in the third field and colour 2
  // in the ninth, so the fallback has to keep attributes as well as the subtype number.
  for (const char* glyph : {"\\V(69)", "\\V(70)", "\\V(-1)", "\\V[,,1,,,,,,2,](69)"}) {
    // The recorder outlives one pass of the loop. Without clearing it, messages from earlier
    // glyphs would be added to the count of 1 expected below.
    notes->clear();
    ceqn doc;
    const std::string body = std::string("\\B{\\C(a)") + glyph + "\\C(b)}";
    ASSERT_TRUE(read_native_document(doc, native_text(body))) << glyph;
    ASSERT_EQ(notes->count(recording_notifier::kind::ok), 1u) << glyph;
    EXPECT_EQ(notes->entries()[0].text,
              "Found a Variable template that is not supported in this version. Please use a newer "
              "version.");
    ASSERT_EQ(count_children(doc.root), 3) << glyph;
    EXPECT_EQ(doc.root->child->next->kind, ceq_kind_variable) << glyph;
    const std::string saved = write_native_document(doc);
    EXPECT_NE(saved.find(body), std::string::npos) << glyph;
    // A fresh document reads the saved text. The message can come up again only if the unsupported
    // number itself was saved, not that of a supported glyph.
    ceqn again;
    notes->clear();
    ASSERT_TRUE(read_native_document(again, saved)) << glyph;
    EXPECT_EQ(notes->count(recording_notifier::kind::ok), 1u) << glyph;
  }
}

// A template keeps every slot: a newer glyph in its glyph slot is replaced
// by the placeholder, never left out.
TEST_F(NativeStructure, TemplateWithAnUnsupportedGlyphKeepsItsSlot) {
  // Guards the comparison at the end of the loop: if the placeholder had no element, two null
  // pointers would compare equal and the test would prove nothing.
  ASSERT_NE(get_variable_element(k_unknown_glyph_subtype), nullptr);
  for (const char* glyph : {"\\V(69)", "\\V(70)", "\\V(500)"}) {
    ceq_ptr root = read(native_text(std::string("\\B{\\T(11,0){\\B{\\C(x)}") + glyph + "}}"));
    ASSERT_NE(root, nullptr) << glyph;
    const ceq* templ = root->child;
    ASSERT_EQ(templ->kind, ceq_kind_template) << glyph;
    EXPECT_EQ(count_children(templ), 2) << glyph;
    const ceq* slot = templ->child->next;
    ASSERT_NE(slot, nullptr) << glyph;
    EXPECT_EQ(slot->kind, ceq_kind_variable) << glyph;
    // Compares the element the node resolves to, which shows that the placeholder fills the slot.
    EXPECT_EQ(get_node_element(slot), get_variable_element(k_unknown_glyph_subtype)) << glyph;
  }
}

// The glyph aliases 60 and 61 of the double rule keep their subtype through
// a read and lay out as the double rule they stand for.
TEST_F(NativeStructure, GlyphAliasesKeepTheirSubtypeAndLayOutAsTheirOriginal) {
  // Builds a template around the glyph, lays it out and returns the glyph's subtype and box by
  // value, because the document is gone once the lambda returns. Template 46 is given one box
  // before the glyph and template 6 two, so the glyph is the second or the third child.
  auto rule_of = [&](const char* glyph, int32_t templ) {
    ceqn doc;
    std::string t = "\\B{\\T(" + std::to_string(templ) + "){\\B{\\C(a)}";
    if (templ != 46) t += "\\B{\\C(b)}";
    EXPECT_TRUE(read_native_document(doc, native_text(t + glyph + "}}"))) << glyph;
    doc.relayout(doc.root);
    const ceq* g = doc.root->child->child->next;
    if (templ != 46) g = g->next;
    EXPECT_EQ(g->kind, ceq_kind_variable);
    return std::pair(g->subtype, g->box);
  };
  for (int32_t templ : {6, 46}) {
    auto [subtype25, box25] = rule_of("\\V(25)", templ);
    EXPECT_EQ(subtype25, 25);
    // An empty reference box would let aliases that lay out to nothing pass the comparison below.
    EXPECT_GT(box25.height(), 0) << templ;
    for (const char* alias : {"\\V(60)", "\\V(61)"}) {
      auto [subtype, box] = rule_of(alias, templ);
      // Skipping three characters passes over \V( so that atoi starts at the digits and stops at
      // the closing parenthesis: "\V(60)" gives 60.
      EXPECT_EQ(subtype, std::atoi(alias + 3)) << alias;
      EXPECT_TRUE(box.equals_rect(box25)) << alias << " in " << templ;
    }
  }
}

// Header numbers outside their usual range are kept as read, sign included.
TEST_F(NativeStructure, HeaderNumbersRoundTripWithTheirSign) {
  const char* bodies[] = {
      "\\M(99,-4){\\B{\\C(a)}}",
      "\\B{\\T(47,1,1,0,1){\\R(-3,99){\\B{}}}}",
      "\\B{\\T(47,1,1,0,1){\\R(2,-2147483648){\\B{}}}}",
      "\\B{\\T(6,-5){\\B{}\\B{}\\V(23)}}",
      "\\B{\\T(0,99,-7){\\B{}\\V(3)\\V(4)}}",
      "\\B{\\T(57,2){\\B{}\\V(38,-1)}}",
  };
  for (const char* body : bodies) {
    ceqn doc;
    ASSERT_TRUE(read_native_document(doc, native_text(body))) << body;
    std::string text = write_native_document(doc);
    // The body must come back byte for byte between the content braces, so a number that was
    // clamped, or written without its sign, fails the search.
    EXPECT_NE(text.find(std::string("\\CONTENT\r{\r") + body + "\r}"), std::string::npos)
        << body << "\n" << text.substr(text.find("\\CONTENT"));
  }
}

TEST_F(NativeStructure, AttributeValuesThatIndexTablesAreChecked) {
  struct Case {
    const char* body;
    bool accepted;
  };
  // The cases sit on both sides of each limit: level (third field) takes 10 but not 11 or -1,
  // style (fourth) takes 37 but not 38, spacing class (fifth) takes 10 but not 11. The size in the
  // seventh field must be a number. One bad field refuses the whole text.
  const Case cases[] = {
      {"\\B[,,10,]{}", true},         {"\\B[,,11,]{}", false},
      {"\\B[,,-1,]{}", false},        {"\\B{\\C[,,,37,](x)}", true},
      {"\\B{\\C[,,,38,](x)}", false}, {"\\B{\\C[,,,,10,](x)}", true},
      {"\\B{\\C[,,,,11,](x)}", false}, {"\\B{\\C[,,,,,,x,](x)}", false},
  };
  for (const Case& c : cases) EXPECT_EQ(read(native_text(c.body)) != nullptr, c.accepted) << c.body;
}

TEST_F(NativeStructure, AttributeFieldsReadBack) {
  // Fields count by position, empty ones included: 5 is the ninth field and sets the colour, 1 the
  // tenth and sets the frame line flag, 7 the eleventh and sets the frame colour.
  ceq_ptr root = read(native_text("\\B[3,-4,1,,,,,,5,1,7]{}"));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->nudge.x, 3);
  EXPECT_EQ(root->nudge.y, -4);
  EXPECT_EQ(root->level, 1);
  EXPECT_EQ(root->color, 5);
  EXPECT_EQ(root->frame_color, 7);
  EXPECT_TRUE(root->flags & ceq_flag_frame_line_1);
}

// A block read as views of the text and the same block read in full (an
// escaped byte in a field past the eleventh forces that) give one record.
TEST_F(NativeStructure, AttributeBlocksReadAlikeWithOrWithoutEscapes) {
  const char* const blocks[] = {
      "[]",          "[3,-4,1,7,2,,12.5,4,5,1,7]", "[ , 5 , 2 ]", "[,,,,,,,,,,,9,9]",
      "[,,11]",      "[,,,,,,,,,,3]",              "[1,2,3,4,5,6,7,8,9,10,11,12]",
  };
  for (const char* block : blocks) {
    std::string escaped = block;
    // Pads the block to twelve commas and puts the escaped comma just before the bracket, so it
    // lands in the thirteenth field. "[]" has no commas and gets twelve; the eleven-field block
    // has ten and gets two. The fields compared below are not touched.
    escaped.insert(escaped.size() - 1, std::string(12 - std::count(escaped.begin(), escaped.end(), ','), ',') + "\\,");
    SCOPED_TRACE(std::string(block) + " / " + escaped);
    ceq_ptr plain = read(native_text(std::string("\\B{\\C") + block + "(x)}"));
    ceq_ptr full = read(native_text("\\B{\\C" + escaped + "(x)}"));
    // Both forms must agree on refusal too: "[,,11]" has a level above 10, so neither gives a tree
    // and there is nothing further to compare.
    ASSERT_EQ(plain != nullptr, full != nullptr);
    if (!plain) continue;
    const ceq* a = plain->child;
    const ceq* b = full->child;
    EXPECT_EQ(a->nudge.x, b->nudge.x);
    EXPECT_EQ(a->nudge.y, b->nudge.y);
    EXPECT_EQ(a->level, b->level);
    EXPECT_EQ(a->style, b->style);
    EXPECT_EQ(a->spacing_class, b->spacing_class);
    EXPECT_EQ(a->font.size, b->font.size);
    EXPECT_EQ(a->font.face_flags, b->font.face_flags);
    EXPECT_EQ(a->color, b->color);
    EXPECT_EQ(a->flags, b->flags);
  }
  // The first block's fields land where they belong.
  ceq_ptr root = read(native_text("\\B{\\C[3,-4,1,7,2,,12.5,4,5,1,7](x)}"));
  ASSERT_NE(root, nullptr);
  const ceq* x = root->child;
  EXPECT_EQ(x->nudge.x, 3);
  EXPECT_EQ(x->nudge.y, -4);
  EXPECT_EQ(x->level, 1);
  EXPECT_EQ(x->style, 7);
  EXPECT_EQ(x->spacing_class, 2);
  EXPECT_EQ(x->font.size, 12.5f);
  // The text holds 4 in this field but the node holds 2: face flags are numbered differently in
  // the file and in memory.
  EXPECT_EQ(x->font.face_flags, 2);
  EXPECT_EQ(x->color, 5);
}

TEST_F(NativeStructure, NudgesAreHeldToThirtyPoints) {
  struct Case {
    const char* body;
    int32_t x, y;
  };
  // The limit is 960 in either direction. A value beyond it is pulled back to the limit, sign
  // kept, and does not refuse the text: 961 gives 960 and -7000 gives -960.
  const Case cases[] = {
      {"\\B[960,-960]{}", 960, -960},
      {"\\B[961,-961]{}", 960, -960},
      {"\\B[2000000000,-2000000000]{}", 960, -960},
      {"\\B{\\C[5000,](x)}", 960, 0},
      {"\\B{\\T[,-7000](6){\\B{}\\B{}\\V[99999,](23)}}", 0, -960},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    ceq_ptr root = read(native_text(c.body));
    ASSERT_NE(root, nullptr);
    // The empty boxes have no child, so there the nudge is on the root; in the other cases it is
    // on the root's first child.
    const ceq* n = root->child ? root->child : root.get();
    EXPECT_EQ(n->nudge.x, c.x);
    EXPECT_EQ(n->nudge.y, c.y);
    // The template's third child is its glyph, whose own nudge of 99999 must be held as well.
    if (n->kind == ceq_kind_template) EXPECT_EQ(n->child->next->next->nudge.x, 960);
  }
}

TEST_F(NativeStructure, MultiLineBoxHeader) {
  struct Case {
    const char* body;
    bool accepted;
    int32_t align, value, lines;
  };
  // An alignment that is not a number reads as 0, and a box without lines is accepted. Refused are
  // a missing second number, a line that is not a box, and a body without its own braces.
  const Case cases[] = {
      {"\\M(3,0){\\B{\\C(a)}\\B{\\C(b)}}", true, 3, 0, 2},
      {"\\M(x,5){\\B{}}", true, 0, 5, 1},
      {"\\M(0,0){}", true, 0, 0, 0},
      {"\\M(1){\\B{}}", false, 0, 0, 0},
      {"\\M(1,0){\\C(a)}", false, 0, 0, 0},
      {"\\M(1,0)\\B{}", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ceq_ptr root = read(native_text(c.body));
    ASSERT_EQ(root != nullptr, c.accepted) << c.body;
    if (!root) continue;
    auto* info = static_cast<cinfo_multibox*>(root->info);
    EXPECT_EQ(info->align, c.align) << c.body;
    EXPECT_EQ(info->align_value, c.value) << c.body;
    EXPECT_EQ(count_children(root.get()), c.lines) << c.body;
  }
}

TEST_F(NativeStructure, LineSpacingsMoveIntoTheBox) {
  ceq_ptr root = read(native_text("\\B{\\LS(1,2,3)\\LS(2,1,-50)\\C(a)}"));
  ASSERT_NE(root, nullptr);
  auto* info = static_cast<cinfo_box*>(root->info);
  // The first number picks the line spacing, the second is its unit and the third its value, so
  // \LS(1,2,3) becomes unit 2, value 3 in the first spacing. Neither command leaves a node among
  // the children.
  EXPECT_EQ(info->line_spacing_1, cunit(2, 3));
  EXPECT_EQ(info->line_spacing_2, cunit(1, -50));
  EXPECT_EQ(kinds_of(root.get()), "5");
  // In order: a first number of 4, a missing value, a unit of 9, and a value that is not a number.
  for (const char* bad : {"\\B{\\LS(4,2,3)}", "\\B{\\LS(1,2)}", "\\B{\\LS(1,9,3)}", "\\B{\\LS(1,2,x)}"})
    EXPECT_EQ(read(native_text(bad)), nullptr) << bad;
}

TEST_F(NativeStructure, RootMustBeOneBox) {
  // Three ways to miss the rule: a bare character, two boxes side by side, and no content at all.
  EXPECT_EQ(read(native_text("\\C(a)")), nullptr);
  EXPECT_EQ(read(native_text("\\B{}\\B{}")), nullptr);
  EXPECT_EQ(read(native_text("")), nullptr);
}

TEST_F(NativeStructure, DeepNestingIsRefusedNotOverflowed) {
  std::string open, close;
  // The braces balance, so depth is the only reason to refuse this text. The 100 levels further
  // down must still read; the test leaves open where between the two the limit lies.
  for (int i = 0; i < 5000; ++i) {
    open += "\\B{";
    close += "}";
  }
  EXPECT_EQ(read(native_text(open + close)), nullptr);
  std::string ok_open, ok_close;
  for (int i = 0; i < 100; ++i) {
    ok_open += "\\B{";
    ok_close += "}";
  }
  EXPECT_NE(read(native_text(ok_open + ok_close)), nullptr);
}

}  // namespace

#include "core/base/mybufferinputstream.h"

namespace {

TEST_F(NativeStructure, ReadsFromAByteStream) {
  std::string text = native_text("\\B{\\C(s)}");
  mybufferinputstream stream(text.data(), static_cast<int32_t>(text.size()));
  ceqn_import_mgr reader;
  // The reader hands back a raw pointer that the caller owns, so each result is wrapped in a
  // ceq_ptr at once.
  ceq_ptr root(reader.read(&stream, 0));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->child->kind, ceq_kind_char);
  // The same reader is used again after a success: a null stream, and below it one built without
  // data, must give null and not the earlier tree.
  EXPECT_EQ(ceq_ptr(reader.read(static_cast<mybufferinputstream*>(nullptr), 0)), nullptr);
  mybufferinputstream closed;
  EXPECT_EQ(ceq_ptr(reader.read(&closed, 0)), nullptr);
}

}  // namespace
