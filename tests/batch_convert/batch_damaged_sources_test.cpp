// A damaged source converts to nothing: its reader refuses it, the log says
// why in the reader's words, nothing is written for it, and it is not read
// again as another kind (AsciiMath made letters of a broken fraction's markup).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_workers.h"
#include "core/services/import_export_options.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/damaged_texts.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

TEST(BatchDamagedSources, EachIsRefusedWithItsReadersReasonAndWritesNothing) {
  const fs::path dir = fresh_folder("BatchDamaged");
  fs::create_directories(dir / "out");
  get_import_export_options().MathTypeImpMTEF = 1;
  batch_settings s = settings_for(dir / "out", target_pdf);
  s.log_on = 1;
  s.log_file_path = dir / "run.log";
  std::vector<std::string> files;
  for (const vq::test::damaged_text& d : vq::test::damaged_texts()) {
    write_text(dir / d.file, d.text);
    files.push_back((dir / d.file).string());
  }
  std::string summary;
  {
    CBatchConverter engine(s);
    convert_batch_files(engine, files, false);
    summary = engine.SummaryText();
  }
  const std::string log = read_text(s.log_file_path);
  for (const vq::test::damaged_text& d : vq::test::damaged_texts()) {
    SCOPED_TRACE(d.what);
    EXPECT_NE(log.find("\r\n Convert: " + (dir / d.file).string() + "\r\n      To: " +
                       (dir / "out" / fs::path(d.file).replace_extension(".pdf")).string() +
                       "\r\n  Error:Convert error: " + d.reason + ".\r\n"),
              std::string::npos)
        << log;
  }
  EXPECT_EQ(summary, "0 of " + std::to_string(files.size()) + " files converted");
  EXPECT_TRUE(fs::is_empty(dir / "out"));
}

// Damaged MathType data a LaTeX file carries is left out, said so, and the
// file's own LaTeX is read: it made an empty equation of the file.
TEST(BatchDamagedSources, DamagedMathTypeDataLeavesTheFilesOwnLatex) {
  const fs::path dir = fresh_folder("BatchDamagedMathType");
  fs::create_directories(dir / "out");
  get_import_export_options().MathTypeImpMTEF = 1;
  write_text(dir / "carrier.tex", vq::test::latex_carrying_a_damaged_matrix());
  batch_settings s = settings_for(dir / "out", target_native);
  s.log_on = 1;
  s.log_file_path = dir / "run.log";
  {
    CBatchConverter engine(s);
    EXPECT_TRUE(engine.ConvertFile((dir / "carrier.tex").string())) << engine.ErrorText();
  }
  EXPECT_NE(read_text(s.log_file_path)
                .find("  Warning:The MathType equation this file carries was not read: Illegal MTEF format. Its LaTeX "
                      "was read instead.\r\n"),
            std::string::npos)
      << read_text(s.log_file_path);
  EXPECT_NE(read_text(dir / "out" / "carrier.vqf").find("\\B{\\C(y)}"), std::string::npos);
}

}  // namespace
