// A file written whole: the name shows all of its bytes or none, nothing is
// left beside it, and it gets the permissions of a new file (or keeps those
// of the file it replaces).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/file_bytes.h"
#include "tests/support/test_env.h"

namespace vq::platform {
namespace {

namespace fs = std::filesystem;
using vq::test::names_in;

mode_t mode_of(const fs::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class FileWhole : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = vq::test::sandbox_dir() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  fs::path folder_;
};

TEST_F(FileWhole, ANewFileHoldsItsBytesAndNothingIsLeftBeside) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // Empty, small, with zero bytes, and larger than one write of a pipe.
  const std::string large(300000, 'x');
  for (const std::string& bytes : {std::string(), std::string("<svg/>"), std::string("a\0b", 3), large}) {
    const fs::path target = folder_ / "eq.svg";
    fs::remove(target);
    ASSERT_TRUE(write_file_whole(target, bytes));
    EXPECT_EQ(vq::test::read_file(target), bytes);
    EXPECT_EQ(mode_of(target), 0666 & ~mask);
    EXPECT_EQ(names_in(folder_), std::set<std::string>{"eq.svg"});
  }
}

TEST_F(FileWhole, AnExistingFileIsReplacedAndKeepsItsPermissions) {
  const fs::path target = folder_ / "eq.mml";
  std::ofstream(target) << "the old equation, longer than the new one";
  ::chmod(target.c_str(), 0640);
  ASSERT_TRUE(write_file_whole(target, "new"));
  EXPECT_EQ(vq::test::read_file(target), "new");
  EXPECT_EQ(mode_of(target), 0640u);
  EXPECT_EQ(names_in(folder_), std::set<std::string>{"eq.mml"});
}

TEST_F(FileWhole, WhatCannotBeWrittenFailsAndLeavesWhatWasThere) {
  EXPECT_FALSE(write_file_whole(folder_ / "missing" / "eq.svg", "x"));
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
  // A folder of that name is no file to replace.
  fs::create_directories(folder_ / "eq.svg" / "inside");
  EXPECT_FALSE(write_file_whole(folder_ / "eq.svg", "x"));
  EXPECT_TRUE(fs::is_directory(folder_ / "eq.svg" / "inside"));
  EXPECT_EQ(names_in(folder_), std::set<std::string>{"eq.svg"});
}

}  // namespace
}  // namespace vq::platform
