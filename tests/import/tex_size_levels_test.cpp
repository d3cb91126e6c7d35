// Size levels after an import, and the size-style words while parsing.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_char.h"
#include "core/native/native_document_io.h"
#include "import/tex/tex_import.h"
#include "import/tex/tex_size_levels.h"
#include "tests/import/tex_fixture.h"

namespace {

// Kind (and subtype) with the level of every node, children in braces;
// "!" marks a fixed level and accents follow their character in brackets.
void dump(const ceq* n, std::string& out, bool marks = true) {
  for (; n; n = n->next) {
    switch (n->kind) {
      case ceq_kind_box: out += "B"; break;
      case ceq_kind_multibox: out += "M"; break;
      case ceq_kind_rowbox: out += "R"; break;
      case ceq_kind_template: out += "T" + std::to_string(n->subtype); break;
      case ceq_kind_char: out += "C"; break;
      case ceq_kind_variable: out += "V" + std::to_string(n->subtype); break;
      case ceq_kind_largeop: out += "L"; break;
      case ceq_kind_integral: out += "I"; break;
      default: out += "K" + std::to_string(n->kind); break;
    }
    out += "@" + std::to_string(n->level);
    if (marks && (n->flags & 0x2)) out += "!";
    if (n->kind == ceq_kind_char && n->info && n->info->is_a(cinfo_char::class_name)) {
      const auto* ci = static_cast<const cinfo_char*>(n->info);
      if (ci->accents) {
        out += "[";
        for (const ceq* a = ci->accents; a; a = a->next_accent) out += "A@" + std::to_string(a->level);
        out += "]";
      }
    }
    if (n->child) {
      out += "{";
      dump(n->child, out, marks);
      out += "}";
    }
    if (n->next) out += " ";
  }
}

std::string levels(const char* tex, int32_t level = 0, bool marks = true) {
  ceq* root = tex_import(tex);
  if (!root) return "<fails>";
  tex_set_size_level(level, root);
  std::string out;
  dump(root, out, marks);
  delete_node_tree(root);
  return out;
}

// The levels of the equation the import command's document holds once the
// native reader has read it.
std::string document_levels(const char* tex) {
  std::string document;
  if (!tex_import_document(tex, document)) return "<fails>";
  ceqn doc;
  if (!read_native_document(doc, document)) return "<unreadable>";
  std::string out;
  dump(doc.root, out, false);
  return out;
}

class TexSizeLevels : public ImportTest {};

TEST_F(TexSizeLevels, TemplatesGiveTheirSlotsTheirLevels) {
  struct row {
    const char* tex;
    const char* levels;
  };
  const row rows[] = {
      {"$x^2$", "B@0{C@0 T17@0{B@1{C@1}}}"},
      {"$x^{y^2}$", "B@0{C@0 T17@0{B@1{C@1 T17@1{B@2{C@2}}}}}"},
      {"$x^{y^{z^2}}$", "B@0{C@0 T17@0{B@1{C@1 T17@1{B@2{C@2 T17@2{B@10{C@10}}}}}}}"},
      {"$\\sum_{i} x$", "B@0{T36@0{B@0{C@0} B@1{C@1} L@3}}"},
      {"$\\xint_0^1$", "B@0{T32@0{B@0 B@1{C@1} B@1{C@1} V1@0}}"},
      {"$\\int_0 x$", "B@0{T31@0{B@0{C@0} B@1{C@1} I@3}}"},
      {"$\\sqrt[3]{x}$", "B@0{T12@0{B@0{C@0} B@1{C@1} V0@0}}"},
      {"$\\frac{a}{b}$", "B@0{T6@0{B@0{C@0} B@0{C@0} V23@0}}"},
      {"$\\hat{x}$", "B@0{C@0[A@0]}"},
      {"$x'^2$", "B@0{C@0[A@0] T17@0{B@1{C@1}}}"},
      {"$\\bordermatrix{a&b\\cr c&d}$", "B@0{T47@0{R@0{B@0{C@0} B@0{C@0}} R@0{B@0{C@0} B@0{C@0}}}}"},
      {"$x^{a\\cr b}$", "B@0{C@0 T17@0{M@1{B@1{C@1} B@1{C@1}}}}"},
      {"$\\left( {x^2} \\right)$", "B@0{T0@0{B@0{C@0 T17@0{B@1{C@1}}} V3@0 V4@0}}"},
      {"$\\vphantom{x^2}$", "B@0{K12@0}"},
  };
  for (const row& r : rows) EXPECT_EQ(levels(r.tex), r.levels) << r.tex;
}

TEST_F(TexSizeLevels, SizeStylesFixTheirGroup) {
  EXPECT_EQ(levels("$\\scriptstyle{x^2}$"), "B@0{C@1! T17@1!{B@1!{C@1!}}}");
  EXPECT_EQ(levels("$\\scriptstyle{\\mathstyle{x^2}}$"), "B@0{C@1! T17@1!{B@2{C@2}}}");
  EXPECT_EQ(levels("$\\symbolstyle{x}y$"), "B@0{C@3! C@0}");
  // The import's pass from another level leaves fixed nodes alone.
  EXPECT_EQ(levels("$\\fullstyle{x} y^2$", 1), "B@1{C@0! C@1 T17@1{B@2{C@2}}}");
}

// The import command's document reads back with the levels the templates
// imply, also where the native reader's own rule differs (a stretchy
// integral sign stays at its template's level).
TEST_F(TexSizeLevels, TheImportedDocumentKeepsTheLevels) {
  EXPECT_EQ(document_levels("$\\xint_0^1$"), "B@0{T32@0{B@0 B@1{C@1} B@1{C@1} V1@0}}");
  for (const char* tex : {"$x^2$", "$x^{y^{z^2}}$", "$\\sum_{i} x$", "$\\xint_0^1$", "$\\xoiint\\limits_S^T x$",
                          "$\\int_0 x$", "$\\sqrt[3]{x}$", "$\\frac{a}{b}$", "$x'^2$", "$\\bordermatrix{a&b\\cr c&d}$",
                          "$x^{a\\cr b}$", "$\\left( {x^2} \\right)$", "$\\scriptstyle{x^2} y$",
                          "$\\scriptstyle{\\mathstyle{x^2}}$", "$\\mathop{x}\\limits_a^b$", "$\\overbrace{x}^{n}$",
                          "$\\longrightarrow^{a}_{b}$", "$a\\cr b^2$"}) {
    EXPECT_EQ(document_levels(tex), levels(tex, 0, false)) << tex;
  }
}

}  // namespace
