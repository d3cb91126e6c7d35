#include "platform/core_load.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace vq::platform {

core_times parse_core_times(std::string_view text) {
  core_times out;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // "cpu" alone is the whole machine's line.
    if (line.size() < 4 || line.substr(0, 3) != "cpu" || line[3] < '0' || line[3] > '9') continue;
    line.remove_prefix(3);
    unsigned core = 0;
    auto [at, ec] = std::from_chars(line.data(), line.data() + line.size(), core);
    if (ec != std::errc() || core >= 4096) continue;
    // user nice system idle iowait irq softirq steal: the rest (guests) is counted in user already.
    uint64_t field[8] = {};
    size_t read = 0;
    const char* const stop = line.data() + line.size();
    for (; read < 8; ++read) {
      while (at < stop && *at == ' ') ++at;
      auto [next, fec] = std::from_chars(at, stop, field[read]);
      if (fec != std::errc()) break;
      at = next;
    }
    if (read < 5) continue;
    if (out.cores.size() <= core) out.cores.resize(core + 1);
    out.cores[core].busy = field[0] + field[1] + field[2] + field[5] + field[6] + field[7];
    out.cores[core].idle = field[3] + field[4];
  }
  return out;
}

core_times read_core_times() {
  std::ifstream in("/proc/stat", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parse_core_times(text);
}

uint64_t parse_process_ticks(std::string_view text) {
  // The name, in parentheses, may hold anything: the fields count from its end.
  const size_t name_end = text.rfind(')');
  if (name_end == std::string_view::npos) return 0;
  text.remove_prefix(name_end + 1);
  // utime and stime are the 12th and 13th fields after the name.
  uint64_t ticks = 0;
  for (int field = 1; field <= 13; ++field) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const size_t end = std::min(text.find(' '), text.size());
    if (field >= 12) {
      uint64_t value = 0;
      if (std::from_chars(text.data(), text.data() + end, value).ec != std::errc()) return 0;
      ticks += value;
    }
    text.remove_prefix(end);
  }
  return ticks;
}

uint64_t read_process_ticks(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parse_process_ticks(text);
}

double core_busy_share(const core_times& before, const core_times& after, int core) {
  if (core < 0 || static_cast<size_t>(core) >= before.cores.size() || static_cast<size_t>(core) >= after.cores.size())
    return -1;
  const core_ticks& a = before.cores[static_cast<size_t>(core)];
  const core_ticks& b = after.cores[static_cast<size_t>(core)];
  if (b.busy < a.busy || b.idle < a.idle) return -1;  // a core taken off line and back counts again from zero
  const uint64_t busy = b.busy - a.busy, total = busy + (b.idle - a.idle);
  return total == 0 ? -1 : static_cast<double>(busy) / static_cast<double>(total);
}

}  // namespace vq::platform
