/*
 * Turns EPS text into a PDF file with libharu and appends the EPS data block to it. Both public
 * write methods go through write, which creates the document, has reinterpret_eps replay the text,
 * saves, appends the block and frees the document. Fonts are loaded by embed_font during the
 * replay and recorded in the shared state. That state also holds the error number, which libharu's
 * callback sets, so library calls are followed by a check of the state rather than of their own
 * results.
 */
#include "export/pdf/cpdf_writer.h"

#include <fstream>
#include <system_error>


#include "export/fonts/cepsf_fontname.h"
#include "export/pdf/pdf_state.h"
#include "export/pdf/pdf_to_unicode.h"
#include "platform/file_bytes.h"

namespace fs = std::filesystem;

const char* pdf_error_text(int32_t number) {
  switch (number) {
    case 1: return "Error from Haru PDF library.";
    case 2: return "Unexpected Postscript command or EPS Format from the equation.";
    case 3: return "Font file not found for the specified PS Font name.";
    case 4: return "Windows function returned error.";
    case 5: return "Registory key does not exist for the font.";
    case 6: return "Invalid font or font not found to the PDF library.";
    case 7: return "Font property or License does not allow font-embedding in PDF.";
    default: return "Unknown Error from the PDF library.";
  }
}

int32_t pdf_error_of_library_error(uint32_t error) {
  if (error == HPDF_TTF_CANNOT_EMBEDDING_FONT) return pdf_error_embedding;
  if ((error >= HPDF_INVALID_FONTDEF_DATA && error <= HPDF_INVALID_FONT_NAME) ||
      (error >= HPDF_PAGE_FONT_NOT_FOUND && error <= HPDF_PAGE_INVALID_FONT_SIZE) ||
      error == HPDF_UNSUPPORTED_FONT_TYPE || error == HPDF_UNSUPPORTED_TYPE1_FONT || error == HPDF_INVALID_FONT) {
    return pdf_error_font;
  }
  return pdf_error_library;
}

namespace {

// libharu passes back the pointer given to HPDF_New. The state lives on the heap behind s_, so its
// address holds for the life of the document.
void pdf_error_handler(HPDF_STATUS error, HPDF_STATUS /*detail*/, void* user) {
  auto* s = static_cast<cpdf_writer::state*>(user);
  if (s) s->error = pdf_error_of_library_error(static_cast<uint32_t>(error));
}

// Arial-Bold <-> ArialBold: the hyphen before the first style word removed or added.
bool hyphen_variant(std::string& name) {
  // The words are tried in list order and the first one found decides: "Arial-BoldItalic" matches
  // Bold and becomes "ArialBoldItalic", with Italic left alone.
  for (const char* word : {"Regular", "Roman", "Bold", "Italic"}) {
    const size_t at = name.find(word);
    if (at == std::string::npos) continue;
    if (at > 0 && name[at - 1] == '-') {
      name.erase(at - 1, 1);
    } else {
      name.insert(at, "-");
    }
    return true;
  }
  return false;
}

// ArialRegular and Arial-Regular both become Arial.
bool stripped_variant(std::string& name) {
  for (const char* word : {"Regular", "Roman"}) {
    size_t at = name.find(word);
    if (at == std::string::npos) continue;
    if (at > 0 && name[at - 1] == '-') --at;
    // Everything from the style word to the end goes, not just the word itself.
    name.erase(at);
    return true;
  }
  return false;
}

bool readable(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return static_cast<bool>(in);
}

}  // namespace

cpdf_writer::cpdf_writer(std::string eps, std::string body) : s_(std::make_unique<state>()) {
  s_->eps = std::move(eps);
  s_->body = std::move(body);
}

cpdf_writer::~cpdf_writer() {
  // write frees the document and clears the pointer on its normal way out; this covers the early
  // return after a failed set-up.
  if (s_->doc) HPDF_Free(s_->doc);
}

void cpdf_writer::set_own_font_folders(std::vector<fs::path> folders) {
  s_->own_folders = std::move(folders);
  // The flag, not the list's size, marks the choice as made, so an empty list also keeps the
  // default folders out.
  s_->own_folders_set = true;
}

// The registry is borrowed, not owned: it must outlive the writes that use it.
void cpdf_writer::set_font_registry(cepsf_fontname* registry) { s_->registry = registry; }

int32_t cpdf_writer::error_number() const { return s_->error; }

std::string cpdf_writer::state::find_loaded_font(const std::string& postscript) const {
  for (const cpdf_font_record& r : fonts) {
    if (r.postscript == postscript) return r.library;
  }
  return {};
}

// Tries up to three spellings of the name. "Arial-Regular" is looked up as given, then as
// "ArialRegular", then as "Arial"; "ArialBold" ends after "Arial-Bold", since there is nothing to
// strip. A spelling with no readable file moves on to the next one without setting an error.
bool cpdf_writer::state::embed_font(const std::string& postscript) {
  std::string name = postscript;
  bool tried_variant = false;
  bool tried_strip = false;
  while (true) {
    fs::path file;
    if (name.rfind("VQ", 0) == 0) {
      for (const fs::path& folder : own_folders) {
        if (readable(folder / (name + ".ttf"))) {
          file = folder / (name + ".ttf");
          break;
        }
      }
    } else {
      cepsf_fontname& r = registry ? *registry : get_font_registry();
      file = r.find_font_file(name);
    }
    if (!file.empty() && readable(file)) {
      const char* library = HPDF_LoadTTFontFromFile(doc, file.c_str(), HPDF_TRUE);
      if (error != 0 || !library) {
        // Only a load failure under the original spelling is forgiven. Later ones return with the
        // library's error number still set, which the caller reports in place of "font file not
        // found".
        if (tried_variant) return false;
        // The library is told to forget the failure before the next name.
        HPDF_ResetError(doc);
        error = 0;
      } else {
        // The name is recorded as the EPS spells it, not as the variant that loaded, so
        // find_loaded_font matches the next request for it.
        fonts.push_back({postscript, library});
        return true;
      }
    }
    if (!tried_variant) {
      tried_variant = true;
      if (!hyphen_variant(name)) return false;
    } else if (!tried_strip) {
      tried_strip = true;
      if (!stripped_variant(name)) return false;
    } else {
      return false;
    }
  }
}

bool copy_eps_data_block_to_file(const std::string& eps, const fs::path& path, int32_t& error) {
  const size_t begin = eps.find("%%VQFDataBegin");
  // The end marker is searched from the begin marker onwards, so an earlier stray one is not
  // taken.
  const size_t end = begin == std::string::npos ? std::string::npos : eps.find("%%VQFDataEnd", begin);
  if (end == std::string::npos) {
    error = pdf_error_eps;
    return false;
  }
  // The end marker is 12 characters long: found at 500, the copy stops before 512.
  const size_t stop = end + std::string("%%VQFDataEnd").size();
  // Append mode keeps the PDF that is already in the file.
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out.write(eps.data() + begin, static_cast<std::streamsize>(stop - begin));
  // The stream buffers its output, so a full disk may show only at the flush; a failed open is
  // caught here too.
  if (!out.flush()) {
    error = pdf_error_system;
    return false;
  }
  return true;
}

bool cpdf_writer::write_pdf(const fs::path& path) { return write(path, true); }

bool cpdf_writer::fill_pdf_file(const fs::path& file) { return write(file, false); }

bool cpdf_writer::write(const fs::path& path, bool beside) {
  state& s = *s_;
  s.error = 0;
  if (!s.own_folders_set) {
    // The PDF forms of the symbol faces lie beside the font folder ("fonts-pdf").
    for (const fs::path& dir : cepsf_fontname::project_font_folders()) {
      // A path ending in a slash has no filename, so "/a/fonts/" is first reduced to "/a/fonts";
      // its sibling is then "/a/fonts-pdf".
      const fs::path folder = dir.has_filename() ? dir : dir.parent_path();
      s.own_folders.push_back(folder.parent_path() / (folder.filename().string() + "-pdf"));
      s.own_folders.push_back(folder);
    }
  }
  s.doc = HPDF_New(pdf_error_handler, &s);
  if (!s.doc || !s.ok()) {
    if (s.ok()) s.error = pdf_error_library;
    return false;
  }
  // Characters outside Mac OS Roman are drawn through a face's UTF-8 form.
  HPDF_UseUTFEncodings(s.doc);
  s.fonts.clear();
  s.unicode_fonts.clear();
  s.unicode_code_points.clear();
  s.page = HPDF_AddPage(s.doc);
  // The chain stops at the first failure, so nothing is saved from a half-replayed page.
  bool saved = s.ok() && reinterpret_eps(s) && pdf_write_to_unicode_maps(s);
  // write_pdf writes beside the file, as every save does (a save killed midway
  // leaves a file the next save in the folder sweeps away); fill_pdf_file fills
  // the caller's own temporary file, which the caller renames.
  bool filled = false;
  const auto fill = [&](const fs::path& file) {
    HPDF_SaveToFile(s.doc, file.c_str());
    // The block goes in after the save, as it must follow the end of the PDF.
    filled = s.ok() && copy_eps_data_block_to_file(s.eps, file, s.error);
    return filled;
  };
  if (saved) {
    saved = beside ? vq::platform::replace_file_atomically(path, fill) : fill(path);
    // `filled` tells a failed replacement from a failed fill, which has set its own number.
    if (!saved && filled) s.error = pdf_error_system;  // written, but not put in place
  }
  s.fonts.clear();
  HPDF_Free(s.doc);
  s.doc = nullptr;
  if (saved) return true;
  // A failure that left no number is reported as a library error, so false never comes with number
  // 0.
  if (s.ok()) s.error = pdf_error_library;
  return false;
}
