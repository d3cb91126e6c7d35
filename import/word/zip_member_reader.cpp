#include "import/word/zip_member_reader.h"

#include <unzip.h>

namespace {

// A member that inflates beyond this is refused.
constexpr uint64_t k_member_limit = 256u << 20;

}  // namespace

zip_package::zip_package(const std::string& path) : file_(unzOpen(path.c_str())) {
  if (!file_) return;
  for (int rc = unzGoToFirstFile(file_); rc == UNZ_OK; rc = unzGoToNextFile(file_)) {
    char name[261] = {};
    unz_file_info info{};
    if (unzGetCurrentFileInfo(file_, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK) break;
    unz64_file_pos where{};
    if (unzGetFilePos64(file_, &where) != UNZ_OK) break;
    members_.try_emplace(name, entry{where.pos_in_zip_directory, where.num_of_file});  // the first of a name
  }
}

zip_package::~zip_package() {
  if (file_) unzClose(file_);
}

bool zip_package::read(const std::string& member, std::string& out) {
  out.clear();
  const auto it = members_.find(member);
  if (!file_ || it == members_.end()) return false;
  const unz64_file_pos where{it->second.directory_offset, it->second.index};
  if (unzGoToFilePos64(file_, &where) != UNZ_OK) return false;
  unz_file_info info{};
  if (unzGetCurrentFileInfo(file_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  if (info.uncompressed_size > k_member_limit || unzOpenCurrentFile(file_) != UNZ_OK) return false;
  char block[16384];
  int n = 0;
  while ((n = unzReadCurrentFile(file_, block, sizeof block)) > 0) {
    out.append(block, static_cast<size_t>(n));
    if (out.size() > k_member_limit) break;
  }
  const bool crc_ok = unzCloseCurrentFile(file_) == UNZ_OK;
  if (n < 0 || !crc_ok || out.size() > k_member_limit) {
    out.clear();
    return false;
  }
  return true;
}

bool read_zip_member(const std::string& package_path, const std::string& member, std::string& out) {
  zip_package package(package_path);
  return package.read(member, out);
}
