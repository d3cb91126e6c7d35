#include "import/word/doc_importer.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <new>
#include <utility>

#include "import/word/equation_object_stream.h"
#include "import/word/officeart_picture.h"
#include "import/word/word_files.h"
#include "import/word/word_import_log.h"
#include "import/word/word_object_classes.h"

namespace {

std::vector<uint8_t> utf16(const char* ascii, bool whole_field) {
  std::vector<uint8_t> out;
  for (const char* p = ascii; *p; ++p) {
    out.push_back(static_cast<uint8_t>(*p));
    out.push_back(0);
  }
  if (whole_field) out.resize(64, 0);
  return out;
}

constexpr size_t k_picture_header = 68;
// A storage tree deeper or wider than this is taken as damaged.
constexpr int k_max_tree_steps = 4096;

const char* const k_unsupported_ole = "This OLE format is not supported";
const char* const k_unsupported_mathtype = "This MathType version is not supported";

}  // namespace

doc_importer::doc_importer(word_import_request request) : req_(std::move(request)), log_(*req_.log) {
  req_.output_folder = with_trailing_slash(req_.output_folder);
  req_.image_folder = with_trailing_slash(req_.image_folder);
}

uint32_t doc_importer::fib32(size_t at) const {
  return static_cast<uint32_t>(fib_[at]) | (static_cast<uint32_t>(fib_[at + 1]) << 8) |
         (static_cast<uint32_t>(fib_[at + 2]) << 16) | (static_cast<uint32_t>(fib_[at + 3]) << 24);
}

uint16_t doc_importer::fib16(size_t at) const { return static_cast<uint16_t>(fib_[at] | (fib_[at + 1] << 8)); }

bool doc_importer::run() {
  if (!make_directory_path(req_.output_folder)) {
    log_.code = 7;
    return false;
  }
  document_ = std::make_unique<compound_file>(req_.source_path, log_.code_slot());
  if (!document_->is_open()) return false;
  if (!open_streams()) return false;
  if (!read_tables()) return false;
  if (n_ == 1) {
    if (log_.code == 0) log_.code = 16;  // a stored reason is the better one
    return false;
  }
  return true;
}

bool doc_importer::open_streams() {
  compound_file::stream_view word;
  const auto word_name = utf16("WordDocument", false);
  if (!document_->find_stream(word_name.data(), word_name.size(), word)) {
    log_.code = 13;
    return false;
  }
  if (word.size > 0) std::memcpy(fib_, word.data, std::min<size_t>(sizeof fib_, word.size));
  // Documents of old Word versions are refused without a code.
  if (fib16(0x000) == 0x37FE || fib16(0x002) < 105) return false;
  text_ = std::make_unique<memory_reader>(word.data, word.size);

  const bool table_one = (fib16(0x00A) & 0x0200) != 0;
  compound_file::stream_view table;
  const auto table_name = utf16(table_one ? "1Table" : "0Table", false);
  const bool found = table_one ? document_->find_stream_last(table_name.data(), table_name.size(), table)
                               : document_->find_stream(table_name.data(), table_name.size(), table);
  if (!found) {
    log_.code = 13;
    return false;
  }
  table_ = std::make_unique<memory_reader>(table.data, table.size);
  compound_file::stream_view data;
  const auto data_name = utf16("Data", false);
  if (document_->find_stream(data_name.data(), data_name.size(), data))
    data_ = std::make_unique<memory_reader>(data.data, data.size);
  if (fib16(0x00A) & 0x0004) {
    log_.code = 14;
    return false;
  }
  return true;
}

bool doc_importer::read_tables() {
  try {
    if (!pieces_.read_clx(*table_, fib32(0x1A2), fib32(0x1A6))) {
      log_.code = 13;
      return false;
    }
    if (fib32(0x0A6) != 0) read_stylesheet(fib32(0x0A2));
    // Paragraph bin table and section table: unused, but they must be there.
    const struct {
      size_t fc, lcb;
      uint32_t entry;
    } plcs[] = {{0x102, 0x106, 4}, {0x0CA, 0x0CE, 12}};
    for (const auto& plc : plcs) {
      const uint32_t lcb = fib32(plc.lcb);
      if (lcb < 4) continue;
      const uint64_t count = (lcb - 4) / (4 + plc.entry);
      table_->seek(fib32(plc.fc), 0);
      table_->skip(static_cast<size_t>((count + 1) * 4 + count * plc.entry));
    }
    runs_.read_bin_table(*table_, fib32(0x0FA), fib32(0x0FE));
    walk_text();
  } catch (const read_past_end&) {
    log_.code = 13;
    return false;
  } catch (const std::bad_alloc&) {
    log_.code = 1;
    return false;
  }
  return true;
}

void doc_importer::read_stylesheet(uint32_t fc) {
  table_->seek(fc, 0);
  const uint16_t cb_stshi = table_->read_u16();
  const int64_t stshi_at = table_->tell();
  const uint16_t cstd = table_->read_u16();
  table_->seek(stshi_at, 0);
  table_->skip(cb_stshi);
  for (uint16_t i = 0; i < cstd; ++i) {
    const uint16_t cb_std = table_->read_u16();
    table_->skip(cb_std);  // the STD with its name and UPXs
  }
}

void doc_importer::walk_text() {
  // The bytes of the text stream walked so far (start -> end): a damaged piece
  // table that maps pieces over one another, or far past the stream, makes the
  // walk no longer than the stream itself.
  std::map<uint64_t, uint64_t> walked;
  for (size_t piece = 0; piece < pieces_.count(); ++piece) walk_piece(piece, walked);
}

void doc_importer::walk_piece(size_t piece, std::map<uint64_t, uint64_t>& walked) {
  const doc_piece_position start = pieces_.start(piece);
  const uint32_t first = pieces_.first_cp(piece);
  const uint32_t limit = pieces_.limit_cp(piece);
  const uint64_t size = text_->size();
  if (limit <= first || start.offset >= size) return;
  // Characters past the end of the stream are not in the document.
  const uint64_t count = std::min<uint64_t>(limit - first, (size - start.offset) / start.step);
  const uint64_t begin = start.offset;
  const uint64_t end = begin + count * start.step;
  // The parts of [begin, end) no piece has walked yet, each from a character of this piece.
  uint64_t from = begin;
  auto next = walked.upper_bound(begin);
  if (next != walked.begin()) --next;
  bool going_on = true;
  for (; going_on && from < end; ++next) {
    const bool at_end = next == walked.end();
    const uint64_t gap_end = at_end ? end : std::min(end, next->first);
    if (from < gap_end) going_on = walk_range(start, first, from, gap_end);
    if (at_end) break;
    // Past the walked range, on this piece's grid of characters.
    if (next->second > from) from = begin + (next->second - begin + start.step - 1) / start.step * start.step;
  }
  // Merge [begin, end) into the walked ranges.
  uint64_t merged_begin = begin, merged_end = end;
  auto it = walked.upper_bound(begin);
  if (it != walked.begin() && std::prev(it)->second >= begin) --it;
  while (it != walked.end() && it->first <= merged_end) {
    merged_begin = std::min(merged_begin, it->first);
    merged_end = std::max(merged_end, it->second);
    it = walked.erase(it);
  }
  walked[merged_begin] = merged_end;
}

bool doc_importer::walk_range(const doc_piece_position& start, uint32_t first, uint64_t from, uint64_t to) {
  uint64_t offset = from;
  uint32_t cp = first + static_cast<uint32_t>((from - start.offset) / start.step);
  doc_run run{};
  bool have_run = false;
  doc_char_properties props;
  while (offset < to) {
    const bool in_run = have_run && offset >= run.start && offset < run.end;
    if (!in_run) {
      uint32_t cp_offset = 0;
      doc_run found{};
      if (!pieces_.cp_to_offset(cp, cp_offset)) {
        log_.code = 13;
      } else if (runs_.find_run(*text_, cp_offset, found)) {
        run = found;
        have_run = true;
        // A piece may start inside a run: its properties hold from here on.
        props = runs_.properties_of(run.end);
      } else {
        props = {};
      }
    }
    if (!props.special) {
      // No special character in the rest of the run: past it at once.
      uint64_t next = offset + start.step;
      if (have_run && offset >= run.start && offset < run.end) {
        next = offset + (run.end - offset + start.step - 1) / start.step * start.step;
      }
      next = std::min(next, to);
      cp += static_cast<uint32_t>((next - offset) / start.step);
      offset = next;
      continue;
    }
    text_->seek(static_cast<int64_t>(offset), 0);
    const uint16_t character = start.step == 1 ? text_->read_u8() : text_->read_u16();
    if (!special_character(character, props, cp)) return false;
    offset += start.step;
    ++cp;
  }
  return true;
}

bool doc_importer::special_character(uint16_t character, const doc_char_properties& props, uint32_t cp) {
  if (character == 0x01) {
    if (!pending_) return true;
    if (req_.extract_images && !save_picture(props.location)) return false;
    ++n_;
    pending_ = false;
    return true;
  }
  if (character == 0x14 && props.ole2 == 1) {
    if (pending_) ++n_;  // the previous object's picture never came
    return read_object(props.location, cp);
  }
  return true;
}

const char* doc_importer::story_of(uint32_t cp) const {
  // The stories follow one another in character positions, each as long as
  // its count in the FIB says: main text, footnotes, headers and footers,
  // comments, endnotes, text boxes, text boxes of headers and footers.
  static constexpr struct {
    size_t ccp;
    const char* where;
  } k_stories[] = {{0x04C, nullptr},     {0x050, "a footnote"}, {0x054, "a header or footer"},
                   {0x05C, "a comment"}, {0x060, "an endnote"}, {0x064, nullptr},
                   {0x068, "a text box of a header or footer"}};
  uint64_t end = 0;
  for (const auto& story : k_stories) {
    end += fib32(story.ccp);
    if (cp < end) return story.where;
  }
  return nullptr;
}

bool doc_importer::find_equation_entry(const compound_file::entry_bytes& storage, uint32_t& number) {
  // Down the child links, then right along the siblings (at least one step).
  compound_file::entry_bytes e;
  number = compound_file::child(storage);
  if (!document_->entry_by_index(number, e)) return false;
  int steps = 0;
  while (compound_file::child(e) != compound_file::no_entry) {
    number = compound_file::child(e);
    if (++steps > k_max_tree_steps || !document_->entry_by_index(number, e)) return false;
  }
  do {
    number = compound_file::right_sibling(e);
    if (++steps > k_max_tree_steps || !document_->entry_by_index(number, e)) return false;
  } while (compound_file::right_sibling(e) != compound_file::no_entry);
  return true;
}

bool doc_importer::read_object(uint32_t location, uint32_t cp) {
  pending_ = false;
  char name[16];
  std::snprintf(name, sizeof name, "_%d", static_cast<int32_t>(location));
  const auto field = utf16(name, true);
  compound_file::entry_bytes storage;
  if (!document_->entry_by_name(field.data(), field.size(), storage) ||
      compound_file::child(storage) == compound_file::no_entry) {
    log_.message(k_unsupported_ole);
    return true;
  }
  const int kind = equation_object_kind(&storage[80]);
  if (kind == 0) return true;
  pending_ = true;
  if (const char* where = story_of(cp)) log_.message("Equation " + std::to_string(n_) + " is in " + where);

  uint32_t number = 0;
  if (!find_equation_entry(storage, number)) {
    log_.message(k_unsupported_ole);
    return true;
  }
  compound_file::stream_view stream;
  if (!document_->stream_by_index(number, stream) || stream.size < k_equation_object_header) {
    log_.equation_not_read(n_, k_unsupported_mathtype);
    return true;
  }
  std::string text;
  if (kind == 2) {
    if (!native_text_from_mtef_stream(stream, req_, log_, n_, text)) return true;
  } else {
    text = native_text_from_own_stream(stream);
  }
  return keep_equation(req_, n_, std::move(text), kind == 2);
}

bool doc_importer::save_picture(uint32_t location) {
  // A picture that cannot be read (no picture stream, or one cut short) is
  // skipped as one of a format not written: the equations after it are still
  // extracted, instead of the document failing at its first picture.
  if (!data_) {
    log_.message(k_unsupported_image);
    return true;
  }
  data_->seek(location, 0);
  if (data_->remaining() < k_picture_header) {
    log_.message(k_unsupported_image);
    return true;
  }
  uint8_t header[k_picture_header];
  data_->read(header, sizeof header);
  const uint32_t lcb = static_cast<uint32_t>(header[0]) | (static_cast<uint32_t>(header[1]) << 8) |
                       (static_cast<uint32_t>(header[2]) << 16) | (static_cast<uint32_t>(header[3]) << 24);
  const uint16_t cb_header = static_cast<uint16_t>(header[4] | (header[5] << 8));
  bool saved = false;
  if (lcb > cb_header) {
    std::vector<uint8_t> bytes(std::min<size_t>(lcb - cb_header, data_->remaining()));
    data_->read(bytes.data(), bytes.size());
    officeart_picture picture(bytes.data(), bytes.size(), req_.rename, &log_);
    const std::string stem = req_.image_folder + req_.output_name + "_" + std::to_string(n_);
    if (!picture.save_as(stem, saved)) return false;
  }
  if (!saved) log_.message(k_unsupported_image);
  return true;
}
