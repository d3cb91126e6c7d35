#pragma once
// The bytes of a font file, mapped once per process however many faces are
// opened from it. A face opened by the file's name maps the whole file for
// itself, and a run opens a face per size and style (sixty of one file in a
// batch run): a batch worker forked from the run then took a page fault for
// each page it read in each of those mappings, and every fork copied them all.
#include <cstddef>
#include <memory>
#include <string>

namespace vq::platform {

class font_file_map {
 public:
  font_file_map(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  ~font_file_map();
  font_file_map(const font_file_map&) = delete;
  font_file_map& operator=(const font_file_map&) = delete;

  const unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  const unsigned char* data_;
  std::size_t size_;
};

// The mapping of the regular file `path`, shared with the faces open on the
// same file (a file replaced since they opened it gets a mapping of its own);
// null when it cannot be mapped.
std::shared_ptr<const font_file_map> map_font_file(const std::string& path);

}  // namespace vq::platform
