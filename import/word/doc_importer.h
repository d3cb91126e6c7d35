#pragma once
// Extracts the equations of a Word binary document: walks every character of
// the text, and at each OLE object of an equation class writes the equation
// as output folder + name + "_" + n + ".tmp" (or hands its text over, see
// word_import_request); with images on, the picture Word shows for it is
// written beside (same n), and one that cannot be read is skipped with a line.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "import/word/compound_file.h"
#include "import/word/doc_character_runs.h"
#include "import/word/doc_piece_table.h"
#include "import/word/memory_reader.h"
#include "import/word/word_import_request.h"

class doc_importer {
 public:
  explicit doc_importer(word_import_request request);
  bool run();

 private:
  bool open_streams();
  bool read_tables();
  void read_stylesheet(uint32_t fc);
  void walk_text();
  // Walks the characters of one piece that no earlier piece walked (`walked`:
  // byte ranges of the text stream, start -> end).
  void walk_piece(size_t piece, std::map<uint64_t, uint64_t>& walked);
  // The characters at byte offsets [from, to) of a piece; false when one ends the piece.
  bool walk_range(const doc_piece_position& start, uint32_t first, uint64_t from, uint64_t to);
  bool special_character(uint16_t character, const doc_char_properties& props, uint32_t cp);
  bool read_object(uint32_t location, uint32_t cp);
  // Where a character of the text stands, for the log ("a footnote"); null in
  // the main text and its text boxes.
  const char* story_of(uint32_t cp) const;
  bool find_equation_entry(const compound_file::entry_bytes& storage, uint32_t& number);
  bool save_picture(uint32_t location);
  uint32_t fib32(size_t at) const;
  uint16_t fib16(size_t at) const;

  word_import_request req_;
  word_import_log& log_;
  int32_t n_ = 1;
  bool pending_ = false;
  std::unique_ptr<compound_file> document_;
  std::unique_ptr<memory_reader> text_;
  std::unique_ptr<memory_reader> table_;
  std::unique_ptr<memory_reader> data_;
  uint8_t fib_[898] = {};
  doc_piece_table pieces_;
  doc_character_runs runs_;
};
