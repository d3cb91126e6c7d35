#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "batch/convert/batch_fork_server.h"
#include "batch/convert/batch_worker_pool.h"
#include "core/layout/row_tail.h"
#include "platform/fonts/font_service.h"
#include "tests/support/test_env.h"

namespace vq::test {

std::chrono::milliseconds product_slow_file_bound() {
  static const std::chrono::milliseconds bound = default_slow_file_bound();
  return bound;
}

}  // namespace vq::test

int main(int argc, char** argv) {
  // Create the sandbox before any test (or static state) can look at HOME.
  const std::filesystem::path sandbox = vq::test::sandbox_dir();
  // Before the fork server starts: its workers look for the fonts too.
  if (const auto fonts = vq::test::font_dir_to_name(vq::platform::project_font_dirs()))
    ::setenv("VQ_FONT_DIR", fonts->c_str(), 1);
  // Batch workers are forked from a process that runs one thread, as the
  // program's are; it sees the sandbox.
  start_batch_fork_server();
  // Whatever reads the places of a long row's kept tail without settling it
  // finds them far off.
  tail_guard().far_off = true;
  // A busy machine makes any file slow: a run's summary names none but where
  // a test sets its pool's bound. The program's own bound is kept for the test of it.
  vq::test::product_slow_file_bound();
  default_slow_file_bound() = std::chrono::hours(24);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(sandbox, ignored);
  return result;
}
