#pragma once
// Character properties of a Word binary document as far as equations need
// them: whether a character is special (fSpec), belongs to an OLE object
// (fOle2), and where its object or picture lives (location). Read from the
// CHPX bin table and its 512-byte FKP pages; one page is cached.
#include <cstdint>
#include <vector>

class memory_reader;

struct doc_char_properties {
  uint8_t special = 0;  // fSpec
  uint8_t ole2 = 0;     // fOle2
  uint32_t location = 0;
};

struct doc_run {
  uint32_t start = 0;
  uint32_t end = 0;
};

class doc_character_runs {
 public:
  // Reads the bin table at fc (length lcb) from the table stream.
  void read_bin_table(memory_reader& table, uint32_t fc, uint32_t lcb);

  // The run holding the byte offset; false when the document has no runs.
  // Pages come from the text stream, whose position is kept.
  bool find_run(memory_reader& text, uint32_t offset, doc_run& run);

  // The properties that the run ending at `run_end` sets itself.
  doc_char_properties properties_of(uint32_t run_end) const;

  // Applies one CHPX's sprms.
  static void apply_sprms(const std::vector<uint8_t>& chpx, doc_char_properties& props);

 private:
  struct page {
    bool loaded = false;  // page 0 is a page like any other
    uint32_t number = 0;
    std::vector<uint32_t> fcs;
    std::vector<std::vector<uint8_t>> chpx;  // per run; empty: no properties
  };
  void load_page(memory_reader& text, uint32_t number);

  std::vector<uint32_t> fcs_;
  std::vector<uint32_t> pages_;
  page cache_;
};
