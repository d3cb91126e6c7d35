#pragma once
// Builders for hand-made conversion trees and the writers' outputs, for the
// node tests. Every MathML and LaTeX text made through these helpers is also
// kept for the consumer checks (xmllint, pdflatex) run after all tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/markup_document.h"

namespace convert_test {

// A root in mode 1 (12 pt, plain, black) holding one box.
struct tree {
  tree();
  CMlTopEquation root;
  CMlBox* box;
  // Adds a node to the box and returns it.
  template <class Node>
  Node* add(Node* node) {
    return box->AddChild(node);
  }
};

// Adds a character run in mode 0 with its character style (letters italic),
// or a symbol, to a box; returns the box.
CMlBox* chars(CMlBox* box, const std::string& text);
CMlBox* symbol(CMlBox* box, int32_t number);

// Default settings of each form (LF line ends, no packages, named entities).
MathMLExportSettings mathml_settings(int entity_mode = 0);
LatexExportSettings latex_settings(int mode = 0, uint32_t packages = 0);
AsciiMathExportSettings ascii_settings();
SpeechExportSettings speech_settings(bool all_end_clause = true);
ImportSettings windows_842();
ImportSettings mac(int version);

// The MathML of the root's content: the document element's children inside
// the top mstyle, entity references restored. Recorded for xmllint.
std::string mathml_body(CMlTopEquation& root, const MathMLExportSettings& options);
// The whole math element ("<math>...</math>"), also recorded.
std::string mathml_document(CMlTopEquation& root, const MathMLExportSettings& options);
// The root's LaTeX; recorded for pdflatex when the mode is 0 or 1.
std::string latex_of(CMlTopEquation& root, const LatexExportSettings& settings);

// The converter's whole native text of the root (information, default
// settings, content) read by the editor's own reader and written back by its
// writer: the editor's content line, or "<refused>" when the reader refused.
std::string editor_content(CMlTopEquation& root, const ImportSettings& settings = ImportSettings{});

// Warnings recorded since the last clear, as joined text.
std::string warnings();
// Clears the error, warnings and process-wide conversion state.
void reset_conversion();

// The outputs recorded for the consumer checks.
struct recorded_latex {
  std::string text;
  uint32_t packages;
};
std::vector<std::string>& recorded_mathml();
std::vector<recorded_latex>& recorded_latex_outputs();

class ConvertTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_conversion(); }
};

}  // namespace convert_test

namespace convert_test {

// A compact picture of a tree: "Box[C(x),S(57)]", "Fraction(6,23)[Box[..],Box[..]]",
// leaves as C(text) S(number) U(code) SP(kind) & and comments as "#".
std::string describe(const CMlBase* node);

}  // namespace convert_test
