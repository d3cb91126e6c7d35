#pragma once
// What the processes of a batch run spend: processor seconds and page faults.
// The run's own process and its ended children are counted by the kernel for
// it; the workers are forked by the fork server, so what they spend is read
// from it: its own costs, those of its workers that ended, and those of the
// workers alive (kept for the next run, or not reaped yet).
#include <sys/types.h>

struct process_costs {
  double cpu_seconds = 0;
  double faults = 0;
  process_costs& operator+=(const process_costs& o) {
    cpu_seconds += o.cpu_seconds;
    faults += o.faults;
    return *this;
  }
  process_costs operator-(const process_costs& o) const { return {cpu_seconds - o.cpu_seconds, faults - o.faults}; }
};

// getrusage's costs of RUSAGE_SELF or RUSAGE_CHILDREN.
process_costs costs_of(int who);

// The fork server's costs with those of every worker it forked, ended or
// alive; nothing when there is no fork server (its workers are then this
// process's children, counted by costs_of(RUSAGE_CHILDREN) once they end).
process_costs fork_server_costs();

// One process's costs from its /proc stat line: its own, and with `children`
// those of its ended children too; nothing when the process is gone.
process_costs proc_stat_costs(pid_t pid, bool children);
