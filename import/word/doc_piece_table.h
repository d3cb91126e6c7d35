#pragma once
// The piece table of a Word binary document: which byte ranges of the
// "WordDocument" stream hold which characters (one byte each in compressed
// pieces, UTF-16LE otherwise).
#include <cstddef>
#include <cstdint>
#include <vector>

class memory_reader;

struct doc_piece_position {
  uint32_t offset = 0;  // byte offset in the "WordDocument" stream
  uint32_t step = 1;    // bytes per character
};

class doc_piece_table {
 public:
  // Reads the Clx at fc (length lcb): Prc blocks are skipped, the Pcdt read.
  // False for a block of any other type. Reads past the end throw.
  bool read_clx(memory_reader& table, uint32_t fc, uint32_t lcb);

  size_t count() const { return fc_compressed_.size(); }
  uint32_t first_cp(size_t piece) const { return cps_[piece]; }
  uint32_t limit_cp(size_t piece) const { return cps_[piece + 1]; }
  doc_piece_position start(size_t piece) const { return decode_fc(fc_compressed_[piece]); }

  // The byte offset of a character; a CP beyond the pieces is extrapolated
  // from the last one. False when there are no pieces.
  bool cp_to_offset(uint32_t cp, uint32_t& offset) const;

  static doc_piece_position decode_fc(uint32_t fc_compressed);

 private:
  void read_pieces(memory_reader& table, uint32_t lcb);
  std::vector<uint32_t> cps_;
  std::vector<uint32_t> fc_compressed_;
};
