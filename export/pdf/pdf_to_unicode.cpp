/*
 * Builds one ToUnicode CMap from the characters drawn in UTF-8 form and puts it into each UTF-8
 * face of the document. All faces share the same map, so the writing has to come after the last
 * text is drawn and before the document is saved.
 */
#include "export/pdf/pdf_to_unicode.h"

#include <hpdf_objects.h>
#include <hpdf_streams.h>

#include <cstdio>
#include <vector>

namespace {

// A CMap block holds at most 100 entries.
constexpr size_t k_block = 100;

std::string hex4(uint32_t v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(v & 0xFFFF));
  return buf;
}

}  // namespace

// The set hands the codes over in ascending order without duplicates. An empty set gives a valid
// frame with no bfchar block.
std::string pdf_to_unicode_cmap(const std::set<uint32_t>& code_points) {
  std::vector<uint32_t> codes;
  for (const uint32_t c : code_points) {
    if (c <= 0xFFFF && (c < 0xD800 || c > 0xDFFF)) codes.push_back(c);
  }
  std::string out =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // 250 codes give blocks of 100, 100 and 50; the count before beginbfchar must match the entries
  // that follow.
  for (size_t at = 0; at < codes.size(); at += k_block) {
    const size_t n = std::min(k_block, codes.size() - at);
    out += std::to_string(n) + " beginbfchar\n";
    for (size_t i = at; i < at + n; ++i) out += "<" + hex4(codes[i]) + "> <" + hex4(codes[i]) + ">\n";
    out += "endbfchar\n";
  }
  out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return out;
}

bool pdf_write_to_unicode_maps(cpdf_writer::state& s) {
  if (!s.ok() || s.unicode_fonts.empty()) return s.ok();
  const std::string cmap = pdf_to_unicode_cmap(s.unicode_code_points);
  for (HPDF_Font font : s.unicode_fonts) {
    auto* map = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(font, "ToUnicode", HPDF_OCLASS_DICT));
    if (!map || !map->stream || map->stream->type != HPDF_STREAM_MEMORY) {
      HPDF_ResetError(s.doc);  // a face without a map of its own: nothing to mend
      continue;
    }
    // The encoder's own CMap has to go first, since writing to the stream appends. The check above
    // matters here, as this call works on memory streams only.
    HPDF_MemStream_FreeData(map->stream);
    // An error already recorded is kept rather than overwritten by the general library error.
    if (HPDF_Stream_WriteStr(map->stream, cmap.c_str()) != HPDF_OK && s.ok()) s.error = pdf_error_library;
    if (!s.ok()) return false;
  }
  return true;
}
