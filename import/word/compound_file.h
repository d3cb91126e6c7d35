#pragma once
// Read-only view of a compound file (the container of Word binary documents and
// of embedded OLE objects). The whole file is read when the object is built:
// header, allocation tables, every kept directory entry and every stream's
// data; lookups then walk the kept entries. No file handle is kept.
//
// Failures store a code in the caller's slot (1 allocation, 2 not a compound
// file, 4 cannot open, 6 read error) and leave `is_open` false.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

class compound_file {
 public:
  using entry_bytes = std::array<uint8_t, 128>;
  struct stream_view {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
  };

  compound_file(const std::filesystem::path& path, int32_t* code);

  bool is_open() const { return open_; }

  // The stream lookups consider entries with data only (streams and the root).
  // Name lookups compare exactly `length` bytes of the entry's 64-byte name
  // field: the UTF-16LE letters of a name match every name beginning with
  // them, a whole zero-filled field matches the exact name.
  bool find_stream(const uint8_t* name, size_t length, stream_view& out) const;
  bool find_stream_last(const uint8_t* name, size_t length, stream_view& out) const;
  bool stream_by_index(uint32_t number, stream_view& out) const;
  bool entry_by_name(const uint8_t* name, size_t length, entry_bytes& out) const;
  bool entry_by_index(uint32_t number, entry_bytes& out) const;

  // Entry field helpers.
  static uint8_t object_type(const entry_bytes& e) { return e[66]; }
  static uint32_t left_sibling(const entry_bytes& e) { return u32(e, 68); }
  static uint32_t right_sibling(const entry_bytes& e) { return u32(e, 72); }
  static uint32_t child(const entry_bytes& e) { return u32(e, 76); }
  static uint32_t stream_size(const entry_bytes& e) { return u32(e, 120); }

  static constexpr uint32_t end_of_chain = 0xFFFFFFFEu;
  static constexpr uint32_t no_entry = 0xFFFFFFFFu;

 private:
  struct record {
    uint32_t number = 0;
    entry_bytes entry{};
    bool has_data = false;
    std::vector<uint8_t> data;
  };

  static uint32_t u32(const entry_bytes& e, size_t at) {
    return static_cast<uint32_t>(e[at]) | (static_cast<uint32_t>(e[at + 1]) << 8) |
           (static_cast<uint32_t>(e[at + 2]) << 16) | (static_cast<uint32_t>(e[at + 3]) << 24);
  }
  bool read_file(const std::filesystem::path& path);
  bool read_header();
  bool read_fat();
  void read_mini_fat();
  void read_directory();
  std::vector<uint8_t> read_regular_chain(uint32_t start, uint32_t size) const;
  bool sector_in_file(uint32_t sector) const;
  std::vector<uint8_t> read_mini_chain(uint32_t start, uint32_t size) const;
  void copy_sector(uint32_t sector, uint8_t* to, size_t count) const;
  bool matches(const record& r, const uint8_t* name, size_t length) const;
  const record* find_record(uint32_t number) const;
  void fail(int32_t value) const {
    if (code_) *code_ = value;
  }

  int32_t* code_;
  bool open_ = false;
  std::vector<uint8_t> file_;
  uint32_t sector_size_ = 512;
  uint32_t mini_sector_size_ = 64;
  uint32_t mini_cutoff_ = 4096;
  std::vector<uint32_t> fat_;
  std::vector<uint32_t> mini_fat_;
  std::vector<record> entries_;
};
