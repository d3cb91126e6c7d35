#pragma once
// Converts many files into one target format in one run: for each source the
// equation's native text is taken out of the file (its own data where it
// carries some, else its foreign format), a style set may replace its
// settings, and the target writer writes the output. Word documents go through
// the Word importer; each equation it finds becomes an output of its own.
// A failing file never stops the run: it gets an error line in the log.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/base/input_refusal.h"

class ceqn_editor;
class scoped_message_record;

// The run's choices, as the batch dialog collects them.
struct batch_settings {
  std::string output_folder;
  int32_t target = 1;                  // batch_target
  int32_t naming_mode = 0;             // 1: the name template applies
  int32_t rename_old_files = 0;        // 1: existing outputs are copied aside
  std::string name_template;
  int32_t counter = 1;                 // next value of "{#}"
  int32_t apply_style_set = 0;
  int32_t non_default_styles_too = 0;
  std::string style_set_name;          // a ".vqs" of the style-set folder, or "Factory Setting"
  int32_t log_on = 0;
  std::filesystem::path log_file_path;
  int32_t extract_images = 0;          // Word documents: also their pictures
};

// Target codes (the "Save As" list of the dialog).
enum batch_target : int32_t {
  target_same = 0,
  target_native = 1,
  target_wmf = 2,
  target_eps = 3,
  target_pdf = 4,
  target_bmp = 5,
  target_jpeg = 6,
  target_gif = 7,
  target_png = 8,
  target_svg = 9,
  target_mathml = 10,
  target_ams_latex = 11,
  target_latex = 12,
  target_plain_tex = 13,
  target_mediawiki = 14,
  target_asciimath = 15,
  // Not on the dialog's list: a speech-text source converted to "the same" format.
  target_speech = 16,
};

// How far a run has come, for its progress display.
struct batch_progress {
  int32_t files = 0;       // the run's files
  int32_t files_done = 0;  // those finished, converted or not
  int32_t outputs = 0;     // outputs written; each equation of a Word document writes one
};

class CBatchConverter {
 public:
  explicit CBatchConverter(batch_settings settings);
  ~CBatchConverter();
  CBatchConverter(const CBatchConverter&) = delete;
  CBatchConverter& operator=(const CBatchConverter&) = delete;

  bool ConvertFile(const std::string& source);
  bool ConvertWordFile(const std::string& source);
  // The text of the current file's error.
  std::string ErrorText() const;

  int32_t total() const { return total_; }
  int32_t converted() const { return converted_; }
  // Equations inside documents that could not be read, and equations whose
  // conversion left something out or replaced it (a character shown as "?", a
  // command or element ignored): the log names what for each.
  int32_t unreadable() const { return unreadable_; }
  int32_t replaced() const { return replaced_; }
  // The equation limits a file may pass, in the order the summary names them.
  static constexpr std::array<input_refusal, 5> k_limits = {input_refusal::too_large, input_refusal::too_deep,
                                                            input_refusal::table_too_large,
                                                            input_refusal::too_many_attributes,
                                                            input_refusal::declaration_budget};
  // "3 of 4 files converted", with ", 1 equation could not be read" and
  // ", 2 equations with losses" when there are such equations, and a line
  // for each limit files were refused at: "1 file refused: " and the limit.
  // A line names the files that kept their worker long (note_slow_file):
  // "1 file took long to convert: " and their names.
  std::string SummaryText() const;
  // `file` kept its worker past the run's bound for a slow file.
  void note_slow_file(const std::string& file) { slow_files_.push_back(file); }

  // Told each time the run moves on: a file finished, an output written.
  void set_progress_listener(std::function<void(const batch_progress&)> listener) {
    progress_listener_ = std::move(listener);
  }
  const batch_progress& progress() const { return progress_; }
  // A run of `files` files begins; one of them is finished.
  void begin_progress(int32_t files) {
    progress_ = {files, 0, 0};
    progress_moved();
  }
  void file_finished() {
    ++progress_.files_done;
    progress_moved();
  }
  int32_t counter() const { return s_.counter; }
  int32_t error_code() const { return error_; }
  bool logging() const { return s_.log_on == 1; }

  // Naming (also used by the dialog's preview).
  static std::string SourceExtension(const std::string& path);
  // Whether the path splits into folder, name and extension (no name or
  // extension is longer than 255 bytes).
  static bool NameSplits(const std::string& path);
  std::string OutputPath(const std::string& source, bool from_word);
  std::string ExpandNameTemplate(const std::string& document_name);
  bool PrepareOutputFile(const std::string& path);

  // The name a file's outputs take, decided as its conversion decides it
  // (raising the counter when the name takes it); empty when the file fails
  // before it is named. Word documents number their outputs after it.
  std::string PlannedName(const std::string& source, bool word_entry);
  // The files of a run's list that it takes as sources, in their order. A
  // file that the output of another listed file replaces in this run (in the
  // output folder, under that file's output name; a Word document's outputs
  // are its output name + "_" + an equation's number) is none: read before
  // the output replaced it, it would be converted over that output; read
  // after, it would be the other file's equation again. The log names each
  // file left out and whose output it is.
  std::vector<std::string> sources_of_run(const std::vector<std::string>& files, bool word_entry);

 private:
  friend class batch_workers;

  // The extension of an output for the target (a source's own under "Same Format").
  std::string output_extension(const std::string& source_ext, bool from_word) const;

  // Log.
  void open_log();
  void log(const std::string& text);
  void LogError();
  // A reader's reason for refusing an equation becomes the file's error text.
  void refused(const std::string& reason);
  // A source that could not be read: its error is the limit it passed, in
  // words, when a reader refused it at one (and the file is not read again as
  // another kind); "Convert error" otherwise, with the reason the reader gave.
  void read_failed();
  // The same of a native text: without a limit, a native file "has incorrect
  // Velmorant Format", as File Open says; a carrier's or a document's equation
  // data is damaged.
  void native_read_failed();
  // A picture or document that carries no equation: "No equation data in the file".
  void no_equation_data();
  // Equation data that does not unpack: the limit it passes, or "The equation
  // data in the file is damaged".
  void data_damaged();
  // MathType data that a MathML or LaTeX file carries was refused: the log says so,
  // with the reason, and the file's own markup (`markup`) is read.
  void mtef_left_out(const char* markup);
  // The converter's warnings of the current equation, reader's and writer's.
  void note_warnings();
  // Logs the current equation's warnings and counts it when they replaced
  // characters (or `replaced` says its import did); starts the next equation.
  void finish_equation_warnings(bool replaced);
  // "<label>: <path>" on a line of its own, whatever bytes the path holds.
  void log_path(const char* label, const std::string& path);

  bool ConvertNativeText(std::string text, const std::string& output);
  // Whether the target's writer reads the text into an editor first, which
  // refuses what the editor would not open.
  static bool writer_opens_text(int32_t kind);
  // Whether the editor opens the text; when not, the file's error says why.
  bool OpensInEditor(const std::string& text);
  // Targets whose writer gives the output's bytes, written in one go: render_target.
  static bool is_bytes_target(int32_t kind);
  bool render_target(int32_t kind, const std::string& text, std::string& bytes);
  // The others write their file themselves.
  bool write_target(int32_t kind, const std::string& text, const std::string& output);
  // ConvertFile and ConvertWordFile, while what readers tell is recorded.
  bool convert_file(const std::string& source);
  bool convert_word_file(const std::string& source);
  bool dispatch_source(const std::string& ext, const std::string& source, const std::string& output);
  bool convert_text_file(const std::string& source, const std::string& output);

  // Readers (source, output).
  bool FromNativeFile(const std::string& source, const std::string& output);
  // An equation of a Word document, which its importer kept in memory: read
  // as its file would be.
  bool FromImportedEquation(std::string text, const std::string& output);
  bool FromEps(const std::string& source, const std::string& output);
  bool FromPdf(const std::string& source, const std::string& output);
  bool FromSvg(const std::string& source, const std::string& output);
  bool FromMathML(const std::string& source, const std::string& output);
  bool FromLatex(const std::string& source, const std::string& output);
  bool FromAsciiMath(const std::string& source, const std::string& output);
  bool FromMathSpeech(const std::string& source, const std::string& output);
  bool FromMetafile(const std::string& source, const std::string& output);
  // BMP, JPEG, GIF, PNG: the carrier's payload (no carrier: error 8).
  using picture_reader = bool (*)(const std::filesystem::path&, std::string&);
  bool FromPicture(const std::string& source, const std::string& output, picture_reader find);

  // Writers of a file (native text, output).
  bool ToEps(const std::string& text, const std::string& output);
  bool ToPdf(const std::string& text, const std::string& output);
  // Writers of bytes (native text, the output's bytes).
  bool ToSvg(const std::string& text, std::string& svg);
  bool ToMathML(const std::string& text, std::string& mathml);
  bool ToLatex(const std::string& text, std::string& latex, int16_t mode);
  bool ToPlainTex(const std::string& text, std::string& tex);
  bool ToAsciiMath(const std::string& text, std::string& ascii);
  bool ToSpeech(const std::string& text, std::string& speech);
  // Metafiles and BMP, JPEG, GIF, PNG pictures at the export zoom, carrying the equation.
  bool ToPicture(const std::string& text, const std::string& output, int32_t kind);

  // Reads the chosen style set once for the run: a style set that cannot be
  // read shows one message, and every file of the run then fails with it.
  void read_style_set();
  bool ApplyStyleSet(std::string& text, const std::string& name);
  bool LoadNativeText(const std::string& text, ceqn_editor& editor);
  bool PackNativeText(const std::string& text, std::string& armoured);
  bool UnpackNativeText(const std::string& armoured, std::string& text);

  // Whole-file reading and writing; failures show the access box and set 3 or 5.
  bool read_source(const std::string& path, std::string& bytes);
  // Only regular files are read (error 3 otherwise), of at most `max_size` bytes (error 2).
  bool source_is_file(const std::string& path, std::uintmax_t max_size);
  void access_failed(int32_t code);

  batch_settings s_;
  std::ofstream log_;
  // A worker process sends its log text to the run instead of the file.
  std::function<void(const std::string&)> log_sink_;
  // A worker tells the run of each output as it is written (its path as resolved_path gives it).
  std::function<void(const std::filesystem::path&)> output_listener_;
  // What tests make a worker do as it takes a document's equation (the first taken is 1).
  std::function<void(int32_t)> before_equation_;
  batch_progress progress_;
  std::function<void(const batch_progress&)> progress_listener_;
  void progress_moved() const {
    if (progress_listener_) progress_listener_(progress_);
  }
  std::vector<std::string> slow_files_;  // in source order
  int32_t source_kind_ = 0;
  int32_t total_ = 0;
  int32_t converted_ = 0;
  int32_t error_ = 0;
  int32_t unreadable_ = 0;
  int32_t replaced_ = 0;
  std::array<int32_t, k_limits.size()> past_limit_{};  // files refused at each of k_limits
  std::vector<std::string> warning_lines_;
  bool warnings_replace_ = false;
  // What readers told in boxes while the current file converts: its warnings
  // too, as File Open shows them.
  scoped_message_record* told_ = nullptr;
  bool native_file_ = false;  // the current file is a native text or clip file
  std::string custom_error_;
  input_refusal limit_ = input_refusal::none;  // the limit the current file passed
  // A file's path with every link resolved, as weakly_canonical gives it, its
  // folder's looked up once per run; empty on error.
  std::filesystem::path resolved_path(const std::filesystem::path& path, std::error_code& ec);
  // The same for a path known to name no link.
  std::filesystem::path resolved_file_path(const std::filesystem::path& path, std::error_code& ec);
  // The output PrepareOutputFile last found absent; the write that follows
  // does not look for it again.
  std::string absent_output_;

  // Outputs written in this run, as resolved_path gives them: such a file is
  // no longer the source the user chose. Kept as text: the run takes in every
  // output its workers wrote, and comparing paths part by part was a tenth of
  // the run's own work in a run of a thousand files.
  std::unordered_set<std::string> written_;
  std::map<std::filesystem::path, std::filesystem::path> resolved_folders_;
  // Output folders whose stale temporary files were swept in this run.
  std::set<std::filesystem::path> swept_folders_;
  std::string style_set_content_;
  int32_t style_set_error_ = 0;  // the read error of the style set, for every file
};
