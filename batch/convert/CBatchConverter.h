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
  std::string SummaryText() const;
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

 private:
  friend class batch_workers;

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
  // A picture or document that carries no equation: "No equation data in the file".
  void no_equation_data();
  // Equation data that does not unpack: the limit it passes, or "The equation
  // data in the file is damaged".
  void data_damaged();
  // MathType data that a MathML or LaTeX file carries was refused: the log says so,
  // with the reason, and the file's own markup (`markup`) is read.
  void mtef_left_out(const char* markup);
  bool refused_at_limit() const { return limit_ != input_refusal::none; }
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
  bool dispatch_source(const std::string& ext, const std::string& source, const std::string& output);
  // A file one reader failed on, read as `kind` by another: when that fails
  // too, the error is the first reader's.
  bool second_reading(int32_t kind, const std::function<bool()>& read);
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
  int32_t source_kind_ = 0;
  int32_t total_ = 0;
  int32_t converted_ = 0;
  int32_t error_ = 0;
  int32_t unreadable_ = 0;
  int32_t replaced_ = 0;
  std::array<int32_t, k_limits.size()> past_limit_{};  // files refused at each of k_limits
  std::vector<std::string> warning_lines_;
  bool warnings_replace_ = false;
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
  // Those the current file wrote, in order: a worker reports them to the run.
  std::vector<std::filesystem::path> written_by_file_;
  // Output folders whose stale temporary files were swept in this run.
  std::set<std::filesystem::path> swept_folders_;
  std::string style_set_content_;
  int32_t style_set_error_ = 0;  // the read error of the style set, for every file
};
