// The command-line converter, run as a user runs it: a file it cannot read is
// told in the words File Open tells it in, on one line of standard error,
// never with a place inside the converter.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/test_env.h"

namespace {

struct run_result {
  int status = -1;
  std::string error;  // the first line of standard error (a sanitizer's report may follow)
};

run_result run_convert(const std::string& option, const std::filesystem::path& file) {
  const std::string command =
      std::string(VQ_CONVERT_TOOL) + " " + option + " '" + file.string() + "' 2>&1 >/dev/null";
  run_result out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.error.append(buffer, n);
  const int status = ::pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  out.error.resize(std::min(out.error.size(), out.error.find('\n') + 1));
  return out;
}

TEST(convert_tool, AFileTheReaderRefusesIsToldInTheUsersWords) {
  const std::filesystem::path dir = vq::test::sandbox_dir() / "convert_tool";
  std::filesystem::create_directories(dir);
  const struct {
    const char* name;
    const char* option;
    const char* text;
    const char* told;
  } files[] = {
      {"cut.mml", "--from-mathml", "<math><mfrac><mi>a</mi><mi>b",
       "convert: Error while Importing MathML!! Parse error.\n"},
      {"cut.tex", "--from-latex", "$\\frac{a}{", "convert: Error while Importing LaTeX!! Illegal Latex format.\n"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    std::ofstream(dir / f.name, std::ios::binary) << f.text;
    const run_result got = run_convert(f.option, dir / f.name);
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.error, f.told);
  }
}

}  // namespace
