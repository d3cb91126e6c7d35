// The carriers of MTEF: recognising which one holds the bytes, and taking the
// MTEF out of it. Every field is read through bounds checks: a carrier that
// is cut short simply does not match, or gives error 14.
#include <array>
#include <cstring>

#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/tree/report/conversion_report.h"
#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/metafile_records.h"

namespace {

namespace wmf = vq::platform::wmf;

// DetectFormat looks for these anywhere in the input, so text ahead of the marker, such as a
// surrounding document, does not hide the text form.
constexpr std::string_view k_text_markers[] = {"MathType!MTEF!", "MathType@MTEF@"};
constexpr std::string_view k_annotation = "annotation encoding='MathType-MTEF'";
constexpr std::string_view k_annotation_prefix = "MathType@MTEF@5@5@+=";
constexpr int64_t k_pict_header = 512;

// The first bytes of raw MTEF: version, platform, product, product version.
constexpr std::array<std::array<uint8_t, 4>, 8> k_raw_heads = {{
    {5, 1, 0, 6}, {5, 0, 0, 6}, {5, 1, 0, 5}, {5, 0, 0, 5}, {5, 1, 0, 4}, {5, 0, 0, 4}, {3, 1, 1, 3}, {3, 0, 1, 3},
}};

// The count is compared with the bytes left after at, rather than at plus count with the size, so
// huge values cannot overflow the sum. With 10 bytes, at 8 a count of 2 fits and 3 does not. A
// count of 0 fits even at the very end.
bool fits(std::string_view bytes, int64_t at, int64_t count) {
  return at >= 0 && count >= 0 && at <= static_cast<int64_t>(bytes.size()) &&
         count <= static_cast<int64_t>(bytes.size()) - at;
}

// No bounds check here: callers test the range with fits first. The cast to unsigned keeps a byte
// of 0x80 or more from turning negative and filling the high bits of a wider value.
uint8_t byte_at(std::string_view bytes, int64_t at) { return static_cast<uint8_t>(bytes[static_cast<size_t>(at)]); }

// 16 bits, high byte first (PICT).
uint16_t big_endian_16(std::string_view bytes, int64_t at) {
  // The bytes 0x02 0x10 give 0x0210, which is 528.
  return static_cast<uint16_t>(byte_at(bytes, at) << 8 | byte_at(bytes, at + 1));
}

vq::platform::metafile_byte_reader little_endian(std::string_view bytes) {
  return vq::platform::metafile_byte_reader(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// The 64 code characters of the text form, by value; -1 for any other byte.
constexpr std::array<int8_t, 256> make_code_values() {
  std::array<int8_t, 256> values{};
  // 0 is the valid value of 'a', so bytes outside the code need a mark of their own; ReadEncoded
  // skips whatever is negative.
  values.fill(-1);
  for (int c = 'a'; c <= 'z'; ++c) values[static_cast<size_t>(c)] = static_cast<int8_t>(c - 'a');
  for (int c = 'A'; c <= 'Z'; ++c) values[static_cast<size_t>(c)] = static_cast<int8_t>(26 + c - 'A');
  for (int c = '0'; c <= '9'; ++c) values[static_cast<size_t>(c)] = static_cast<int8_t>(52 + c - '0');
  values['+'] = 62;
  // '=' has no value here, which is why ReadEncoded turns it into '-' in annotation lines before
  // looking characters up.
  values['-'] = 63;
  return values;
}
constexpr std::array<int8_t, 256> k_code_values = make_code_values();

// Four code values to three bytes, low bits first; a short last group counts
// its missing values as 0.
std::vector<uint8_t> decode_code_values(const std::vector<uint8_t>& values) {
  std::vector<uint8_t> out;
  // Rounded up to whole groups, as the loop emits three bytes even for a short last group: 5
  // values give 6 bytes, the last of them padding.
  out.reserve((values.size() + 3) / 4 * 3);
  for (size_t i = 0; i < values.size(); i += 4) {
    auto value = [&](size_t k) -> uint32_t { return i + k < values.size() ? values[i + k] : 0; };
    // The first value fills the low six bits and the second starts at bit 6. The values 5, 4, 0, 0
    // ("feaa") give 5 + 256 = 261, cut to the byte 5; then 4 >> 2 = 1; then 0.
    out.push_back(static_cast<uint8_t>((value(0) | value(1) << 6) & 0xFF));
    out.push_back(static_cast<uint8_t>((value(1) >> 2 | value(2) << 4) & 0xFF));
    out.push_back(static_cast<uint8_t>((value(2) >> 4 | value(3) << 2) & 0xFF));
  }
  return out;
}

void replace_all(std::string& text, char from, char to) {
  for (char& c : text) {
    if (c == from) c = to;
  }
}

}  // namespace

// Runs detection, then the reader for the carrier found. On success data_ holds the MTEF; on
// failure it is empty, though container_kind_ keeps what was detected.
bool CMlMathType::ExtractMTEF(const uint8_t* bytes, int32_t length) {
  data_.clear();
  container_kind_ = k_not_recognised;
  // A null pointer with length 0 is let through; it matches no carrier and ends in error 13 from
  // ExtractMTData.
  if (length < 0 || (bytes == nullptr && length > 0)) {
    report_error(13, "CMlMathType::ExtractMTEF");
    return false;
  }
  input_ = std::string_view(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
  DetectFormat();
  bool extracted = ExtractMTData();
  // input_ only points into the caller's buffer, so it is dropped before returning on either path.
  // The readers copy what they need into data_.
  input_ = {};
  if (!extracted) {
    data_.clear();
    return false;
  }
  return true;
}

// The first match wins and later tests are not tried. If none matches, container_kind_ stays at
// the k_not_recognised set by ExtractMTEF.
void CMlMathType::DetectFormat() {
  const std::string_view in = input_;
  const int64_t length = static_cast<int64_t>(in.size());
  // The size word of a PICT has 16 bits, so only the low 16 bits of the length can be compared:
  // 70000 bytes count as 4464.
  const uint16_t short_length = static_cast<uint16_t>(length & 0xFFFF);

  for (std::string_view marker : k_text_markers) {
    if (in.find(marker) != std::string_view::npos) {
      container_kind_ = k_text_form;
      return;
    }
  }
  // PICT with its 512-byte file header: the picture size word counts the rest.
  if (fits(in, k_pict_header, 2) &&
      static_cast<int16_t>(short_length) - k_pict_header == static_cast<int16_t>(big_endian_16(in, k_pict_header))) {
    // For example, a file of 1000 bytes matches when the word at offset 512 is 488.
    container_kind_ = k_pict;
    return;
  }
  // Without the file header the size word comes first and counts the whole input.
  if (fits(in, 0, 2) && big_endian_16(in, 0) == short_length) {
    container_kind_ = k_pict;
    return;
  }
  if (fits(in, 0, wmf::placeable_header_size)) {
    auto le = little_endian(in);
    uint16_t sum = 0;
    // The checksum is the exclusive or of the ten words in the first 20 bytes, and is stored in
    // the word right after them, at offset 20.
    for (int i = 0; i < 10; ++i) sum ^= le.u16(static_cast<size_t>(2 * i));
    if (le.u32(0) == wmf::placeable_key && le.u16(20) == sum) {
      container_kind_ = k_placeable_metafile;
      return;
    }
  }
  if (fits(in, 0, wmf::header_size)) {
    // A metafile header: type 1 or 2, header size 9 words, and a file size
    // (in words, at offset 6) that the bytes hold.
    auto le = little_endian(in);
    uint16_t type = le.u16(0);
    // Widened to 64 bits before doubling, since a 32-bit word count times 2 can overflow. Bytes
    // after the stated size are accepted; a stated size beyond the input is not.
    int64_t size_in_bytes = static_cast<int64_t>(le.u32(6)) * 2;
    if ((type == 1 || type == 2) && le.u16(2) == 9 && size_in_bytes >= wmf::header_size && size_in_bytes <= length) {
      container_kind_ = k_plain_metafile;
      return;
    }
  }
  // memcmp below reads four bytes, so shorter input must not reach it.
  if (length >= 4) {
    for (const auto& head : k_raw_heads) {
      if (std::memcmp(in.data(), head.data(), head.size()) == 0) {
        container_kind_ = k_raw_mtef;
        return;
      }
    }
  }
}

// Each reader reports its own error, so a false result is passed on without a second report. Both
// metafile kinds share ReadWMF, which checks container_kind_ again to find where the records
// start.
bool CMlMathType::ExtractMTData() {
  bool read = false;
  switch (container_kind_) {
    case k_text_form:
      read = ReadEncoded();
      break;
    case k_pict:
      read = ReadPICT();
      break;
    case k_placeable_metafile:
    case k_plain_metafile:
      read = ReadWMF();
      break;
    case k_raw_mtef:
      read = ReadRawMTEF();
      break;
    default:
      report_error(13, "CMlMathType::ExtractMTData");
      return false;
  }
  if (read && data_.empty()) {
    // A carrier that holds no byte of MTEF (a length of 0, a terminator
    // before any code character) has no version byte to read.
    report_error(14, "CMlMathType::ExtractMTData");
    return false;
  }
  return read;
}

// Gathers code values across lines and decodes them only at the terminator, so groups of four may
// span line ends. Anything after the terminator is ignored; input that ends without one gives
// error 14.
bool CMlMathType::ReadEncoded() {
  const std::string_view in = input_;
  bool looking_for_header = true;
  char terminator = '!';
  std::vector<uint8_t> values;
  size_t line_start = 0;
  while (line_start < in.size()) {
    size_t line_end = in.find('\n', line_start);
    std::string line(in.substr(line_start, line_end == std::string_view::npos ? std::string_view::npos
                                                                               : line_end - line_start));
    line_start = line_end == std::string_view::npos ? in.size() : line_end + 1;

    // Lines ahead of the header may hold letters and digits that would pass as code characters, so
    // they are skipped whole.
    if (looking_for_header && line.find("MTEF") == std::string::npos) continue;
    if (line.find(k_annotation) != std::string::npos) {
      // MathML's annotation: "@" and "=" stand for "!" and "-".
      size_t prefix = line.find(k_annotation_prefix);
      if (prefix != std::string::npos) {
        // The prefix must go before the replacements: its own '@' would become '!' and end the
        // data at once.
        line.erase(0, prefix + k_annotation_prefix.size());
        replace_all(line, '@', '!');
        replace_all(line, '=', '-');
      }
    } else if (looking_for_header) {
      size_t p = line.find("MTEF");
      // The character on both sides of "MTEF" also closes the data: '!' for "MathType!MTEF!", '@'
      // for "MathType@MTEF@". If the two differ, '!' is kept. The bounds on p protect both index
      // reads.
      if (p >= 1 && p + 4 < line.size() && line[p - 1] == line[p + 4]) terminator = line[p - 1];
      // The rest of the header line after its line end (a file of CR-ended lines).
      size_t rest = line.find_first_of("\r\n", p);
      // Whatever else stands on the header line is dropped, as its letters and digits would be
      // decoded as data. With CR LF line ends only the CR remains, and it has no code value.
      line = rest == std::string::npos ? std::string() : line.substr(rest);
      looking_for_header = false;
    }
    for (char c : line) {
      if (c == terminator) {
        data_ = decode_code_values(values);
        return true;
      }
      // Line ends, spaces and other characters outside the code are passed over without breaking a
      // group.
      int8_t value = k_code_values[static_cast<uint8_t>(c)];
      if (value >= 0) values.push_back(static_cast<uint8_t>(value));
    }
  }
  report_error(14, "CMlMathType::ReadEncoded");
  return false;
}

bool CMlMathType::ReadPICT() {
  const std::string_view in = input_;
  // Searching from beyond the end finds nothing, so input shorter than 512 bytes ends in error 14.
  size_t tag = in.find("MATH", static_cast<size_t>(k_pict_header));
  if (tag == std::string_view::npos) {
    report_error(14, "CMlMathType::ReadPICT");
    return false;
  }
  // Three 16-bit fields follow the four tag bytes: flag, length and checksum. The MTEF starts
  // right after them.
  const int64_t fields = static_cast<int64_t>(tag) + 4;
  if (!fits(in, fields, 6)) {
    report_error(14, "CMlMathType::ReadPICT");
    return false;
  }
  const uint16_t flag = big_endian_16(in, fields);
  // Read as signed, so a stored length above 32767 turns negative and is refused below.
  const int16_t length = static_cast<int16_t>(big_endian_16(in, fields + 2));
  const uint16_t checksum = big_endian_16(in, fields + 4);
  if (length < 0 || !fits(in, fields + 6, length)) {
    report_error(14, "CMlMathType::ReadPICT");
    return false;
  }
  std::string_view mtef = in.substr(static_cast<size_t>(fields + 6), static_cast<size_t>(length));
  // The checksum is compared only when the flag is 1. It is the plain sum of the MTEF bytes, kept
  // to 16 bits.
  if (flag == 1) {
    uint16_t sum = 0;
    for (char c : mtef) sum = static_cast<uint16_t>(sum + static_cast<uint8_t>(c));
    if (sum != checksum) {
      report_error(14, "CMlMathType::ReadPICT");
      return false;
    }
  }
  data_.assign(mtef.begin(), mtef.end());
  return true;
}

// Walks the metafile records and takes the MTEF from the first escape record that carries a known
// signature and a positive length.
bool CMlMathType::ReadWMF() {
  const std::string_view in = input_;
  auto le = little_endian(in);
  int64_t at = (container_kind_ == k_placeable_metafile ? wmf::placeable_header_size : 0) + wmf::header_size;
  while (fits(in, at, 6)) {
    const int64_t words = le.u32(static_cast<size_t>(at));
    const uint16_t function = le.u16(static_cast<size_t>(at) + 4);
    // A record's size counts its own 6-byte head, so it is at least 3 words. A size of 0 would
    // leave the position unchanged and loop forever.
    if (words < 3) break;
    const int64_t parameters = at + 6;
    const int64_t count = words * 2 - 6;
    // Moved on before any continue below, so each skipped record still leads to the next. A record
    // of 20 words has 34 bytes of parameters.
    at = parameters + count;
    if (function != wmf::escape) continue;
    if (!fits(in, parameters, count)) break;
    std::string_view p = in.substr(static_cast<size_t>(parameters), static_cast<size_t>(count));

    int64_t start = 0;
    int16_t length = 0;
    auto p_le = little_endian(p);
    // The signature fills bytes 4 to 13, the length is at 14 and the MTEF follows at 16.
    if (p.size() >= 16 && p.substr(4, 10) == "MathTypeUU") {
      length = static_cast<int16_t>(p_le.u16(14));
      start = 16;
    } else if (p.size() >= 43 && p.substr(22, 20) == "Design Science, Inc.") {
      // Here the length stands before the signature, which fills bytes 22 to 41; the MTEF begins
      // at 43, one byte past the signature's end.
      length = static_cast<int16_t>(p_le.u16(18));
      start = 43;
    }
    // Other escape records leave the length at 0 and are passed over, as are stored lengths of 0
    // or below.
    if (length <= 0) continue;
    if (!fits(p, start, length)) break;
    std::string_view mtef = p.substr(static_cast<size_t>(start), static_cast<size_t>(length));
    data_.assign(mtef.begin(), mtef.end());
    return true;
  }
  report_error(14, "CMlMathType::ReadWMF");
  return false;
}

bool CMlMathType::ReadRawMTEF() {
  data_.assign(input_.begin(), input_.end());
  return true;
}
