/*
 * Checks where the program looks for its folders and how it makes temporary files. The folder
 * functions read the environment when called, so the tests steer them by changing variables for
 * one scope. The temporary file tests then rely on temp_dir and on files really being created on
 * disk.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "tests/support/test_env.h"

namespace vq::platform {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class scoped_env {
 public:
  // A null value unsets the variable. The old text is copied because changing the environment may
  // invalidate the pointer from getenv. The name is kept only as a pointer, so it must outlive the
  // object, as a literal does.
  scoped_env(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~scoped_env() {
    if (had_) {
      ::setenv(name_, old_.c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(Paths, FoldersFollowTheEnvironment) {
  const auto root = vq::test::sandbox_dir();
  EXPECT_EQ(home_dir(), root / "home");
  EXPECT_EQ(documents_dir(), root / "home/Documents");
  EXPECT_EQ(config_dir(), root / "config");
  EXPECT_EQ(temp_dir(), root / "tmp");
}

TEST(Paths, FallbacksWhenVariablesAreMissingOrRelative) {
  scoped_env docs("XDG_DOCUMENTS_DIR", nullptr);
  // A relative path is ignored in favour of .config under HOME, and the empty TMPDIR below counts
  // as missing, which leads to /tmp.
  scoped_env config("XDG_CONFIG_HOME", "relative/config");
  scoped_env tmp("TMPDIR", "");
  scoped_env home("HOME", "/somewhere/home");
  EXPECT_EQ(documents_dir(), std::filesystem::path("/somewhere/home/Documents"));
  EXPECT_EQ(config_dir(), std::filesystem::path("/somewhere/home/.config"));
  EXPECT_EQ(temp_dir(), std::filesystem::path("/tmp"));
}

TEST(Paths, ProgramFolderHoldsThisTest) {
  const auto dir = program_dir();
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_TRUE(dir.is_absolute());
}

TEST(Paths, TempFilesAreNewAndDistinct) {
  std::set<std::filesystem::path> seen;
  for (int i = 0; i < 20; ++i) {
    const auto p = unique_temp_file("vq", ".eps");
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.parent_path(), temp_dir());
    EXPECT_EQ(p.extension(), ".eps");
    EXPECT_TRUE(p.filename().string().starts_with("vq"));
    EXPECT_TRUE(std::filesystem::is_regular_file(p));
    EXPECT_EQ(std::filesystem::file_size(p), 0u);
    // insert reports false for a path already in the set, so a repeated name would fail here.
    EXPECT_TRUE(seen.insert(p).second);
  }
  for (const auto& p : seen) std::filesystem::remove(p);
  // A prefix that would lead out of the folder yields an empty path.
  EXPECT_TRUE(unique_temp_file("../escape").empty());
}

TEST(Paths, TempFileFailsInMissingFolder) {
  // The path is absolute but does not exist; the failure shows as an empty path, with no fallback
  // to another folder.
  scoped_env tmp("TMPDIR", "/nonexistent-vq-folder");
  EXPECT_TRUE(unique_temp_file("vq").empty());
}

}  // namespace
}  // namespace vq::platform
