// How the markup and binary readers grow with their input, from 1 KB to 1 MB:
// MathML, Office Math (the road of a .docx equation: stylesheet, repairs, MathML
// reader), MathType's MTEF through the converter's reader and through the direct
// importer, bare and in the text form a LaTeX or MathML file carries. For each a
// long row, a deep nesting and a long token; the time per KB ("per_KB") must stay
// flat. Inputs past the node budget or the nesting limit are refused, and the time
// to refuse them is what is measured then. The Word document walk runs on the
// document that once took a minute.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "import/mtef/mtef_import.h"
#include "import/word/omml_converter.h"
#include "import/word/word_equation_import.h"
#include "import/word/word_import_log.h"

namespace {

namespace fs = std::filesystem;
using byte_string = std::vector<uint8_t>;

// `piece` repeated until the whole reaches `size` bytes, between `head` and `tail`.
std::string repeated(const std::string& head, const std::string& piece, const std::string& tail, int64_t size) {
  std::string out = head;
  while (static_cast<int64_t>(out.size() + tail.size()) < size) out += piece;
  return out + tail;
}

// `open` ... `middle` ... `close`, nested as deep as `size` bytes allow.
std::string nested(const std::string& open, const std::string& middle, const std::string& close, int64_t size) {
  const int64_t n = std::max<int64_t>(1, size / static_cast<int64_t>(open.size() + close.size()));
  std::string out;
  out.reserve(static_cast<size_t>(n) * (open.size() + close.size()) + middle.size());
  for (int64_t i = 0; i < n; ++i) out += open;
  out += middle;
  for (int64_t i = 0; i < n; ++i) out += close;
  return out;
}

ImportSettings settings() {
  ImportSettings s;
  s.CreatorVersion = 842;
  return s;
}

template <class Input>
void run(benchmark::State& state, const Input& input, const std::function<void(const Input&)>& read) {
  // Once before timing: the first read of a process loads the entity DTD and
  // grows the heap, which later reads share; the table shows the reads after.
  read(input);
  for (auto _ : state) read(input);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.size()));
  state.counters["per_KB"] = benchmark::Counter(static_cast<double>(input.size()) / 1024.0,
                                                benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}

// --- MathML ---------------------------------------------------------------------

void mathml(benchmark::State& state, const std::string& text) {
  run<std::string>(state, text, [](const std::string& t) {
    std::string native;
    benchmark::DoNotOptimize(convert_mathml_to_vqf(t, native, settings()));
  });
}

void BM_MarkupMathMLRow(benchmark::State& s) {
  mathml(s, repeated("<math><mrow>", "<mi>x</mi><mo>+</mo><mn>12</mn><mo>-</mo>", "</mrow></math>", s.range(0)));
}
void BM_MarkupMathMLFencedRow(benchmark::State& s) {
  mathml(s, repeated("<math><mrow>", "<mo>(</mo><mi>a</mi><mo>)</mo><mo>[</mo><mn>1</mn><mo>]</mo>",
                     "</mrow></math>", s.range(0)));
}
void BM_MarkupMathMLNestedRows(benchmark::State& s) {
  mathml(s, "<math>" + nested("<mrow>", "<mi>x</mi>", "</mrow>", s.range(0)) + "</math>");
}
void BM_MarkupMathMLNestedScripts(benchmark::State& s) {
  mathml(s, "<math>" + nested("<msup>", "<mi>x</mi>", "<mn>2</mn></msup>", s.range(0)) + "</math>");
}
void BM_MarkupMathMLToken(benchmark::State& s) {
  mathml(s, repeated("<math><mi>", "x", "</mi></math>", s.range(0)));
}
void BM_MarkupMathMLWideToken(benchmark::State& s) {
  mathml(s, repeated("<math><mi>", "\xCE\xB1", "</mi></math>", s.range(0)));  // alpha
}
void BM_MarkupMathMLEntityName(benchmark::State& s) {
  mathml(s, repeated("<math><mi>&", "a", ";</mi></math>", s.range(0)));
}

// --- Office Math ----------------------------------------------------------------

void office_math(benchmark::State& state, const std::string& omml) {
  run<std::string>(state, omml, [](const std::string& t) {
    word_import_log log(false);
    std::string native;
    benchmark::DoNotOptimize(convert_omml_to_vqf(t, settings(), log, native));
  });
}

void BM_MarkupOfficeMathRow(benchmark::State& s) {
  office_math(s, repeated("<m:oMath>", "<m:r><m:t>x</m:t></m:r><m:r><m:t>+</m:t></m:r>", "</m:oMath>", s.range(0)));
}
void BM_MarkupOfficeMathNested(benchmark::State& s) {
  office_math(s, "<m:oMath>" + nested("<m:d><m:e>", "<m:r><m:t>x</m:t></m:r>", "</m:e></m:d>", s.range(0)) +
                     "</m:oMath>");
}
void BM_MarkupOfficeMathToken(benchmark::State& s) {
  office_math(s, repeated("<m:oMath><m:r><m:t>", "x", "</m:t></m:r></m:oMath>", s.range(0)));
}

// --- MTEF -----------------------------------------------------------------------

// Version 5: header, then records (tag, options, ...).
const byte_string k_mtef5_header = {5, 1, 0, 6, 0, 'K', 0, 0};
const byte_string k_mtef5_char = {0x02, 0x00, 3 + 128, 'x', 0};  // a variable "x"

byte_string mtef5(const byte_string& objects) {
  byte_string out = k_mtef5_header;
  out.insert(out.end(), {0x01, 0x00});  // LINE
  out.insert(out.end(), objects.begin(), objects.end());
  out.insert(out.end(), {0x00, 0x00});  // END of the line, END of the equation
  return out;
}

byte_string mtef_row(int64_t size) {
  byte_string objects;
  while (static_cast<int64_t>(objects.size() + k_mtef5_header.size() + 4) < size) {
    objects.insert(objects.end(), k_mtef5_char.begin(), k_mtef5_char.end());
  }
  return mtef5(objects);
}

// Fractions in the numerator of fractions.
byte_string mtef_nested(int64_t size) {
  const byte_string open = {0x03, 0x00, 11, 0, 0, 0x01, 0x00};  // TMPL fraction, LINE of its numerator
  const byte_string close = {0x00, 0x01, 0x00, 0x00, 0x00};     // END, empty denominator LINE, END
  const int64_t n = std::max<int64_t>(1, size / static_cast<int64_t>(open.size() + close.size()));
  byte_string objects;
  for (int64_t i = 0; i < n; ++i) objects.insert(objects.end(), open.begin(), open.end());
  objects.insert(objects.end(), k_mtef5_char.begin(), k_mtef5_char.end());
  for (int64_t i = 0; i < n; ++i) objects.insert(objects.end(), close.begin(), close.end());
  return mtef5(objects);
}

// A font definition whose name runs the whole size, then one character.
byte_string mtef_long_name(int64_t size) {
  byte_string out = k_mtef5_header;
  out.insert(out.end(), {17, 1});  // FONT_DEF: encoding, name
  out.insert(out.end(), static_cast<size_t>(std::max<int64_t>(1, size - 24)), 'a');
  out.push_back(0);
  out.insert(out.end(), {0x01, 0x00});
  out.insert(out.end(), k_mtef5_char.begin(), k_mtef5_char.end());
  out.insert(out.end(), {0x00, 0x00});
  return out;
}

// MathType's text form as a LaTeX file carries it: four code characters for three bytes.
std::string latex_with_mtef(const byte_string& data) {
  static const char* alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";
  std::string text = "%MathType!MTEF!2!1!+-\n%";
  for (size_t i = 0; i < data.size(); i += 3) {
    uint32_t group = data[i];
    if (i + 1 < data.size()) group |= static_cast<uint32_t>(data[i + 1]) << 8;
    if (i + 2 < data.size()) group |= static_cast<uint32_t>(data[i + 2]) << 16;
    for (int k = 0; k < 4; ++k) text += alphabet[group >> (6 * k) & 63];
  }
  return text + "\n%!\n$x$\n";
}

void mtef_reader(benchmark::State& state, const byte_string& data) {
  run<byte_string>(state, data, [](const byte_string& d) {
    std::string native;
    benchmark::DoNotOptimize(convert_mtef_to_vqf(d.data(), static_cast<int32_t>(d.size()), native, settings()));
  });
}
void mtef_importer(benchmark::State& state, const byte_string& data) {
  run<byte_string>(state, data, [](const byte_string& d) {
    std::string native;
    benchmark::DoNotOptimize(import_mtef(d.data(), static_cast<int64_t>(d.size()), 0, native));
  });
}
void mtef_text_form(benchmark::State& state, const std::string& text) {
  run<std::string>(state, text, [](const std::string& t) {
    std::string native;
    benchmark::DoNotOptimize(convert_mtef_to_vqf(reinterpret_cast<const uint8_t*>(t.data()),
                                                 static_cast<int32_t>(t.size()), native, settings()));
  });
}

// The text form is four thirds of the bytes it carries.
int64_t carried(int64_t size) { return size * 3 / 4; }

void BM_MarkupMtefReaderRow(benchmark::State& s) { mtef_reader(s, mtef_row(s.range(0))); }
void BM_MarkupMtefReaderNested(benchmark::State& s) { mtef_reader(s, mtef_nested(s.range(0))); }
void BM_MarkupMtefReaderLongName(benchmark::State& s) { mtef_reader(s, mtef_long_name(s.range(0))); }
void BM_MarkupMtefImporterRow(benchmark::State& s) { mtef_importer(s, mtef_row(s.range(0))); }
void BM_MarkupMtefImporterNested(benchmark::State& s) { mtef_importer(s, mtef_nested(s.range(0))); }
void BM_MarkupMtefImporterLongName(benchmark::State& s) { mtef_importer(s, mtef_long_name(s.range(0))); }
void BM_MarkupMtefInLatexNested(benchmark::State& s) {
  mtef_text_form(s, latex_with_mtef(mtef_nested(carried(s.range(0)))));
}
void BM_MarkupMtefInLatexRow(benchmark::State& s) { mtef_text_form(s, latex_with_mtef(mtef_row(carried(s.range(0))))); }

// --- Word binary document ---------------------------------------------------------

// The document found by fuzzing whose walk took a minute.
void BM_MarkupWordDocumentWalk(benchmark::State& state) {
  const fs::path doc = fs::path(VQ_SOURCE_DIR) / "tests" / "data" / "word" / "word-document-walk-slow.doc";
  const fs::path out = fs::temp_directory_path() / ("vq_bench_" + std::to_string(::getpid())) / "walk";
  fs::create_directories(out);
  std::ifstream in(doc, std::ios::binary);
  const int64_t bytes = static_cast<int64_t>(std::distance(std::istreambuf_iterator<char>(in), {}));
  for (auto _ : state) {
    word_import_log log(false);
    std::vector<std::string> files;
    benchmark::DoNotOptimize(word_equation_import(doc.string(), out.string(), (out / "images").string(), "eq", false,
                                                  true, 1, 0, "", &log, &files));
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  std::error_code ec;
  fs::remove_all(out.parent_path(), ec);
}

}  // namespace

// 1 KB, 64 KB and 1 MB.
#define VQ_MARKUP_SCALING(name) \
  BENCHMARK(name)->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20)->Unit(benchmark::kMillisecond)
VQ_MARKUP_SCALING(BM_MarkupMathMLRow);
VQ_MARKUP_SCALING(BM_MarkupMathMLFencedRow);
VQ_MARKUP_SCALING(BM_MarkupMathMLNestedRows);
VQ_MARKUP_SCALING(BM_MarkupMathMLNestedScripts);
VQ_MARKUP_SCALING(BM_MarkupMathMLToken);
VQ_MARKUP_SCALING(BM_MarkupMathMLWideToken);
VQ_MARKUP_SCALING(BM_MarkupMathMLEntityName);
VQ_MARKUP_SCALING(BM_MarkupOfficeMathRow);
VQ_MARKUP_SCALING(BM_MarkupOfficeMathNested);
VQ_MARKUP_SCALING(BM_MarkupOfficeMathToken);
VQ_MARKUP_SCALING(BM_MarkupMtefReaderRow);
VQ_MARKUP_SCALING(BM_MarkupMtefReaderNested);
VQ_MARKUP_SCALING(BM_MarkupMtefReaderLongName);
VQ_MARKUP_SCALING(BM_MarkupMtefImporterRow);
VQ_MARKUP_SCALING(BM_MarkupMtefImporterNested);
VQ_MARKUP_SCALING(BM_MarkupMtefImporterLongName);
VQ_MARKUP_SCALING(BM_MarkupMtefInLatexRow);
VQ_MARKUP_SCALING(BM_MarkupMtefInLatexNested);
BENCHMARK(BM_MarkupWordDocumentWalk)->Unit(benchmark::kMillisecond);
