/*
 * Finds the user's and the program's directories and makes temporary files. For the user and
 * temporary directories an environment variable wins when it holds an absolute path, with the
 * password entry, the home directory or /tmp behind it. An empty path tells the caller that
 * nothing was found.
 */
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace vq::platform {
namespace {

// An environment variable that names an absolute path, else empty.
std::filesystem::path absolute_env(const char* name) {
  const char* value = std::getenv(name);
  // An unset, empty or relative value counts as missing, so HOME=work is passed over.
  if (value == nullptr || value[0] != '/') return {};
  return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path home_dir() {
  if (auto home = absolute_env("HOME"); !home.empty()) return home;
  // getpwuid_r with a buffer of our own: getpwuid's static record is not ours to keep.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when there is no fixed limit.
  std::vector<char> buf(size > 0 ? std::size_t(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  // A user without an entry gives 0 with `found` null, so both are tested.
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return std::filesystem::path(found->pw_dir);
  }
  return {};
}

std::filesystem::path documents_dir() {
  if (auto docs = absolute_env("XDG_DOCUMENTS_DIR"); !docs.empty()) return docs;
  const auto home = home_dir();
  // An empty home stays empty; joining would give the relative path "Documents".
  return home.empty() ? home : home / "Documents";
}

std::filesystem::path config_dir() {
  if (auto config = absolute_env("XDG_CONFIG_HOME"); !config.empty()) return config;
  const auto home = home_dir();
  return home.empty() ? home : home / ".config";
}

std::filesystem::path program_dir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return exe.parent_path();
}

std::filesystem::path temp_dir() {
  if (auto tmp = absolute_env("TMPDIR"); !tmp.empty()) return tmp;
  return "/tmp";
}

std::filesystem::path unique_temp_file(std::string_view prefix, std::string_view suffix) {
  if (prefix.find('/') != std::string_view::npos || suffix.find('/') != std::string_view::npos) {
    return {};
  }
  std::string name = (temp_dir() / std::string(prefix)).string();
  name += "XXXXXX";
  name += suffix;
  // Fills in the six X's within `name` and creates the file. For prefix "eq" and suffix ".png" the
  // name is eqXXXXXX.png, and the length 4 tells where the X's end.
  const int fd = ::mkstemps(name.data(), int(suffix.size()));
  if (fd < 0) return {};
  ::close(fd);
  // The file now exists, empty; removing it is left to the caller.
  return std::filesystem::path(name);
}

}  // namespace vq::platform
