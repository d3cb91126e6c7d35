// The Plain TeX writer: native equations and the TeX text they give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_matrix.h"
#include "core/native/native_document_io.h"
#include "core/tables/tex_keywords.h"
#include "editor/ceqn_editor.h"
#include "export/tex/plain_tex_writer.h"
#include "import/tex/tex_import.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

class plain_tex : public ::testing::Test {
 protected:
  void SetUp() override { vq::test::install_fake_services(); }
  void TearDown() override {
    set_plain_tex_bracket_root(false);
    vq::test::reset_fake_services();
  }
  // The TeX text of an equation whose content block is `content`.
  static std::string tex(const std::string& content) {
    ceqn_editor doc;
    const std::string text = "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r"
                             "\\SETTING\r{\r}\r\\CONTENT\r{\r" + content + "\r}\r";
    EXPECT_TRUE(read_native_document(doc, text)) << content;
    std::string out;
    write_plain_tex(out, doc);
    return out;
  }
};

TEST_F(plain_tex, TemplatesAndCharacters) {
  const struct {
    const char* content;
    const char* expected;
  } cases[] = {
      {"\\B{}", "$$$$"},
      {"\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}", "$${{a}\\over{b}}$$"},
      {"\\B{\\T(0,2){\\B{\\C(x)}\\V(3)\\V(4)}}", "$$\\left({x}\\right)$$"},
      {"\\B{\\T(0,2){\\B{\\C(x)}\\V(33)\\V(22)}}", "$$\\left\\lbbracket{x}\\right|$$"},
      {"\\B{\\T(1,2){\\B{\\C(x)}\\V(7)}}", "$$\\left\\{{x}\\right.$$"},
      {"\\B{\\T(11,0){\\B{\\C(x)}\\V(0)}}", "$$\\sqrt{x}$$"},
      {"\\B{\\T(12,0){\\B{\\C(x)}\\B{\\C(3)}\\V(0)}}", "$$\\root{3}\\of{x}$$"},
      {"\\B{\\C(x)\\T(17){\\B{\\C(2)}}\\C(+)}", "$$x^{2}+$$"},
      {"\\B{\\C(a\\{b\\}$&^_\\\\)}", "$$a\\{b\\}\\$\\&\\^\\_\\backslash $$"},
      {"\\B{\\S(187)\\S(291)\\S(378)\\S(0)\\C(x)}", "$$=-+\\Alpha x$$"},
      {"\\B{\\T(47,2,2,0,1){\\R(1,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(1,0){\\B{\\C(b)}\\B{\\C(d)}}}}",
       "$$\\matrix{\r{a&b}\\cr\r{c&d}\\cr\r}$$"},
      {"\\B{\\T(56){\\B{\\C(e)}\\V(3)}}", "$$\\unsupported_template{e}$$"},
      {"\\B{\\T(57){\\B{\\C(f)}\\V(38,0)}}", "$$\\unsupported_template{f}$$"},
      {"\\B{\\T(62,2){\\B{\\C(k)}\\B{\\C(k)}\\V(62)}\\C(y)}", "$$y$$"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tex(c.content), c.expected) << c.content;
  }
}

TEST_F(plain_tex, PercentAndHashAreEscapedAndReadBack) {
  // "%" would start a comment (losing the closing "$$"), "#" is an error.
  const std::string text = tex("\\B{\\C(5%#x)}");
  EXPECT_EQ(text, "$$5\\%\\#x$$");
  // The direct TeX reader reads them back as the same characters.
  std::string content;
  ASSERT_TRUE(tex_import_content(text, content)) << text;
  EXPECT_EQ(tex(content), text) << content;
  // Plain TeX itself accepts the text.
  const std::filesystem::path dir = vq::test::sandbox_dir() / "plain_tex";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "eq.tex") << text << "\n\\bye\n";
  EXPECT_EQ(std::system(("cd '" + dir.string() + "' && pdftex -interaction=nonstopmode -halt-on-error eq.tex "
                         "> out.txt 2>&1").c_str()),
            0);
}

TEST_F(plain_tex, PlainSymbolsAndSymbolNames) {
  EXPECT_EQ(tex("\\B{\\S(187)\\S(291)\\S(378)}"), "$$=-+$$");
  // A letter after a symbol whose name ends in a letter gets a blank.
  const std::string alpha = tex("\\B{\\S(" + std::to_string(tex_find_symbol("\\alpha")) + ")\\C(x)}");
  EXPECT_EQ(alpha, "$$\\alpha x$$");
  EXPECT_EQ(tex("\\B{\\C(xy)}"), "$$xy$$");
}

TEST_F(plain_tex, BracketRootsWhenSwitchedOn) {
  set_plain_tex_bracket_root(true);
  EXPECT_EQ(tex("\\B{\\T(12,0){\\B{\\C(x)}\\B{\\C(3)}\\V(0)}}"), "$$\\sqrt[3]{x}$$");
  EXPECT_EQ(tex("\\B{\\T(12,1){\\B{\\C(x)}\\B{\\C(3)}\\V(0)}}"), "$$\\csqrt[3]{x}$$");
}

TEST_F(plain_tex, FunctionWords) {
  // Style 1 letters: a built-in function name, then the rest goes on through the lookups.
  EXPECT_EQ(tex("\\B{\\C[,,,1](sin)\\C(x)}"), "$$\\sin x$$");
  EXPECT_EQ(tex("\\B{\\C[,,,1](qqz)}"), "$$\\qqz$$");
  // "\over" is a keyword of the reader: written in the function style's font group.
  EXPECT_EQ(tex("\\B{\\C[,,,1](over)}"), "$$\\rm{over}$$");
}

TEST_F(plain_tex, BoldRunsFormOneGroup) {
  EXPECT_EQ(tex("\\B{\\C(a)\\C[,,,,,,,2](bc)\\C(d)}"), "$$a{\\bf bc}d$$");
}

TEST_F(plain_tex, MatricesOfAnySize) {
  // 40 x 40 cells: more than a native text may hold, built directly.
  ceqn_editor doc;
  ceq* box = doc.root;
  ceq* matrix = ceq::create(ceq_kind_template, ceq_subtype_matrix, 0);
  auto* info = new cinfo_matrix;
  info->rows = info->columns = 40;
  info->column_align = 1;
  matrix->info = info;
  set_children(box, matrix);
  ceq* columns = nullptr;
  for (int c = 0; c < 40; ++c) {
    ceq* column = ceq::create(ceq_kind_rowbox, 0, 0);
    ceq* cells = nullptr;
    for (int r = 0; r < 40; ++r) {
      ceq* cell = ceq::create(ceq_kind_box, 0, 0);
      set_children(cell, ceq::create(ceq_kind_char, 0, '0' + r % 10));
      cells ? append_siblings(cells, cell) : void(cells = cell);
    }
    set_children(column, cells);
    columns ? append_siblings(columns, column) : void(columns = column);
  }
  set_children(matrix, columns);
  std::string out;
  write_plain_tex(out, doc);
  size_t rows = 0;
  for (size_t at = out.find("\\cr\r"); at != std::string::npos; at = out.find("\\cr\r", at + 1)) ++rows;
  EXPECT_EQ(rows, 40u);
  EXPECT_NE(out.find("{9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9&9}\\cr"),
            std::string::npos);
  EXPECT_EQ(out.rfind("$$\\matrix{\r{0&0&", 0), 0u);
}

TEST_F(plain_tex, NodesWithTheUngroupedBitStillAdvance) {
  // Bit 0x10000 on a child its box lacks: written without a group, no endless recursion.
  ceqn_editor doc;
  ceq* a = ceq::create(ceq_kind_char, 0, 'a');
  ceq* b = ceq::create(ceq_kind_char, 0, 'b');
  b->flags |= 0x10000;
  set_children(doc.root, a);
  append_siblings(a, b);
  std::string out;
  write_plain_tex(out, doc);
  EXPECT_EQ(out, "$$ab$$");
}

TEST_F(plain_tex, EveryAccentTypeHasItsWord) {
  // Over-accents (positions 0, 2 and 4) before the character, right accents (position 1) after it.
  const struct {
    int32_t position;
    int32_t type;
    const char* expected;
  } rows[] = {
      {2, 0, "$$\\not x$$"},     {2, 1, "$$\\midbar x$$"},  {2, 2, "$$\\bar x$$"},     {2, 3, "$$\\vec x$$"},
      {2, 4, "$$\\tilde x$$"},   {2, 8, "$$\\dot x$$"},     {2, 9, "$$\\ddot x$$"},    {2, 10, "$$\\dddot x$$"},
      {2, 11, "$$\\check x$$"},  {2, 12, "$$\\hat x$$"},    {2, 13, "$$\\breve x$$"},  {2, 14, "$$\\acute x$$"},
      {2, 15, "$$\\grave x$$"},  {2, 16, "$$\\bprime x$$"}, {0, 16, "$$\\bprime x$$"}, {4, 0, "$$\\not x$$"},
      {1, 4, "$$x\\sptilde$$"},  {1, 5, "$$x'$$"},          {1, 6, "$$x''$$"},         {1, 7, "$$x'''$$"},
      {1, 8, "$$x\\spdot$$"},    {1, 9, "$$x\\spddot$$"},   {1, 10, "$$x\\spdddot$$"}, {1, 11, "$$x\\spcheck$$"},
      {1, 12, "$$x\\sphat$$"},   {1, 14, "$$x\\spacute$$"},
      // Types without a word in their position write none.
      {2, 5, "$$ x$$"},          {1, 2, "$$x$$"},           {1, 13, "$$x$$"},
  };
  for (const auto& r : rows) {
    const std::string content =
        "\\B{\\A(" + std::to_string(r.position) + "," + std::to_string(r.type) + "){\\C(x)}}";
    EXPECT_EQ(tex(content), r.expected) << content;
  }
  // Two accents nest, the character's first accent (the innermost in the native text) innermost.
  EXPECT_EQ(tex("\\B{\\A(1,5){\\A(2,12){\\C(x)}}}"), "$${\\hat x}'$$");
  EXPECT_EQ(tex("\\B{\\A(2,12){\\A(1,5){\\C(x)}}}"), "$$\\hat{x'}$$");
}

TEST_F(plain_tex, KeywordTableLookups) {
  EXPECT_EQ(tex_find_keyword("\\Big"), 0);
  EXPECT_GE(tex_find_keyword("\\sp"), 0);
  EXPECT_GE(tex_find_keyword("\\space"), 0);
  EXPECT_EQ(tex_find_keyword("\\spa"), -1);
  EXPECT_EQ(tex_keyword(192), "\\xoint");
  EXPECT_GE(tex_find_symbol("\\alpha"), 0);
  EXPECT_EQ(tex_find_symbol("\\alph"), -1);
}

}  // namespace
