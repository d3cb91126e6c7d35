// Texts made to break the reader: deep nesting, long chains, huge inputs,
// stray bytes. Each is refused or read, in little time and memory.
#include <gtest/gtest.h>

#include <string>

#include "core/base/equation_limits.h"
#include "core/base/node_budget.h"
#include "core/base/input_refusal.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "import/tex/tex_import.h"
#include "import/tex/tex_line_pass.h"
#include "import/tex/tex_nodes.h"
#include "tests/import/tex_fixture.h"

namespace {

class TexHostile : public ImportTest {};

std::string repeat(const std::string& piece, size_t n) {
  std::string out;
  out.reserve(piece.size() * n);
  for (size_t i = 0; i < n; ++i) out += piece;
  return out;
}

TEST_F(TexHostile, NestingBeyondTheParserStackIsRefused) {
  EXPECT_EQ(tex("$" + repeat("{", 200) + "x" + repeat("}", 200) + "$"), "<fails>");
  EXPECT_EQ(tex("$" + repeat("{", 20) + "x" + repeat("}", 20) + "$"), "\\B{\\C(x)}");
  EXPECT_EQ(tex("$" + repeat("\\sqrt{", 150) + "x" + repeat("}", 150) + "$"), "<fails>");
  EXPECT_EQ(tex("$" + repeat("{", 500) + "$"), "<fails>");
  EXPECT_EQ(tex("$" + repeat("}", 500) + "$"), "<fails>");  // a syntax error: refused, not emptied
}

TEST_F(TexHostile, ATreeOfExactlyTheNestingLimitIsReadAndOneLevelMoreIsRefusedByName) {
  // Root box, 63 roots (a template and its box each) and a chain of 64 fractions
  // (the same each) around a letter: 256 levels.
  const auto shape = [](const std::string& first) {
    return "$" + repeat("\\sqrt{", 63) + first + repeat("\\over a", tex_max_operator_chain) + repeat("}", 63) + "$";
  };
  take_input_refusal();
  ceq* root = tex_import(shape("a"));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(nesting_depth(root), k_max_nesting);
  delete_node_tree(root);
  EXPECT_EQ(take_input_refusal(), input_refusal::none);
  // An empty root in place of the letter: its radicand box is level 257.
  EXPECT_EQ(tex_import(shape("\\sqrt{}")), nullptr);
  EXPECT_EQ(input_refusal_message(take_input_refusal()),
            "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.");
}

TEST_F(TexHostile, NestingPastTheParserOrTheLinePassIsRefusedAsTooDeep) {
  for (const std::string& text : {"$" + repeat("{", 200) + "x" + repeat("}", 200) + "$",
                                  "$a" + repeat("\\over a", tex_max_operator_chain + 1) + "$"}) {
    take_input_refusal();
    EXPECT_EQ(tex_import(text), nullptr) << text.substr(0, 20);
    EXPECT_EQ(take_input_refusal(), input_refusal::too_deep) << text.substr(0, 20);
  }
  // A syntax error is no limit.
  EXPECT_EQ(tex_import("$" + repeat("}", 500) + "$"), nullptr);
  EXPECT_EQ(take_input_refusal(), input_refusal::none);
}

TEST_F(TexHostile, OperatorChainsAreBounded) {
  const std::string ok = "$a" + repeat("\\over a", tex_max_operator_chain) + "$";
  ceq* root = tex_import(ok);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(nesting_depth(root), 2 * tex_max_operator_chain + 2);
  delete_node_tree(root);
  EXPECT_EQ(tex("$a" + repeat("\\over a", tex_max_operator_chain + 1) + "$"), "<fails>");
  EXPECT_EQ(tex("$" + repeat("\\sum ", 5000) + "x$"), "<fails>");
  EXPECT_EQ(tex("$" + repeat("a\\over b & ", 2000) + "$").substr(0, 8), "\\B{\\T(6)");
  // Chains inside nested groups add up: the whole tree stays readable or is refused.
  const std::string nested = "$" + repeat("{", 20) + "x" + repeat(repeat("\\over a", 60) + "}", 20) + "$";
  EXPECT_EQ(tex(nested), "<fails>");
  const std::string shallow = "${x" + repeat("\\over a", 60) + "}$";
  EXPECT_NE(tex(shallow), "<fails>");
}

// Each would take minutes if a pass of the reader were quadratic.
TEST_F(TexHostile, LongTextsReadInLinearTime) {
  struct row {
    std::string text;
    int64_t nodes;  // 0: refused
  };
  const row rows[] = {
      {"$" + repeat("x\\cr ", 20000) + "$", 1 + 2 * 20000},
      {"$" + repeat("a b+", 30000) + "$", 1 + 3 * 30000},
      {"$" + repeat("\\sqrt[2]{x}", 5000) + "$", 1 + 6 * 5000},
      {"$" + repeat("\\" + std::string(50, 'w'), 2000) + "$", 1 + 50 * 2000},
      {"$" + repeat("\\cr", 30000) + " x$", 1 + 30001 + 1},
      // Each integral takes all the rest as its content: too deep a chain.
      {"$" + repeat("\\int", 30000) + "$", 0},
  };
  for (const row& r : rows) {
    ceq* root = tex_import(r.text);
    EXPECT_EQ(root ? count_tree_nodes(root) : 0, r.nodes) << r.text.substr(0, 20);
    delete_node_tree(root);
  }
  // Writing a long equation: its text is made in one piece.
  std::string content;
  ASSERT_TRUE(tex_import_content("$" + repeat("a b+", 20000) + "$", content));
  EXPECT_EQ(content.size(), 5u + 20000 * 13);
}

TEST_F(TexHostile, ATextPastTheNodeBudgetIsRefusedAsTooLarge) {
  take_input_refusal();
  // The root box and its letters: 200,000 nodes, and one more.
  ceq* fits = tex_import("$" + std::string(199999, 'x') + "$");
  ASSERT_NE(fits, nullptr);
  EXPECT_EQ(count_tree_nodes(fits), 200000);
  delete_node_tree(fits);
  EXPECT_EQ(take_input_refusal(), input_refusal::none);
  EXPECT_EQ(tex_import("$" + std::string(200000, 'x') + "$"), nullptr);
  EXPECT_EQ(take_input_refusal(), input_refusal::too_large);
}

// Whichever node the budget refuses, the read gives up and frees every node it
// made: line breaks, alignment marks and piles make multi-line boxes and marks
// while an action holds lines of its own.
TEST_F(TexHostile, ARefusedNodeAnywhereInTheReadFreesEveryNodeMade) {
  for (const std::string text : {"$ab\\\\cd$", "$a&b\\\\c&d$", "${a \\atopwithdelims ( ) b}$", "${a \\atop b}$"}) {
    // Budgets from one node up to the first that the read fits in (a read makes
    // more nodes than its tree keeps).
    bool read = false;
    for (int64_t budget = 1; !read && budget < 100; ++budget) {
      const int64_t live = ceq::live_count();
      {
        node_budget_scope scope(budget);
        ceq* root = tex_import(text);
        read = root != nullptr;
        EXPECT_EQ(read, !scope.spent()) << text << " in " << budget << " nodes";
        delete_node_tree(root);
      }
      EXPECT_EQ(ceq::live_count(), live) << text << " in " << budget << " nodes";
    }
    EXPECT_TRUE(read) << text;
  }
}

TEST_F(TexHostile, MatricesBeyondTheGridStayGroups) {
  const std::string wide = "$\\bordermatrix{" + repeat("a&", 40) + "a}$";
  EXPECT_EQ(tex(wide).substr(0, 10), "\\B{\\C(a)&\\");
  const std::string tall = "$\\pmatrix{" + repeat("a\\cr ", 40) + "a}$";
  EXPECT_EQ(tex(tall).substr(0, 22), "\\B{\\T(0,2){\\B{\\M(0,0){");
  const std::string largest = "$\\bordermatrix{" + repeat(repeat("a&", 30) + "a\\cr ", 30) + "a}$";
  EXPECT_EQ(tex(largest).substr(0, 19), "\\B{\\T(47,31,31,0,1)");
}

// Each text is refused, or read into an equation whose native text the editor
// reads back and writes again as it was.
TEST_F(TexHostile, StrayBytesAreRefusedOrReadBack) {
  struct row {
    std::string text;
    const char* content;  // null: refused
  };
  const row rows[] = {
      {std::string("$a\0b$", 5), "\\B{\\C(ab)}"},
      {"$\xFF\xFF\xFF$", nullptr},
      {"$\xFF", nullptr},
      {"$\\font\\x=\"never closed$", nullptr},
      {"$\\font\\x=\"{\"}\" \\x y$", "\\B{\\C[,,,,,0,,,,](y)}"},
      {"$\\size 99999999999999999999999999999 x$", "\\B{\\C[,,,,,,2147483520,,,](x)}"},
      {"$\\size -5 x$", "\\B{\\C[,,,,,,012,,,](x)}"},
      {"$\\above 99999999999 x$", "\\B{\\T(6){\\B{\\C(x)}\\B{}\\V(23)}}"},
      {"$a \\above -3pt b$", "\\B{\\T(6){\\B{\\S(291)\\C(3)\\C(ptb)}\\B{\\C(a)}\\V(23)}}"},
      {"$\\left\\$", nullptr},
      {"$\\left", nullptr},
      {"$\\", nullptr},
      {"$^", nullptr},
      {"${}^{}_{}$", "\\B{\\T(18){\\B{}\\B{}}}"},
      {"$\\sqrt[$", nullptr},
      {"$\\sqrt[]]]]$", "\\B{\\T(12,0){\\B{\\C(\\])}\\B{}\\V(0)}\\C(\\]\\])}"},
      {"$\\cr\\cr\\cr$", nullptr},
      {"$&&&$", "\\B{&&&}"},
      {"$\\begin{matrix}a\\end{matrix}$", "\\B{\\C[,,,1,,,,,,](begin)\\C(matrixa)\\C[,,,1,,,,,,](end)\\C(matrix)}"},
      {"$\\hat\\hat\\hat x$", nullptr},
      {"$'''''''$", nullptr},
      {"$x''''''''''$", nullptr},
      {"$\\mathstyle\\mathstyle{}$", "\\B{}"},
      {"$\\noalign\\eqleft\\eqtop{a\\cr b}$", "\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}}"},
  };
  for (const row& r : rows) {
    std::string content, document;
    const bool read = tex_import_content(r.text, content);
    EXPECT_EQ(read, r.content != nullptr) << r.text;
    EXPECT_EQ(tex_import_document(r.text, document), read) << r.text;
    if (!read || r.content == nullptr) continue;
    EXPECT_EQ(content, std::string(r.content) + "\r") << r.text;
    ceqn_editor back;
    ASSERT_TRUE(read_native_document(back, document)) << r.text;
    EXPECT_EQ(write_native_document(back), document) << r.text;
  }
}

}  // namespace
