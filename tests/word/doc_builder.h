#pragma once
// Builds small Word binary documents for the tests: a FIB, one or more text
// pieces (compressed or UTF-16), one CHPX page with a run per character, the
// piece table and bin table in the table stream, an object pool with the
// objects' storages and a "Data" stream of pictures.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct doc_char {
  uint16_t ch = 'a';
  bool special = false;
  bool ole2 = false;
  bool has_location = false;
  uint32_t location = 0;
};

doc_char plain_char(uint16_t ch);
doc_char object_separator(uint32_t object_number);  // 0x14 with fOle2
doc_char picture_char(uint32_t data_offset);         // 0x01

struct doc_piece_layout {
  std::vector<doc_char> chars;
  bool compressed = true;
  // A damaged piece table: the characters its CP range claims (0: those it
  // holds), and a piece that maps the previous piece's bytes again.
  uint32_t claimed = 0;
  bool over_previous = false;
};

struct doc_object {
  uint32_t number = 0;
  std::array<uint8_t, 16> class_id{};
  std::vector<uint8_t> stream;  // the equation stream, header included
  bool has_children = true;
};

struct doc_layout {
  std::vector<doc_piece_layout> pieces;
  std::vector<doc_object> objects;
  std::vector<uint8_t> data;
  bool has_data = true;
  uint16_t ident = 0xA5EC;
  uint16_t nfib = 193;
  uint16_t flags = 0x0200;  // 1Table
  bool has_table = true;
  std::vector<uint8_t> extra_chpx;  // appended to every special character's CHPX
};

std::vector<uint8_t> build_doc(const doc_layout& layout);

// Native text in an object stream of our own class (28-byte header first).
std::vector<uint8_t> object_stream(const std::string& text);

// A picture in the "Data" stream: picture header, a shape container and a
// BLIP store entry holding a BLIP of record type `blip_type`.
std::vector<uint8_t> picture_record(uint16_t blip_type, uint16_t instance, uint8_t compression,
                                    const std::vector<uint8_t>& bytes);
std::vector<uint8_t> deflate_bytes(const std::vector<uint8_t>& bytes);
