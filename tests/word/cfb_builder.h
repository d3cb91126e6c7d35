#pragma once
// Builds small compound files for the tests: entries are given in directory
// order with their links; streams below 4096 bytes go to the mini stream, the
// others to regular sectors (512-byte sectors, 64-byte mini sectors).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct cfb_entry {
  std::string name;  // ASCII; written as UTF-16LE
  uint8_t type = 2;  // 0 unused, 1 storage, 2 stream, 5 root
  uint32_t left = 0xFFFFFFFFu;
  uint32_t right = 0xFFFFFFFFu;
  uint32_t child = 0xFFFFFFFFu;
  std::array<uint8_t, 16> class_id{};
  std::vector<uint8_t> data;
};

constexpr uint32_t k_no_entry = 0xFFFFFFFFu;

inline cfb_entry root_entry(uint32_t child = k_no_entry) {
  cfb_entry e;
  e.name = "Root Entry";
  e.type = 5;
  e.child = child;
  return e;
}

inline cfb_entry stream_entry(std::string name, std::vector<uint8_t> data, uint32_t right = k_no_entry) {
  cfb_entry e;
  e.name = std::move(name);
  e.data = std::move(data);
  e.right = right;
  return e;
}

inline cfb_entry storage_entry(std::string name, uint32_t child, std::array<uint8_t, 16> class_id = {},
                               uint32_t right = k_no_entry) {
  cfb_entry e;
  e.name = std::move(name);
  e.type = 1;
  e.child = child;
  e.class_id = class_id;
  e.right = right;
  return e;
}

inline cfb_entry unused_entry() {
  cfb_entry e;
  e.type = 0;
  return e;
}

class cfb_builder {
 public:
  // Entry 0 must be the root (type 5); its data is the mini stream and is filled in.
  size_t add(cfb_entry e) {
    entries_.push_back(std::move(e));
    return entries_.size() - 1;
  }
  cfb_entry& at(size_t i) { return entries_[i]; }
  std::vector<uint8_t> build() const;
  void write(const std::filesystem::path& path) const;

 private:
  std::vector<cfb_entry> entries_;
};

std::array<uint8_t, 16> parse_class_id(const std::string& text);  // "{0002CE03-0000-...}"
std::vector<uint8_t> bytes_of(const std::string& text);
void write_bytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> read_bytes(const std::filesystem::path& path);
void put16(std::vector<uint8_t>& v, size_t at, uint16_t value);
void put32(std::vector<uint8_t>& v, size_t at, uint32_t value);
