#include "tests/readers/realworld_corpus.h"

#include <sstream>

#include "tests/support/test_env.h"

namespace realworld {
namespace {

std::string folder() { return (vq::test::data_dir() / "realworld").string(); }

std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, separator)) fields.push_back(field);
  return fields;
}

std::vector<std::string> data_lines(const std::string& file) {
  std::vector<std::string> lines;
  std::stringstream in(vq::test::read_file(folder() + "/" + file));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::vector<equation> read_equations() {
  std::vector<equation> equations;
  for (const std::string& line : data_lines("equations.tsv")) {
    std::vector<std::string> f = split(line, '\t');
    if (f.size() < 4) continue;
    equations.push_back({f[0], f[1] == "display", f[2], f[3]});
  }
  return equations;
}

std::string delimited_latex(const equation& e) {
  return e.display ? "\\[" + e.latex + "\\]" : "$" + e.latex + "$";
}

std::string producer_mathml(const std::string& producer, const std::string& id) {
  return vq::test::read_file(folder() + "/" + producer + "/" + id + ".mml");
}

std::vector<std::string> expected_failures(const std::string& kind) {
  std::vector<std::string> ids;
  for (const std::string& line : data_lines("failing.tsv")) {
    std::vector<std::string> f = split(line, '\t');
    if (f.size() >= 2 && f[0] == kind) ids.push_back(f[1]);
  }
  return ids;
}

}  // namespace realworld
