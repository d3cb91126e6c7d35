// Files a Convert run cannot convert, as the dialog runs it: each is named in
// the log with why, in words that say what is wrong with the file, and the
// summary counts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/dialogs/batch/convert_file_choices.h"
#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "core/base/compressed_block.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "platform/metafile/emf_builder.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

fs::path fresh(const std::string& name) {
  const fs::path p = vq::test::sandbox_dir() / ("convert_reasons_" + name);
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string eps_with_digits(const std::string& digits) {
  std::string block;
  write_eps_data_block(digits, block);
  return "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 10 12\r" + block + "%%EndComments\r";
}

// An EPS whose data block was written whole and then damaged: one digit in
// its middle changed.
std::string damaged_digits() {
  ceqn_editor doc;
  std::string digits;
  EXPECT_TRUE(pack_native_text(write_native_document(doc), digits));
  char& digit = digits[digits.size() / 2];
  digit = digit == 'A' ? 'B' : 'A';
  return digits;
}

std::string damaged_eps() { return eps_with_digits(damaged_digits()); }

// A PDF keeps its equation in the same block of comment lines.
std::string damaged_pdf() {
  std::string block;
  write_eps_data_block(damaged_digits(), block);
  return "%PDF-1.4\r" + block + "%%EOF\r";
}

// An EPS whose block claims 2 MB of text that unpacks whole but for its CRC.
std::string large_damaged_eps() {
  const std::string text(2u << 20, 'x');
  int32_t size = 0;
  block_ptr block(compress_block(text.data(), static_cast<int32_t>(text.size()), size));
  EXPECT_TRUE(block);
  std::string bytes(reinterpret_cast<const char*>(block->data), static_cast<size_t>(size));
  bytes.back() = static_cast<char>(bytes.back() ^ 1);
  return eps_with_digits(pack_six_bit(bytes));
}

// A metafile that draws and carries no equation.
std::string plain_metafile() {
  vq::platform::emf_builder emf;
  emf.include({0, 0});
  emf.include({100, 100});
  const std::vector<uint8_t> bytes = emf.finish({0, 0, 2000, 2000}, {1024, 768}, {320, 240});
  return std::string(bytes.begin(), bytes.end());
}

std::string asciimath_grid(int rows, int columns) {
  std::string text = "[";
  for (int r = 0; r < rows; ++r) {
    text += r ? ",(" : "(";
    for (int c = 0; c < columns; ++c) text += c ? ",a" : "a";
    text += ")";
  }
  return text + "]";
}

// A native text of `content` (a row: "\\B{...}").
std::string native_text_of(const std::string& content) {
  return "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\\SETTING\r{\r}\r\\CONTENT\r{\r" + content + "\r}\r";
}

struct failing_file {
  const char* name;
  std::string bytes;
  const char* error;  // the whole text after "  Error:"
};

TEST(convert_failure_reasons, EachFileTheRunCannotConvertSaysWhy) {
  auto* notes = vq::test::install_fake_services();
  const fs::path dir = fresh("files");
  const failing_file files[] = {
      {"picture.svg",
       "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
       "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>\n",
       "No equation data in the file"},
      {"tiny.svg", "<svg/>", "No equation data in the file"},
      {"drawing.eps", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\nnewpath 0 0 moveto 10 10 lineto stroke\n",
       "No equation data in the file"},
      {"zeros.eps", std::string(1u << 20, '\0'), "No equation data in the file"},
      {"document.pdf", "%PDF-1.4\n" + std::string(300, 'x') + "\n%%EOF\n", "No equation data in the file"},
      {"drawing.wmf", plain_metafile(), "No equation data in the file"},
      {"damaged.eps", damaged_eps(), "The equation data in the file is damaged."},
      {"large_damaged.eps", large_damaged_eps(), "The equation data in the file is damaged."},
      {"damaged.pdf", damaged_pdf(), "The equation data in the file is damaged."},
      {"picture.emf", plain_metafile(), "Does not support this file format"},
      {"notes.rtf", "{\\rtf1 x}", "Does not support this file format"},
      {"cut.mml", "<math><mfrac><mi>a</mi><mi>b", "Convert error: Parse error."},
      {"entity.mml", "<math><mi>&foo;</mi></math>",
       "Convert error: The equation is empty: there is nothing in it to show. Left out: the undefined entity "
       "&foo;."},
      {"grid.amath", asciimath_grid(33, 33), "The table is too large: Velmorant keeps at most 32 rows and 32 columns."},
      // As File Open says it of each: never read again as another kind.
      {"broken-utf8.amath", vq::test::read_file(vq::test::data_dir() / "open" / "asciimath-broken-utf8.amath"),
       "Convert error: Not an ascii math data."},
      {"damaged.vqf", "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\\CONTENT{\\B{\\C(x",
       "Convert error: This file has incorrect Velmorant Format."},
      // Its output's name is a folder's (made below): nothing is set aside, nothing written.
      {"blocked.vqf", native_text_of("\\B{\\C(x)}"), "A folder has the output file's name"},
      // Cut inside its directory: the importer stops without a reason of its own.
      {"cut.doc", vq::test::read_file(vq::test::data_dir() / "word" / "two_equations.doc").substr(0, 4300),
       "Can not read this file format"},
  };
  std::vector<std::string> paths;
  for (const failing_file& f : files) {
    write(dir / f.name, f.bytes);
    paths.push_back((dir / f.name).string());
  }
  fs::create_directories(dir / "out" / "blocked.vqf");
  // The largest grid is a matrix.
  write(dir / "fits.amath", asciimath_grid(32, 32));
  paths.push_back((dir / "fits.amath").string());
  convert_file_choices c(0, "", 1, 1);
  c.fill_lists();
  c.save_as_index = 1;  // native files
  c.log_file_path = (dir / "run.log").string();
  fs::create_directories(dir / "out");
  // The grid past the table limit is the one file refused at a limit: the summary names it.
  const std::string summary =
      "1 of 19 files converted\n1 file refused: The table is too large: Velmorant keeps at most 32 rows and 32 "
      "columns.";
  EXPECT_EQ(c.run_conversion((dir / "out").string(), paths), summary);
  ASSERT_FALSE(notes->entries().empty());
  EXPECT_EQ(notes->entries().back().text, summary);
  const std::string log = read(dir / "run.log");
  for (const failing_file& f : files) {
    const size_t named = log.find("\r\n Convert: " + (dir / f.name).string() + "\r\n");
    ASSERT_NE(named, std::string::npos) << f.name << "\n" << log;
    const size_t error = log.find("\r\n  Error:", named);
    ASSERT_NE(error, std::string::npos) << f.name;
    EXPECT_EQ(log.find("\r\n Convert: ", named + 2), log.find("\r\n Convert: ", error)) << f.name;
    EXPECT_EQ(log.substr(error + 2, log.find("\r\n", error + 2) - error - 2), std::string("  Error:") + f.error)
        << f.name;
  }
  EXPECT_TRUE(fs::exists(dir / "out" / "fits.vqf"));
  EXPECT_EQ(log.find("Rename"), std::string::npos) << "a Rename that never happened is logged";
  EXPECT_TRUE(fs::is_empty(dir / "out" / "blocked.vqf"));
  EXPECT_NE(log.find("\r\n1 of 19 files converted\r\n"), std::string::npos);
  vq::test::reset_fake_services();
}

// A Word document whose only equation nests past the limit names the limit,
// as every other reader does.
TEST(convert_failure_reasons, AWordDocumentWhoseEquationsPassALimitNamesIt) {
  auto* notes = vq::test::install_fake_services();
  const fs::path dir = fresh("word");
  fs::copy_file(vq::test::data_dir() / "word" / "office-math-nested-too-deeply.docx", dir / "deep.docx");
  convert_file_choices c(0, "", 1, 1);
  c.fill_lists();
  c.file_type_changed(true);
  c.word_entry_chosen = true;
  c.log_file_path = (dir / "run.log").string();
  fs::create_directories(dir / "out");
  EXPECT_EQ(c.run_conversion((dir / "out").string(), {(dir / "deep.docx").string()}),
            "0 of 1 files converted, 1 equation could not be read");
  EXPECT_EQ(notes->entries().back().text, "0 of 1 files converted, 1 equation could not be read");
  const std::string log = read(dir / "run.log");
  const std::string limit = "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.";
  EXPECT_NE(log.find("\r\n Convert: " + (dir / "deep.docx").string() +
                     "\r\n      Equation 1: This MS Word Equation is not supported: " + limit + "\r\n  Error:" +
                     limit + "\r\n"),
            std::string::npos)
      << log;
  vq::test::reset_fake_services();
}

// What File Open tells of a file it opens, the run writes into the log as
// the file's warning, and converts it as File Open opens it.
TEST(convert_failure_reasons, WhatFileOpenWarnsOfIsAWarningOfTheRun) {
  auto* notes = vq::test::install_fake_services();
  const fs::path dir = fresh("warned");
  const std::string told =
      "Found a Variable template that is not supported in this version. Please use a newer version.";
  write(dir / "newer.vqf", native_text_of("\\B{\\C(a)\\V(69)\\C(b)}"));
  convert_file_choices c(0, "", 1, 1);
  c.fill_lists();
  c.save_as_index = 1;  // native files
  c.log_file_path = (dir / "run.log").string();
  fs::create_directories(dir / "out");
  EXPECT_EQ(c.run_conversion((dir / "out").string(), {(dir / "newer.vqf").string()}), "1 of 1 files converted");
  EXPECT_NE(read(dir / "out" / "newer.vqf").find("\\V(69)"), std::string::npos);
  const std::string log = read(dir / "run.log");
  EXPECT_NE(log.find("\r\n      To: " + (dir / "out" / "newer.vqf").string() + "\r\n  Warning:" + told + "\r\n"),
            std::string::npos)
      << log;
  ASSERT_FALSE(notes->entries().empty());
  EXPECT_EQ(notes->entries().front().text, told);
  vq::test::reset_fake_services();
}

}  // namespace
