/*
 * Builds a Word binary document in memory from a doc_layout, plus the object streams and picture
 * records that go into it. build_doc lays the text out first and notes a run per character. The
 * formatting page, the piece table and the bin table are then written from those positions, and
 * their offsets go back into the header at the start of the word stream. cfb_builder finally wraps
 * the streams and object storages, with directory links that rely on the order in which entries
 * are added.
 */
#include "tests/word/doc_builder.h"

#include <zlib.h>

#include "import/word/word_object_classes.h"
#include "tests/word/cfb_builder.h"

namespace {

// Text begins past the header fields, the last of which ends at 0x1AA.
constexpr uint32_t k_text_at = 1024;
constexpr uint32_t k_piece_gap = 256;

// Gives the property bytes of one character, empty for plain text. The extra bytes go ahead of the
// fixed properties, so a reader must step over them correctly to find the rest. Without extras,
// object_separator(100) gives 55 08 01 0A 08 01 0E 68 64 00 00 00.
std::vector<uint8_t> chpx_of(const doc_char& c, const std::vector<uint8_t>& extra) {
  std::vector<uint8_t> out;
  if (!c.special) return out;
  auto sprm = [&](uint16_t s) {
    out.push_back(static_cast<uint8_t>(s));
    out.push_back(static_cast<uint8_t>(s >> 8));
  };
  out.insert(out.end(), extra.begin(), extra.end());
  sprm(0x0855);
  out.push_back(1);
  if (c.ole2) {
    sprm(0x080A);
    out.push_back(1);
  }
  if (c.has_location) {
    sprm(0x680E);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(c.location >> (8 * i)));
  }
  return out;
}

}  // namespace

doc_char plain_char(uint16_t ch) {
  doc_char c;
  c.ch = ch;
  return c;
}

doc_char object_separator(uint32_t object_number) {
  doc_char c;
  c.ch = 0x14;
  c.special = true;
  c.ole2 = true;
  c.has_location = true;
  c.location = object_number;
  return c;
}

doc_char picture_char(uint32_t data_offset) {
  doc_char c;
  c.ch = 0x01;
  c.special = true;
  c.has_location = true;
  c.location = data_offset;
  return c;
}

std::vector<uint8_t> build_doc(const doc_layout& layout) {
  std::vector<uint8_t> word(k_text_at, 0);
  put16(word, 0x000, layout.ident);
  put16(word, 0x002, layout.nfib);
  put16(word, 0x00A, layout.flags);

  // Text pieces, then one run per character (fillers over the gaps).
  struct run {
    uint32_t fc_start, fc_end;
    std::vector<uint8_t> chpx;
  };
  std::vector<run> runs;
  std::vector<uint32_t> cps{0};
  std::vector<uint32_t> fcs;
  uint32_t at = k_text_at;
  for (const doc_piece_layout& piece : layout.pieces) {
    // The repeated piece adds no text and no run, only the same file position and as many
    // characters again: cps {0, 4} becomes {0, 4, 8}. A first piece has nothing to repeat and is
    // laid out normally.
    if (piece.over_previous && !fcs.empty()) {
      fcs.push_back(fcs.back());
      cps.push_back(cps.back() + (cps.back() - cps[cps.size() - 2]));
      continue;
    }
    const uint32_t step = piece.compressed ? 1 : 2;
    // The page stores run starts and a single final end, so runs must touch. An empty run fills
    // the gap left between two pieces.
    if (!runs.empty() && runs.back().fc_end < at) runs.push_back({runs.back().fc_end, at, {}});
    // A compressed piece stores its offset doubled with a flag bit: 1024 becomes 0x40000800. A
    // UTF-16 piece stores the plain byte offset.
    fcs.push_back(piece.compressed ? ((at * 2) | 0x40000000u) : at);
    for (const doc_char& c : piece.chars) {
      if (word.size() < at + step) word.resize(at + step, 0);
      word[at] = static_cast<uint8_t>(c.ch);
      if (step == 2) word[at + 1] = static_cast<uint8_t>(c.ch >> 8);
      runs.push_back({at, at + step, chpx_of(c, layout.extra_chpx)});
      at += step;
    }
    // A claimed count changes only the character positions; the bytes written stay the same.
    cps.push_back(cps.back() + (piece.claimed != 0 ? piece.claimed : static_cast<uint32_t>(piece.chars.size())));
    at += k_piece_gap;
  }
  // The CHPX page after the text, on a 512-byte boundary.
  const uint32_t page_number = static_cast<uint32_t>((word.size() + 511) / 512 + 1);
  word.resize(page_number * 512 + 512, 0);
  std::vector<uint8_t> page(512, 0);
  const size_t crun = runs.size();
  for (size_t i = 0; i < crun; ++i) put32(page, 4 * i, runs[i].fc_start);
  put32(page, 4 * crun, crun ? runs.back().fc_end : k_text_at);
  // Run starts and offset bytes fill the page from the front, property records from the back, and
  // the last byte holds the run count. A layout must be small enough for both parts to fit in this
  // one page.
  size_t free_end = 511;
  for (size_t i = 0; i < crun; ++i) {
    uint8_t b = 0;
    if (!runs[i].chpx.empty()) {
      size_t pos = free_end - 1 - runs[i].chpx.size();
      // Offsets are stored halved, so a record must start at an even byte. A first record of 12
      // bytes lands at 498 and is stored as 249; an offset of 0 means no properties.
      pos &= ~size_t{1};
      page[pos] = static_cast<uint8_t>(runs[i].chpx.size());
      std::copy(runs[i].chpx.begin(), runs[i].chpx.end(), page.begin() + static_cast<std::ptrdiff_t>(pos + 1));
      b = static_cast<uint8_t>(pos / 2);
      free_end = pos;
    }
    page[4 * (crun + 1) + i] = b;
  }
  page[511] = static_cast<uint8_t>(crun);
  std::copy(page.begin(), page.end(), word.begin() + page_number * 512);

  // Table stream: the piece table, then the bin table.
  std::vector<uint8_t> table;
  const uint32_t clx_at = 0;
  table.push_back(2);
  const uint32_t pieces = static_cast<uint32_t>(layout.pieces.size());
  // One more position than pieces, 4 bytes each, and 8 bytes per piece: a single piece gives 16.
  // Both branches of the loop above add one position and one offset, which keeps this length true.
  put32(table, table.size(), (pieces + 1) * 4 + pieces * 8);
  for (uint32_t cp : cps) put32(table, table.size(), cp);
  for (uint32_t fc : fcs) {
    put16(table, table.size(), 0);
    put32(table, table.size(), fc);
    put16(table, table.size(), 0);
  }
  const uint32_t clx_lcb = static_cast<uint32_t>(table.size()) - clx_at;
  const uint32_t bte_at = static_cast<uint32_t>(table.size());
  put32(table, table.size(), crun ? runs.front().fc_start : k_text_at);
  put32(table, table.size(), crun ? runs.back().fc_end : k_text_at);
  put32(table, table.size(), page_number);
  put32(word, 0x1A2, clx_at);
  put32(word, 0x1A6, clx_lcb);
  put32(word, 0x0FA, bte_at);
  put32(word, 0x0FE, static_cast<uint32_t>(table.size()) - bte_at);

  cfb_builder b;
  b.add(root_entry(1));
  b.add(stream_entry("WordDocument", word, 2));
  // A table or data stream meant to be absent is still added under another name, so the entry
  // numbers used as links stay valid.
  b.add(stream_entry(layout.has_table ? "1Table" : "2Table", table, 3));
  b.add(stream_entry(layout.has_data ? "Data" : "Xata", layout.data, 4));
  const size_t pool = b.add(storage_entry("ObjectPool", k_no_entry));
  for (size_t i = 0; i < layout.objects.size(); ++i) {
    const doc_object& o = layout.objects[i];
    const size_t storage = b.add(storage_entry("_" + std::to_string(o.number), k_no_entry, o.class_id));
    if (i == 0) b.at(pool).child = static_cast<uint32_t>(storage);
    if (o.has_children) {
      b.at(storage).child = static_cast<uint32_t>(storage + 1);
      b.add(stream_entry("\001CompObj", {1, 2, 3, 4}, static_cast<uint32_t>(storage + 2)));
      b.add(stream_entry("Equation Native", o.stream));
    }
    // The next storage comes after this one and its two streams, or right after it without
    // children. With the pool at 4, the first object is 5, its streams are 6 and 7, and the next
    // object is 8.
    if (i + 1 < layout.objects.size()) b.at(storage).right = static_cast<uint32_t>(storage + (o.has_children ? 3 : 1));
  }
  return b.build();
}

std::vector<uint8_t> object_stream(const std::string& text) {
  std::vector<uint8_t> out(28, 0);
  put16(out, 0, 28);
  out.insert(out.end(), text.begin(), text.end());
  return out;
}

std::vector<uint8_t> deflate_bytes(const std::vector<uint8_t>& bytes) {
  // Reserves the worst case; compress then sets size to the bytes really used, and the rest is cut
  // off.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<uint8_t> out(size);
  compress(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()));
  out.resize(size);
  return out;
}

// Returns a 68-byte picture header followed by its records. The first four bytes give the total
// length, so records can be joined and addressed by offset.
std::vector<uint8_t> picture_record(uint16_t blip_type, uint16_t instance, uint8_t compression,
                                    const std::vector<uint8_t>& bytes) {
  auto header = [](std::vector<uint8_t>& v, uint16_t inst, uint16_t type, uint32_t length) {
    put16(v, v.size(), static_cast<uint16_t>(inst << 4));
    put16(v, v.size(), type);
    put32(v, v.size(), length);
  };
  std::vector<uint8_t> art;
  // A shape container with an anchor child and a property table of two entries.
  header(art, 0, 0xF004, 8 + 8 + 8 + 12);
  header(art, 0, 0xF00A, 8);
  put32(art, art.size(), 1);
  put32(art, art.size(), 2);
  header(art, 0, 0xF00B, 12);
  art.resize(art.size() + 12, 0);

  std::vector<uint8_t> blip;
  const bool metafile = blip_type <= 0xF01C;
  blip.resize(16, 0x11);                  // rgbUid1
  if (instance & 1) blip.resize(32, 0x22);  // the two-UID instances are the odd ones
  if (metafile) {
    // Four times the stored length, not the real inflated size. Tests with uncompressed data still
    // expect exactly the stored bytes.
    put32(blip, blip.size(), static_cast<uint32_t>(bytes.size() * 4));  // cbSize
    blip.resize(blip.size() + 16 + 8 + 4, 0);
    blip.push_back(compression);
    blip.push_back(0xFE);
  } else {
    blip.push_back(0xFF);  // tag
  }
  blip.insert(blip.end(), bytes.begin(), bytes.end());

  std::vector<uint8_t> bse;
  bse.resize(2 + 16 + 2 + 4 + 4 + 4, 0);
  bse.push_back(0);
  // The two characters take four bytes, which makes this part 40 bytes long before the BLIP's own
  // header.
  bse.push_back(2);  // cbName: two characters
  bse.push_back(0);
  bse.push_back(0);
  bse.push_back('p');
  bse.push_back(0);
  bse.push_back('x');
  bse.push_back(0);
  std::vector<uint8_t> store;
  header(store, 2, 0xF007, static_cast<uint32_t>(bse.size() + 8 + blip.size()));
  store.insert(store.end(), bse.begin(), bse.end());
  header(store, instance, blip_type, static_cast<uint32_t>(blip.size()));
  store.insert(store.end(), blip.begin(), blip.end());
  art.insert(art.end(), store.begin(), store.end());

  std::vector<uint8_t> out(68, 0);
  put32(out, 0, static_cast<uint32_t>(68 + art.size()));
  put16(out, 4, 68);
  out.insert(out.end(), art.begin(), art.end());
  return out;
}
