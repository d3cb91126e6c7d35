// A source its reader refuses at an equation limit: the log and the summary
// name the limit, in the user's words, and no reader of another kind takes the
// file instead.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_workers.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/test_env.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

std::string repeated(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// An element's attributes "a0=\"1\" a1=\"1\" ...".
std::string attributes(int count) {
  std::string out;
  for (int k = 0; k < count; ++k) out += " a" + std::to_string(k) + "=\"1\"";
  return out;
}

TEST(BatchLimits, ASourceRefusedAtALimitLogsTheLimit) {
  const fs::path dir = fresh_folder("BatchLimits");
  fs::create_directories(dir / "out");
  const struct {
    const char* file;
    std::string text;
    input_refusal why;
  } cases[] = {
      {"chain.amath", repeated("sqrt ", 20000) + "x", input_refusal::too_deep},
      {"chain.txt", repeated("sqrt ", 20000) + "x", input_refusal::too_deep},
      {"fences.tex", "$" + repeated("\\left(", 3000) + "x" + repeated("\\right)", 3000) + "$", input_refusal::too_deep},
      {"grid.tex", "$\\begin{matrix}" + repeated("a\\\\", 40) + "a\\end{matrix}$", input_refusal::table_too_large},
      {"roots.mathtxt", repeated("squareroot ", 3000) + "x", input_refusal::too_deep},
      {"attributes.mml", "<math><mi" + attributes(257) + ">x</mi></math>",
       input_refusal::too_many_attributes},
  };
  batch_settings s = settings_for(dir / "out", target_mathml);
  s.log_on = 1;
  s.log_file_path = dir / "run.log";
  {
    CBatchConverter converter(s);
    for (const auto& c : cases) {
      write_text(dir / c.file, c.text);
      EXPECT_FALSE(converter.ConvertFile((dir / c.file).string())) << c.file;
      EXPECT_EQ(converter.ErrorText(), input_refusal_message(c.why)) << c.file;
    }
    EXPECT_EQ(converter.converted(), 0);
    // With the log off, the summary is what names the limits.
    EXPECT_EQ(converter.SummaryText(), "0 of 6 files converted\n4 files refused: " +
                                           input_refusal_message(input_refusal::too_deep) + "\n1 file refused: " +
                                           input_refusal_message(input_refusal::table_too_large) +
                                           "\n1 file refused: " +
                                           input_refusal_message(input_refusal::too_many_attributes));
  }
  const std::string log = read_text(dir / "run.log");
  EXPECT_NE(log.find("\r\n Convert: " + (dir / "chain.amath").string() + "\r\n      To: " +
                     (dir / "out" / "chain.html").string() + "\r\n  Error:" +
                     input_refusal_message(input_refusal::too_deep) + "\r\n"),
            std::string::npos)
      << log;
}

// What a run writes opens again. The converters' trees may take three parts
// for one of the editor's nodes: an equation they read that the editor would
// refuse (a LaTeX row of 200,010 letters) is refused at the editor's limit,
// written by no writer (a native file was written as the converter gave it;
// a picture carries the equation too) and counted as not converted. A native
// file is copied, or read by a writer of its own, only when the editor opens
// it: at the limit, not past it.
TEST(BatchLimits, WhatARunWritesOpensAgain) {
  const fs::path dir = fresh_folder("BatchOpensAgain");
  // The editor's own head, with every setting: each writer can write it.
  ceqn_editor blank;
  const std::string full = write_native_document(blank);
  const std::string head = full.substr(0, full.find("\\CONTENT"));
  const auto native_row = [&head](int64_t letters) {
    return head + "\\CONTENT\r{\r\\B{\\C(" + std::string(static_cast<size_t>(letters), 'a') + ")}\r}\r";
  };
  write_text(dir / "past.tex", "$" + std::string(static_cast<size_t>(k_node_budget) + 10, 'a') + "$");
  write_text(dir / "edge.vqf", native_row(k_node_budget - 1));
  write_text(dir / "past.vqf", native_row(k_node_budget));
  const std::string too_large = input_refusal_message(input_refusal::too_large);
  const struct {
    int32_t target;
    std::vector<std::string> sources;
    const char* output;  // of past.tex
    const char* summary;
    const char* written;  // beside the log, if any
  } runs[] = {
      {target_native, {"past.tex", "edge.vqf", "past.vqf"}, "past.vqf", "1 of 3 files converted\n2 files refused: ",
       "edge.vqf"},
      // The MathML writer reads a native text of its own: one past the limit
      // is refused before it, as the editor would refuse it.
      {target_mathml, {"past.tex", "edge.vqf", "past.vqf"}, "past.html", "1 of 3 files converted\n2 files refused: ",
       "edge.html"},
      {target_pdf, {"past.tex"}, "past.pdf", "0 of 1 files converted\n1 file refused: ", nullptr},
  };
  for (const auto& run : runs) {
    const fs::path out = dir / ("out" + std::to_string(run.target));
    fs::create_directories(out);
    batch_settings s = settings_for(out, run.target);
    s.log_on = 1;
    s.log_file_path = out / "run.log";
    std::vector<std::string> files;
    for (const std::string& name : run.sources) files.push_back((dir / name).string());
    std::string summary;
    {
      CBatchConverter engine(s);
      convert_batch_files(engine, files, false);
      summary = engine.SummaryText();
    }
    const std::string log = read_text(out / "run.log");
    EXPECT_NE(log.find("\r\n Convert: " + (dir / "past.tex").string() + "\r\n      To: " +
                       (out / run.output).string() + "\r\n  Error:" + too_large + "\r\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(summary, run.summary + too_large) << log;
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(out)) written.insert(entry.path().filename().string());
    EXPECT_EQ(written, (std::set<std::string>{"run.log", run.written ? run.written : "run.log"})) << run.output;
  }
  EXPECT_EQ(read_text(dir / ("out" + std::to_string(target_native)) / "edge.vqf"), native_row(k_node_budget - 1));
}

}  // namespace
