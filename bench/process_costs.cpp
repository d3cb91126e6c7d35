#include "bench/process_costs.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "batch/convert/batch_fork_server.h"

namespace {

// The fields of a /proc stat line after the command name (which may hold
// blanks and parentheses): the first is the state, field 3 of the line.
std::vector<std::string> stat_fields(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t name_end = line.rfind(')');
  if (name_end == std::string::npos) return {};
  std::istringstream rest(line.substr(name_end + 1));
  std::vector<std::string> fields;
  for (std::string f; rest >> f;) fields.push_back(f);
  return fields;
}

// Field n (1-based, as proc(5) numbers them) of a stat line's fields.
double field(const std::vector<std::string>& fields, size_t n) {
  return n >= 3 && n - 3 < fields.size() ? std::strtod(fields[n - 3].c_str(), nullptr) : 0.0;
}

}  // namespace

process_costs costs_of(int who) {
  rusage u{};
  ::getrusage(who, &u);
  process_costs c;
  for (const timeval& t : {u.ru_utime, u.ru_stime}) c.cpu_seconds += static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
  c.faults = static_cast<double>(u.ru_minflt + u.ru_majflt);
  return c;
}

process_costs proc_stat_costs(pid_t pid, bool children) {
  const std::vector<std::string> f = stat_fields(pid);
  if (f.empty()) return {};
  static const double ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
  // minflt 10, cminflt 11, majflt 12, cmajflt 13, utime 14, stime 15, cutime 16, cstime 17.
  process_costs c;
  c.cpu_seconds = (field(f, 14) + field(f, 15) + (children ? field(f, 16) + field(f, 17) : 0.0)) / ticks;
  c.faults = field(f, 10) + field(f, 12) + (children ? field(f, 11) + field(f, 13) : 0.0);
  return c;
}

process_costs fork_server_costs() {
  const pid_t server = batch_fork_server_pid();
  if (server <= 0) return {};
  // A worker collected while the others are read would be counted twice or
  // not at all: the reading is taken again until the fork server's own line
  // is the same before and after it.
  for (int attempt = 0;; ++attempt) {
    const process_costs before = proc_stat_costs(server, true);
    process_costs c = before;
    // The workers alive: the fork server's children (it runs one thread).
    const std::string id = std::to_string(server);
    std::ifstream children("/proc/" + id + "/task/" + id + "/children");
    for (pid_t pid = 0; children >> pid;) c += proc_stat_costs(pid, false);
    const process_costs after = proc_stat_costs(server, true);
    if ((after.cpu_seconds == before.cpu_seconds && after.faults == before.faults) || attempt == 8) return c;
  }
}
