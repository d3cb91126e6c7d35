#pragma once
// The replay's state shared by the PDF writer's files (libharu stays out of
// every other header).
#include <hpdf.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "export/pdf/cpdf_writer.h"

struct cpdf_font_record {
  std::string postscript;  // as the EPS names it
  std::string library;     // the name libharu gave the loaded font
};

struct cpdf_writer::state {
  std::string eps;
  std::string body;
  HPDF_Doc doc = nullptr;
  HPDF_Page page = nullptr;
  float page_height = 0;
  float page_width = 0;
  std::vector<cpdf_font_record> fonts;
  std::vector<std::filesystem::path> own_folders;
  bool own_folders_set = false;
  cepsf_fontname* registry = nullptr;
  int32_t error = 0;
  bool condensed = false;
  double sx = 1000;
  double sy = 1000;
  // The current face: its library name, its Mac OS Roman form and size, and
  // its UTF-8 form once a character outside Mac OS Roman needed it.
  std::string font_library;
  HPDF_Font font = nullptr;
  HPDF_Font unicode_font = nullptr;
  float font_size = 0;
  // Every UTF-8 form drawn with and the characters drawn through them: their
  // ToUnicode maps are written from these before the document is saved.
  std::vector<HPDF_Font> unicode_fonts;
  std::set<uint32_t> unicode_code_points;

  // Loads the face of a PostScript name (with its hyphen and stripped
  // variants) into the document; false with the error set.
  bool embed_font(const std::string& postscript);
  // The library name of a loaded face, empty when none.
  std::string find_loaded_font(const std::string& postscript) const;
  // A body y (downwards) on the page: page_height is the page y of body y 0.
  float Y(double v) const { return static_cast<float>(page_height - v); }
  bool ok() const { return error == 0; }
};

// The header pass and the body pass.
bool reinterpret_eps(cpdf_writer::state& s);
