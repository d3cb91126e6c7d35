#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "tests/support/test_env.h"

int main(int argc, char** argv) {
  // Create the sandbox before any test (or static state) can look at HOME.
  const std::filesystem::path sandbox = vq::test::sandbox_dir();
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(sandbox, ignored);
  return result;
}
