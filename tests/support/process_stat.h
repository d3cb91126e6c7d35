#pragma once
// What /proc tells of a process, for tests that check which processes a run
// started, stopped or left behind.
#include <sys/types.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vq::test {

// The fields of /proc/<pid>/stat after the command name, which may itself
// hold spaces and parentheses: [0] is the state letter, [1] the parent's id.
// Empty when the process is gone.
inline std::vector<std::string> process_stat_fields(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::vector<std::string> fields;
  const size_t name_end = line.rfind(')');
  if (name_end == std::string::npos) return fields;
  std::istringstream rest(line.substr(name_end + 1));
  for (std::string field; rest >> field;) fields.push_back(field);
  return fields;
}

// The state letter of process `pid` ('T' stopped, 'Z' ended and not
// collected), or 0 when it is gone.
inline char process_state(pid_t pid) {
  const std::vector<std::string> fields = process_stat_fields(pid);
  return fields.empty() || fields[0].empty() ? 0 : fields[0][0];
}

// The parent of process `pid`, -1 when it is gone.
inline pid_t process_parent(pid_t pid) {
  const std::vector<std::string> fields = process_stat_fields(pid);
  return fields.size() < 2 ? -1 : static_cast<pid_t>(std::stol(fields[1]));
}

// The processor time process `pid` used so far (user and system), in clock
// ticks; -1 when it is gone.
inline long long process_cpu_ticks(pid_t pid) {
  const std::vector<std::string> fields = process_stat_fields(pid);
  return fields.size() < 13 ? -1 : std::stoll(fields[11]) + std::stoll(fields[12]);
}

}  // namespace vq::test
