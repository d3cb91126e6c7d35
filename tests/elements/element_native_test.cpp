#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/ceqn_table.h"
#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cinfo_phantom.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/user_settings.h"
#include "elements/celem_accent.h"
#include "elements/celem_char.h"
#include "tests/elements/element_fixture.h"

using namespace std::string_literals;

namespace {

const cinfo_char* char_info(const ceq* n) { return dynamic_cast<const cinfo_char*>(n->info); }

int count(const ceq* first) {
  int n = 0;
  for (; first; first = first->next) ++n;
  return n;
}

}  // namespace

// Texts the writer produces read back into the same text.
TEST_F(ElementTest, ElementTokensRoundTrip) {
  const std::string bodies[] = {
      "\\C(\\(\\)\\,\\[\\\\\\]\\{\\})",  // every escaped byte, one style
      "\\C(\x01-)",                          // figure dash: the two bytes 1 and 45
      "\\C(\0\x02)"s,                       // a code below 5 travels as two bytes
      "\\u(8364,233)",                        // euro and e-acute
      "\\u(8364,256,66376,1114111)",          // beyond the code page, with the last code point
      "\\S(450,389)",
      "\\W(\x82\\\\\x81\\})",          // trail bytes 0x5C and 0x7D escaped
      "\\W(\0A)"s,                           // a lead byte of 0 is kept, not cut
      "\\SP(0)\\SP(31)\\HF\\MS\\MSA\\MSD\\MSH(4)",
      "\\L(450,2)\\I(1,3)\\VS(523)",
      "\\L[,,,,,,,,2,](389,1)\\VS[3,-2,,,,,,,,](524)",
      "\\VS[,,1,,,,030,2,,](523)\\VS[,,,,,,018,,,](524)",  // level, size and bold
      "\\A(2,2){\\C(x)}",
      "\\A(1,5){\\A(2,2){\\C(x)}}",
      "\\VP{\\B{\\C(x)}}\\HP{\\B{\\S(57)}}",
  };
  for (const std::string& body : bodies) {
    ceq_ptr root = read_content("\\B{" + body + "}");
    ASSERT_TRUE(root) << body;
    EXPECT_EQ(write_children(root.get()), body);
  }
}

// What the Size and Style commands give a space, a wide symbol and a symbol
// (a level or a style, with its explicit flag) is saved, read back and laid
// out the same; the texts without it read as they always did.
TEST_F(ElementTest, ExplicitLevelAndStyleSurviveASave) {
  glyph(ceqn_table::get_symbol(523).code, 1000, 0, 1000, 0, 250);
  install_fonts();
  struct row {
    const char* body;
    std::vector<int> path;  // child indices from the row to the node
    bool style;             // the Style command, else the Size command
    int32_t value;
    const char* saved;
  };
  const row rows[] = {
      {"\\C(a)\\SP(8)\\C(b)", {1}, false, 1, "\\C(a)\\SP[,,1,,,,,,,](8)\\C(b)"},
      {"\\T(53){\\B{\\C(x)}\\VS(523)}", {0, 1}, false, 1, "\\T(53){\\B{\\C(x)}\\VS[,,1,,,,,,,](523)}"},
      {"\\C(a)\\S(187,57)", {1}, true, 3, "\\C(a)\\S[,,,3,,,,,,](187)\\S(57)"},
  };
  const uint32_t flag_of[2] = {ceq_flag_level, ceq_flag_style};
  auto node_at = [](ceq* row, const std::vector<int>& path) {
    ceq* n = row;
    for (int i : path) {
      n = n ? n->child : nullptr;
      for (int k = 0; n && k < i; ++k) n = n->next;
    }
    return n;
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.body);
    const uint32_t flag = flag_of[r.style];
    ceq_ptr root = read_content(std::string("\\B{") + r.body + "}");
    ASSERT_TRUE(root);
    ceq* n = node_at(root.get(), r.path);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->flags & flag, 0u);
    layout(n);
    const int32_t plain_width = n->box.width();
    if (r.style) {
      n->style = r.value;
    } else {
      n->level = r.value;
    }
    n->flags |= flag;
    layout(n);
    const int32_t width = n->box.width();
    if (!r.style) EXPECT_NE(width, plain_width);  // the level matters
    const std::string saved = write_children(root.get());
    EXPECT_EQ(saved, r.saved);

    ceq_ptr back = read_content("\\B{" + saved + "}");
    ASSERT_TRUE(back);
    ceq* b = node_at(back.get(), r.path);
    ASSERT_TRUE(b);
    EXPECT_NE(b->flags & flag, 0u);
    EXPECT_EQ(r.style ? b->style : b->level, r.value);
    layout(b);
    EXPECT_EQ(b->box.width(), width);
    EXPECT_EQ(write_children(back.get()), saved);
  }
}

TEST_F(ElementTest, CharacterRunsReadWithTheirStyles) {
  struct row {
    const char* body;
    int nodes;
    int32_t variant0, value0, style0;  // style after the reading's automatic styles; -1: not checked
  };
  const row rows[] = {
      {"\\C(a+b)", 3, 0, 'a', 2},
      {"\\C(\x01-)", 1, 0, 301, 7},
      {"\\u(8364)", 1, 0, 128, -1},
      {"\\u(0)", 1, 0, '?', -1},
      {"\\u(65601)", 1, 5, 65601, -1},  // beyond 16 bits: kept, not cut down to 'A'
      {"\\u(256)", 1, 5, 256, -1},      // beyond the code page: its code point
      {"\\u(1114111)", 1, 5, 0x10FFFF, -1},
      {"\\u(1114112)", 1, 0, '?', -1},  // past the last code point
      {"\\u(55296)", 1, 0, '?', -1},    // surrogates are no characters
      {"\\u(57343)", 1, 0, '?', -1},
      {"\\u(57344)", 1, 5, 0xE000, -1},
      {"\\S(57,716)", 2, 2, 57, 3},
      {"\\S(-4)", 1, 0, '?', 0},
      {"\\W(\x82\xA0z)", 1, 3, 0x82A0, 7},  // the odd third byte is dropped
  };
  for (const row& r : rows) {
    ceq_ptr root = read_content(std::string("\\B{") + r.body + "}");
    ASSERT_TRUE(root) << r.body;
    const ceq* c = root->child;
    EXPECT_EQ(count(c), r.nodes) << r.body;
    EXPECT_EQ(c->subtype, r.variant0) << r.body;
    EXPECT_EQ(c->value, r.value0) << r.body;
    if (r.style0 >= 0) EXPECT_EQ(c->style, r.style0) << r.body;
  }
  ceq_ptr plus = read_content("\\B{\\C(a+b)}");
  EXPECT_EQ(plus->child->next->subtype, celem_char::symbol);
  EXPECT_EQ(plus->child->next->value, 378);
  EXPECT_EQ(plus->child->next->style, 10);
}

// A run's own styles, as a run anywhere below the root keeps them: read
// without the automatic pass the root gets.
TEST_F(ElementTest, CharacterRunsStyleTheirOwnNodes) {
  struct row {
    const char* body;
    user_setting_field off;  // switched off for this row, or null
    std::vector<int32_t> styles;
  };
  const row rows[] = {
      {"\\C(a1<+-#)", nullptr, {2, 6, 10, 10, 7, 0}},
      {"\\C(a1)", &user_settings::AutoStyle_Number, {2, 0}},
      {"\\C(a1)", &user_settings::AutoStyle_Variable, {0, 6}},
      {"\\C(\x01-\x02\x05)", nullptr, {7, 0}},  // codes 301 and 517
      {"\\C(xsinx)", nullptr, {2, 1, 1, 1, 2}},
      {"\\C(sin)", &user_settings::AutoStyle_Function, {2, 2, 2}},
      {"\\C[,,,3,,,,,,,](a1+)", nullptr, {3, 3, 3}},
      {"\\C[,,,,,1,,,,,](a1)", nullptr, {0, 0}},  // a face clears the style
      {"\\W(\x82\xa0\x82\x31\x82z)", nullptr, {7, 6, 2}},
      {"\\W(\x82\x31\x82z)", &user_settings::AutoStyle_Number, {7, 2}},
      {"\\u(65)", nullptr, {7}},
      {"\\S(57,187)", nullptr, {3, 10}},
      {"\\C(a\\,b)", nullptr, {2, 0, 2}},  // a list read in full
  };
  for (const row& r : rows) {
    const int32_t was = r.off ? get_user_settings().*r.off : 0;
    if (r.off) set_user_setting(r.off, 0);
    const std::string text = r.body;
    ceqn_import_mgr reader;
    reader.begin(text);
    ceq_ptr first(reader.read_element(1));
    ASSERT_TRUE(first) << r.body;
    std::vector<int32_t> styles;
    for (const ceq* n = first.get(); n; n = n->next) styles.push_back(n->style);
    EXPECT_EQ(styles, r.styles) << r.body;
    if (r.off) set_user_setting(r.off, was);
  }
  ceqn_import_mgr reader;
  reader.begin("\\C(sinx)");
  ceq_ptr sin(reader.read_element(1));
  ASSERT_TRUE(sin);
  EXPECT_EQ(char_info(sin.get())->function_index, 40);
  EXPECT_EQ(char_info(sin->next->next)->function_index, 40);
  EXPECT_NE(char_info(sin->next->next->next)->function_index, 40);
}

TEST_F(ElementTest, EveryNodeOfARunTakesItsBlocksLevelAndNudge) {
  struct row {
    const char* body;
    int32_t level, x, y;
  };
  const row rows[] = {
      {"\\C(ab)", 1, 0, 0},
      {"\\C[3,-4,2,,,,,,,,](ab)", 2, 3, -4},
      {"\\C[3,-4,,,,,,,,,](ab)", 1, 3, -4},  // a nudge alone sets no flag
  };
  for (const row& r : rows) {
    ceqn_import_mgr reader;
    reader.begin(r.body);
    ceq_ptr first(reader.read_element(1));
    ASSERT_TRUE(first && first->next) << r.body;
    for (const ceq* n = first.get(); n; n = n->next) {
      EXPECT_EQ(n->level, r.level) << r.body;
      EXPECT_EQ(n->nudge.x, r.x) << r.body;
      EXPECT_EQ(n->nudge.y, r.y) << r.body;
    }
  }
}

TEST_F(ElementTest, FunctionNamesAreRecognisedUnlessItalicOrSwitchedOff) {
  ceq_ptr sin = read_content("\\B{\\C(sin)}");
  ASSERT_TRUE(sin);
  for (const ceq* c = sin->child; c; c = c->next) {
    EXPECT_EQ(c->style, 1);
    EXPECT_EQ(char_info(c)->function_index, 40);
  }
  ceq_ptr italic = read_content("\\B{\\C[,,,,,,,4,,,](sin)}");
  ASSERT_TRUE(italic);
  EXPECT_EQ(italic->child->style, 2);
  set_user_setting(&user_settings::AutoStyle_Function, 0);
  ceq_ptr off = read_content("\\B{\\C(sin)}");
  EXPECT_EQ(off->child->style, 2);
}

TEST_F(ElementTest, WritesEveryAccentOfAHeavilyAccentedCharacter) {
  std::string body = "\\C(x)";
  for (int i = 0; i < 40; ++i) body = "\\A(1,5){" + body + "}";
  ceq_ptr root = read_content("\\B{" + body + "}");
  ASSERT_TRUE(root);
  EXPECT_EQ(celem_accent::chain_length(root->child), 40);
  EXPECT_EQ(write_children(root.get()), body);
}

TEST_F(ElementTest, AccentsThatCannotBeHungAreDroppedAndTheirContentKept) {
  for (const char* body : {"\\A(3,2){\\C(x)}", "\\A(2,2){\\SP(1)}", "\\A(9,2){\\C(x)}"}) {
    ceq_ptr root = read_content(std::string("\\B{") + body + "}");
    ASSERT_TRUE(root) << body;
    ASSERT_TRUE(root->child) << body;
    EXPECT_EQ(root->child->next, nullptr);
    if (root->child->kind == ceq_kind_char) EXPECT_EQ(celem_accent::chain_length(root->child), 0) << body;
  }
}

// A newer accent type never makes a document unreadable: it is hung, shows
// symbol 0 and is written back as it was read; only a header that is not
// two numbers is refused.
TEST_F(ElementTest, UnknownAccentTypesAreKeptAndWrittenBack) {
  for (const char* body : {"\\A(2,30){\\C(x)}", "\\A(1,4000){\\C(x)}", "\\A(2,-1){\\C(x)}"}) {
    ceq_ptr root = read_content(std::string("\\B{") + body + "}");
    ASSERT_TRUE(root) << body;
    ASSERT_EQ(celem_accent::chain_length(root->child), 1) << body;
    EXPECT_EQ(char_info(root->child)->accents->value, 0) << body;
    EXPECT_EQ(write_children(root.get()), body);
  }
  for (const char* body : {"\\A(2,x){\\C(x)}", "\\A(2){\\C(x)}", "\\A(2,99999999999){\\C(x)}"})
    EXPECT_FALSE(read_content(std::string("\\B{") + body + "}")) << body;
}

TEST_F(ElementTest, BadOperatorNumbersAreKeptInRange) {
  ceq_ptr root = read_content("\\B{\\L(-3,0)\\L(99999,1000000)\\VS(716)\\I(0,-5)}");
  ASSERT_TRUE(root);
  const ceq* op = root->child;
  EXPECT_EQ(dynamic_cast<const cinfo_largeop*>(op->info)->symbol, 716);
  EXPECT_EQ(dynamic_cast<const cinfo_largeop*>(op->info)->limits, 1);
  EXPECT_EQ(dynamic_cast<const cinfo_largeop*>(op->next->info)->symbol, 716);
  EXPECT_EQ(dynamic_cast<const cinfo_largeop*>(op->next->info)->limits, 4);
  EXPECT_EQ(op->next->next->subtype, 716);
  EXPECT_EQ(dynamic_cast<const cinfo_largeop*>(op->next->next->next->info)->limits, 1);
}

TEST_F(ElementTest, SimpleElementsKeepTheFollowingBytes) {
  // Nothing after "\HF" belongs to it: the brace and the next element stay.
  ceq_ptr root = read_content("\\B{\\C(a)\\HF}");
  ASSERT_TRUE(root);
  EXPECT_EQ(count(root->child), 2);
  ceq_ptr next = read_content("\\B{\\HF\\C(x)}");
  ASSERT_TRUE(next);
  EXPECT_EQ(count(next->child), 2);
  ceq_ptr strut = read_content("\\B{|\\C(x)}");
  ASSERT_TRUE(strut);
  EXPECT_EQ(strut->child->kind, ceq_kind_mathstrut);
}

TEST_F(ElementTest, RefusesMalformedElementHeaders) {
  for (const char* body : {"\\SP()", "\\SP(x)", "\\MSH(7)", "\\MSH(a)", "\\L(1)", "\\I(a,1)", "\\VS()",
                           "\\A(1){\\C(x)}", "\\C(x", "\\S(1,b)", "\\VP{\\C(x)}", "\\VP{\\B{}\\B{}}"}) {
    EXPECT_FALSE(read_content(std::string("\\B{") + body + "}")) << body;
  }
  ceq_ptr dropped = read_content("\\B{\\SP(40)\\C(x)}");
  ASSERT_TRUE(dropped);
  EXPECT_EQ(count(dropped->child), 1);
}

// A phantom token without its content braces (as older texts hold it)
// makes no node and takes nothing of what follows.
TEST_F(ElementTest, BarePhantomTokensMakeNoNode) {
  struct row {
    const char* body;
    const char* written;
  };
  for (const row& r : {row{"\\C(a)\\VP\\C(b)\\HP", "\\C(ab)"}, row{"\\VP\\HP\\C(x)", "\\C(x)"},
                       row{"\\HP[,,1,,,,,,,]\\C(y)", "\\C(y)"},
                       row{"\\VP \r{\\B{\\C(q)}}", "\\VP{\\B{\\C(q)}}"}}) {
    ceq_ptr root = read_content(std::string("\\B{") + r.body + "}");
    ASSERT_TRUE(root) << r.body;
    EXPECT_EQ(write_children(root.get()), r.written) << r.body;
  }
}

TEST_F(ElementTest, PhantomsKeepTheirContentBox) {
  ceq_ptr root = read_content("\\B{\\VP{\\B{\\C(xy)}}}");
  ASSERT_TRUE(root);
  const ceq* p = root->child;
  ASSERT_EQ(p->kind, ceq_kind_vphantom);
  const ceq* content = dynamic_cast<const cinfo_phantom*>(p->info)->content;
  ASSERT_TRUE(content);
  EXPECT_EQ(content->kind, ceq_kind_box);
  EXPECT_EQ(count(content->child), 2);
}

TEST_F(ElementTest, DeeplyNestedAccentsAndPhantomsAreRefusedWithoutCrashing) {
  std::string accents = "\\C(x)";
  std::string phantoms = "\\C(x)";
  for (int i = 0; i < 2000; ++i) {
    accents = "\\A(2,2){" + accents + "}";
    phantoms = "\\VP{\\B{" + phantoms + "}}";
  }
  EXPECT_FALSE(read_content("\\B{" + accents + "}"));
  EXPECT_FALSE(read_content("\\B{" + phantoms + "}"));
}

TEST_F(ElementTest, EveryTruncationOfElementTextIsRefused) {
  const std::string full =
      "\\B{\\A(1,5){\\A(2,2){\\C[,,1,,,,,,2,](x\\))}}\\u(8364)\\W(\x82\\})\\S(57)\\SP(3)\\HF"
      "\\MSH(5)\\L[,,,,,,,,2,](450,2)\\I(1,2)\\VS[,,,,,,,,3,](523)\\VP{\\B{\\C(y)}}}";
  ASSERT_TRUE(read_content(full));
  for (size_t n = 0; n < full.size(); ++n) {
    EXPECT_FALSE(read_content(full.substr(0, n))) << n;
  }
}
