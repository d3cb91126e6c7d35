#include "app/core/io/open_dispatch.h"

#include <filesystem>
#include <span>
#include <optional>
#include <string_view>

#include "app/core/context/app_context.h"
#include "app/core/context/app_frame.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/document_formats.h"
#include "app/core/io/file_bytes.h"
#include "app/core/io/native_formats.h"
#include "app/core/io/open_filters.h"
#include "app/core/io/save_types.h"
#include "convert/tree/report/conversion_losses.h"
#include "convert/tree/report/conversion_report.h"
#include "core/base/input_refusal.h"
#include "core/services/carried_data.h"
#include "core/services/import_export_options.h"
#include "core/services/message_texts.h"
#include "core/services/run_state.h"
#include "core/services/user_data_folders.h"
#include "platform/notifier.h"
#include "platform/number_format.h"

namespace {

// Arrays, not initializer lists: g++ 12 refuses a constexpr list at namespace scope.
using ext_list = std::span<const std::string_view>;
constexpr std::string_view k_native_exts[] = {".vqf", ".vqc", ".shs", ".pict"};
constexpr std::string_view k_mathml_exts[] = {".html", ".xml", ".mml", ".mathml", ".htm"};
constexpr std::string_view k_tex_exts[] = {".tex", ".latex", ".lat", ".txt"};

bool is_one_of(const std::string& ext, ext_list list) {
  for (std::string_view e : list) {
    if (ext == e) return true;
  }
  return false;
}

// Kinds of the File Open command (the Open dialog's filters 1..13; 0 = any other name).
enum open_kind : std::int32_t {
  kind_other = 0, kind_native, kind_wmf, kind_eps, kind_pdf, kind_bmp, kind_jpeg, kind_gif,
  kind_png, kind_svg, kind_mathml, kind_tex, kind_asciimath, kind_speech,
};

// clang-format off
constexpr std::string_view k_filter_extensions[] = {
    "", ".vqf", ".wmf", ".eps", ".pdf", ".bmp", ".jpg", ".gif", ".png", "", ".html", ".tex",
    ".txt", ".mathtxt", "",
};
// clang-format on

open_kind kind_of_name(const std::string& path) {
  const std::string ext = final_extension(path);
  if (is_one_of(ext, k_native_exts)) return kind_native;
  if (ext == ".eps") return kind_eps;
  if (ext == ".pdf") return kind_pdf;
  if (ext == ".bmp") return kind_bmp;
  if (ext == ".jpg" || ext == ".jpeg") return kind_jpeg;
  if (ext == ".gif") return kind_gif;
  if (ext == ".png") return kind_png;
  if (is_one_of(ext, k_mathml_exts)) return kind_mathml;
  if (is_one_of(ext, k_tex_exts)) return kind_tex;
  if (ext == ".amath") return kind_asciimath;
  if (ext == ".mathtxt") return kind_speech;
  if (ext == ".svg") return kind_svg;
  return kind_other;
}

std::optional<import_kind> import_kind_of(open_step step) {
  switch (step) {
    case open_step::native: return import_kind::native;
    case open_step::metafile: return import_kind::metafile;
    case open_step::eps: return import_kind::eps;
    case open_step::pdf: return import_kind::pdf;
    case open_step::bmp: return import_kind::bmp;
    case open_step::jpeg: return import_kind::jpeg;
    case open_step::gif: return import_kind::gif;
    case open_step::png: return import_kind::png;
    case open_step::svg: return import_kind::svg;
    case open_step::mathml_all: return import_kind::mathml;
    case open_step::latex_all: return import_kind::latex;
    case open_step::asciimath: return import_kind::asciimath;
    case open_step::speech: return import_kind::speech;
    case open_step::storage: return std::nullopt;
  }
  return std::nullopt;
}

// Kinds whose files carry the equation's native text hidden in a picture or a document.
bool carries_native_data(import_kind kind) {
  switch (kind) {
    case import_kind::metafile:
    case import_kind::eps:
    case import_kind::pdf:
    case import_kind::bmp:
    case import_kind::jpeg:
    case import_kind::gif:
    case import_kind::png:
    case import_kind::svg: return true;
    default: return false;
  }
}

// The most equations of one file that open into windows of their own.
constexpr std::int32_t k_max_equation_windows = 10;
constexpr const char* k_many_equations =
    "This file holds %d equations. The first one is open; the other %d were not opened: one file opens into at "
    "most %d windows.";

// The name of a markup a reader converts, for the user; empty for the others.
std::string markup_name(import_kind kind) {
  switch (kind) {
    case import_kind::mathml: return "MathML";
    case import_kind::latex: return "LaTeX";
    case import_kind::asciimath: return "AsciiMath";
    case import_kind::speech: return "spoken math";
    default: return {};
  }
}

void show(const std::string& text) {
  if (!text.empty()) {
    vq::platform::get_notifier().show_ok(text, vq::platform::message_style::warning);
  }
}

// One equation of a file into a document, through its reader and the native loading.
io_result import_equation(CVelmorantDoc& doc, import_kind kind, const std::string& path,
                          std::int32_t n) {
  // The picture readers of EPS and PDF leave the zoom box alone.
  if (kind != import_kind::eps && kind != import_kind::pdf) {
    if (app_frame* frame = core_main_frame()) frame->set_zoom_combo(doc.zoom);
  }
  std::string text;
  // Only what this read reports counts: nothing left over from an earlier one.
  clear_conversion_reports();
  io_result r = get_document_formats().read(kind, path, n, text);
  if (!r.succeeded()) return r;
  if (!doc.LoadFromNativeText(text)) {
    // A picture's own equation that does not load is damaged data, as Convert names it.
    return carries_native_data(kind) ? carried_data_damaged() : io_result::failed();
  }
  const std::string title = equation_title(path, n);
  doc.RefreshViews(&title, true, true, true, false);
  // What a markup reader left out or changed goes to the user with the equation,
  // after what the reader said itself (MathType data it could not read).
  const std::string losses = describe_conversion_losses(conversion_losses(), markup_name(kind));
  if (!losses.empty()) r.message = r.message.empty() ? losses : r.message + "\n\n" + losses;
  return r;
}

// What the equations of one file lost, said in one message.
struct loss_notes {
  std::string text;
  void add(const std::string& message) {
    if (!message.empty() && text.find(message) == std::string::npos) text += (text.empty() ? "" : "\n\n") + message;
  }
  void show_once() {
    show(text);
    text.clear();
  }
};

class chain_runner {
 public:
  chain_runner(CVelmorantDoc& doc, const std::string& path) : doc_(doc), path_(path) {}

  bool run(open_step step) {
    if (step == open_step::storage) return load_storage();
    const import_kind kind = *import_kind_of(step);
    if (step == open_step::mathml_all || step == open_step::latex_all) return load_all(kind);
    return settle(import_equation(doc_, kind, path_, 1));
  }
  open_outcome outcome;

 private:
  // Notes what an attempt tells; true when it loaded.
  bool settle(const io_result& r) {
    if (r.status == io_status::not_available) {
      if (outcome.unavailable_text.empty()) outcome.unavailable_text = r.message;
      return false;
    }
    outcome.all_unavailable = false;
    show(r.message);  // the failure, or what the import left out
    if (!r.succeeded() && !r.message.empty()) outcome.refusal_said = true;
    return r.succeeded();
  }

  bool load_storage() {
    outcome.all_unavailable = false;
    const auto bytes = read_file_bytes(path_, k_max_native_file);
    return bytes && doc_.SerializeLoad(*bytes, false);
  }

  // How many equations a MathML or TeX file holds; nothing when it cannot be counted.
  std::optional<std::int32_t> count(import_kind kind) {
    const import_export_options& options = get_import_export_options();
    const bool all = kind == import_kind::mathml ? options.MathMLImpAllMathtags == 1
                                                 : options.LaTeXImpAllBlocks == 1;
    if (!all || is_ole_launch()) return 1;
    const equation_counter* counter = get_document_formats().counter(kind);
    if (counter == nullptr) return 1;
    if (kind == import_kind::mathml) get_mathml_dtd_path();
    const auto text = read_file_bytes(path_, k_max_native_file);
    if (!text) {
      outcome.out_of_memory = true;
      return std::nullopt;
    }
    const std::optional<std::int32_t> n = (*counter)(*text);
    if (!n) return std::nullopt;
    return std::min<std::int32_t>(*n, 0xFFFF);  // a 16-bit count
  }

  bool load_all(import_kind kind) {
    if (get_document_formats().reader(kind) == nullptr) {
      return settle(io_result::not_available(not_available_text(kind)));
    }
    outcome.all_unavailable = false;
    const std::optional<std::int32_t> n = count(kind);
    if (!n) {
      // A file whose equations cannot be counted is the reader's to refuse, with its message.
      if (outcome.out_of_memory) return false;
      return settle(import_equation(doc_, kind, path_, 1));
    }
    // However the loop ends, what the equations lost is said once.
    struct at_end {
      loss_notes& notes;
      ~at_end() { notes.show_once(); }
    } say_losses{notes};
    // A file of more equations than windows anyone could work with opens its first
    // one, and says so: a window each would take minutes and bury the others.
    if (*n > k_max_equation_windows) {
      const io_result r = import_equation(doc_, kind, path_, 1);
      if (!r.succeeded()) return settle(r);
      notes.add(r.message);
      vq::platform::get_notifier().show_ok(
          vq::platform::format_printf(k_many_equations, *n, *n - 1, k_max_equation_windows),
          vq::platform::message_style::information);
      return true;
    }
    for (std::int32_t i = 1; i <= *n; ++i) {
      CVelmorantDoc* target = &doc_;
      if (i > 1) {
        app_frame* frame = core_main_frame();
        target = frame != nullptr ? frame->open_new_document() : nullptr;
        if (target == nullptr) return true;
      }
      const io_result r = import_equation(*target, kind, path_, i);
      if (!r.succeeded()) {
        // The first equation's refusal is the file's verdict, said once (at a limit by
        // the command); a later one's is said here, the equations before it being open.
        if (i == 1) return settle(r);
        show(r.message.empty() ? input_refusal_message(take_input_refusal()) : r.message);
        return true;
      }
      notes.add(r.message);
    }
    return true;  // also for a file of no equation: the document stays empty
  }


  loss_notes notes;
  CVelmorantDoc& doc_;
  const std::string& path_;
};

}  // namespace

// A file of a markup kind is read by that kind's reader alone: a file the reader
// refuses gets its message, and is never read again as another kind (the LaTeX
// reader would take a refused MathML file's markup for text). A ".txt" file is
// of the kind its text shows.
std::vector<open_step> open_table_chain(std::string_view path) {
  const std::string ext = final_extension(path);
  using s = open_step;
  if (is_one_of(ext, k_native_exts)) return {s::native, s::metafile};
  if (ext == ".wmf") return {s::metafile, s::native};
  if (ext == ".eps") return {s::eps};
  if (ext == ".pdf") return {s::pdf};
  if (ext == ".bmp") return {s::bmp};
  if (ext == ".jpg" || ext == ".jpeg") return {s::jpeg};
  if (ext == ".gif") return {s::gif};
  if (ext == ".png") return {s::png};
  if (ext == ".svg") return {s::svg};
  if (is_one_of(ext, k_mathml_exts)) return {s::mathml_all};
  if (is_one_of(ext, k_tex_exts)) {
    if (ext == ".txt" && !is_latex_file(std::string(path))) return {s::asciimath};
    return {s::latex_all};
  }
  if (ext == ".amath") return {s::asciimath};
  if (ext == ".mathtxt") return {s::speech};
  return {s::storage};
}

std::vector<open_step> file_open_chain(std::string_view path, std::int32_t filter_index) {
  if (filter_index < 1 || filter_index > k_open_all_files_filter) return {};
  open_kind kind = static_cast<open_kind>(filter_index);
  if (filter_index == k_open_all_files_filter || (kind == kind_svg && !name_has_extension(path))) {
    kind = kind_of_name(std::string(path));
  }
  using s = open_step;
  switch (kind) {
    case kind_native: return {s::native, s::metafile, s::eps};
    case kind_eps: return {s::eps};
    case kind_pdf: return {s::pdf};
    case kind_bmp: return {s::bmp};
    case kind_jpeg: return {s::jpeg};
    case kind_gif: return {s::gif};
    case kind_png: return {s::png};
    case kind_svg: return {s::svg};
    case kind_mathml: return {s::mathml_all};
    case kind_tex:
      // As the open table has it: only a ".txt" file is of the kind its text shows.
      if (final_extension(path) == ".txt" && !is_latex_file(std::string(path))) return {s::asciimath};
      return {s::latex_all};
    case kind_asciimath: return {s::asciimath};
    case kind_speech: return {s::speech};
    case kind_wmf:
    case kind_other:
      break;
  }
  return {s::metafile, s::native, s::eps};
}

open_outcome run_open_chain(CVelmorantDoc& doc, const std::string& path,
                            const std::vector<open_step>& chain) {
  chain_runner runner(doc, path);
  // A pipe or a device would keep a reader waiting for ever: only regular files are read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return runner.outcome;
  for (open_step step : chain) {
    if (runner.run(step)) {
      runner.outcome.loaded = true;
      runner.outcome.all_unavailable = false;
      break;
    }
    // A file its reader refused at an equation limit is not read again as another kind.
    if (runner.outcome.out_of_memory || peek_input_refusal() != input_refusal::none) break;
  }
  return runner.outcome;
}

bool is_latex_file(const std::string& path) {
  const latex_text_test* test = get_document_formats().latex_test();
  if (test == nullptr) return false;
  const auto text = read_file_bytes(path, k_max_native_file);
  return text && (*test)(*text);
}

std::string equation_title(const std::string& path, std::int32_t n) {
  if (n == 1) return path;
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  const std::string number = "-" + std::to_string(n);
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return path + number;
  }
  return path.substr(0, dot) + number + path.substr(dot);
}

std::string_view open_filter_extension(std::int32_t filter_index) {
  if (filter_index < 0 || filter_index > k_open_all_files_filter) return {};
  if (filter_index == kind_mathml) return mathml_filter_lists_html_first() ? ".html" : ".xml";
  return k_filter_extensions[filter_index];
}

bool open_file_from_dialog(std::string path, std::int32_t filter_index) {
  if (filter_index >= 1 && filter_index < k_open_all_files_filter && !name_has_extension(path)) {
    path += open_filter_extension(filter_index);
  }
  app_frame* frame = core_main_frame();
  if (frame != nullptr) {
    std::error_code ec;
    const auto wanted = std::filesystem::weakly_canonical(path, ec);
    for (CVelmorantDoc* open : frame->documents()) {
      if (open == nullptr || open->GetPathName().empty()) continue;
      const auto have = std::filesystem::weakly_canonical(open->GetPathName(), ec);
      if (have == wanted) {
        show(load_message_text(msg_file_already_open));
        return false;
      }
    }
  }
  CVelmorantDoc* target = is_ole_launch()    ? core_active_document()
                          : frame != nullptr ? frame->open_new_document()
                                             : nullptr;
  if (target == nullptr) return false;
  take_input_refusal();
  const open_outcome outcome = run_open_chain(*target, path, file_open_chain(path, filter_index));
  const std::string refusal = input_refusal_message(take_input_refusal());
  if (!outcome.loaded) {
    // A reader that refused the file has said why: that is the verdict.
    if (!outcome.refusal_said) {
      show(outcome.all_unavailable && !outcome.unavailable_text.empty() ? outcome.unavailable_text
           : !refusal.empty()                                          ? refusal
                                                                       : open_refusal_text(path, filter_index));
    }
    // The window made for the file would stay behind empty.
    if (!is_ole_launch()) frame->close_new_document(*target);
    return false;
  }
  return true;
}
