// Reference pairs: LaTeX as a user pastes it and the same equation typed in
// the editor must lay out alike, node for node.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceq.h"
#include "tests/e2e/editor_script.h"

namespace {

// Kind, subtype, box and baseline of every node, depth first. A box's
// subtype is left out: a slot read from native text is a plain box (1), a
// superscript slot made by the palette a box of its own kind (2).
std::string geometry(const ceq* node, int depth = 0) {
  std::string out;
  for (; node; node = node->next) {
    const int32_t subtype = node->kind == ceq_kind_box ? 0 : node->subtype;
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + std::to_string(node->kind) + "/" +
           std::to_string(subtype) + " (" + std::to_string(node->box.left) + "," +
           std::to_string(node->box.top) + "," + std::to_string(node->box.right) + "," +
           std::to_string(node->box.bottom) + ") " + std::to_string(node->baseline) + "\n";
    out += geometry(node->child, depth + 1);
  }
  return out;
}

// The content block of the native text the LaTeX reader writes.
std::string imported_content(const std::string& tex) {
  std::string native, wrapped;
  uint8_t flag = 0;
  if (!convert_latex_to_vqf(tex, native, ImportSettings{}, flag, wrapped)) return {};
  const size_t open = native.find("\\CONTENT\n{\n");
  const size_t close = native.rfind("\n}");
  if (open == std::string::npos || close == std::string::npos) return {};
  return native.substr(open + 11, close - open - 11);
}

TEST(LatexReferencePairs, PastedLatexLaysOutAsTheTypedEquation) {
  const struct {
    const char* tex;
    const char* typed;  // editor script from an empty equation
  } cases[] = {
      // Plain scripts after their base, not the operator templates.
      {"\\[x^2\\]", "type x\ntemplate 2 0\ntype 2"},
      {"\\[x_i^2+1\\]", "type x\ntemplate 2 2\ntype i\nkey tab\ntype 2\nkey right\ntype +1"},
      // A cube root of a fraction grows to its content as the typed one does.
      {"\\[\\sqrt[3]{\\frac{a}{b}}\\]", "template 5 2\ntemplate 1 0\ntype a\nkey tab\ntype b"},
      // A function name stands TeX's thin space (the palette's sixth of an
      // em) from its argument.
      {"\\[\\sin x\\]", "type sin\ntemplate 15 2\ntype x"},
      // In display style "lim" takes its limit below.
      {"\\[\\lim_{n} a\\]", "template 9 1\ntype lim\nkey tab\ntype n\nkey right\ntemplate 15 2\ntype a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tex);
    const std::string content = imported_content(c.tex);
    ASSERT_FALSE(content.empty());
    editor_script imported;
    ASSERT_TRUE(imported.run("load " + content)) << imported.error;
    editor_script typed;
    ASSERT_TRUE(typed.run(std::string("load \\B{}\n") + c.typed)) << typed.error;
    EXPECT_EQ(geometry(imported.editor().root), geometry(typed.editor().root))
        << "imported " << imported.content() << "\ntyped " << typed.content();
  }
}

}  // namespace
