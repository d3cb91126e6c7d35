/*
 * Lists the equation files the export tests run on, loads them into an editor, reads the page
 * rectangle out of EPS text and compares that text with stored files. A test usually holds a
 * real_font_services object first, so documents are laid out with the project's fonts while
 * notices go to the recorder. The golden comparison reads, writes or keeps a copy depending on one
 * environment variable.
 */
#include "tests/export/eps_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "platform/fonts/font_service.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace vq::test {

// The member initializer runs before the body, so the font service is reset with the fakes already
// in place.
real_font_services::real_font_services() : notes_(install_fake_services()) { vq::platform::reset_font_service(); }

real_font_services::~real_font_services() { reset_fake_services(); }

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool load_document(ceqn_editor& doc, const std::filesystem::path& path) {
  return read_native_document(doc, read_file(path));
}

// Needs four numbers with single spaces between them and a carriage return after the last; without
// a match the box keeps its old values.
bool parse_bounding_box(const std::string& eps, eps_bounding_box& box) {
  std::smatch m;
  const std::regex line("%%BoundingBox: (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)\r");
  if (!std::regex_search(eps, m, line)) return false;
  box = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
  return true;
}

std::vector<std::filesystem::path> export_corpus() {
  std::vector<std::filesystem::path> out;
  for (const char* folder : {"render", "export"}) {
    for (const auto& e : std::filesystem::directory_iterator(data_dir() / folder)) {
      if (e.path().extension() == ".vqf") out.push_back(e.path());
    }
  }
  // Directory order is unspecified, so the sort makes it repeatable; comparing file names alone
  // mixes the two folders.
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
  return out;
}

std::string compare_golden(const std::string& folder, const std::string& name, const std::string& text) {
  const std::filesystem::path golden = data_dir() / "export" / folder / name;
  const char* update = std::getenv("VQ_UPDATE_GOLDENS");
  // Only the exact value "1" rewrites goldens, and the empty return then counts as a match.
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    write_file(golden, text);
    return {};
  }
  if (!std::filesystem::exists(golden)) return "no golden " + golden.string();
  const std::string expected = read_file(golden);
  if (expected == text) return {};
  // If one text is the start of the other, this stops at the shorter length: "abc" against "abcd"
  // gives 3.
  size_t at = 0;
  while (at < expected.size() && at < text.size() && expected[at] == text[at]) ++at;
  // Beside the test program: the sandbox goes when the run ends.
  const std::filesystem::path kept_dir = std::filesystem::canonical("/proc/self/exe").parent_path() / "golden-out";
  std::filesystem::create_directories(kept_dir);
  const std::filesystem::path kept = kept_dir / name;
  write_file(kept, text);
  return golden.string() + " differs at byte " + std::to_string(at) + "; new text kept at " + kept.string();
}

}  // namespace vq::test
