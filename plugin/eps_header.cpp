/*
 * Reads the comment lines at the head of an EPS as plain text and takes from them the box, the
 * baseline, the guide switch and the embedded equation data. Everything rests on two helpers, one
 * counting line ends up to a cap and one cutting out a line by number; the scanners loop over
 * these and test each line's prefix. The parsers use fixed columns and expect a line whose prefix
 * has already been matched. No state is kept between calls.
 */
#include "plugin/eps_header.h"

#include <optional>

#include "plugin/byte_buffer.h"
#include "plugin/host/PMString.h"
#include "plugin/stream_bytes.h"

namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

bool starts_with(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

// Goes from the highest byte down, so the lowest ends up in the low bits. The caller makes sure
// that four bytes exist from `at` on.
std::uint32_t le32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

// The PostScript of EPS bytes: a DOS EPS names its place in a 30-byte header.
std::optional<std::string_view> postscript_part(std::string_view bytes) {
  constexpr std::string_view dos_magic = "\xC5\xD0\xD3\xC6";
  constexpr std::size_t dos_header = 30;
  if (!starts_with(bytes, dos_magic)) return bytes;
  if (bytes.size() < dos_header) return std::nullopt;
  const std::uint32_t offset = le32(bytes, 4), length = le32(bytes, 8);
  // The second test subtracts instead of adding, so large header values cannot wrap round, and the
  // first test keeps that subtraction from going below zero. In a 100-byte file with offset 30, a
  // length of 70 passes and 71 fails.
  if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
  return bytes.substr(offset, length);
}

double field_value(std::string_view field) {
  return PMString(std::string(field.substr(0, k_eps_field_limit))).GetAsDouble();
}

}  // namespace

std::int32_t count_eps_lines(std::string_view bytes) {
  std::int32_t n = 0;
  for (const char c : bytes) {
    // A CR LF pair counts twice, so "a\r\nb\n" has three line ends and an empty line between "a"
    // and "b".
    if (!is_line_end(c)) continue;
    if (++n > k_eps_line_end_limit) break;
  }
  return n;
}

// Walks from the first byte on every call, so callers need no position of their own. Asking for a
// line beyond the last gives an empty string, the same as a blank line.
std::string get_eps_line(std::string_view bytes, std::int32_t n, std::size_t buffer_size) {
  std::size_t pos = 0;
  for (std::int32_t ends = 0; ends < n; ++pos) {
    if (pos >= bytes.size()) return {};
    if (is_line_end(bytes[pos])) ++ends;
  }
  std::size_t end = pos;
  while (end < bytes.size() && !is_line_end(bytes[end])) ++end;
  const std::size_t keep = buffer_size > 0 ? buffer_size - 1 : 0;
  return std::string(bytes.substr(pos, end - pos < keep ? end - pos : keep));
}

bool starts_with_bounding_box(std::string_view line) { return starts_with(line, "%%BoundingBox:"); }
bool starts_with_baseline(std::string_view line) { return starts_with(line, "%%Baseline:"); }
bool starts_with_show_baseline(std::string_view line) { return starts_with(line, "/SHOWBSLINE"); }
bool starts_with_data_begin(std::string_view line) { return starts_with(line, "%%VQFDataBegin"); }
bool starts_with_data_end(std::string_view line) { return starts_with(line, "%%VQFDataEnd"); }

void parse_eps_bounding_box(std::string_view line, PMRect& rect) {
  double v[4] = {0, 0, 0, 0};
  // Skips the 14 characters of "%%BoundingBox:" and one blank.
  std::string_view rest = line.size() > 15 ? line.substr(15) : std::string_view();
  for (double& x : v) {
    // One blank parts the numbers: "%%BoundingBox: 0 -4 60 12" gives left 0, top -4, right 60 and
    // bottom 12.
    const std::size_t blank = rest.find(' ');
    x = field_value(rest.substr(0, blank));
    if (blank == std::string_view::npos) {
      rest = {};
    } else {
      rest = rest.substr(blank + 1);
    }
  }
  rect.left = v[0];
  rect.top = v[1];
  rect.right = v[2];
  rect.bottom = v[3];
}

double parse_eps_baseline(std::string_view line) {
  // The prefix has 11 characters and a blank follows, so the number starts at column 12; a line
  // that ends before it means 0.
  if (line.size() <= 12) return 0;
  const std::string_view rest = line.substr(12);
  const std::size_t end = rest.find_first_of(" \r\n");
  return field_value(rest.substr(0, end));
}

// A line too short to hold the switch counts as on.
bool parse_eps_show_baseline(std::string_view line) { return line.size() <= 12 || line[12] != '0'; }

void scan_eps_header(std::string_view bytes, PMRect& rect, float& baseline, bool& show_baseline) {
  rect.top = 0;
  rect.bottom = 0;
  baseline = 0;
  bool box = false, base = false, flag = false;
  const std::int32_t n = count_eps_lines(bytes);
  // Stops early once all three are found. Text after the last line end is not looked at, because n
  // counts ends rather than lines.
  for (std::int32_t k = 0; k < n && !(box && base && flag); ++k) {
    const std::string line = get_eps_line(bytes, k);
    if (!box && starts_with_bounding_box(line)) {
      parse_eps_bounding_box(line, rect);
      box = true;
    } else if (!base && starts_with_baseline(line)) {
      baseline = static_cast<float>(parse_eps_baseline(line));
      base = true;
    } else if (!flag && starts_with_show_baseline(line)) {
      show_baseline = parse_eps_show_baseline(line);
      flag = true;
    }
  }
}

bool is_equation_eps(std::string_view bytes) {
  // For a DOS EPS the checks run on the part its header points to, since the file itself does not
  // begin with "%!PS-Adobe".
  const std::optional<std::string_view> ps = postscript_part(bytes);
  if (!ps || !starts_with(*ps, "%!PS-Adobe")) return false;
  bool box = false, data = false;
  const std::int32_t n = count_eps_lines(*ps);
  for (std::int32_t k = 0; k < n && !(box && data); ++k) {
    const std::string line = get_eps_line(*ps, k);
    box = box || starts_with_bounding_box(line);
    data = data || starts_with_data_begin(line);
  }
  return box && data;
}

bool read_eps_header(IPMStream* stream, PMRect& rect, float& baseline, bool& show_baseline) {
  const std::optional<byte_buffer> bytes = read_stream_to_new_buffer(stream);
  if (!bytes) return false;
  scan_eps_header(bytes->view(), rect, baseline, show_baseline);
  return true;
}

bool read_eps_data_block(std::string_view bytes, std::string& out) {
  const std::int32_t n = count_eps_lines(bytes);
  std::int32_t begin = -1;
  for (std::int32_t k = 0; k < n; ++k) {
    if (starts_with_data_begin(get_eps_line(bytes, k))) {
      begin = k;
      break;
    }
  }
  if (begin < 0) return false;
  out.clear();
  // Runs up to and including n, so data after the last counted line end is taken as well. A block
  // without a closing line ends there.
  for (std::int32_t k = begin + 1; k <= n; ++k) {
    const std::string line = get_eps_line(bytes, k);
    if (starts_with_data_end(line)) break;
    // Drops the three characters of "%% ". The empty lines that CR LF pairs produce fall out here
    // too.
    if (line.size() > 3) out.append(line, 3, std::string::npos);
  }
  return true;
}
