// The benchmarks' main: batch runs fork their workers from a fork server, as
// the program's do.
#include <benchmark/benchmark.h>

#include "batch/convert/batch_fork_server.h"

int main(int argc, char** argv) {
  start_batch_fork_server();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
