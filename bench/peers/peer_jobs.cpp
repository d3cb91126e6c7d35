// Our side of the peer benchmark: the jobs a user would otherwise hand to
// KaTeX, Temml or MathJax, timed one equation at a time on the real-world
// corpus. run-peers.mjs starts it once per round and feeds the equations on
// standard input, one "id TAB latex" line each; it answers one "job TAB id TAB
// microseconds" line per equation and job (the mean of `repeats` runs), and
// "job TAB id TAB failed" for an equation that job cannot do.
//
//   vq_peer_jobs REPEATS [JOB] < equations
//
// With a JOB name only that job runs (for a profiler).
// With --write FOLDER [MATHML_FILE...] it times nothing and writes each
// equation's outputs (native text, SVG with and without fonts, the converter's
// MathML, the export's MathML, that MathML read back) into the folder, and
// each MathML file given read as native text, so that two builds' outputs can
// be compared file by file; the native text's date is then a fixed one.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/core/io/markup_formats.h"
#include "bench/bench_draw.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/armour/armoured_text.h"
#include "core/services/import_export_options.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/svg/svg_writer.h"
#include "platform/fixed_clock_source.h"

namespace {

struct equation {
  std::string id;
  std::string latex;   // as the converter reads it: "$" + source + "$"
  std::string native;  // the editor's native text of it (empty: not converted)
  std::string mathml;  // the converter's MathML of it
};

bool latex_to_native(const std::string& latex, std::string& native) {
  uint8_t direct = 0;
  std::string direct_text;
  return convert_latex_to_vqf(latex, native, ImportSettings{}, direct, direct_text) && direct == 0 &&
         !native.empty();
}

// LaTeX -> the editor's equation, as a paste of LaTeX gives it.
bool latex_to_document(const std::string& latex, ceqn_editor& doc) {
  std::string native;
  return latex_to_native(latex, native) && read_native_document(doc, native);
}

bool latex_to_svg(const std::string& latex, bool fonts, std::string& svg) {
  ceqn_editor doc;
  if (!latex_to_document(latex, doc)) return false;
  std::string carrier;
  if (!armour_native_text(write_native_document(doc), carrier)) return false;
  svg_options options;
  options.embed_fonts = fonts;
  return export_svg(&doc, carrier, svg, options) && !svg.empty();
}

bool latex_to_svg(const std::string& latex, bool fonts) {
  std::string svg;
  return latex_to_svg(latex, fonts, svg);
}

// The export's annotation switched off for one job's run.
class annotation_off {
 public:
  annotation_off() : was_(get_import_export_options().MathMLExpVQFAnno) {
    get_import_export_options().MathMLExpVQFAnno = 0;
  }
  ~annotation_off() { get_import_export_options().MathMLExpVQFAnno = was_; }
  annotation_off(const annotation_off&) = delete;
  annotation_off& operator=(const annotation_off&) = delete;

 private:
  std::int32_t was_;
};

using job = std::function<bool(const equation&)>;

struct named_job {
  const char* name;
  job run;
};

const std::vector<named_job>& jobs() {
  static const std::vector<named_job> table = {
      {"engine_read_layout_draw",
       [](const equation& e) {
         ceqn_editor doc;
         if (!read_native_document(doc, e.native)) return false;
         doc.relayout_full(doc.root);
         draw_laid_out(doc);
         return true;
       }},
      {"latex_to_svg_no_fonts", [](const equation& e) { return latex_to_svg(e.latex, false); }},
      {"latex_to_svg", [](const equation& e) { return latex_to_svg(e.latex, true); }},
      {"latex_to_native",
       [](const equation& e) {
         std::string native;
         return latex_to_native(e.latex, native);
       }},
      {"latex_to_mathml",
       [](const equation& e) {
         ceqn_editor doc;
         std::string mathml;
         return latex_to_document(e.latex, doc) &&
                convert_vqf_to_mathml(write_native_document(doc), mathml, MathMLExportSettings{}, "", "", "");
       }},
      {"latex_to_mathml_export",
       [](const equation& e) {
         ceqn_editor doc;
         std::string mathml;
         return latex_to_document(e.latex, doc) && export_mathml_text(doc, mathml);
       }},
      // The export as a user set it up without the native annotation, and the
      // annotation's deflate alone: what the export costs beside its deflate.
      {"latex_to_mathml_export_no_annotation",
       [](const equation& e) {
         ceqn_editor doc;
         std::string mathml;
         const annotation_off off;
         return latex_to_document(e.latex, doc) && export_mathml_text(doc, mathml);
       }},
      {"export_annotation_deflate",
       [](const equation& e) {
         std::int32_t length = 0;
         return compress_native_text(e.native, length) != nullptr && length > 0;
       }},
      {"native_to_mathml",
       [](const equation& e) {
         std::string mathml;
         return convert_vqf_to_mathml(e.native, mathml, MathMLExportSettings{}, "", "", "");
       }},
      {"mathml_to_native",
       [](const equation& e) {
         std::string native;
         return !e.mathml.empty() && convert_mathml_to_vqf(e.mathml, native, ImportSettings{});
       }},
  };
  return table;
}

std::vector<equation> read_input() {
  std::vector<equation> out;
  std::string line;
  while (std::getline(std::cin, line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    equation e{line.substr(0, tab), "$" + line.substr(tab + 1) + "$", {}, {}};
    ceqn_editor doc;
    if (latex_to_document(e.latex, doc)) {
      e.native = write_native_document(doc);
      convert_vqf_to_mathml(e.native, e.mathml, MathMLExportSettings{}, "", "", "");
    }
    out.push_back(std::move(e));
  }
  return out;
}

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void write_outputs(const std::vector<equation>& corpus, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const equation& e : corpus) {
    if (e.native.empty()) continue;
    const std::filesystem::path base = folder / e.id;
    write_file(base.string() + ".vqf", e.native);
    write_file(base.string() + ".mml", e.mathml);
    std::string text;
    if (latex_to_svg(e.latex, true, text)) write_file(base.string() + ".svg", text);
    text.clear();
    if (latex_to_svg(e.latex, false, text)) write_file(base.string() + ".nofonts.svg", text);
    ceqn_editor doc;
    text.clear();
    if (read_native_document(doc, e.native) && export_mathml_text(doc, text)) {
      write_file(base.string() + ".export.mml", text);
    }
    text.clear();
    if (convert_mathml_to_vqf(e.mathml, text, ImportSettings{})) write_file(base.string() + ".mml.vqf", text);
  }
}

// Other producers' MathML files, read back as native text: "DIR-NAME.vqf".
void write_read_back(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder) {
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string mathml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string native;
    if (!convert_mathml_to_vqf(mathml, native, ImportSettings{})) native = "failed";
    write_file(folder / (file.parent_path().filename().string() + "-" + file.stem().string() + ".vqf"), native);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool write = argc > 2 && std::string(argv[1]) == "--write";
  const int repeats = argc > 1 && !write ? std::max(1, std::atoi(argv[1])) : 5;
  if (write) {
    vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(vq::platform::local_time{2026, 1, 2}));
  }
  const std::vector<equation> corpus = read_input();
  if (corpus.empty()) {
    std::fputs("vq_peer_jobs: no equations on standard input\n", stderr);
    return 1;
  }
  if (write) {
    write_outputs(corpus, argv[2]);
    write_read_back({argv + 3, argv + argc}, argv[2]);
    return 0;
  }
  const std::string only = argc > 2 ? argv[2] : "";
  using clock = std::chrono::steady_clock;
  for (const named_job& j : jobs()) {
    if (!only.empty() && only != j.name) continue;
    // One pass to warm the caches every later run finds warm too.
    for (const equation& e : corpus) (void)j.run(e);
    for (const equation& e : corpus) {
      bool ok = !e.native.empty();
      const auto start = clock::now();
      for (int r = 0; ok && r < repeats; ++r) ok = j.run(e);
      const double us = std::chrono::duration<double, std::micro>(clock::now() - start).count() / repeats;
      if (ok) {
        std::printf("%s\t%s\t%.3f\n", j.name, e.id.c_str(), us);
      } else {
        std::printf("%s\t%s\tfailed\n", j.name, e.id.c_str());
      }
    }
  }
  return 0;
}
