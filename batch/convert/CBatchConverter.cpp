#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_source_formats.h"

#include "core/base/input_refusal.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "batch/picture/CImageEquationData.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/report/warning_reading.h"
#include "core/armour/armoured_text.h"
#include "core/base/input_refusal.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_clip_file.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "core/services/message_box.h"
#include "core/services/message_texts.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"
#include "import/word/word_equation_import.h"
#include "import/word/word_import_log.h"
#include "platform/file_bytes.h"
#include "platform/notifier.h"

namespace {

namespace fs = std::filesystem;

// The log is on disk once a file is converted, as a worker's lines are once
// the run has taken them in.
class log_flushed_at_end {
 public:
  explicit log_flushed_at_end(std::ofstream& log) : log_(log) {}
  ~log_flushed_at_end() {
    if (log_.is_open()) log_.flush();
  }
  log_flushed_at_end(const log_flushed_at_end&) = delete;
  log_flushed_at_end& operator=(const log_flushed_at_end&) = delete;

 private:
  std::ofstream& log_;
};

// Records what readers tell in boxes into `slot` while it lives.
class recording_messages {
 public:
  explicit recording_messages(scoped_message_record*& slot) : slot_(slot), outer_(slot) { slot_ = &record_; }
  ~recording_messages() { slot_ = outer_; }
  recording_messages(const recording_messages&) = delete;
  recording_messages& operator=(const recording_messages&) = delete;

 private:
  scoped_message_record record_;
  scoped_message_record*& slot_;
  scoped_message_record* outer_;
};

constexpr const char* k_access_message =
    "Could not access the file.\nFile name or Path name may contain invalid characters or non-standard encoding "
    "for the current default language.";

// Sources larger than this are no equations.
constexpr std::uintmax_t k_max_source = 64u << 20;

// A source that an earlier file of the run replaced with its output.
constexpr const char* k_written_by_run = "This run wrote the file as the output of another file";

constexpr std::array<const char*, 9> k_error_texts = {
    "",          "File already exist", "Not enough memory", "File read error", "Convert error",
    "File write error", "Illegal file name", nullptr /* custom */, "Does not support this file format"};

// Targets that a converter writes from the native text.
bool is_converter_target(int32_t kind) {
  switch (kind) {
    case target_mathml:
    case target_ams_latex:
    case target_latex:
    case target_mediawiki:
    case target_asciimath:
    case target_speech: return true;
    default: return false;
  }
}

// A converter's native text names it as creator and carries only the
// settings that differ from the defaults: no size records at all.
bool is_converter_text(const std::string& text) {
  return text.find("\\CREATOR(Velmorant VQF converter") != std::string::npos;
}

}  // namespace

CBatchConverter::CBatchConverter(batch_settings settings) : s_(std::move(settings)) {
  if (!s_.output_folder.empty() && s_.output_folder.back() != '/') s_.output_folder += '/';
  open_log();
  read_style_set();
}

std::string CBatchConverter::ErrorText() const {
  if (error_ == 7) return custom_error_;
  if (error_ < 0 || error_ >= static_cast<int32_t>(k_error_texts.size())) return {};
  return k_error_texts[static_cast<size_t>(error_)];
}

void CBatchConverter::access_failed(int32_t code) {
  vq::platform::get_notifier().show_ok(k_access_message, vq::platform::message_style::warning);
  error_ = code;
}

bool CBatchConverter::FromImportedEquation(std::string text, const std::string& output) {
  if (text.size() > k_max_source) {
    error_ = 2;
    return false;
  }
  return ConvertNativeText(std::move(text), output);
}

bool CBatchConverter::read_source(const std::string& path, std::string& bytes) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) {
    access_failed(3);
    return false;
  }
  if (size > k_max_source) {
    error_ = 2;
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    access_failed(3);
    return false;
  }
  bytes.resize(static_cast<size_t>(size));
  const size_t n = size ? std::fread(bytes.data(), 1, bytes.size(), f) : 0;
  std::fclose(f);
  if (n != bytes.size()) {
    error_ = 3;
    return false;
  }
  return true;
}

bool CBatchConverter::source_is_file(const std::string& path, std::uintmax_t max_size) {
  // A pipe would block the reader for ever, a device would never end, a folder has no bytes.
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    access_failed(3);
    return false;
  }
  // The picture readers take everything after their tag: a huge file would be read whole.
  if (fs::file_size(path, ec) > max_size) {
    error_ = 2;
    return false;
  }
  return true;
}

fs::path CBatchConverter::resolved_path(const fs::path& path, std::error_code& ec) {
  std::error_code link_ec;
  if (fs::is_symlink(path, link_ec)) return fs::weakly_canonical(path, ec);
  return resolved_file_path(path, ec);
}

fs::path CBatchConverter::resolved_file_path(const fs::path& path, std::error_code& ec) {
  // Resolving a path reads each of its folders' links: two files a run reads
  // or writes in one folder need that once.
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return fs::weakly_canonical(path, ec);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (const auto it = resolved_folders_.find(folder); it != resolved_folders_.end()) return it->second / name;
  const fs::path resolved = fs::weakly_canonical(folder, ec);
  if (ec) return {};
  return resolved_folders_.emplace(folder, resolved).first->second / name;
}

bool CBatchConverter::ConvertFile(const std::string& source) {
  const recording_messages told(told_);
  return convert_file(source);
}

bool CBatchConverter::convert_file(const std::string& source) {
  const log_flushed_at_end flushed(log_);
  ++total_;
  error_ = 0;
  limit_ = input_refusal::none;
  native_file_ = false;
  clear_conversion_reports();  // what an earlier file left is not this one's
  take_input_refusal();
  warning_lines_.clear();
  warnings_replace_ = false;
  const std::string ext = SourceExtension(source);
  if (ext.empty()) {
    // Named in the log like every other file, so that its error line says whose it is.
    // A name that splits is fine: no reader takes its kind.
    error_ = NameSplits(source) ? 8 : 6;
    log("\n");
    log_path(" Convert", source);
    if (logging()) LogError();
    return false;
  }
  if (reader_of_extension(ext) == source_reader::word) {
    --total_;  // the Word path counts itself
    source_kind_ = target_native;
    return convert_word_file(source);
  }
  const std::string output = OutputPath(source, false);
  log("\n");
  log_path(" Convert", source);
  if (output.empty()) {
    error_ = 6;
    if (logging()) LogError();
    return false;
  }
  log_path("      To", output);
  if (!source_is_file(source, k_max_source)) {
    if (logging()) LogError();
    return false;
  }
  // An earlier file of the run wrote its output over this source (its old bytes
  // went to an "_Old" copy): converting what is there now would report another
  // file's equation as this one's.
  std::error_code ec;
  const fs::path where = resolved_path(source, ec);
  if (!ec && written_.contains(where.string())) {
    refused(k_written_by_run);
    if (logging()) LogError();
    return false;
  }
  if (!PrepareOutputFile(output)) return false;
  const bool ok = dispatch_source(ext, source, output);
  if (ok) {
    ++converted_;
    finish_equation_warnings(false);
    return true;
  }
  if (logging()) LogError();
  for (size_t i = 0; i < k_limits.size(); ++i)
    if (limit_ == k_limits[i]) ++past_limit_[i];
  return false;
}

bool CBatchConverter::dispatch_source(const std::string& ext, const std::string& source, const std::string& output) {
  const std::optional<source_reader> reader = reader_of_extension(ext);
  if (!reader) {
    error_ = 8;
    return false;
  }
  switch (*reader) {
    case source_reader::native:
      source_kind_ = target_native;
      native_file_ = true;
      return FromNativeFile(source, output);
    case source_reader::eps: return source_kind_ = target_eps, FromEps(source, output);
    case source_reader::pdf: return source_kind_ = target_pdf, FromPdf(source, output);
    case source_reader::metafile: return source_kind_ = target_wmf, FromMetafile(source, output);
    case source_reader::bmp:
      return source_kind_ = target_bmp, FromPicture(source, output, CImageEquationData::find_in_bmp);
    case source_reader::jpeg:
      return source_kind_ = target_jpeg, FromPicture(source, output, CImageEquationData::find_in_jpeg);
    case source_reader::gif:
      return source_kind_ = target_gif, FromPicture(source, output, CImageEquationData::find_in_gif);
    case source_reader::png:
      return source_kind_ = target_png, FromPicture(source, output, CImageEquationData::find_in_png);
    case source_reader::svg: return source_kind_ = target_svg, FromSvg(source, output);
    case source_reader::mathml: return source_kind_ = target_mathml, FromMathML(source, output);
    // A TeX file is LaTeX, as File Open reads it: what the LaTeX reader refuses
    // is not read again as AsciiMath, which would make letters of its markup.
    case source_reader::latex: return source_kind_ = target_ams_latex, FromLatex(source, output);
    case source_reader::text: return convert_text_file(source, output);
    // What the AsciiMath reader refuses is refused, as File Open refuses it:
    // read again as LaTeX, its bytes would become letters of an equation.
    case source_reader::asciimath: return source_kind_ = target_asciimath, FromAsciiMath(source, output);
    case source_reader::speech: return source_kind_ = target_speech, FromMathSpeech(source, output);
    case source_reader::word: break;  // a Word document is converted by ConvertWordFile
  }
  error_ = 8;
  return false;
}

bool CBatchConverter::convert_text_file(const std::string& source, const std::string& output) {
  std::string text;
  if (!read_source(source, text)) return false;
  // What the text looks like decides its reader, as it does for File Open,
  // and its format for "Same Format".
  if (is_latex_text(text)) return source_kind_ = target_ams_latex, FromLatex(source, output);
  return source_kind_ = target_asciimath, FromAsciiMath(source, output);
}

bool CBatchConverter::ConvertWordFile(const std::string& source) {
  const recording_messages told(told_);
  return convert_word_file(source);
}

bool CBatchConverter::convert_word_file(const std::string& source) {
  const log_flushed_at_end flushed(log_);
  ++total_;
  error_ = 0;
  native_file_ = false;
  const fs::path p(source);
  const std::string name = p.stem().string();
  // A document that fails before the importer names it is named here.
  auto fail_unnamed = [&] {
    log("\n");
    log_path(" Convert", source);
    if (logging()) LogError();
    return false;
  };
  if (name.empty() || name.size() > 255) {
    error_ = 6;
    return fail_unnamed();
  }
  // A Word document may be large with its pictures; its readers check their own sizes.
  if (!source_is_file(source, UINTMAX_MAX)) return fail_unnamed();
  const std::string output_name = s_.naming_mode == 1 ? ExpandNameTemplate(name) : name;
  const std::string image_folder = s_.output_folder + p.filename().string() + ".image/";
  word_import_log word_log(logging());
  // Each equation is converted from its text as soon as it is read, under the
  // name its file would have had: a long document's outputs appear as it is
  // read, and a run ended halfway keeps them. The importer's lines go to the
  // log before each equation's.
  size_t equations = 0;
  bool all_converted = true;
  std::string first_failure;  // why the first equation that failed did
  const word_equation_sink convert_equation = [&](const std::string& file, std::string text) {
    if (logging()) log(word_log.take_new_text());
    if (before_equation_) before_equation_(static_cast<int32_t>(++equations));
    const std::string output = OutputPath(file, true);
    log_path("      To", output);
    clear_conversion_reports();
    warning_lines_.clear();
    warnings_replace_ = false;
    if (!PrepareOutputFile(output) || !FromImportedEquation(std::move(text), output)) {
      if (all_converted) first_failure = error_ != 0 ? ErrorText() : k_error_texts[4];
      all_converted = false;
    } else {
      finish_equation_warnings(word_log.replaced_characters(file));
    }
  };
  std::vector<std::string> files;
  const bool imported = word_equation_import(
      source, s_.output_folder, image_folder, output_name, s_.extract_images == 1, s_.rename_old_files != 0,
      static_cast<int16_t>(get_import_export_options().CompactFormat), 0, get_mathml_dtd_path().string(), &word_log,
      &files, convert_equation);
  if (logging()) log(word_log.take_new_text());
  unreadable_ += word_log.unreadable();
  // An importer that went on after a stored code (an equation file it could
  // not write) lost an equation, and a document that gave no equation file
  // gave nothing: neither is converted. Such a document says whether its
  // equations could not be read or there were none to read (only pictures,
  // or only empty equations).
  if (imported && all_converted && word_log.code == 0 && !files.empty()) {
    ++converted_;
    return true;
  }
  error_ = 7;
  // Equations all refused at one limit name it, as every other reader does.
  if (imported && files.empty())
    custom_error_ = word_log.unreadable() == 0          ? word_import_error_text(16)
                    : !word_log.shared_limit().empty() ? word_log.shared_limit()
                                                       : "No equation could be read";
  else if (word_log.code == 0 && !first_failure.empty())
    custom_error_ = first_failure;  // the import went well: an output failed
  else
    custom_error_ = word_import_error_text(word_log.code);
  // An importer that stopped without storing a code could not read the document.
  if (custom_error_.empty()) custom_error_ = word_import_error_text(13);
  if (logging()) LogError();
  return false;
}

bool CBatchConverter::ConvertNativeText(std::string text, const std::string& output) {
  note_warnings();  // the source reader's; the writer's follow
  if (s_.apply_style_set == 1 && !ApplyStyleSet(text, s_.style_set_name)) return false;
  const int32_t kind = s_.target == target_same ? source_kind_ : s_.target;
  if (is_converter_target(kind) && is_converter_text(text)) {
    // The converters' readers need every setting: the editor's own reading
    // and writing fills in the defaults.
    ceqn_editor editor;
    if (!LoadNativeText(text, editor)) return false;
    text = write_native_document(editor);
  } else if (!writer_opens_text(kind) && !OpensInEditor(text)) {
    // What is written opens again: the converters' trees take more parts than
    // the editor's nodes, and a native text is copied as it stands.
    return false;
  }
  // A clip converted to its own format is a clip again, not a text its readers would cut.
  if (kind == target_native && SourceExtension(output) == ".vqc") text = clip_file_bytes(text);
  // The output appears only when it is whole: a failed write leaves no half
  // file and keeps an old one. Stale temporary files of the output folder are
  // swept before the run's first output there: sweeping before every output
  // would read the folder once per equation.
  const fs::path folder = fs::path(output).parent_path();
  if (swept_folders_.insert(folder).second) vq::platform::remove_stale_temp_files(folder);
  bool replaced = false;
  // Found absent when its name was chosen: not looked for again.
  const bool absent = output == absent_output_;
  absent_output_.clear();
  if (is_bytes_target(kind)) {
    std::string bytes;
    if (!render_target(kind, text, bytes)) return false;
    replaced = absent ? vq::platform::write_absent_file_whole(output, bytes, false)
                      : vq::platform::write_file_whole(output, bytes, false);
    if (!replaced) access_failed(5);
  } else {
    // These writers fill a new file beside the output, which then replaces it.
    bool filled = false, written = false;
    replaced = vq::platform::replace_file_atomically(
        output,
        [&](const fs::path& temp) {
          filled = true;
          return written = write_target(kind, text, temp.string());
        },
        false);
    if (!replaced && (!filled || written)) access_failed(5);  // no file beside it, or no rename
  }
  if (!replaced) return false;
  // A file written whole is no link: only its folder is resolved.
  std::error_code ec;
  const fs::path where = resolved_file_path(output, ec);
  if (!ec && written_.insert(where.string()).second && output_listener_) output_listener_(where);
  ++progress_.outputs;
  progress_moved();
  return true;
}

bool CBatchConverter::is_bytes_target(int32_t kind) {
  switch (kind) {
    case target_eps:
    case target_pdf:
    case target_wmf:
    case target_bmp:
    case target_jpeg:
    case target_gif:
    case target_png: return false;
    default: return true;
  }
}

bool CBatchConverter::writer_opens_text(int32_t kind) {
  switch (kind) {
    case target_native:
    case target_mathml:
    case target_ams_latex:
    case target_latex:
    case target_mediawiki: return false;
    default: return true;
  }
}

bool CBatchConverter::OpensInEditor(const std::string& text) {
  ceqn_import_mgr reader;
  const ceq_ptr root(reader.read(text, 0));
  if (!root) native_read_failed();
  return root != nullptr;
}

bool CBatchConverter::render_target(int32_t kind, const std::string& text, std::string& bytes) {
  switch (kind) {
    case target_native: return bytes = text, true;
    case target_svg: return ToSvg(text, bytes);
    case target_mathml: return ToMathML(text, bytes);
    case target_ams_latex: return ToLatex(text, bytes, 1);
    case target_latex: return ToLatex(text, bytes, 0);
    case target_mediawiki: return ToLatex(text, bytes, 2);
    case target_plain_tex: return ToPlainTex(text, bytes);
    case target_asciimath: return ToAsciiMath(text, bytes);
    case target_speech: return ToSpeech(text, bytes);
    default:
      vq::platform::get_notifier().beep();
      return bytes = text, true;
  }
}

bool CBatchConverter::write_target(int32_t kind, const std::string& text, const std::string& output) {
  switch (kind) {
    case target_eps: return ToEps(text, output);
    case target_pdf: return ToPdf(text, output);
    default: return ToPicture(text, output, kind);
  }
}

bool CBatchConverter::LoadNativeText(const std::string& text, ceqn_editor& editor) {
  if (!read_native_document(editor, text, 0)) {
    native_read_failed();
    return false;
  }
  return true;
}

void CBatchConverter::native_read_failed() {
  read_failed();
  if (error_ != 4) return;
  // A native file that does not read, at no limit, is refused as File Open
  // refuses it; the text a picture or a document carries is damaged data.
  if (native_file_) refused(std::string(k_error_texts[4]) + ": " + load_message_text(msg_incorrect_format));
  else refused(load_message_text(msg_damaged_data));
}

void CBatchConverter::read_failed() {
  const input_refusal why = take_input_refusal();
  if (const std::string limit = input_refusal_message(why); !limit.empty()) {
    refused(limit);
    limit_ = why;
    return;
  }
  // A foreign reader's refusal goes with its reason, as paste and open say it.
  if (const std::string reason = conversion_failure_sentence(); !reason.empty()) {
    return refused(std::string(k_error_texts[4]) + ": " + reason);
  }
  error_ = 4;
}

void CBatchConverter::no_equation_data() { refused(word_import_error_text(16)); }

void CBatchConverter::data_damaged() {
  // A block past what any equation needs is refused from its head, at the size limit.
  if (peek_input_refusal() != input_refusal::none) return read_failed();
  // As File Open names it.
  refused(load_message_text(msg_damaged_data));
}

bool CBatchConverter::PackNativeText(const std::string& text, std::string& armoured) {
  if (!armour_native_text(text, armoured)) {
    error_ = 4;
    return false;
  }
  return true;
}

bool CBatchConverter::UnpackNativeText(const std::string& armoured, std::string& text) {
  if (!unarmour_native_text(armoured, text)) {
    data_damaged();
    return false;
  }
  // The expanded bytes count up to their first zero byte.
  const size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return true;
}
