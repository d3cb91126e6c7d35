/*
 * Loads a compound file, a container of named streams, and copies the streams into memory so that
 * lookups need no further reading. The constructor reads the whole file, checks the header and
 * rebuilds the sector tables before it walks the directory, because the directory and the streams
 * are chained through them. Streams below the cutoff lie in small sectors inside the data of the
 * first entry, which is therefore read before them. Afterwards the raw bytes are dropped and the
 * lookup methods answer from the entry list.
 */
#include "import/word/compound_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>

namespace {

constexpr uint8_t k_signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr size_t k_header_size = 512;
constexpr size_t k_header_difat_entries = 109;
// Sectors above 1 MB are not written by anyone; the shift also must not overflow.
constexpr uint8_t k_max_shift = 20;

// Assembling the value byte by byte works at any alignment and does not depend on the byte order
// of the machine.
uint32_t read_le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

compound_file::compound_file(const std::filesystem::path& path, int32_t* code) : code_(code) {
  try {
    // The order matters: read_mini_fat follows its chain through the FAT, and read_directory needs
    // both tables. open_ is set only after all steps have finished.
    if (!read_file(path) || !read_header() || !read_fat()) return;
    read_mini_fat();
    read_directory();
    file_.clear();
    file_.shrink_to_fit();
    open_ = true;
  } catch (const std::bad_alloc&) {
    fail(1);
  } catch (const std::length_error&) {
    // resize throws this for a length no vector can hold; it is reported like a failed allocation.
    fail(1);
  }
}

bool compound_file::read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    fail(4);
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  in.seekg(0, std::ios::beg);
  if (length < 0 || in.bad()) {
    fail(6);
    return false;
  }
  file_.resize(static_cast<size_t>(length));
  in.read(reinterpret_cast<char*>(file_.data()), length);
  if (in.bad()) {
    fail(6);
    return false;
  }
  // gcount tells how many bytes really arrived, so a file that became shorter after its length was
  // taken is kept at the shorter size.
  file_.resize(static_cast<size_t>(in.gcount()));
  return true;
}

bool compound_file::read_header() {
  // The size is tested first because the header fields are later read without checks. The last of
  // them, table entry 108, starts at 0x4C + 4 * 108 = 508 and ends with byte 511.
  if (file_.size() < k_header_size || std::memcmp(file_.data(), k_signature, sizeof k_signature) != 0) {
    fail(2);
    return false;
  }
  const uint8_t shift = file_[0x1E];
  const uint8_t mini_shift = file_[0x20];
  if (shift > k_max_shift || mini_shift > k_max_shift) {
    fail(2);
    return false;
  }
  // The header stores exponents: 9 gives sectors of 512 bytes, 6 gives small sectors of 64.
  sector_size_ = 1u << shift;
  mini_sector_size_ = 1u << mini_shift;
  mini_cutoff_ = read_le32(&file_[0x38]);
  return true;
}

bool compound_file::sector_in_file(uint32_t sector) const {
  // Sector 0 follows the header, so sector 3 of 512 bytes starts at 3 * 512 + 512 = 2048. The
  // product is formed in 64 bits because high sector numbers would wrap in 32. Only the start of
  // the sector is tested; its end may lie beyond the file.
  return static_cast<uint64_t>(sector) * sector_size_ + k_header_size < file_.size();
}

void compound_file::copy_sector(uint32_t sector, uint8_t* to, size_t count) const {
  // A sector cut short by the end of the file delivers what is there; the rest
  // of the buffer stays zero.
  const uint64_t offset = static_cast<uint64_t>(sector) * sector_size_ + k_header_size;
  if (offset >= file_.size()) return;
  const size_t n = static_cast<size_t>(std::min<uint64_t>(count, file_.size() - offset));
  std::memcpy(to, &file_[offset], n);
}

bool compound_file::read_fat() {
  const uint32_t fat_sectors = read_le32(&file_[0x2C]);
  // A table bigger than the file could hold is not a real one.
  const uint64_t file_sectors = file_.size() / std::max<uint32_t>(sector_size_, 1) + 1;
  if (fat_sectors > file_sectors) {
    fail(2);
    return false;
  }
  const uint32_t per_sector = sector_size_ / 4;
  // Entries that are never filled in stay end_of_chain, so a chain that runs into a gap in the
  // table stops there.
  fat_.assign(static_cast<size_t>(per_sector) * fat_sectors, end_of_chain);

  // The first 109 FAT sectors are listed in the header, any further ones in the
  // DIFAT chain (each of its sectors lists per_sector - 1 and then links on).
  std::vector<uint32_t> fat_sector_numbers;
  for (size_t j = 0; j < k_header_difat_entries && fat_sector_numbers.size() < fat_sectors; ++j)
    fat_sector_numbers.push_back(read_le32(&file_[0x4C + 4 * j]));
  uint32_t difat = read_le32(&file_[0x44]);
  std::vector<uint8_t> block(sector_size_);
  // The guard ends a list of table sectors that links back to itself. With 512-byte sectors, each
  // round adds up to 127 numbers, and entry 128 holds the link.
  for (size_t guard = 0; fat_sector_numbers.size() < fat_sectors && guard < file_sectors; ++guard) {
    if (difat == end_of_chain || !sector_in_file(difat) || per_sector < 2) break;
    std::fill(block.begin(), block.end(), 0);
    copy_sector(difat, block.data(), sector_size_);
    for (uint32_t k = 0; k + 1 < per_sector && fat_sector_numbers.size() < fat_sectors; ++k)
      fat_sector_numbers.push_back(read_le32(&block[4 * k]));
    difat = read_le32(&block[4 * (per_sector - 1)]);
  }
  for (size_t j = 0; j < fat_sector_numbers.size(); ++j) {
    // Bytes that cannot be read become 0xFF and not 0: a zero entry would link to sector 0, while
    // all ones is a number beyond the table.
    std::fill(block.begin(), block.end(), 0xFF);
    // A sector outside the file is skipped but keeps its place, since the table position follows
    // from j. With 128 entries each, table sector 2 always describes sectors 256 to 383.
    if (!sector_in_file(fat_sector_numbers[j])) continue;
    copy_sector(fat_sector_numbers[j], block.data(), sector_size_);
    for (uint32_t k = 0; k < per_sector; ++k) fat_[j * per_sector + k] = read_le32(&block[4 * k]);
  }
  return true;
}

void compound_file::read_mini_fat() {
  const uint32_t per_sector = sector_size_ / 4;
  // Limiting the count by the FAT's size keeps a large header value from causing a huge
  // allocation. It also bounds the loop below, so a circular chain ends without a record of
  // visited sectors.
  const uint32_t count = std::min<uint64_t>(read_le32(&file_[0x40]), fat_.size());
  mini_fat_.assign(static_cast<size_t>(per_sector) * count, end_of_chain);
  std::vector<uint8_t> block(sector_size_);
  uint32_t s = read_le32(&file_[0x3C]);
  for (uint32_t k = 0; k < count; ++k) {
    if (!sector_in_file(s)) break;
    std::fill(block.begin(), block.end(), 0xFF);
    copy_sector(s, block.data(), sector_size_);
    for (uint32_t i = 0; i < per_sector; ++i) mini_fat_[k * per_sector + i] = read_le32(&block[4 * i]);
    if (s >= fat_.size()) break;
    // The mini FAT itself lies in regular sectors, so the regular table links them.
    s = fat_[s];
  }
}

std::vector<uint8_t> compound_file::read_regular_chain(uint32_t start, uint32_t size) const {
  std::vector<uint8_t> out;
  std::vector<bool> seen(fat_.size(), false);
  uint32_t s = start;
  // Stops at the end of the chain, at a sector outside the file or the table,
  // and at a sector met twice: the stream keeps what was read.
  while (out.size() < size && sector_in_file(s)) {
    // The last sector gives only what is missing: a stream of 1300 bytes is read as 512, 512 and
    // 276.
    const size_t n = std::min<size_t>(sector_size_, size - out.size());
    const size_t at = out.size();
    out.resize(at + n, 0);
    copy_sector(s, &out[at], n);
    if (s >= fat_.size() || seen[s]) break;
    seen[s] = true;
    s = fat_[s];
  }
  return out;
}

std::vector<uint8_t> compound_file::read_mini_chain(uint32_t start, uint32_t size) const {
  std::vector<uint8_t> out;
  if (entries_.empty()) return out;
  // The first directory entry holds the bytes of all small sectors, so it must already be stored
  // when a small stream is read.
  const std::vector<uint8_t>& mini_stream = entries_.front().data;
  std::vector<bool> seen(mini_fat_.size(), false);
  uint32_t m = start;
  while (out.size() < size && m != end_of_chain) {
    // The offset counts within the mini stream, without a header: small sector 5 of 64 bytes
    // starts at 320.
    const uint64_t offset = static_cast<uint64_t>(m) * mini_sector_size_;
    if (offset >= mini_stream.size()) break;
    const size_t n = static_cast<size_t>(
        std::min<uint64_t>({mini_sector_size_, size - out.size(), mini_stream.size() - offset}));
    out.insert(out.end(), mini_stream.begin() + static_cast<std::ptrdiff_t>(offset),
               mini_stream.begin() + static_cast<std::ptrdiff_t>(offset + n));
    if (m >= mini_fat_.size() || seen[m]) break;
    seen[m] = true;
    m = mini_fat_[m];
  }
  return out;
}

void compound_file::read_directory() {
  // A directory entry takes 128 bytes, so smaller sectors cannot hold one and yield no entries. A
  // 512-byte sector holds four.
  if (sector_size_ < 128) return;
  std::vector<bool> seen(fat_.size(), false);
  uint32_t s = read_le32(&file_[0x30]);
  while (s != end_of_chain && sector_in_file(s)) {
    for (uint32_t k = 0; k < sector_size_ / 128; ++k) {
      record r;
      const uint64_t offset = static_cast<uint64_t>(s) * sector_size_ + k_header_size + 128u * k;
      if (offset < file_.size())
        std::memcpy(r.entry.data(), &file_[offset], std::min<uint64_t>(128, file_.size() - offset));
      const uint8_t type = object_type(r.entry);
      if (type == 0) break;  // an unused entry ends what this sector gives
      // The first entry gets its data whatever its type, because small streams are cut out of it.
      if (type == 2 || entries_.empty()) {
        r.has_data = true;
        const uint32_t size = stream_size(r.entry);
        const uint32_t first = u32(r.entry, 116);
        // A size equal to the cutoff already counts as regular: with a cutoff of 4096, 4095 bytes
        // are read from the mini stream and 4096 from whole sectors. The first entry uses the
        // regular chain at any size.
        r.data = (type == 2 && !entries_.empty() && size < mini_cutoff_) ? read_mini_chain(first, size)
                                                                         : read_regular_chain(first, size);
      }
      // The number is the index in entries_, which find_record relies on. It can differ from the
      // position in the file's directory, since entries after an unused one in a sector are not
      // stored.
      r.number = static_cast<uint32_t>(entries_.size());
      entries_.push_back(std::move(r));
    }
    if (s >= fat_.size() || seen[s]) break;
    seen[s] = true;
    s = fat_[s];
  }
}

// The limit of 64 is the size of the name field at the start of an entry. Only the given bytes are
// compared, so a name passed without its closing zero also matches longer names that begin with
// it.
bool compound_file::matches(const record& r, const uint8_t* name, size_t length) const {
  return length <= 64 && std::memcmp(r.entry.data(), name, length) == 0;
}

const compound_file::record* compound_file::find_record(uint32_t number) const {
  return number < entries_.size() ? &entries_[number] : nullptr;
}

// The first match in directory order wins. The view points into the stored entry and copies
// nothing, so it must not outlive this object.
bool compound_file::find_stream(const uint8_t* name, size_t length, stream_view& out) const {
  for (const record& r : entries_) {
    if (!r.has_data || !matches(r, name, length)) continue;
    out = {r.data.data(), static_cast<uint32_t>(r.data.size())};
    return true;
  }
  return false;
}

// Searching from the back makes the last of several streams with the same name win.
bool compound_file::find_stream_last(const uint8_t* name, size_t length, stream_view& out) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (!it->has_data || !matches(*it, name, length)) continue;
    out = {it->data.data(), static_cast<uint32_t>(it->data.size())};
    return true;
  }
  return false;
}

// False covers both a number out of range and an entry whose data was not read.
bool compound_file::stream_by_index(uint32_t number, stream_view& out) const {
  const record* r = find_record(number);
  if (!r || !r->has_data) return false;
  out = {r->data.data(), static_cast<uint32_t>(r->data.size())};
  return true;
}

// Entries without data are found here too, unlike in find_stream, and the caller gets a copy of
// the raw entry.
bool compound_file::entry_by_name(const uint8_t* name, size_t length, entry_bytes& out) const {
  for (const record& r : entries_) {
    if (!matches(r, name, length)) continue;
    out = r.entry;
    return true;
  }
  return false;
}

bool compound_file::entry_by_index(uint32_t number, entry_bytes& out) const {
  const record* r = find_record(number);
  if (!r) return false;
  out = r->entry;
  return true;
}
