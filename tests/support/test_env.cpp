/*
 * Gives the tests a private folder tree and access to their data files. The first call of
 * sandbox_dir creates the tree and redirects the process environment into it, so it must run
 * before code that looks up HOME or the XDG folders; later calls return the same path. Removing
 * the tree is left to the caller.
 */
#include "tests/support/test_env.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vq::test {
namespace {

std::filesystem::path make_sandbox() {
  // The system's temporary folder is looked up before TMPDIR is pointed into the sandbox.
  std::string pattern = (std::filesystem::temp_directory_path() / "vqtest-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable string.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create test sandbox");
  std::filesystem::path root(pattern);
  const char* subdirs[] = {"home", "home/Documents", "config", "data", "cache", "runtime", "tmp"};
  for (const char* s : subdirs) std::filesystem::create_directories(root / s);
  // The XDG rules want the runtime folder open to its owner alone.
  std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
  ::setenv("HOME", (root / "home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
  ::setenv("XDG_DOCUMENTS_DIR", (root / "home/Documents").c_str(), 1);
  ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
  ::setenv("NO_AT_BRIDGE", "1", 1);
  return root;
}

}  // namespace

const std::filesystem::path& sandbox_dir() {
  // If creation throws, the static stays unset and the next call tries again.
  static const std::filesystem::path root = make_sandbox();
  return root;
}

std::filesystem::path data_dir() { return VQ_TEST_DATA_DIR; }

std::filesystem::path font_build_dir() { return VQ_FONT_BUILD_DIR; }

std::optional<std::filesystem::path> font_dir_to_name(const std::vector<std::filesystem::path>& found) {
  if (!found.empty()) return std::nullopt;
  return font_build_dir();
}

std::vector<std::filesystem::path> data_files(std::initializer_list<std::string_view> folders,
                                              std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (std::string_view folder : folders) {
    // Entries come in no fixed order, hence the sort below; subfolders are not entered, and a
    // missing folder throws.
    for (const auto& entry : std::filesystem::directory_iterator(data_dir() / folder)) {
      if (entry.path().extension() == extension) files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) out.insert(e.path().filename().string());
  return out;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// _exit is reached only if raise returns, as with SIGSEGV blocked.
void crash_without_core() {
  const rlimit none{0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
  ::signal(SIGSEGV, SIG_DFL);  // not the sanitizer's report
  ::raise(SIGSEGV);
  ::_exit(3);
}

}  // namespace vq::test
