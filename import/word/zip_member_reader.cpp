#include "import/word/zip_member_reader.h"

#include <unzip.h>

#include <memory>

namespace {

struct unz_closer {
  void operator()(void* f) const { unzClose(f); }
};
using unz_package = std::unique_ptr<void, unz_closer>;

// A member that inflates beyond this is refused.
constexpr uint64_t k_member_limit = 256u << 20;

}  // namespace

bool read_zip_member(const std::string& package_path, const std::string& member, std::string& out) {
  out.clear();
  unz_package package(unzOpen(package_path.c_str()));
  if (!package) return false;
  for (int rc = unzGoToFirstFile(package.get()); rc == UNZ_OK; rc = unzGoToNextFile(package.get())) {
    char name[261] = {};
    unz_file_info info{};
    if (unzGetCurrentFileInfo(package.get(), &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
      return false;
    if (member != name) continue;
    if (info.uncompressed_size > k_member_limit || unzOpenCurrentFile(package.get()) != UNZ_OK) return false;
    char block[2048];
    int n = 0;
    while ((n = unzReadCurrentFile(package.get(), block, sizeof block)) > 0) {
      out.append(block, static_cast<size_t>(n));
      if (out.size() > k_member_limit) break;
    }
    const bool crc_ok = unzCloseCurrentFile(package.get()) == UNZ_OK;
    if (n < 0 || !crc_ok || out.size() > k_member_limit) {
      out.clear();
      return false;
    }
    return unzClose(package.release()) == UNZ_OK;
  }
  return false;
}
