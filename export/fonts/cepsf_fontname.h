#pragma once
// The font registry: family name and style -> PostScript name of an installed
// font, read once from the naming tables of the TrueType, TrueType-collection
// and OpenType files in the font folders (the project's own font folder
// first, then the folders fontconfig knows).
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "export/fonts/cepsf_fontinfo.h"

class mystring;

class cepsf_fontname {
 public:
  // At most this many name records are read per face and faces per collection.
  static constexpr uint16_t max_name_records = 100;
  static constexpr uint32_t max_collection_faces = 10;

  cepsf_fontname() = default;
  virtual ~cepsf_fontname() { reset(); }
  cepsf_fontname(const cepsf_fontname&) = delete;
  cepsf_fontname& operator=(const cepsf_fontname&) = delete;

  // The folders to scan, in order; replaces the default folders and forgets
  // an earlier scan.
  void set_folders(std::vector<std::filesystem::path> folders);
  // The project's font folder(s) followed by fontconfig's font folders.
  static std::vector<std::filesystem::path> default_folders();
  // The project's own font folder(s): $VQ_FONT_DIR, else beside the program.
  static std::vector<std::filesystem::path> project_font_folders();

  // Scans on first use; true with the PostScript name of the first face
  // (in scan order) of exactly this family with exactly these style flags
  // (1 bold, 2 italic); a face Debian replaces by a metric-compatible one
  // ("Times New Roman") answers with that one's name. False leaves `out`
  // unchanged. Answers are remembered until the faces change: every export
  // asks again for the few faces it uses.
  bool find_postscript_name(const std::string& family, int32_t flags, std::string& out);
  bool find_postscript_name(const char* family, int32_t flags, mystring& out);

  // The file of the first face (in scan order) whose best PostScript name is
  // exactly `postscript`; empty when none is.
  std::filesystem::path find_font_file(const std::string& postscript);

  // Reads every font file of the folders: ".ttf", then ".ttc", then ".otf"
  // files, each kind in file-name order within a folder.
  void scan_fonts_folder();
  // Forgets every face and the scan.
  void reset();

  // File readers; false when the file cannot be read as that kind.
  bool read_ttf_file(const std::filesystem::path& path);
  bool read_ttc_file(const std::filesystem::path& path);
  bool read_otf_file(const std::filesystem::path& path);
  // The faces of a collection (the "ttcf" header, then each font's offset
  // table); false when the stream is no collection.
  bool read_ttc_stream(std::istream& in);
  // Reads the naming table of the font whose offset table starts at `start`;
  // adds the face when it has a usable name. False when the font has no
  // naming table or the data runs short.
  bool read_name_table(std::istream& in, uint32_t start);

  bool scanned() const { return scanned_; }
  const std::vector<std::unique_ptr<cepsf_fontinfo>>& faces() const { return faces_; }

 private:
  bool find_face(const std::string& family, int32_t flags, std::string& out) const;

  struct answer {
    std::string family;
    int32_t flags;
    bool found;
    std::string name;
  };
  std::vector<answer> answers_;  // cleared whenever faces_ changes

  std::vector<std::unique_ptr<cepsf_fontinfo>> faces_;
  std::vector<std::filesystem::path> folders_;
  std::filesystem::path reading_;  // the file read_name_table is reading
  bool folders_set_ = false;
  bool scanned_ = false;
};

// The process-wide registry.
cepsf_fontname& get_font_registry();
// For tests: a fresh registry with the default folders.
void reset_font_registry();
