// The font registry's readers of font files from the font folders: the
// offset table, the table directory and the naming table of a single font
// or of a collection, on any bytes; then the lookups over the faces read.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "export/fonts/cepsf_fontname.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  cepsf_fontname registry;
  registry.set_folders({});  // never the real font folders
  std::istringstream single(bytes);
  registry.read_name_table(single, 0);
  std::istringstream collection(bytes);
  registry.read_ttc_stream(collection);
  if (registry.faces().size() > 1 + cepsf_fontname::max_collection_faces) __builtin_trap();
  for (const auto& face : registry.faces()) {
    if (face->records().empty()) __builtin_trap();
    std::string name;
    face->get_postscript_name(name);
    const int32_t flags = face->style_flags();
    if (flags < 0 || flags > 3) __builtin_trap();
    face->has_family(face->records().front().family);
  }
  return 0;
}
