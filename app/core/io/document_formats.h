#pragma once
// The one way by which opening and saving reach the writers and readers of every kind
// of file. The built-in table (builtin_formats.cpp) fills it once per process; a kind
// whose writer or reader is not in it reports "not available" and touches no file.
//
// Writers and readers see only the engine's types, so the exporters, converters and
// picture classes below the application can provide them:
//  - a writer writes the document's whole equation into `file`, a new empty temporary
//    file beside the target; the caller renames it over the target on success and
//    removes it otherwise, so a writer never deletes or truncates the user's file;
//  - a reader gives the native equation text of one equation of a file (equations are
//    numbered from 1; only MathML and TeX files hold several); the caller loads it into
//    the document, so a failing reader leaves the document as it was.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/io_result.h"
#include "app/core/io/save_types.h"

class ceqn_editor;

using document_writer =
    std::function<io_result(ceqn_editor& doc, const std::filesystem::path& file)>;

// The importers, in the names of the open table.
enum class import_kind : std::int32_t {
  native,     // ".vqf", ".vqc" native text
  metafile,   // EMF, WMF, placeable WMF carrying the native data or MTEF
  eps,        // EPS and DOS EPS
  pdf,        // PDF written by this program
  bmp,
  jpeg,
  gif,
  png,
  svg,
  mathml,
  latex,
  asciimath,
  speech,
};
inline constexpr std::int32_t k_import_kind_count = 13;

using document_reader = std::function<io_result(const std::filesystem::path& file,
                                                std::int32_t equation, std::string& native_text)>;

// Equations in the text of a MathML or TeX file; nothing when the text cannot be read.
using equation_counter = std::function<std::optional<std::int32_t>(std::string_view text)>;
// Whether a text reads as LaTeX.
using latex_text_test = std::function<bool(std::string_view text)>;

class document_formats {
 public:
  void set_writer(save_type type, document_writer writer);
  void set_reader(import_kind kind, document_reader reader);
  // MathML and LaTeX only.
  void set_equation_counter(import_kind kind, equation_counter counter);
  void set_latex_test(latex_text_test test) { latex_test_ = std::move(test); }

  // Null when the kind is not available.
  const document_writer* writer(save_type type) const;
  const document_reader* reader(import_kind kind) const;
  const equation_counter* counter(import_kind kind) const;
  const latex_text_test* latex_test() const { return latex_test_ ? &latex_test_ : nullptr; }

  // Runs the writer of a type; "not available" without one.
  io_result write(save_type type, ceqn_editor& doc, const std::filesystem::path& file) const;
  // Runs the reader of a kind; "not available" without one.
  io_result read(import_kind kind, const std::filesystem::path& file, std::int32_t equation,
                 std::string& native_text) const;

 private:
  document_writer writers_[k_save_type_count];
  document_reader readers_[k_import_kind_count];
  equation_counter mathml_counter_;
  equation_counter latex_counter_;
  latex_text_test latex_test_;
};

// The process table, with the built-in writers and readers installed at first use.
document_formats& get_document_formats();
// For tests: forgets the table (and whatever a test put in it); the next
// get_document_formats() builds the built-in one again.
void reset_document_formats();

// Puts every writer and reader this build has into the table: the one list of them.
void install_builtin_formats(document_formats& formats);

// The user's text for a kind that is not available ("Saving as EPS is not available.").
std::string not_available_text(save_type type);
std::string not_available_text(import_kind kind);
