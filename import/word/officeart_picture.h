#pragma once
// The picture Word shows for an equation object: Office Drawing records whose
// BLIP holds the picture. Metafiles (EMF, WMF, PICT) are written as files;
// bitmaps are read but not written.
#include <cstdint>
#include <string>
#include <vector>

class word_import_log;

class officeart_picture {
 public:
  officeart_picture(const uint8_t* data, size_t length, bool rename, word_import_log* log);

  // Writes stem + ".emf"/".wmf"/".pict". False on a failure (code stored);
  // true with saved false when the picture is of no format we write.
  bool save_as(const std::string& stem, bool& saved);

  int kind() const { return kind_; }  // BLIP type - 0xF018; 0 before one is read

 private:
  bool walk();
  void read_shape_container(uint32_t length);
  bool read_bse();
  bool write_metafile(const std::string& path, const std::string& bytes);

  const uint8_t* data_;
  size_t length_;
  size_t pos_ = 0;
  bool rename_;
  word_import_log* log_;
  int kind_ = 0;
  uint8_t compression_ = 0;
  uint32_t uncompressed_size_ = 0;
  std::vector<uint8_t> blip_;
};

// Inflates a zlib stream (RFC 1950). False when zlib refuses the data or the
// result would exceed `limit` bytes.
bool inflate_buffer(const uint8_t* input, size_t length, std::vector<uint8_t>& output, size_t limit);
