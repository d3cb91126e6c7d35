#pragma once
// How a file's kind picks its importers: the open table of the document (by the final
// extension, each importer tried only when the one before loaded nothing) and the File
// Open command's choice by the dialog's filter.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CVelmorantDoc;

// One attempt of a chain.
enum class open_step : std::int32_t {
  native,
  metafile,
  eps,
  pdf,
  bmp,
  jpeg,
  gif,
  png,
  svg,
  mathml_all,    // every equation of a MathML file, each further one in a new window
  latex_all,     // the same for the math segments of a TeX file
  asciimath,
  speech,
  storage,       // the stored form of an embedded object (28-byte header + native text)
};

// The chain for a path under the document's open table. A file of a markup kind goes
// to that kind's reader alone; a ".txt" file is LaTeX when it holds LaTeX, else
// AsciiMath.
std::vector<open_step> open_table_chain(std::string_view path);

// The chain for a path chosen in the Open dialog under filter 1..14: the filter's kind,
// or, under "All files" (14) and under SVG (9) for a name without extension, the kind
// the name shows. Empty for a filter outside 1..14.
std::vector<open_step> file_open_chain(std::string_view path, std::int32_t filter_index);

// The outcome of a chain.
struct open_outcome {
  bool loaded = false;         // an equation was loaded (or a file of 0 equations read)
  bool all_unavailable = true; // every importer tried was not available in this build
  std::string unavailable_text;
  bool out_of_memory = false;  // the file was too large to be read whole
  bool refusal_said = false;   // a reader refused the file and said why
};

// Runs the importers of a chain on `doc` until one loads. Multi-equation steps open
// further equations in new documents of the main window.
open_outcome run_open_chain(CVelmorantDoc& doc, const std::string& path,
                            const std::vector<open_step>& chain);

// Whether a text file holds LaTeX (false when it cannot be read or no test exists).
bool is_latex_file(const std::string& path);

// The title of equation n of a file: the path itself for 1; otherwise "-n" before the
// last dot of the file name ("a.b-2.xml"), or after the name without one ("a-2").
std::string equation_title(const std::string& path, std::int32_t n);

// The File Open command after its dialog: the path and the chosen filter (1..14). A
// file already open shows "File aready opened!"; a file no importer reads shows "Does
// not Support this file format!". In an OLE launch the equation goes into the active
// document, otherwise into a new one. True when something was opened.
bool open_file_from_dialog(std::string path, std::int32_t filter_index);

// The extension the Open dialog's filter appends to a name without one ("" for none).
std::string_view open_filter_extension(std::int32_t filter_index);
