/*
 * Turns the piece table of a Word binary document into byte positions. read_clx walks the blocks
 * and read_pieces fills two parallel lists from the table block, so cp_to_offset gives no answer
 * until a read has found pieces.
 */
#include "import/word/doc_piece_table.h"

#include "import/word/memory_reader.h"

doc_piece_position doc_piece_table::decode_fc(uint32_t fc_compressed) {
  // Bit 30 marks one byte per character, and the rest is twice the offset: 0x40000800 gives offset
  // 1024, step 1.
  if (fc_compressed & 0x40000000u) return {(fc_compressed & ~0x40000000u) / 2, 1};
  return {fc_compressed, 2};
}

bool doc_piece_table::read_clx(memory_reader& table, uint32_t fc, uint32_t lcb) {
  table.seek(fc, 0);
  uint64_t consumed = 0;
  while (consumed < lcb) {
    const uint8_t type = table.read_u8();
    consumed += 1;
    if (type == 1) {
      const uint16_t cb = table.read_u16();
      table.skip(cb);
      consumed += 2u + cb;
    } else if (type == 2) {
      const uint32_t piece_lcb = table.read_u32();
      read_pieces(table, piece_lcb);
      consumed += 4u + piece_lcb;
    } else {
      return false;
    }
  }
  return true;
}

void doc_piece_table::read_pieces(memory_reader& table, uint32_t lcb) {
  cps_.clear();
  fc_compressed_.clear();
  if (lcb < 16) return;  // room for no piece
  // n pieces take n + 1 character positions of 4 bytes and n entries of 8, so 28 bytes hold 2
  // pieces.
  const uint32_t count = (lcb - 4) / 12;
  if (static_cast<uint64_t>(count) * 12 + 4 > table.remaining()) throw read_past_end();
  for (uint32_t i = 0; i <= count; ++i) cps_.push_back(table.read_u32());
  for (uint32_t i = 0; i < count; ++i) {
    table.read_u16();  // flags
    fc_compressed_.push_back(table.read_u32());
    table.read_u16();  // Prm
  }
}

bool doc_piece_table::cp_to_offset(uint32_t cp, uint32_t& offset) const {
  if (fc_compressed_.empty()) return false;
  size_t piece = fc_compressed_.size() - 1;
  for (size_t i = 0; i < fc_compressed_.size(); ++i) {
    if (cps_[i] <= cp && cp < cps_[i + 1]) {
      piece = i;
      break;
    }
  }
  const doc_piece_position p = decode_fc(fc_compressed_[piece]);
  offset = p.offset + (cp - cps_[piece]) * p.step;
  return true;
}
