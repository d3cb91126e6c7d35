/*
 * Finds the character run at a byte offset of the text stream and turns the run's stored property
 * bytes into a few values. A bin table read once maps offset ranges to 512-byte pages; a lookup
 * picks a page, parses it into a one-page cache and picks a run there. Properties are then taken
 * from that cached page, so the table must be read first and a run looked up before its properties
 * are asked for. Damaged tables and pages raise read_past_end.
 */
#include "import/word/doc_character_runs.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "import/word/memory_reader.h"

namespace {

constexpr uint32_t k_page_size = 512;
// FCs (crun + 1) x 4 + crun offset bytes + the count byte fit in a page.
constexpr uint32_t k_max_runs = (k_page_size - 4 - 1) / 5;

// How the bytes after a sprm are used: stored in a property, or only counted so that the next sprm
// is found.
enum class operand { special, ole2, location_special, location, none, cb_ca31, cb_byte, fixed };

struct sprm_rule {
  uint16_t sprm;
  operand kind;
  uint8_t bytes;  // for fixed
};

// Sprms that set what we need or whose operand is not one byte; every other
// sprm carries one byte. Sorted by sprm.
constexpr sprm_rule k_sprms[] = {
    {0x080A, operand::ole2, 0},      {0x0855, operand::special, 0},   {0x2A33, operand::none, 0},
    {0x4804, operand::fixed, 2},     {0x4807, operand::fixed, 2},     {0x4845, operand::fixed, 2},
    {0x4852, operand::fixed, 2},     {0x485F, operand::fixed, 2},     {0x4863, operand::fixed, 2},
    {0x4866, operand::fixed, 4},     {0x4867, operand::fixed, 2},     {0x486B, operand::fixed, 2},
    {0x486D, operand::fixed, 2},     {0x486E, operand::fixed, 2},     {0x4873, operand::fixed, 2},
    {0x4874, operand::fixed, 2},     {0x4888, operand::fixed, 2},     {0x4A30, operand::fixed, 2},
    {0x4A41, operand::fixed, 2},     {0x4A43, operand::fixed, 2},     {0x4A4D, operand::fixed, 2},
    {0x4A4F, operand::fixed, 2},     {0x4A50, operand::fixed, 2},     {0x4A51, operand::fixed, 2},
    {0x4A5E, operand::fixed, 2},     {0x4A60, operand::fixed, 2},     {0x4A61, operand::fixed, 2},
    {0x6805, operand::fixed, 4},     {0x680E, operand::location, 0},  {0x6815, operand::fixed, 4},
    {0x6816, operand::fixed, 4},     {0x6817, operand::fixed, 4},     {0x6864, operand::fixed, 4},
    {0x6865, operand::fixed, 4},     {0x6870, operand::fixed, 4},     {0x6877, operand::fixed, 4},
    {0x6887, operand::fixed, 4},     {0x6A03, operand::location_special, 0}, {0x6A09, operand::fixed, 4},
    {0x6A12, operand::fixed, 4},     {0x8840, operand::fixed, 2},     {0xCA31, operand::cb_ca31, 0},
    {0xCA47, operand::cb_byte, 0},   {0xCA4A, operand::fixed, 3},     {0xCA4C, operand::cb_byte, 0},
    {0xCA57, operand::fixed, 7},     {0xCA62, operand::fixed, 39},    {0xCA71, operand::fixed, 2},
    {0xCA72, operand::fixed, 4},     {0xEA08, operand::fixed, 3},     {0xEA3F, operand::fixed, 3},
};

// The binary search relies on k_sprms staying sorted. Null means an unlisted sprm, which
// apply_sprms treats as having one operand byte.
const sprm_rule* find_rule(uint16_t sprm) {
  const auto* end = std::end(k_sprms);
  const auto* it = std::lower_bound(std::begin(k_sprms), end, sprm,
                                    [](const sprm_rule& r, uint16_t s) { return r.sprm < s; });
  return (it != end && it->sprm == sprm) ? it : nullptr;
}

// Skips n operand bytes; an operand cut off by the end of the CHPX ends it.
void skip_bytes(memory_reader& r, size_t n) { r.seek(static_cast<int64_t>(std::min(n, r.remaining())), 1); }

}  // namespace

void doc_character_runs::read_bin_table(memory_reader& table, uint32_t fc, uint32_t lcb) {
  fcs_.clear();
  pages_.clear();
  if (lcb < 12) return;
  // The table holds count + 1 offsets and count page numbers of 4 bytes each: an lcb of 20 gives 2
  // pages and 3 offsets.
  const uint32_t count = (lcb - 4) / 8;
  table.seek(fc, 0);
  // Checked before the loops, so a damaged lcb cannot grow the vectors far beyond the stream.
  if (static_cast<uint64_t>(count) * 8 + 4 > table.remaining()) throw read_past_end();
  for (uint32_t i = 0; i <= count; ++i) fcs_.push_back(table.read_u32());
  // Only the low 22 bits are kept as the page number.
  for (uint32_t i = 0; i < count; ++i) pages_.push_back(table.read_u32() & 0x3FFFFFu);
}

void doc_character_runs::load_page(memory_reader& text, uint32_t number) {
  if (cache_.loaded && number == cache_.number) return;
  std::array<uint8_t, k_page_size> bytes{};
  text.seek(static_cast<int64_t>(number) * k_page_size, 0);
  if (text.remaining() < k_page_size) throw read_past_end();
  text.read(bytes.data(), bytes.size());
  const uint32_t crun = bytes[k_page_size - 1];
  if (crun > k_max_runs) throw read_past_end();  // a page cannot hold that many runs
  memory_reader in(bytes.data(), bytes.size());
  page p;
  p.number = number;
  p.loaded = true;
  for (uint32_t i = 0; i <= crun; ++i) p.fcs.push_back(in.read_u32());
  for (uint32_t i = 0; i < crun; ++i) {
    const uint32_t b = in.read_u8();
    std::vector<uint8_t> chpx;
    if (b != 0) {
      // The byte counts 2-byte units from the page start: 200 points to a length at byte 400 and
      // properties from 401. They may run up to byte 510, since 511 holds the run count, so that
      // length can be at most 110.
      const uint32_t at = 2 * b;
      const uint32_t length = at < k_page_size - 1 ? bytes[at] : 0;
      if (at + 1 + length > k_page_size - 1) throw read_past_end();
      chpx.assign(bytes.begin() + at + 1, bytes.begin() + at + 1 + length);
    }
    p.chpx.push_back(std::move(chpx));
  }
  // The cache is replaced only after the whole page has parsed; a throw above leaves the earlier
  // page intact.
  cache_ = std::move(p);
}

bool doc_character_runs::find_run(memory_reader& text, uint32_t offset, doc_run& run) {
  if (pages_.empty()) return false;
  // An offset outside every range falls back to the last page.
  size_t entry = pages_.size() - 1;
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (fcs_[i] <= offset && offset < fcs_[i + 1]) {
      entry = i;
      break;
    }
  }
  const int64_t kept = text.tell();
  for (;;) {
    load_page(text, pages_[entry]);
    const uint32_t last = cache_.fcs.back();
    // An offset at or past the page's last boundary moves on to the next page, except at the very
    // end of the table, where it belongs to the last run.
    if (offset < last || (offset == last && last == fcs_.back())) break;
    if (entry + 1 >= pages_.size()) break;
    ++entry;
  }
  text.seek(kept, 0);
  const size_t runs = cache_.chpx.size();
  if (runs == 0) return false;
  // With no matching run the last one is returned, so callers must check that the offset really
  // lies inside it.
  size_t i = runs - 1;
  for (size_t k = 0; k < runs; ++k) {
    if (cache_.fcs[k] <= offset && offset < cache_.fcs[k + 1]) {
      i = k;
      break;
    }
  }
  run = {cache_.fcs[i], cache_.fcs[i + 1]};
  return true;
}

// Searches only the page cached by the latest find_run, matching on the run's end. A run without
// stored properties, or an unknown end, yields the defaults.
doc_char_properties doc_character_runs::properties_of(uint32_t run_end) const {
  doc_char_properties props;
  for (size_t k = 0; k < cache_.chpx.size(); ++k) {
    if (cache_.fcs[k + 1] != run_end) continue;
    if (!cache_.chpx[k].empty()) apply_sprms(cache_.chpx[k], props);
    break;
  }
  return props;
}

// Sprms apply in order, so a later one overwrites an earlier one. Values set before a cut-off
// operand are kept.
void doc_character_runs::apply_sprms(const std::vector<uint8_t>& chpx, doc_char_properties& props) {
  memory_reader r(chpx.data(), chpx.size());
  // A sprm needs more than its two bytes left: a last bare sprm is not read.
  while (static_cast<size_t>(r.tell()) + 2 < chpx.size()) {
    const uint16_t sprm = r.read_u16();
    const sprm_rule* rule = find_rule(sprm);
    const operand kind = rule ? rule->kind : operand::fixed;
    const size_t fixed = rule ? rule->bytes : 1;
    switch (kind) {
      case operand::special: props.special = r.read_u8(); break;
      case operand::ole2: props.ole2 = r.read_u8(); break;
      case operand::location_special:
        if (r.remaining() < 4) return;
        props.location = r.read_u32();
        props.special = 1;
        break;
      case operand::location:
        if (r.remaining() < 4) return;
        props.location = r.read_u32();
        break;
      // Listed because the one-byte default would swallow the first byte of the next sprm.
      case operand::none: break;
      case operand::cb_ca31: {
        const int l = r.read_u8();
        // Division truncates toward zero, so a count of 9 skips 8 bytes and a count of 5 skips 6.
        skip_bytes(r, static_cast<size_t>(std::max(0, ((l - 6) / 2) * 2 + 6)));
        break;
      }
      case operand::cb_byte: skip_bytes(r, r.read_u8()); break;
      case operand::fixed: skip_bytes(r, fixed); break;
    }
  }
}
