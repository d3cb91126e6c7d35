// The EPS and PDF save types fill a save's temporary file, which the batch run
// renames over the output. A run's workers fill theirs side by side in one
// folder: a writer neither sweeps the folder (another worker's file may be a
// moment from being locked) nor renames a second file over its own, which
// would leave it unlocked for another worker's sweep.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "editor/ceqn_editor.h"
#include "export/eps/eps_file.h"
#include "export/pdf/pdf_file.h"
#include "platform/file_bytes.h"
#include "tests/export/eps_test_support.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

struct save_type {
  const char* name;
  const char* extension;
  std::function<io_result(ceqn_editor&, const fs::path&)> fill;
  std::string starts_with;
};

const save_type k_types[] = {
    {"eps", ".eps", write_eps_file, "\xC5\xD0\xD3\xC6"},  // "EPSIncludeTIFF" is on by default
    {"pdf", ".pdf", write_pdf_file, "%PDF-"},
};

void PrintTo(const save_type& type, std::ostream* out) { *out << type.name; }

class save_type_fill : public ::testing::TestWithParam<save_type> {};

TEST_P(save_type_fill, FillsTheSavesTemporaryFileAloneAndKeepsItLocked) {
  const save_type& type = GetParam();
  ceqn_editor doc;
  ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / "render" / "fraction_forms.vqf"));
  const fs::path folder = vq::test::sandbox_dir() / (std::string("filled-by-workers-") + type.name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path others = folder / (std::string(".other") + type.extension + ".Ab12Cd.tmp");
  vq::test::write_file(others, "another worker's file, not yet locked");
  size_t swept_meanwhile = SIZE_MAX;
  const fs::path output = folder / (std::string("eq") + type.extension);
  ASSERT_TRUE(vq::platform::replace_file_atomically(
      output,
      [&](const fs::path& temp) {
        const bool written = type.fill(doc, temp).succeeded();
        EXPECT_TRUE(fs::exists(others));
        fs::remove(others);
        swept_meanwhile = vq::platform::remove_stale_temp_files(folder);
        return written;
      },
      false));
  EXPECT_EQ(swept_meanwhile, 0u);
  EXPECT_EQ(vq::test::read_file(output).substr(0, type.starts_with.size()), type.starts_with);
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) files += entry.path() == output ? 1 : 100;
  EXPECT_EQ(files, 1u);
}

INSTANTIATE_TEST_SUITE_P(SaveTypes, save_type_fill, ::testing::ValuesIn(k_types),
                         [](const ::testing::TestParamInfo<save_type>& info) { return std::string(info.param.name); });

}  // namespace
