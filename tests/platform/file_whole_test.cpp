// A file written whole: the name shows all of its bytes or none, nothing is
// left beside it, and it gets the permissions of a new file (or keeps those
// of the file it replaces).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>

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


// Both writers: the one that looks for the target first, and the one for a
// target found absent a moment ago, which may have appeared since.
using writer = bool (*)(const fs::path&, std::string_view, bool);
const std::pair<const char*, writer> k_writers[] = {{"write_file_whole", &write_file_whole},
                                                     {"write_absent_file_whole", &write_absent_file_whole}};

TEST_F(FileWhole, ANewFileHoldsItsBytesAndNothingIsLeftBeside) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // Empty, small, with zero bytes, and larger than one write of a pipe.
  const std::string large(300000, 'x');
  for (const auto& [name, write] : k_writers) {
    for (const std::string& bytes : {std::string(), std::string("<svg/>"), std::string("a\0b", 3), large}) {
      SCOPED_TRACE(name);
      const fs::path target = folder_ / "eq.svg";
      fs::remove(target);
      ASSERT_TRUE(write(target, bytes, true));
      EXPECT_EQ(vq::test::read_file(target), bytes);
      EXPECT_EQ(mode_of(target), 0666 & ~mask);
      EXPECT_EQ(names_in(folder_), std::set<std::string>{"eq.svg"});
    }
  }
}

TEST_F(FileWhole, AnExistingFileIsReplacedAndKeepsItsPermissions) {
  for (const auto& [name, write] : k_writers) {
    SCOPED_TRACE(name);
    const fs::path target = folder_ / "eq.mml";
    std::ofstream(target) << "the old equation, longer than the new one";
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(write(target, "new", true));
    EXPECT_EQ(vq::test::read_file(target), "new");
    EXPECT_EQ(mode_of(target), 0640u);
    EXPECT_EQ(names_in(folder_), std::set<std::string>{"eq.mml"});
    // A link of that name is replaced, not written through.
    fs::remove(target);
    std::ofstream(folder_ / "other.mml") << "another file";
    fs::create_symlink("other.mml", target);
    ASSERT_TRUE(write(target, "new", true));
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(vq::test::read_file(target), "new");
    EXPECT_EQ(vq::test::read_file(folder_ / "other.mml"), "another file");
    fs::remove(target);
    fs::remove(folder_ / "other.mml");
  }
}

TEST_F(FileWhole, WhatCannotBeWrittenFailsAndLeavesWhatWasThere) {
  for (const auto& [name, write] : k_writers) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(write(folder_ / "missing" / "eq.svg", "x", true));
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
    // A folder of that name is no file to replace.
    fs::create_directories(folder_ / "eq.svg" / "inside");
    EXPECT_FALSE(write(folder_ / "eq.svg", "x", true));
    EXPECT_TRUE(fs::is_directory(folder_ / "eq.svg" / "inside"));
    EXPECT_EQ(names_in(folder_), std::set<std::string>{"eq.svg"});
    fs::remove_all(folder_ / "eq.svg");
  }
}

}  // namespace
}  // namespace vq::platform
