// Office Math written by hand (word/handwritten-officemath.docx, made from
// word/src/handwritten-officemath.tsv): delimiters of every kind, equation
// arrays aligned at their "&", matrices with column alignments, spaces in
// runs, n-ary operators. Every equation of the document is imported as a
// Word import does, written back as MathML, and must show the characters
// Word shows for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "import/word/word_equation_import.h"
#include "import/word/word_import_log.h"
#include "tests/support/mathml_characters.h"
#include "tests/support/test_env.h"
#include "tests/word/word_test_support.h"

namespace {

namespace fs = std::filesystem;

struct written_equation {
  std::string id, characters;
};

std::vector<written_equation> listed_equations() {
  std::vector<written_equation> rows;
  std::ifstream in(vq::test::data_dir() / "realworld" / "word" / "src" / "handwritten-officemath.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    written_equation e;
    std::getline(fields, e.id, '\t');
    std::getline(fields, e.characters, '\t');
    rows.push_back(e);
  }
  return rows;
}

std::string characters_of(const fs::path& file) {
  ceqn doc;
  if (!read_native_document(doc, vq::test::read_file(file))) return "<not loaded>";
  MathMLExportSettings options;
  options.MathMLExpEntity = 0;
  std::string mathml;
  if (!convert_vqf_to_mathml(write_native_document(doc), mathml, options, "", "", "")) return "<not written>";
  return vq::test::mathml_characters(mathml);
}

TEST(word_handwritten_office_math, EveryEquationShowsWordsCharacters) {
  const std::vector<written_equation> listed = listed_equations();
  ASSERT_GE(listed.size(), 25u);
  const fs::path out = fresh_folder("handwritten_office_math");
  word_import_log log(true);
  std::vector<std::string> files;
  word_equation_import((vq::test::data_dir() / "realworld" / "word" / "handwritten-officemath.docx").string(),
                       out.string(), (out / "images").string(), "eq", false, false, 1, 0, "", &log, &files);
  std::map<int, fs::path> by_number;
  for (const std::string& f : files) {
    const std::string stem = fs::path(f).stem().string();
    by_number[std::stoi(stem.substr(stem.rfind('_') + 1))] = f;
  }
  ASSERT_EQ(by_number.size(), listed.size()) << log.text();
  for (size_t i = 0; i < listed.size(); ++i) {
    const auto file = by_number.find(static_cast<int>(i) + 1);
    ASSERT_NE(file, by_number.end()) << listed[i].id;
    EXPECT_EQ(characters_of(file->second), listed[i].characters) << listed[i].id;
  }
}

}  // namespace
