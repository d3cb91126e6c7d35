#pragma once
// Shared pieces of the export tests: documents read from test files, the
// services they run against and golden-text comparison.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_env.h"
#include "platform/recording_notifier.h"

class ceqn_editor;

namespace vq::test {

// The fake services (recording notifier, fixed clock, fresh settings) with the
// real font service and the project's fonts; restored on destruction.
class real_font_services {
 public:
  real_font_services();
  ~real_font_services();
  real_font_services(const real_font_services&) = delete;
  real_font_services& operator=(const real_font_services&) = delete;
  vq::platform::recording_notifier& notes() { return *notes_; }

 private:
  vq::platform::recording_notifier* notes_;
};

void write_file(const std::filesystem::path& path, const std::string& bytes);
// Reads a native text file into the document; false when it does not read.
bool load_document(ceqn_editor& doc, const std::filesystem::path& path);

// The "%%BoundingBox:" of an EPS text (points); false when it has none.
struct eps_bounding_box {
  double llx = 0, lly = 0, urx = 0, ury = 0;
};
bool parse_bounding_box(const std::string& eps, eps_bounding_box& box);

// The equations the export goldens cover: tests/data/render and
// tests/data/export, sorted by name.
std::vector<std::filesystem::path> export_corpus();

// Compares the text with tests/data/export/<folder>/<name>; with
// VQ_UPDATE_GOLDENS=1 in the environment the golden is written instead.
// Returns an empty text when they match, else a description.
std::string compare_golden(const std::string& folder, const std::string& name, const std::string& text);

}  // namespace vq::test
