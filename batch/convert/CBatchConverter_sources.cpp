// Source readers: each takes the equation's native text out of one file (its
// own data where the file carries some, else its foreign format) and hands it
// to ConvertNativeText.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "batch/convert/CBatchConverter.h"
#include "batch/picture/metafile_carrier.h"
#include "batch/picture/metafile_formats.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/report/warning_reading.h"
#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "core/base/input_refusal.h"
#include "core/native/native_clip_file.h"
#include "core/services/import_export_options.h"
#include "core/services/text_helpers.h"
#include "core/services/user_data_folders.h"
#include "export/svg/svg_writer.h"
#include "import/mtef/mathtype_eps.h"

namespace {

constexpr uint32_t k_dos_eps_magic = 0xC6D3D0C5u;
constexpr size_t k_eps_read_limit = 204800;
constexpr size_t k_min_svg_file = 100;

// Reads four bytes with the least significant first, so C5 D0 D3 C6 gives 0xC6D3D0C5. The step
// through uint8_t keeps a byte of 0x80 or more from being sign-extended into the higher ones.
// Nothing here checks the range: the caller must hold at least `at` + 4 bytes, as FromEps ensures
// by asking for 32 before it reads at 0, 4 and 8.
uint32_t le32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
}

// The record every foreign-format reader gets; `mathml` adds the DTD choices.
ImportSettings import_settings(bool mathml) {
  const import_export_options& o = get_import_export_options();
  ImportSettings s;
  s.First = static_cast<int16_t>(o.CompactFormat);
  s.Platform = 0;
  s.CreatorVersion = 842;
  // Without `mathml` both DTD fields keep the defaults of ImportSettings.
  if (mathml) {
    s.IgnoreDTDPath = static_cast<int16_t>(o.MathMLImpIgnoreDTDPath);
    s.DTDPath = get_mathml_dtd_path().string();
  }
  s.MathIndex = 1;
  s.AsciiMathOmitAsterisk = static_cast<int16_t>(o.AsciiMathOmitAsterisk);
  return s;
}

// Decoded and expanded native data, cut at its first zero byte.
bool unpack(const std::string& data, std::string& text) {
  if (!unarmour_native_text(data, text)) return false;
  // "abc" followed by two zero bytes becomes "abc"; text without a zero byte stays whole.
  const size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return true;
}

}  // namespace

// The file's bytes are already native text, so there is no armour to take off: they go straight to
// ConvertNativeText, after the length field of a clip file is dropped.
bool CBatchConverter::FromNativeFile(const std::string& source, const std::string& output) {
  std::string bytes;
  if (!read_source(source, bytes)) return false;
  const bool clip = SourceExtension(source) == ".vqc";
  // The length field is skipped, not compared with the real size. A clip file no longer than the
  // field leaves an empty text, which ConvertNativeText still gets.
  if (clip) bytes.erase(0, std::min<size_t>(k_clip_length_bytes, bytes.size()));
  return ConvertNativeText(std::move(bytes), output);
}

// Tries up to four readings in turn: the file's own native block, MathType's MathML, its MTEF
// data, then the text form of that data. The first that succeeds is converted. A failed one falls
// through to the next, except an own block refused at a limit, and the error is chosen only after
// the last.
bool CBatchConverter::FromEps(const std::string& source, const std::string& output) {
  std::string file;
  if (!read_source(source, file)) return false;
  std::string bytes;
  if (file.size() >= 32 && le32(file, 0) == k_dos_eps_magic) {
    // A DOS EPS: the PostScript section only.
    const size_t offset = le32(file, 4);
    const size_t length = le32(file, 8);
    // The shortest of three lengths is taken: a section said to be 300000 bytes long at offset 32
    // of a 250000-byte file is cut to 204800, not to the 249968 that remain. An offset at or past
    // the end leaves `bytes` empty, since substr would throw for one beyond it.
    if (offset < file.size()) bytes = file.substr(offset, std::min<size_t>({length, k_eps_read_limit, file.size() - offset}));
  } else {
    bytes = file.substr(0, std::min(file.size(), k_eps_read_limit));
  }
  std::string data, text;
  bool damaged = false;
  if (extract_eps_native_data(bytes, data)) {
    if (unpack(data, text)) return ConvertNativeText(std::move(text), output);
    // A block refused at the size limit is not read again as MathType's.
    if (peek_input_refusal() != input_refusal::none) return data_damaged(), false;
    // Only remembered for now: the file may still carry MathType data that can be read. If nothing
    // does, this makes the error say damaged data, not missing data.
    damaged = true;
  }
  // MathType's EPS: its MathML when wanted, else its MTEF data.
  std::string mathml;
  // An empty result counts as a failure even when the converter reports success, so the MTEF data
  // still gets its turn.
  if (get_import_export_options().MathTypeImpMathML == 1 && extract_mathtype_mathml(bytes, mathml) &&
      convert_mathml_to_vqf(mathml, text, import_settings(true)) && !text.empty())
    return ConvertNativeText(std::move(text), output);
  // The test for an empty text below must speak of the MTEF reader alone; text left by an earlier
  // attempt would let an empty result pass as an equation.
  text.clear();
  if (convert_mtef_to_vqf(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()), text,
                          import_settings(false)) &&
      !text.empty())
    return ConvertNativeText(std::move(text), output);
  // The text form of the MTEF data through the direct reader, as File Open reads it.
  text.clear();
  std::string refusal;
  if (import_mathtype_eps_text(bytes, text, &refusal)) return ConvertNativeText(std::move(text), output);
  // The most specific reason wins: the direct reader's own sentence, then a limit that was hit,
  // then the damaged block seen earlier, and only then that the file holds no equation.
  if (!refusal.empty()) refused(refusal);
  else if (peek_input_refusal() != input_refusal::none) read_failed();
  else if (damaged) data_damaged();
  else no_equation_data();
  return false;
}

// Uses the same block search as FromEps, but over the whole file without the read limit, and with
// no foreign format to fall back on.
bool CBatchConverter::FromPdf(const std::string& source, const std::string& output) {
  std::string file;
  if (!read_source(source, file)) return false;
  std::string data, text;
  if (!extract_eps_native_data(file, data)) return no_equation_data(), false;
  // A block that is found but empty is reported as damaged; only a file without a block is said to
  // hold no equation.
  if (data.empty() || !unpack(data, text)) return data_damaged(), false;
  return ConvertNativeText(std::move(text), output);
}

// The equation travels in a comment record of the metafile. Each stage has its own error: a file
// that does not open as a metafile, one without such a comment, and a comment whose text cannot be
// taken out.
bool CBatchConverter::FromMetafile(const std::string& source, const std::string& output) {
  const std::optional<vq::platform::enhanced_metafile> metafile = open_metafile_as_emf(source);
  if (!metafile) {
    error_ = 3;
    return false;
  }
  const std::optional<std::vector<uint8_t>> comment = find_equation_comment(*metafile);
  std::string text, refusal;
  if (!comment) return no_equation_data(), false;
  if (!native_text_of_metafile_comment(*comment, text, &refusal)) {
    // An empty `refusal` means the reader gave no sentence of its own, so the general error for
    // damaged data stands in for it.
    if (refusal.empty()) data_damaged();
    else refused(refusal);
    return false;
  }
  return ConvertNativeText(std::move(text), output);
}

// The picture format matters only to `find`, which takes the payload out of the file; what follows
// is the same for each format.
bool CBatchConverter::FromPicture(const std::string& source, const std::string& output, picture_reader find) {
  std::string payload, text;
  if (!find(source, payload)) {
    error_ = 8;
    return false;
  }
  if (!UnpackNativeText(payload, text)) return false;
  return ConvertNativeText(std::move(text), output);
}

bool CBatchConverter::FromSvg(const std::string& source, const std::string& output) {
  std::error_code ec;
  // When the size cannot be read, file_size returns its largest value and sets `ec`, so the file
  // goes on to read_source and fails there. A 99-byte file is turned away here, a 100-byte one is
  // read.
  if (std::filesystem::file_size(source, ec) < k_min_svg_file && !ec) return no_equation_data(), false;
  std::string file;
  if (!read_source(source, file)) return false;
  std::string armoured, text;
  if (!read_svg_embedded_data(file, armoured)) {
    // A picture refused at a limit of its XML says the limit.
    if (peek_input_refusal() != input_refusal::none) return read_failed(), false;
    return no_equation_data(), false;
  }
  if (!UnpackNativeText(armoured, text)) return false;
  return ConvertNativeText(std::move(text), output);
}

// The sources are tried from the most faithful to the least: the native annotation, the MathType
// annotation, then the markup itself. Each annotation has its own option, and one that cannot be
// used does not fail the file.
bool CBatchConverter::FromMathML(const std::string& source, const std::string& output) {
  std::string file;
  if (!read_source(source, file)) return false;
  file = mathml_text_in_utf8(std::move(file));  // UTF-16 and UCS-4 as their UTF-8 twins
  const import_export_options options = get_import_export_options();
  const ImportSettings settings = import_settings(true);
  std::string translator, native_data, tex, text;
  // This runs whatever the annotation options say, and its failure ends the reading before the
  // markup is tried.
  if (!extract_vqf_from_mathml(file, settings, translator, native_data, tex)) {
    read_failed();
    return false;
  }
  // An annotation that does not unpack is passed over without a message, and the file is read from
  // its markup.
  if (options.MathMLImpVQFAnno == 1 && !native_data.empty() && unpack(native_data, text))
    return ConvertNativeText(std::move(text), output);
  if (options.MathTypeImpMTEF == 1 && file.find("MathType@MTEF@") != std::string::npos) {
    if (convert_mtef_to_vqf(reinterpret_cast<const uint8_t*>(file.data()), static_cast<int32_t>(file.size()), text,
                            settings))
      return ConvertNativeText(std::move(text), output);
    mtef_left_out("MathML");
  }
  if (!convert_mathml_to_vqf(file, text, settings)) {
    read_failed();
    return false;
  }
  return ConvertNativeText(std::move(text), output);
}

// Follows the same order as FromMathML, with the LaTeX option for the native annotation and its
// own marker for the MathType data.
bool CBatchConverter::FromLatex(const std::string& source, const std::string& output) {
  std::string file;
  if (!read_source(source, file)) return false;
  const import_export_options options = get_import_export_options();
  const ImportSettings settings = import_settings(false);
  std::string translator, native_data, tex, wrapped, text;
  uint8_t flag = 0;
  if (!extract_vqf_from_latex(file, settings, translator, native_data, tex, flag, wrapped)) {
    read_failed();
    return false;
  }
  if (options.LaTeXImpVQFAnno == 1 && !native_data.empty() && unpack(native_data, text))
    return ConvertNativeText(std::move(text), output);
  if (options.MathTypeImpMTEF == 1 && file.find("MathType!MTEF!") != std::string::npos) {
    if (convert_mtef_to_vqf(reinterpret_cast<const uint8_t*>(file.data()), static_cast<int32_t>(file.size()), text,
                            settings))
      return ConvertNativeText(std::move(text), output);
    mtef_left_out("LaTeX");
  }
  // Display math "$$...$$" is read as display math, between "\[" and "\]".
  file = display_dollars_as_brackets(std::move(file));
  uint8_t tex_flag = 0;
  std::string tex_text;
  if (!convert_latex_to_vqf(file, text, settings, tex_flag, tex_text)) {
    read_failed();
    return false;
  }
  return ConvertNativeText(std::move(text), output);
}

bool CBatchConverter::FromAsciiMath(const std::string& source, const std::string& output) {
  std::string file;
  if (!read_source(source, file)) return false;
  std::string text;
  if (!convert_asciimath_to_vqf(file, text, import_settings(false))) {
    read_failed();
    return false;
  }
  return ConvertNativeText(std::move(text), output);
}

bool CBatchConverter::FromMathSpeech(const std::string& source, const std::string& output) {
  std::string file;
  if (!read_source(source, file)) return false;
  // A file is read as it stands; only pasted text must look like speech.
  ImportSettings settings = import_settings(false);
  settings.UncheckedText = 1;
  std::string text;
  if (!convert_speech_to_vqf(file, text, settings)) {
    read_failed();
    return false;
  }
  return ConvertNativeText(std::move(text), output);
}

// Keeps the code and its sentence together: error 7 is set only along with a text in
// custom_error_. An empty reason leaves the earlier error as it was.
void CBatchConverter::refused(const std::string& reason) {
  if (reason.empty()) return;
  error_ = 7;
  custom_error_ = reason;
}

void CBatchConverter::mtef_left_out(const char* markup) {
  // Must come before the two calls below, which discard the refusal and the reports; afterwards
  // the reason could be lost to the log.
  const std::string reason = conversion_failure_sentence();
  take_input_refusal();  // the file's own markup decides the outcome
  clear_conversion_reports();
  if (logging()) {
    // A reason is added as a whole sentence that brings its own full stop; without one the full
    // stop is added here.
    log("  Warning:The MathType equation this file carries was not read" + (reason.empty() ? "." : ": " + reason) +
        " Its " + markup + " was read instead.\n");
  }
}
