// The font registry's file readers: the offset table, the table directory
// and the naming table of TrueType, TrueType-collection and OpenType files.
// Every integer in these files is big-endian.
#include <array>
#include <fstream>

#include "export/fonts/cepsf_fontname.h"
#include "platform/codepage.h"

namespace fs = std::filesystem;

namespace {

// The bytes promote to int before the shift, so 01 02 gives 258.
uint16_t be16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
// Each byte is widened to 32 unsigned bits first; a byte of 0x80 or more shifted by 24 as a plain
// int would reach the sign bit.
uint32_t be32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool read_at(std::istream& in, uint64_t pos, void* out, std::streamsize n) {
  // A short read leaves the stream in a failed state, in which every later seek fails too.
  // Clearing it lets read_name_table skip one unreadable string and still read the next record.
  in.clear();
  in.seekg(static_cast<std::streamoff>(pos));
  if (!in) return false;
  in.read(static_cast<char*>(out), n);
  return in.gcount() == n;
}

// After the tag comes the version number, whose high byte must be zero.
bool is_collection(const unsigned char* header) {
  return header[0] == 't' && header[1] == 't' && header[2] == 'c' && header[3] == 'f' && header[4] == 0;
}

bool tag_is_name(const unsigned char* tag) {
  static constexpr char name[4] = {'n', 'a', 'm', 'e'};
  for (int i = 0; i < 4; ++i) {
    // Capitals are folded to lower case, so a directory entry tagged "NAME" matches as well.
    const char c = static_cast<char>(tag[i] >= 'A' && tag[i] <= 'Z' ? tag[i] - 'A' + 'a' : tag[i]);
    if (c != name[i]) return false;
  }
  return true;
}

// A name string: 8-bit for encoding 0 (cut at a NUL), UTF-16 big-endian for
// encoding 1 (into Windows-1252), nothing for other encodings.
std::string decode_name(const std::string& bytes, uint16_t encoding) {
  // Without a NUL, find gives npos and substr keeps the whole string.
  if (encoding == 0) return bytes.substr(0, bytes.find('\0'));
  if (encoding != 1) return {};
  std::u16string units;
  // An odd last byte is dropped: five bytes give two units.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                          static_cast<unsigned char>(bytes[i + 1])));
  }
  return vq::platform::utf8_to_cp1252(vq::platform::utf16_to_utf8(units));
}

}  // namespace

// Finds the naming table through the directory at `start`, then gathers the wanted names into one
// face. True means the table header was read, not that a face was added; a face without names is
// dropped.
bool cepsf_fontname::read_name_table(std::istream& in, uint32_t start) {
  std::array<unsigned char, 12> offset_table{};
  if (!read_at(in, start, offset_table.data(), 12)) return false;
  const uint16_t tables = be16(&offset_table[4]);
  uint32_t name_offset = 0;
  bool found = false;
  for (uint32_t i = 0; i < tables && !found; ++i) {
    std::array<unsigned char, 16> record{};
    // The directory follows the 12-byte offset table in 16-byte records: with start 0, record 2
    // lies at 44.
    if (!read_at(in, uint64_t{start} + 12 + 16 * uint64_t{i}, record.data(), 16)) return false;
    if (tag_is_name(record.data())) {
      // Table offsets count from the beginning of the file even inside a collection, so `start` is
      // not added here.
      name_offset = be32(&record[8]);
      found = true;
    }
  }
  if (!found) return false;

  std::array<unsigned char, 6> header{};
  if (!read_at(in, name_offset, header.data(), 6)) return false;
  const uint16_t count = std::min<uint16_t>(be16(&header[2]), max_name_records);
  const uint32_t strings = name_offset + uint32_t{be16(&header[4])};
  auto face = std::make_unique<cepsf_fontinfo>();
  for (uint16_t i = 0; i < count; ++i) {
    std::array<unsigned char, 12> r{};
    // A truncated record list ends the loop, but the names gathered so far are kept.
    if (!read_at(in, uint64_t{name_offset} + 6 + 12 * uint64_t{i}, r.data(), 12)) break;
    const uint16_t platform = be16(&r[0]);
    const uint16_t encoding = be16(&r[2]);
    const uint16_t language = be16(&r[4]);
    const uint16_t name_id = be16(&r[6]);
    const uint16_t length = be16(&r[8]);
    const uint16_t offset = be16(&r[10]);
    if (platform != 1 && platform != 3) continue;
    if (name_id != cepsf_fontinfo::name_family && name_id != cepsf_fontinfo::name_style &&
        name_id != cepsf_fontinfo::name_postscript) {
      continue;
    }
    std::string bytes(length, '\0');
    // A string that cannot be read in full costs only its own record.
    if (length > 0 && !read_at(in, uint64_t{strings} + offset, bytes.data(), length)) continue;
    const std::string text = decode_name(bytes, encoding);
    if (!text.empty()) face->add_name(text, language, name_id);
  }
  // reading_ holds the path that the file-opening methods store before they call this one.
  face->file = reading_;
  if (!face->empty()) {
    faces_.push_back(std::move(face));
    // answers_ is emptied only when faces_ has grown.
    answers_.clear();
  }
  return true;
}

bool cepsf_fontname::read_ttf_file(const fs::path& path) {
  reading_ = path;
  std::ifstream in(path, std::ios::binary);
  return in && read_name_table(in, 0);
}

bool cepsf_fontname::read_ttc_file(const fs::path& path) {
  reading_ = path;
  std::ifstream in(path, std::ios::binary);
  return in && read_ttc_stream(in);
}

bool cepsf_fontname::read_ttc_stream(std::istream& in) {
  std::array<unsigned char, 12> header{};
  if (!in || !read_at(in, 0, header.data(), 12) || !is_collection(header.data())) return false;
  // The face count comes from the file, so it is capped before it drives the loop.
  const uint32_t count = std::min(be32(&header[8]), max_collection_faces);
  for (uint32_t i = 0; i < count; ++i) {
    std::array<unsigned char, 4> offset{};
    if (!read_at(in, 12 + 4 * uint64_t{i}, offset.data(), 4)) return false;
    // The result is ignored on purpose of the loop: a face without a readable naming table does
    // not stop the faces after it.
    read_name_table(in, be32(offset.data()));
  }
  return true;
}

bool cepsf_fontname::read_otf_file(const fs::path& path) {
  reading_ = path;
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 12> header{};
  // Collections are refused here because their header holds face offsets where a single font has
  // its table directory.
  if (!in || !read_at(in, 0, header.data(), 12) || is_collection(header.data())) return false;
  return read_name_table(in, 0);
}
