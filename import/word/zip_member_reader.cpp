/*
 * Opens a package through minizip, from memory when its bytes could be read within the limit and
 * from the file otherwise, and indexes its directory once. A read then looks the name up, jumps to
 * the stored position and inflates the member. The reads share one unzip handle with a current
 * position, so they must not overlap.
 */
#include "import/word/zip_member_reader.h"

#include <unzip.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/file_bytes.h"

namespace {

// A member that inflates beyond this is refused.
constexpr uint64_t k_member_limit = 256u << 20;

}  // namespace

// minizip's file functions over the package's bytes in memory.
struct zip_package::memory_file {
  std::string bytes;
  uint64_t at = 0;

  // The opaque pointer doubles as the stream, which is why the other callbacks can cast their
  // stream to memory_file. The path is ignored.
  static voidpf ZCALLBACK open(voidpf self, const void*, int) { return self; }
  static uLong ZCALLBACK read(voidpf, voidpf stream, void* buffer, uLong size) {
    memory_file& f = *static_cast<memory_file*>(stream);
    // A seek may leave the position past the end; the subtraction would then wrap, so nothing is
    // left to read.
    const uint64_t left = f.at < f.bytes.size() ? f.bytes.size() - f.at : 0;
    const uLong n = static_cast<uLong>(std::min<uint64_t>(size, left));
    if (n > 0) std::memcpy(buffer, f.bytes.data() + f.at, n);
    f.at += n;
    return n;
  }
  static uLong ZCALLBACK write(voidpf, voidpf, const void*, uLong) { return 0; }
  static ZPOS64_T ZCALLBACK tell(voidpf, voidpf stream) { return static_cast<memory_file*>(stream)->at; }
  static long ZCALLBACK seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    memory_file& f = *static_cast<memory_file*>(stream);
    const uint64_t base = origin == ZLIB_FILEFUNC_SEEK_CUR ? f.at : origin == ZLIB_FILEFUNC_SEEK_END ? f.bytes.size() : 0;
    // Refuses an offset whose sum with the base would wrap round to a small position.
    if (offset > UINT64_MAX - base) return -1;
    f.at = base + offset;
    return 0;
  }
  static int ZCALLBACK close(voidpf, voidpf) { return 0; }
  static int ZCALLBACK error(voidpf, voidpf) { return 0; }
};

zip_package::zip_package(const std::string& path, uint64_t in_memory_limit) {
  if (std::optional<std::string> bytes = vq::platform::read_file_bytes(path, in_memory_limit)) {
    memory_ = std::make_unique<memory_file>();
    memory_->bytes = std::move(*bytes);
    zlib_filefunc64_def functions{&memory_file::open,  &memory_file::read,  &memory_file::write, &memory_file::tell,
                                  &memory_file::seek,  &memory_file::close, &memory_file::error, memory_.get()};
    // The bytes must be in place before this call, as minizip already searches them for the
    // directory while opening.
    file_ = unzOpen2_64(path.c_str(), &functions);
  } else {
    file_ = unzOpen(path.c_str());
  }
  if (!file_) return;
  for (int rc = unzGoToFirstFile(file_); rc == UNZ_OK; rc = unzGoToNextFile(file_)) {
    char name[261] = {};
    unz_file_info info{};
    // One byte less than the buffer is offered, so the zero at its end survives: a name of over
    // 260 bytes is cut there and still terminated.
    if (unzGetCurrentFileInfo(file_, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK) break;
    unz64_file_pos where{};
    if (unzGetFilePos64(file_, &where) != UNZ_OK) break;
    members_.try_emplace(name, entry{where.pos_in_zip_directory, where.num_of_file});  // the first of a name
  }
}

zip_package::~zip_package() {
  // Runs before the members are destroyed, so memory_ is still there for the close.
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
  // The size the directory states is checked before inflating; the loop below checks the real one,
  // as the two can differ.
  if (info.uncompressed_size > k_member_limit || unzOpenCurrentFile(file_) != UNZ_OK) return false;
  char block[16384];
  int n = 0;
  while ((n = unzReadCurrentFile(file_, block, sizeof block)) > 0) {
    out.append(block, static_cast<size_t>(n));
    if (out.size() > k_member_limit) break;
  }
  // minizip reports a checksum mismatch only at this close, once the member has been read to its
  // end.
  const bool crc_ok = unzCloseCurrentFile(file_) == UNZ_OK;
  if (n < 0 || !crc_ok || out.size() > k_member_limit) {
    out.clear();
    return false;
  }
  return true;
}

// Walks the package's whole directory at each call; for several members, keep one zip_package.
bool read_zip_member(const std::string& package_path, const std::string& member, std::string& out) {
  zip_package package(package_path);
  return package.read(member, out);
}
