#pragma once
// The source files a batch run reads, by extension, and the reader each goes
// to. The engine dispatches a file through this table, and a run that readies
// its process before it forks finds here the readers its files will need:
// a kind of file added here reaches both.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class source_reader : uint8_t {
  native,     // the native text or clip file
  eps,
  pdf,
  metafile,
  bmp,
  jpeg,
  gif,
  png,
  svg,
  mathml,
  latex,
  text,       // LaTeX or AsciiMath, as what it holds looks
  asciimath,
  speech,
  word,       // a Word document, converted equation by equation
};

struct source_format {
  std::string_view extension;  // lower case, with its dot
  source_reader reader;
};

// Every kind of source file a run converts.
std::span<const source_format> source_formats();

// The reader of a lower-case extension; none for a file no reader takes.
std::optional<source_reader> reader_of_extension(std::string_view extension);
