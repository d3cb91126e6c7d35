// A package opened once gives each member as a package opened for it alone
// would: any order, again and again, the first of two members of one name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "import/word/zip_member_reader.h"
#include "tests/support/test_env.h"
#include "tests/word/zip_builder.h"

namespace {

namespace fs = std::filesystem;

// Read from memory, and from the file when the package is larger than the limit.
class zip_package_read : public ::testing::TestWithParam<uint64_t> {};

TEST_P(zip_package_read, MembersReadInAnyOrderFromOneOpening) {
  const fs::path path = vq::test::sandbox_dir() / "members.zip";
  const std::string big(100000, 'x');  // more than one read block
  write_zip(path, {{"word/document.xml", "<doc/>"}, {"word/media/a.png", big}, {"twice", "first"}, {"twice", "second"}});
  zip_package package(path.string(), GetParam());
  ASSERT_TRUE(package.is_open());
  std::string out = "stale";
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(package.read("word/media/a.png", out));
    EXPECT_EQ(out, big);
    ASSERT_TRUE(package.read("word/document.xml", out));
    EXPECT_EQ(out, "<doc/>");
    ASSERT_TRUE(package.read("twice", out));
    EXPECT_EQ(out, "first");
  }
  EXPECT_FALSE(package.read("WORD/document.xml", out));  // names compare exactly
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(package.read("word/document", out));
  EXPECT_TRUE(read_zip_member(path.string(), "twice", out));
  EXPECT_EQ(out, "first");
}

TEST_P(zip_package_read, APackageThatDoesNotOpenHasNoMembers) {
  const fs::path path = vq::test::sandbox_dir() / "not-a-zip.docx";
  { std::ofstream(path) << "plain text"; }
  zip_package package(path.string(), GetParam());
  EXPECT_FALSE(package.is_open());
  std::string out;
  EXPECT_FALSE(package.read("word/document.xml", out));
  // Cut inside its directory: what is named there but cannot be read is not read.
  const fs::path cut = vq::test::sandbox_dir() / "cut.docx";
  write_zip(cut, {{"word/document.xml", "<doc/>"}, {"word/other.xml", "<other/>"}});
  fs::resize_file(cut, fs::file_size(cut) - 30);
  zip_package damaged(cut.string(), GetParam());
  EXPECT_FALSE(damaged.read("word/other.xml", out));
  zip_package missing((vq::test::sandbox_dir() / "none.docx").string(), GetParam());
  EXPECT_FALSE(missing.read("word/document.xml", out));
}

INSTANTIATE_TEST_SUITE_P(InMemoryAndFromFile, zip_package_read, ::testing::Values(zip_package::k_in_memory_limit, 0u),
                         [](const auto& info) { return info.param == 0 ? std::string("FromFile") : std::string("InMemory"); });

}  // namespace
