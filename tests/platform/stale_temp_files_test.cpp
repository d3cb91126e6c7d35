// Temporary files that a killed save left beside its target go at the next save
// in that folder; a save that still runs, and every other file, stay.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

std::set<std::string> temp_names_in(const fs::path& folder) {
  std::set<std::string> out;
  for (const std::string& n : names_in(folder)) {
    if (is_temp_beside_name(n)) out.insert(n);
  }
  return out;
}

// A save in another process that stops inside its write until it is killed.
class stalled_save {
 public:
  explicit stalled_save(const fs::path& target) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      replace_file_atomically(target, [&](const fs::path& temp) {
        std::ofstream(temp) << "half an equation";
        (void)!::write(ready[1], "x", 1);
        for (;;) ::pause();
        return true;
      });
      ::_exit(0);
    }
    ::close(ready[1]);
    pollfd p{ready[0], POLLIN, 0};
    char c = 0;
    started_ = ::poll(&p, 1, 20000) == 1 && ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
  }
  ~stalled_save() { kill(); }
  bool started() const { return started_; }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool started_ = false;
};

TEST(StaleTempFiles, OnlyOurOwnFormOfNameIsOne) {
  const std::pair<const char*, bool> table[] = {
      {".eq.vqf.AbC123.tmp", true},  {".a.zZ09Qx.tmp", true},       {"eq.vqf.AbC123.tmp", false},
      {".eq.vqf.AbC12.tmp", false},  {".eq.vqf.AbC_23.tmp", false}, {".eq.vqf.AbC1234.tmp", false},
      {".eq.vqfAbC123.tmp", false},  {"..AbC123.tmp", false},       {".eq.vqf.AbC123.tmpx", false},
      {".eq.vqf.AbC123.TMP", false}, {"keep.tmp", false},           {"", false},
  };
  for (const auto& [name, ours] : table) EXPECT_EQ(is_temp_beside_name(name), ours) << name;
}

TEST(StaleTempFiles, AKilledSavesFileGoesAtTheNextSaveAndNothingElse) {
  const fs::path folder = vq::test::sandbox_dir() / "stale-temp";
  fs::create_directories(folder);
  // Files that look alike but are not ours to take.
  const char* const others[] = {"eq.vqf.AbC123.tmp", ".eq.vqf.AbC12.tmp", ".eq.vqf.AbC_23.tmp", "keep.tmp",
                                "eq.vqf"};
  for (const char* n : others) std::ofstream(folder / n) << "keep";
  fs::create_directory(folder / ".dir.vqf.AbC123.tmp");
  fs::create_symlink(folder / "keep.tmp", folder / ".link.vqf.AbC123.tmp");
  const std::set<std::string> before = names_in(folder);

  stalled_save save(folder / "eq.vqf");
  ASSERT_TRUE(save.started());
  const std::set<std::string> stalled = temp_names_in(folder);
  ASSERT_EQ(stalled.size(), 3u);  // its own file, the folder and the link
  // While that save runs, its file is its own.
  ASSERT_TRUE(replace_file_atomically(folder / "other.vqf", std::string_view("x")));
  EXPECT_EQ(temp_names_in(folder), stalled);

  save.kill();
  ASSERT_TRUE(replace_file_atomically(folder / "other.vqf", std::string_view("y")));
  std::set<std::string> after = before;
  after.insert("other.vqf");
  EXPECT_EQ(names_in(folder), after);
  EXPECT_EQ(vq::test::read_file(folder / "eq.vqf"), "keep");
}

TEST(StaleTempFiles, APartFileNamesItsProcess) {
  const std::pair<const char*, long> table[] = {
      {"eq.pdf.part-4711", 4711}, {".eq.eps.AbC123.tmp.part-12", 12}, {"eq.pdf.part-", -1},
      {".part-12", -1},           {"eq.pdf.part-012", -1},             {"eq.pdf.part-12a", -1},
      {"eq.pdf.part-1234567890", -1}, {"eq.pdf.part-+5", -1},          {"eq.pdf", -1},
  };
  for (const auto& [name, pid] : table) EXPECT_EQ(part_file_process(name), pid) << name;
}

// Earlier versions wrote EPS and PDF files as "<file>.part-<process>" before the
// rename: such a file whose process is gone goes at the next save, one whose
// process still runs stays.
TEST(StaleTempFiles, APartFileOfAProcessThatIsGoneGoesAtTheNextSave) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  int status = 0;
  ::waitpid(gone, &status, 0);
  const fs::path folder = vq::test::sandbox_dir() / "stale-part";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string dead = "eq.pdf.part-" + std::to_string(gone);
  const std::string living = "eq.eps.part-" + std::to_string(::getpid());
  for (const std::string& n : {dead, living, std::string("keep.txt")}) std::ofstream(folder / n) << "x";
  fs::create_symlink(folder / "keep.txt", folder / ("link.pdf.part-" + std::to_string(gone)));
  ASSERT_TRUE(replace_file_atomically(folder / "other.pdf", std::string_view("y")));
  EXPECT_EQ(names_in(folder), (std::set<std::string>{living, "keep.txt", "link.pdf.part-" + std::to_string(gone),
                                                      "other.pdf"}));
}

}  // namespace
}  // namespace vq::platform
