#!/usr/bin/env python3
"""Two builds of a Google Benchmark program side by side, in one run: each row
is run by the first program, then by the second, in turn, several times
(median of the runs), with each row's processor time and, for rows by size,
how the time per KB grows from the smallest size to the largest.

    bench/side-by-side.py PROGRAM_A PROGRAM_B --filter REGEX [--runs N]

PROGRAM_A is the build after a change, PROGRAM_B the one before it (a release
build of main). Run by hand, never in CI.
"""
import json
import re
import statistics
import subprocess
import sys

from bench_args import arg


def rows(program, pattern):
    listed = subprocess.run([program, "--benchmark_list_tests", f"--benchmark_filter={pattern}"],
                            capture_output=True, text=True, check=True).stdout.split()
    return listed


def cpu_ms(program, row):
    done = subprocess.run([program, f"--benchmark_filter=^{re.escape(row)}$", "--benchmark_format=json"],
                          capture_output=True, text=True, check=True)
    result = json.loads(done.stdout)["benchmarks"][0]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[result["time_unit"]]
    return result["cpu_time"] * scale


def main():
    if len(sys.argv) < 3 or sys.argv[1].startswith("--"):
        sys.stderr.write(__doc__)
        return 2
    programs = sys.argv[1:3]
    pattern = arg("--filter", ".")
    runs = int(arg("--runs", "3"))
    times = {}
    for row in rows(programs[0], pattern):
        for _ in range(runs):
            for p in programs:
                times.setdefault((row, p), []).append(cpu_ms(p, row))
    print("| row | processor ms after | before | after / before |")
    print("|---|---|---|---|")
    per_kb = {}
    for row, p in times:
        if p != programs[0]:
            continue
        after = statistics.median(times[(row, programs[0])])
        before = statistics.median(times[(row, programs[1])])
        print(f"| {row} | {after:.3f} | {before:.3f} | {after / before:.2f} |")
        name, _, size = row.rpartition("/")
        if size.isdigit():
            per_kb.setdefault(name, {})[int(size)] = (after / (int(size) / 1024), before / (int(size) / 1024))
    if per_kb:
        print()
        print("| row | per-KB growth, smallest to largest size, after | before |")
        print("|---|---|---|")
        for name, sizes in per_kb.items():
            small, large = sizes[min(sizes)], sizes[max(sizes)]
            print(f"| {name} | {large[0] / small[0]:.2f} | {large[1] / small[1]:.2f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
