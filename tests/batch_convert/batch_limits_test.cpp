// A source its reader refuses at an equation limit: the log names the limit, in
// the user's words, and no reader of another kind takes the file instead.
#include <gtest/gtest.h>

#include <string>

#include "batch/convert/CBatchConverter.h"
#include "core/base/input_refusal.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/test_env.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

std::string repeated(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// An element's attributes "a0=\"1\" a1=\"1\" ...".
std::string attributes(int count) {
  std::string out;
  for (int k = 0; k < count; ++k) out += " a" + std::to_string(k) + "=\"1\"";
  return out;
}

TEST(BatchLimits, ASourceRefusedAtALimitLogsTheLimit) {
  const fs::path dir = fresh_folder("BatchLimits");
  fs::create_directories(dir / "out");
  const struct {
    const char* file;
    std::string text;
    input_refusal why;
  } cases[] = {
      {"chain.amath", repeated("sqrt ", 20000) + "x", input_refusal::too_deep},
      {"chain.txt", repeated("sqrt ", 20000) + "x", input_refusal::too_deep},
      {"fences.tex", "$" + repeated("\\left(", 3000) + "x" + repeated("\\right)", 3000) + "$", input_refusal::too_deep},
      {"grid.tex", "$\\begin{matrix}" + repeated("a\\\\", 40) + "a\\end{matrix}$", input_refusal::table_too_large},
      {"roots.mathtxt", repeated("squareroot ", 3000) + "x", input_refusal::too_deep},
      {"attributes.mml", "<math><mi" + attributes(257) + ">x</mi></math>",
       input_refusal::too_many_attributes},
  };
  batch_settings s = settings_for(dir / "out", target_mathml);
  s.log_on = 1;
  s.log_file_path = dir / "run.log";
  {
    CBatchConverter converter(s);
    for (const auto& c : cases) {
      write_text(dir / c.file, c.text);
      EXPECT_FALSE(converter.ConvertFile((dir / c.file).string())) << c.file;
      EXPECT_EQ(converter.ErrorText(), input_refusal_message(c.why)) << c.file;
    }
    EXPECT_EQ(converter.converted(), 0);
  }
  const std::string log = read_text(dir / "run.log");
  EXPECT_NE(log.find("\r\n Convert: " + (dir / "chain.amath").string() + "\r\n      To: " +
                     (dir / "out" / "chain.html").string() + "\r\n  Error:" +
                     input_refusal_message(input_refusal::too_deep) + "\r\n"),
            std::string::npos)
      << log;
}

}  // namespace
