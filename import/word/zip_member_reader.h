#pragma once
// Reads members of a zip package whole. Names are compared exactly
// (case-sensitive, the whole name); of two members with one name, the first
// in the package is read.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

// A package opened once for all the members read from it.
class zip_package {
 public:
  // A package of at most `in_memory_limit` bytes is read into memory at once:
  // read through stdio, minizip seeks and reads again for each entry of the
  // directory and each member, a system call each. A larger one (with large
  // pictures) is read from its file.
  static constexpr uint64_t k_in_memory_limit = 64u << 20;
  explicit zip_package(const std::string& path, uint64_t in_memory_limit = k_in_memory_limit);
  ~zip_package();
  zip_package(const zip_package&) = delete;
  zip_package& operator=(const zip_package&) = delete;

  bool is_open() const { return file_ != nullptr; }
  // False when the package did not open, holds no such member, or the member
  // cannot be read whole.
  bool read(const std::string& member, std::string& out);

 private:
  // Where a member's entry stands in the package's directory.
  struct entry {
    uint64_t directory_offset;
    uint64_t index;
  };
  struct memory_file;
  std::unique_ptr<memory_file> memory_;  // the package's bytes, when it is read from memory
  void* file_ = nullptr;                 // the unzip handle
  // Each member's name -> its entry, read once at opening. A directory that
  // cannot be walked to its end names no member after the damage, as a walk
  // from the first member would find none.
  std::unordered_map<std::string, entry> members_;
};

// One member read from a package opened for it alone.
bool read_zip_member(const std::string& package_path, const std::string& member, std::string& out);
