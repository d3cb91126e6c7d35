#include "batch/convert/batch_warm_up.h"

#include <stdlib.h>

#include <algorithm>
#include <optional>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_source_formats.h"
#include "core/services/run_state.h"
#include "import/word/omml_converter.h"
#include "import/word/word_import_log.h"
#include "platform/file_bytes.h"
#include "platform/notifier.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

// One equation in every form a reader takes: a function, Greek letters, a
// fraction, scripts, a root, a large operator with limits and fences, which
// between them reach the faces and the templates most equations use.
constexpr std::string_view k_latex = R"($\sin\alpha+\frac{x_i^2}{\sqrt{y}}=\sum_{n=1}^{\infty}\left(\Gamma\cdot 3.5\right)$)";
constexpr std::string_view k_asciimath = "sin alpha + (x_i^2)/sqrt(y) = sum_(n=1)^oo (Gamma * 3.5)";
constexpr std::string_view k_mathml =
    "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mi>sin</mi><mi>&#x3B1;</mi><mo>+</mo>"
    "<mfrac><msubsup><mi>x</mi><mi>i</mi><mn>2</mn></msubsup><msqrt><mi>y</mi></msqrt></mfrac><mo>=</mo>"
    "<munderover><mo>&#x2211;</mo><mrow><mi>n</mi><mo>=</mo><mn>1</mn></mrow><mi>&#x221E;</mi></munderover>"
    "<mrow><mo>(</mo><mi>&#x393;</mi><mo>&#x22C5;</mo><mn>3.5</mn><mo>)</mo></mrow></mrow></math>";
constexpr std::string_view k_speech =
    "sine x plus 2 alpha plus fraction x sub i super 2 end subsuper over b end fraction plus "
    "sum open left parenthesis 3.5 right parenthesis";
constexpr std::string_view k_native =
    R"(\INFORMATION{\CREATOR(Velmorant VQF converter Win v8.42)}\SETTING{\SSNAME(User Setting)}\CONTENT{\B{\C[,,,1,,,,,0,](sin))"
    R"(\SP(2)\S(57)\S(378)\T(6){\B{\T(11, 0){\B{\C(y)}\V(0)}}\B{\C(x)\T(15){\B{\C(i)}\B{\C(2)}}}\V(23)}\S(187))"
    R"(\T(37){\B{\T(0,0){\B{\S(14)\S(129)\C(3)\C(.)\C(5)}\V(3)\V(4)}}\B{\C(n)\S(187)\C(1)}\B{\S(227)}\L(450,1)}}})";
constexpr std::string_view k_office_math =
    "<m:oMath><m:func><m:fName><m:r><m:t>sin</m:t></m:r></m:fName><m:e><m:r><m:t>&#x3B1;</m:t></m:r></m:e></m:func>"
    "<m:r><m:t>+</m:t></m:r><m:f><m:num><m:sSubSup><m:e><m:r><m:t>x</m:t></m:r></m:e><m:sub><m:r><m:t>i</m:t></m:r>"
    "</m:sub><m:sup><m:r><m:t>2</m:t></m:r></m:sup></m:sSubSup></m:num><m:den><m:rad><m:radPr><m:degHide m:val=\"1\"/>"
    "</m:radPr><m:deg/><m:e><m:r><m:t>y</m:t></m:r></m:e></m:rad></m:den></m:f><m:r><m:t>=</m:t></m:r><m:nary>"
    "<m:naryPr><m:chr m:val=\"&#x2211;\"/></m:naryPr><m:sub><m:r><m:t>n=1</m:t></m:r></m:sub><m:sup><m:r>"
    "<m:t>&#x221E;</m:t></m:r></m:sup><m:e><m:d><m:e><m:r><m:t>&#x393;&#x22C5;3.5</m:t></m:r></m:e></m:d></m:e>"
    "</m:nary></m:oMath>";

// The samples that ready `reader`: no default, so that a reader added to
// the engine's table has to be given its samples here.
std::vector<warm_up_sample> samples_of(source_reader reader) {
  switch (reader) {
    case source_reader::latex: return {warm_up_sample::latex};
    // What a text file holds decides its reader.
    case source_reader::text: return {warm_up_sample::latex, warm_up_sample::asciimath};
    case source_reader::asciimath: return {warm_up_sample::asciimath};
    case source_reader::mathml: return {warm_up_sample::mathml};
    case source_reader::speech: return {warm_up_sample::speech};
    // Pictures and the other files that carry the equation's native text.
    case source_reader::native:
    case source_reader::eps:
    case source_reader::pdf:
    case source_reader::metafile:
    case source_reader::bmp:
    case source_reader::jpeg:
    case source_reader::gif:
    case source_reader::png:
    case source_reader::svg: return {warm_up_sample::native};
    case source_reader::word: return {warm_up_sample::office_math};
  }
  return {};
}

// A folder of the temporary folder no one else has, removed with it.
class scratch_folder {
 public:
  scratch_folder() {
    std::string name = (vq::platform::temp_dir() / "vq-batch-warm-up-XXXXXX").string();
    if (::mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ~scratch_folder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// What the native reader records of the files it reads, which the run's own
// files must find as they were.
class run_state_kept {
 public:
  run_state_kept() : kept_(get_run_state()) {}
  ~run_state_kept() {
    app_run_state& now = get_run_state();
    now.missing_fonts = kept_.missing_fonts;
    now.alert_older_format = kept_.alert_older_format;
    now.alert_newer_format = kept_.alert_newer_format;
  }
  run_state_kept(const run_state_kept&) = delete;
  run_state_kept& operator=(const run_state_kept&) = delete;

 private:
  app_run_state kept_;
};

// The file of `sample` in `folder`, with its source text; the Office Math
// sample is converted to native text as the Word import converts each
// equation, which the engine then reads as it reads a document's equations.
bool write_sample(warm_up_sample sample, const fs::path& folder, fs::path& file) {
  std::string text;
  const char* name = "";
  switch (sample) {
    case warm_up_sample::latex: name = "latex.tex", text = k_latex; break;
    case warm_up_sample::asciimath: name = "asciimath.amath", text = k_asciimath; break;
    case warm_up_sample::mathml: name = "mathml.mml", text = k_mathml; break;
    case warm_up_sample::speech: name = "speech.mathtxt", text = k_speech; break;
    case warm_up_sample::native: name = "native.vqf", text = k_native; break;
    case warm_up_sample::office_math: {
      name = "office-math.vqf";
      prepare_omml_conversion();
      word_import_log quiet(false);
      if (!convert_omml_to_vqf(std::string(k_office_math), office_math_import_settings({}), quiet, text))
        return false;
      break;
    }
  }
  file = folder / name;
  return vq::platform::write_file_whole(file, text, false);
}

}  // namespace

std::vector<warm_up_sample> warm_up_samples(const std::vector<std::string>& files, bool word_entry) {
  std::vector<warm_up_sample> out;
  const auto add = [&](warm_up_sample s) {
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  };
  for (const std::string& file : files) {
    if (word_entry) {
      add(warm_up_sample::office_math);
      continue;
    }
    if (const std::optional<source_reader> reader = reader_of_extension(CBatchConverter::SourceExtension(file)))
      for (const warm_up_sample s : samples_of(*reader)) add(s);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool warm_up_batch_run(const batch_settings& settings, const std::vector<std::string>& files, bool word_entry) {
  const std::vector<warm_up_sample> samples = warm_up_samples(files, word_entry);
  if (samples.empty()) return true;
  const scratch_folder scratch;
  if (scratch.path().empty()) return false;
  std::error_code ec;
  const fs::path sources = scratch.path() / "in";
  fs::create_directory(sources, ec);
  if (ec) return false;
  const vq::platform::scoped_quiet_notifier quiet;
  const run_state_kept kept;
  batch_settings s = settings;
  s.output_folder = scratch.path().string();
  s.naming_mode = 0;
  s.rename_old_files = 0;
  s.log_on = 0;
  s.log_file_path.clear();
  s.extract_images = 0;
  CBatchConverter engine(s);
  bool all = true;
  for (const warm_up_sample sample : samples) {
    fs::path file;
    all = write_sample(sample, sources, file) && engine.ConvertFile(file.string()) && all;
  }
  return all;
}
