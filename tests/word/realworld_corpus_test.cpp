// The Word documents of the real-world corpus, made by pandoc (Office Math)
// and LibreOffice (Office Math, and "Equation.3" objects in .doc files) from
// the corpus's LaTeX: every equation is imported, written back as MathML, and
// its characters are compared with the MathML KaTeX makes of the same LaTeX.
// Where LibreOffice itself lost part of an equation before it wrote the file
// (word/libreoffice-loss.tsv names the equation, the reason, and which of
// LibreOffice's own readings holds what the file really carries), the
// equation is compared with that reading instead (word/libreoffice/, made by
// tools/realworld/make-word-libreoffice-reference), so that our damage still
// shows. The equations that differ today are listed in word/failing.tsv; the
// list may only shrink (an equation on it that now matches fails the test too,
// so that it is taken off). An id for which the producer wrote no equation
// (number 0 in the manifest) is not counted. VQ_UPDATE_GOLDENS=1 rewrites the
// failing list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "import/word/word_equation_import.h"
#include "import/word/word_import_log.h"
#include "tests/support/mathml_characters.h"
#include "tests/support/test_env.h"
#include "tests/word/word_test_support.h"

namespace {

namespace fs = std::filesystem;

fs::path corpus() { return vq::test::data_dir() / "realworld"; }

// "pandoc-fonts.docx" -> "pandoc-docx"; "lo-fonts.doc" -> "lo-doc".
std::string route_of(const std::string& document) {
  return document.substr(0, document.find('-')) + "-" + document.substr(document.rfind('.') + 1);
}

std::vector<std::string> tab_fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
  return fields;
}

std::vector<std::vector<std::string>> read_rows(const fs::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') rows.push_back(tab_fields(line));
  return rows;
}

// The characters of a MathML text, with what the Word producers lose folded too.
std::string characters(const std::string& mathml) {
  return vq::test::mathml_characters(mathml, vq::test::spellings::word_documents);
}

// Our MathML of an equation file, as the editor exports it; empty when refused.
std::string mathml_of(const fs::path& file) {
  ceqn doc;
  if (!read_native_document(doc, vq::test::read_file(file))) return {};
  MathMLExportSettings options;
  options.MathMLExpEntity = 0;
  std::string mathml;
  if (!convert_vqf_to_mathml(write_native_document(doc), mathml, options, "", "", "")) return {};
  return mathml;
}

TEST(word_realworld_corpus, EquationsShowKatexCharacters) {
  const fs::path folder = corpus() / "word";
  std::map<std::string, std::map<int, std::string>> ids;  // document -> number -> id
  size_t not_written = 0;
  for (const auto& row : read_rows(folder / "manifest.tsv")) {
    if (std::stoi(row[1]) == 0) ++not_written;
    else ids[row[0]][std::stoi(row[1])] = row[2];
  }
  ASSERT_FALSE(ids.empty());

  // route<TAB>id -> the folder of word/libreoffice/ whose MathML is the reference.
  std::map<std::string, std::string> libreoffice_reference;
  for (const auto& row : read_rows(folder / "libreoffice-loss.tsv")) {
    ASSERT_EQ(row.size(), 4u) << "libreoffice-loss.tsv: route, id, reference, why";
    libreoffice_reference[row[0] + "\t" + row[1]] = row[2];
  }

  std::set<std::string> failing, listed;
  std::map<std::string, std::string> why;
  size_t total = 0, libreoffice_losses = 0;
  for (const auto& [document, numbers] : ids) {
    const fs::path out = fresh_folder("corpus_" + document);
    word_import_log log(false);
    std::vector<std::string> files;
    word_equation_import((folder / document).string(), out.string(), (out / "images").string(), "eq", false,
                         false, 1, 0, "", &log, &files);
    std::map<int, fs::path> by_number;
    for (const std::string& f : files) {
      const std::string stem = fs::path(f).stem().string();
      by_number[std::stoi(stem.substr(stem.rfind('_') + 1))] = f;
    }
    for (const auto& [number, id] : numbers) {
      ++total;
      const std::string key = route_of(document) + "\t" + id;
      const std::string katex = characters(vq::test::read_file(corpus() / "katex" / (id + ".mml")));
      std::string expected = katex;
      const auto lost = libreoffice_reference.find(key);
      if (lost != libreoffice_reference.end()) {
        const fs::path reference = folder / "libreoffice" / lost->second / (id + ".mml");
        ASSERT_TRUE(fs::exists(reference)) << reference;
        expected = characters(vq::test::read_file(reference));
        EXPECT_NE(expected, katex) << "LibreOffice keeps " << key << ": take it off libreoffice-loss.tsv";
        ++libreoffice_losses;
      }
      const auto file = by_number.find(number);
      const std::string ours = file == by_number.end() ? std::string() : mathml_of(file->second);
      const std::string got = characters(ours);
      if (!ours.empty() && got == expected) continue;
      failing.insert(key);
      why[key] = ours.empty() ? "not imported"
                              : got + "  (" + (lost == libreoffice_reference.end() ? "KaTeX" : "LibreOffice") + ": " +
                                    expected + ")";
    }
  }
  for (const auto& row : read_rows(folder / "failing.tsv")) listed.insert(row[0] + "\t" + row[1]);

  if (std::getenv("VQ_UPDATE_GOLDENS")) {
    std::ofstream list(folder / "failing.tsv");
    list << "# route\tid: equations whose MathML differs from KaTeX's (or LibreOffice's own, where LibreOffice lost\n"
            "# part of the equation before it wrote the file) today; this list may only shrink\n";
    for (const std::string& key : failing) list << key << "\n";
  }
  for (const std::string& key : failing)
    EXPECT_TRUE(listed.contains(key)) << "now differs: " << key << ": " << why[key];
  for (const std::string& key : listed)
    EXPECT_TRUE(failing.contains(key)) << "now matches, take it off word/failing.tsv: " << key;
  std::map<std::string, std::pair<size_t, size_t>> per_route;  // route -> failing, total
  for (const auto& [document, numbers] : ids) per_route[route_of(document)].second += numbers.size();
  for (const std::string& key : failing) ++per_route[key.substr(0, key.find('\t'))].first;
  for (const auto& [route, counts] : per_route)
    std::cout << route << ": " << counts.first << " of " << counts.second << " differ\n";
  std::cout << failing.size() << " of " << total << " equations differ from KaTeX or from LibreOffice's own reading ("
            << libreoffice_losses << " compared with LibreOffice's, " << not_written
            << " the producers did not write)\n";
  // Our own faults stay at 5 % of the corpus at most.
  EXPECT_LE(failing.size() * 20, total) << failing.size() << " of " << total;
}

}  // namespace
