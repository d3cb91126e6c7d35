#pragma once
// Helpers for the foreign-format reader tests: run an entry point, cut the
// content out of the native text, and check that the editor's own reader
// loads what the converter wrote.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "convert/tree/settings/conversion_settings.h"

namespace readers_test {

// The body of the "\CONTENT" block of a native text ("" when there is none).
std::string content_of(const std::string& native);
// Whether the editor's native reader loads the text without a message.
bool editor_reads(const std::string& native);
// The native text as the editor writes it again; empty when it refuses it.
std::string editor_written(const std::string& native);
// "error <code> at <location>" of the error record.
std::string error_text();
// The joined warning text.
std::string warnings();

ImportSettings windows(int version = 842);
ImportSettings mac(int version);

// A MathML document: the markup inside a math element.
std::string math(const std::string& markup);
// The content the MathML reader writes for the markup inside a math element,
// or the error text; a written text must load in the editor.
std::string mathml(const std::string& markup, const ImportSettings& settings = windows());
// The same for a whole document.
std::string mathml_document(const std::string& document, const ImportSettings& settings = windows());

// Rows of markup inside a math element and the content written for it.
struct mathml_case {
  std::string markup;
  std::string content;
};
void expect_mathml(std::initializer_list<mathml_case> cases, const ImportSettings& settings = windows());

// The content the LaTeX reader writes for a TeX text, or the error text; a
// written text must load in the editor.
std::string latex(const std::string& tex, const ImportSettings& settings = windows());

struct latex_case {
  std::string tex;
  std::string content;
};
void expect_latex(std::initializer_list<latex_case> cases, const ImportSettings& settings = windows());

// Clears the records and the process-wide conversion state before each test.
class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace readers_test
