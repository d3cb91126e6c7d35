/*
 * Lays out a list of directory entries as the bytes of a compound file, and holds the byte helpers
 * the other test code shares. build() packs short streams into one mini stream, chains that and
 * the long streams into 512-byte sectors, then adds the mini FAT, the directory and last the FAT.
 * The order matters: directory records need the start sectors found before them, and the FAT can
 * be sized only once the other sectors exist.
 */
#include "tests/word/cfb_builder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace {

constexpr uint32_t k_end = 0xFFFFFFFEu;
constexpr uint32_t k_sector = 512;
constexpr uint32_t k_mini = 64;

struct sector_space {
  std::vector<std::vector<uint8_t>> sectors;
  std::vector<uint32_t> fat;

  // Appends the bytes as consecutive sectors, the last one padded with zeros, and returns the
  // number of the first. The link is pushed after its sector, so it names the next one: 1100 bytes
  // in an empty space give the links 1, 2 and k_end. Empty input takes no sector and returns
  // k_end.
  uint32_t chain(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return k_end;
    const uint32_t first = static_cast<uint32_t>(sectors.size());
    for (size_t at = 0; at < bytes.size(); at += k_sector) {
      std::vector<uint8_t> s(k_sector, 0);
      std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                bytes.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(at + k_sector, bytes.size())), s.begin());
      sectors.push_back(std::move(s));
      fat.push_back(static_cast<uint32_t>(sectors.size()));
    }
    fat.back() = k_end;
    return first;
  }
};

}  // namespace

// Little-endian. The vector grows with zeros when it is too short, so passing v.size() as the
// position appends.
void put16(std::vector<uint8_t>& v, size_t at, uint16_t value) {
  if (v.size() < at + 2) v.resize(at + 2);
  v[at] = static_cast<uint8_t>(value);
  v[at + 1] = static_cast<uint8_t>(value >> 8);
}

void put32(std::vector<uint8_t>& v, size_t at, uint32_t value) {
  if (v.size() < at + 4) v.resize(at + 4);
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Needs at least the root entry, whose data is replaced here. The work is done on a copy, so the
// builder's own entries stay as they were added.
std::vector<uint8_t> cfb_builder::build() const {
  std::vector<cfb_entry> entries = entries_;
  std::vector<uint32_t> starts(entries.size(), k_end);

  // Mini stream and its table.
  std::vector<uint8_t> mini_stream;
  std::vector<uint32_t> mini_fat;
  for (size_t i = 1; i < entries.size(); ++i) {
    const cfb_entry& e = entries[i];
    if (e.type != 2 || e.data.empty() || e.data.size() >= 4096) continue;
    // Counted in 64-byte mini sectors, not in file sectors: 100 bytes stored after a 4095-byte
    // stream start at 64 and take two.
    starts[i] = static_cast<uint32_t>(mini_fat.size());
    for (size_t at = 0; at < e.data.size(); at += k_mini) {
      std::vector<uint8_t> chunk(k_mini, 0);
      std::copy(e.data.begin() + static_cast<std::ptrdiff_t>(at),
                e.data.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(at + k_mini, e.data.size())),
                chunk.begin());
      mini_stream.insert(mini_stream.end(), chunk.begin(), chunk.end());
      mini_fat.push_back(static_cast<uint32_t>(mini_fat.size() + 1));
    }
    mini_fat.back() = k_end;
  }
  entries[0].data = mini_stream;

  sector_space space;
  starts[0] = space.chain(mini_stream);
  for (size_t i = 1; i < entries.size(); ++i)
    if (entries[i].type == 2 && entries[i].data.size() >= 4096) starts[i] = space.chain(entries[i].data);

  std::vector<uint8_t> mini_fat_bytes;
  for (size_t i = 0; i < mini_fat.size(); ++i) put32(mini_fat_bytes, 4 * i, mini_fat[i]);
  while (mini_fat_bytes.size() % k_sector) mini_fat_bytes.push_back(0xFF);
  const uint32_t mini_fat_start = space.chain(mini_fat_bytes);

  std::vector<uint8_t> dir;
  for (size_t i = 0; i < entries.size(); ++i) {
    const cfb_entry& e = entries[i];
    std::vector<uint8_t> rec(128, 0);
    for (size_t c = 0; c < e.name.size() && c < 31; ++c) rec[2 * c] = static_cast<uint8_t>(e.name[c]);
    // The length is in bytes and includes the terminating zero: "Data" gives 10.
    if (!e.name.empty()) put16(rec, 64, static_cast<uint16_t>(2 * (e.name.size() + 1)));
    rec[66] = e.type;
    rec[67] = 1;
    put32(rec, 68, e.left);
    put32(rec, 72, e.right);
    put32(rec, 76, e.child);
    std::copy(e.class_id.begin(), e.class_id.end(), rec.begin() + 80);
    put32(rec, 116, starts[i]);
    put32(rec, 120, static_cast<uint32_t>(i == 0 ? mini_stream.size() : e.data.size()));
    dir.insert(dir.end(), rec.begin(), rec.end());
  }
  while (dir.size() % k_sector) dir.push_back(0);
  const uint32_t dir_start = space.chain(dir);

  // FAT sectors at the end, marked 0xFFFFFFFD.
  uint32_t fat_count = 1;
  while (fat_count * (k_sector / 4) < space.sectors.size() + fat_count) ++fat_count;
  // The FAT maps its own sectors too: 127 other sectors fit with one FAT sector, 128 need two.
  // They follow everything else, so their numbers start here.
  const uint32_t fat_first = static_cast<uint32_t>(space.sectors.size());
  for (uint32_t k = 0; k < fat_count; ++k) space.fat.push_back(0xFFFFFFFDu);
  std::vector<uint8_t> fat_bytes;
  for (size_t i = 0; i < fat_count * (k_sector / 4); ++i)
    put32(fat_bytes, 4 * i, i < space.fat.size() ? space.fat[i] : 0xFFFFFFFFu);

  std::vector<uint8_t> out(512, 0);
  const uint8_t sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::copy(sig, sig + 8, out.begin());
  put16(out, 0x18, 0x3E);
  put16(out, 0x1A, 3);
  put16(out, 0x1C, 0xFFFE);
  // These shifts must agree with k_sector and k_mini: 1 << 9 is 512 and 1 << 6 is 64.
  put16(out, 0x1E, 9);
  put16(out, 0x20, 6);
  put32(out, 0x2C, fat_count);
  put32(out, 0x30, dir_start);
  put32(out, 0x38, 4096);
  put32(out, 0x3C, mini_fat.empty() ? k_end : mini_fat_start);
  put32(out, 0x40, static_cast<uint32_t>(mini_fat_bytes.size() / k_sector));
  put32(out, 0x44, k_end);
  // The header has room for 109 FAT sectors and no further list is chained, so a file is limited
  // to 109 * 128 = 13952 sectors.
  for (uint32_t j = 0; j < 109; ++j) put32(out, 0x4C + 4 * j, j < fat_count ? fat_first + j : 0xFFFFFFFFu);
  for (const auto& s : space.sectors) out.insert(out.end(), s.begin(), s.end());
  out.insert(out.end(), fat_bytes.begin(), fat_bytes.end());
  return out;
}

void cfb_builder::write(const std::filesystem::path& path) const { write_bytes(path, build()); }

// Needs 32 hex digits; braces and hyphens are dropped. "{0002CE03-..." starts with the bytes 03 CE
// 02 00.
std::array<uint8_t, 16> parse_class_id(const std::string& text) {
  // Data1-Data3 little-endian, the last eight bytes as written.
  std::string hex;
  for (char c : text)
    if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
  auto byte = [&](size_t i) { return static_cast<uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16)); };
  std::array<uint8_t, 16> id{};
  const size_t order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  for (size_t i = 0; i < 16; ++i) id[i] = byte(order[i]);
  return id;
}

std::vector<uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

void write_bytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
