/*
 * Keeps one constant table that pairs each file extension with its reader, and offers it whole or
 * by lookup. Both functions read the same table, so a row added there shows up in each.
 */
#include "batch/convert/batch_source_formats.h"

namespace {

// Several extensions may share a reader, but each stands here once: the lookup stops at its first
// match.
constexpr source_format k_source_formats[] = {
    {".vqf", source_reader::native},      {".vqc", source_reader::native},    {".eps", source_reader::eps},
    {".pdf", source_reader::pdf},         {".wmf", source_reader::metafile},  {".bmp", source_reader::bmp},
    {".jpg", source_reader::jpeg},        {".jpeg", source_reader::jpeg},     {".gif", source_reader::gif},
    {".png", source_reader::png},         {".svg", source_reader::svg},       {".mml", source_reader::mathml},
    {".xml", source_reader::mathml},      {".html", source_reader::mathml},   {".htm", source_reader::mathml},
    {".mathml", source_reader::mathml},   {".tex", source_reader::latex},     {".txt", source_reader::text},
    {".lat", source_reader::latex},       {".latex", source_reader::latex},   {".doc", source_reader::word},
    {".docx", source_reader::word},       {".amath", source_reader::asciimath}, {".mathtxt", source_reader::speech},
};

}  // namespace

std::span<const source_format> source_formats() { return k_source_formats; }

// Matches exactly: ".jpg" gives the jpeg reader, while ".JPG" or "jpg" gives none.
std::optional<source_reader> reader_of_extension(std::string_view extension) {
  for (const source_format& f : k_source_formats)
    if (f.extension == extension) return f.reader;
  return std::nullopt;
}
