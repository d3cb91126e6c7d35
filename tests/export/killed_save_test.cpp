// An EPS (with its TIFF preview) or PDF save killed while it writes leaves
// nothing that outlives the next save beside it. The kill is the file-size
// limit's: the process dies inside its write, as a crash or a kill would leave it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>

#include "editor/ceqn_editor.h"
#include "export/eps/eps_dos.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "export/pdf/cpdf_writer.h"
#include "tests/export/eps_test_support.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using vq::test::names_in;

// Runs `save` in a child process that may write no file larger than `limit`
// bytes; whether the limit killed it.
bool killed_while_saving(std::uintmax_t limit, const std::function<void()>& save) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
    save();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

class KilledSave : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / "render" / "quadratic_formula.vqf"));
    ASSERT_TRUE(write_eps(&doc, eps, &body, eps_options{}));
    scratch = vq::test::sandbox_dir() / "killed-save-scratch";
    fs::create_directories(scratch);
  }
  fs::path fresh_folder(const std::string& name) {
    const fs::path folder = vq::test::sandbox_dir() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
  }
  ceqn_editor doc;
  std::string eps, body;
  fs::path scratch;
};

TEST_F(KilledSave, APdfSaveLeavesNothingPastTheNextSave) {
  ASSERT_TRUE(cpdf_writer(eps, body).write_pdf(scratch / "whole.pdf"));
  const std::uintmax_t whole = fs::file_size(scratch / "whole.pdf");
  const fs::path folder = fresh_folder("killed-pdf");
  ASSERT_TRUE(killed_while_saving(whole / 2, [&] { cpdf_writer(eps, body).write_pdf(folder / "eq.pdf"); }));
  ASSERT_FALSE(names_in(folder).empty());  // the half-written file
  ASSERT_TRUE(cpdf_writer(eps, body).write_pdf(folder / "other.pdf"));
  EXPECT_EQ(names_in(folder), (std::set<std::string>{"other.pdf"}));
}

TEST_F(KilledSave, ADosEpsSaveLeavesNothingPastTheNextSave) {
  const fs::path tiff = scratch / "preview.tif";
  ASSERT_TRUE(write_eps_tiff_preview(doc, tiff, 400));
  const fs::path folder = fresh_folder("killed-dos-eps");
  vq::test::write_file(folder / "eq.eps", eps);
  const std::uintmax_t whole = eps.size() + fs::file_size(tiff);
  ASSERT_GT(whole, eps.size() + 1000);
  // The limit lets the EPS text be but not the file that carries its preview too.
  ASSERT_TRUE(killed_while_saving(eps.size() + 500, [&] { write_dos_eps_binary(folder / "eq.eps", {}, tiff); }));
  ASSERT_GT(names_in(folder).size(), 1u);  // the EPS text and the half-written file
  vq::test::write_file(folder / "other.eps", eps);
  ASSERT_TRUE(write_dos_eps_binary(folder / "other.eps", {}, tiff));
  EXPECT_EQ(names_in(folder), (std::set<std::string>{"eq.eps", "other.eps"}));
  EXPECT_EQ(vq::test::read_file(folder / "eq.eps"), eps);  // the killed save changed nothing
}

}  // namespace
