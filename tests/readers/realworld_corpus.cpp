/*
 * Loads the corpus from the test data folder: tab-separated lists become records, and the id in a
 * record, with a producer's name, gives the path of a MathML file. The lists share one line reader
 * and one splitter, and rows with too few fields are dropped silently. Files are read again on
 * each call; only the entity table is kept.
 */
#include "tests/readers/realworld_corpus.h"

#include <filesystem>
#include <map>
#include <sstream>

#include "tests/support/test_env.h"

namespace realworld {
namespace {

std::string folder() { return (vq::test::data_dir() / "realworld").string(); }

// Empty fields in the middle are kept, but a trailing separator adds none: "a\tb\t" gives two
// fields, so a row with an empty last column counts as one shorter.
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
    // Must come before the empty test, so that a lone "\r" counts as blank and no "\r" stays in
    // the last field.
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

bool has_producer_mathml(const std::string& producer, const std::string& id) {
  return std::filesystem::exists(folder() + "/" + producer + "/" + id + ".mml");
}

std::vector<handwritten> read_handwritten() {
  std::vector<handwritten> files;
  for (const std::string& line : data_lines("handwritten.tsv")) {
    std::vector<std::string> f = split(line, '\t');
    if (f.size() >= 3) files.push_back({f[0], f[1], f[2]});
  }
  return files;
}

std::string with_numeric_references(const std::string& mathml) {
  static const std::map<std::string, std::string> entities = [] {
    std::map<std::string, std::string> table;
    const std::string dtd = vq::test::read_file(vq::test::data_dir() / ".." / ".." / "resources" / "dtd" / "mathml.dtd");
    for (size_t at = dtd.find("<!ENTITY "); at != std::string::npos; at = dtd.find("<!ENTITY ", at + 1)) {
      const size_t name_end = dtd.find(' ', at + 9);
      const size_t open = dtd.find('"', name_end);
      const size_t close = open == std::string::npos ? open : dtd.find('"', open + 1);
      if (close == std::string::npos) break;
      // The 9 is the length of "<!ENTITY ". For <!ENTITY ab "cd"> at 0, name_end is 11, open 12
      // and close 15, which stores "cd" under "ab".
      table[dtd.substr(at + 9, name_end - at - 9)] = dtd.substr(open + 1, close - open - 1);
    }
    return table;
  }();
  std::string out;
  for (size_t i = 0; i < mathml.size(); ++i) {
    const size_t semi = mathml[i] == '&' ? mathml.find(';', i) : std::string::npos;
    // The limit allows names of up to 38 characters, so a stray "&" far from a semicolon stays
    // plain text.
    if (semi != std::string::npos && semi - i < 40) {
      const auto found = entities.find(mathml.substr(i + 1, semi - i - 1));
      if (found != entities.end()) {
        out += found->second;
        // The loop's increment then steps past the semicolon; the replacement is not scanned
        // again, so an "&" in it stays as it is.
        i = semi;
        continue;
      }
    }
    out += mathml[i];
  }
  return out;
}

std::vector<std::string> expected_failures(const std::string& kind) {
  std::vector<std::string> ids;
  for (const std::string& line : data_lines("failing.tsv")) {
    std::vector<std::string> f = split(line, '\t');
    // An id listed twice is returned twice; the corpus checks erase one entry per equation, so the
    // second would be reported as left over.
    if (f.size() >= 2 && f[0] == kind) ids.push_back(f[1]);
  }
  return ids;
}

}  // namespace realworld
