#pragma once
// The PDF writer: replays the EPS writer's text into a one-page PDF through
// libharu, embeds the TrueType faces the EPS names, and appends the EPS data
// block after the PDF's end so that the PDF opens again as an equation.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class cepsf_fontname;

// Failure numbers of the PDF writer.
enum pdf_error : int32_t {
  pdf_error_none = 0,
  pdf_error_library = 1,
  pdf_error_eps = 2,
  pdf_error_font_file = 3,
  pdf_error_system = 4,
  pdf_error_registry = 5,
  pdf_error_font = 6,
  pdf_error_embedding = 7,
};

// The message text of a failure number.
const char* pdf_error_text(int32_t number);
// The failure number of a libharu error code: 7 when the font may not be
// embedded, 6 for an invalid or unknown font, 1 for any other.
int32_t pdf_error_of_library_error(uint32_t error);

class cpdf_writer {
 public:
  // The whole EPS text and its drawing body (both from the EPS writer).
  cpdf_writer(std::string eps, std::string body);
  ~cpdf_writer();
  cpdf_writer(const cpdf_writer&) = delete;
  cpdf_writer& operator=(const cpdf_writer&) = delete;

  // Folders holding the program's own faces ("VQ..." PostScript names, file
  // <name>.ttf), searched in order; default: the folder "<font folder>-pdf"
  // beside the project font folder, then the project font folder.
  void set_own_font_folders(std::vector<std::filesystem::path> folders);
  // Where other faces are found by PostScript name; default: the process registry.
  void set_font_registry(cepsf_fontname* registry);

  // Writes the PDF to `path` (through a temporary file beside it, renamed on
  // success: a failure leaves no file there). False with error_number() set.
  bool write_pdf(const std::filesystem::path& path);
  // Writes the PDF into `file`, a save's temporary file that the caller renames
  // over its target: the file keeps its name and its lock meanwhile.
  bool fill_pdf_file(const std::filesystem::path& file);
  int32_t error_number() const;
  std::string error_text() const { return pdf_error_text(error_number()); }

  struct state;  // the replay's libharu state (export/pdf/pdf_state.h)

 private:
  // `beside`: through a temporary file beside `path`, as write_pdf.
  bool write(const std::filesystem::path& path, bool beside);

  std::unique_ptr<state> s_;
};

// Appends the EPS data block of `eps` ("%%VQFDataBegin" up to and including
// "%%VQFDataEnd") to the file; false (number 2 or 4) when the EPS has none or
// the file cannot be written.
bool copy_eps_data_block_to_file(const std::string& eps, const std::filesystem::path& path, int32_t& error);
