/*
 * Pulls the equations and pictures out of a Word package, the body first, then headers, footers,
 * notes and comments. Each part is scanned into records, and import_records sends every record to
 * the handler for its kind. The counter n_ runs on across all parts and ties together the log
 * lines, the kept equations and the picture file names. A handler that returns false ends the
 * whole run, while an equation that merely cannot be converted is logged and the import goes on.
 */
#include "import/word/docx_importer.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <utility>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/conversion_report.h"
#include "import/word/compound_file.h"
#include "import/word/omml_converter.h"
#include "import/word/empty_equations.h"
#include "import/word/equation_object_stream.h"
#include "import/word/office_math_prefetch.h"
#include "import/word/word_files.h"
#include "import/word/word_import_log.h"
#include "import/word/zip_member_reader.h"

namespace {

constexpr size_t k_dtd_path_limit = 255;
const char* const k_unsupported_office_math = "This MS Word Equation is not supported";

// Low byte first, then a zero, which is right for ASCII only. No terminator is added, so
// "Contents" gives 16 bytes.
std::vector<uint8_t> utf16(const char* ascii) {
  std::vector<uint8_t> out;
  for (const char* p = ascii; *p; ++p) {
    out.push_back(static_cast<uint8_t>(*p));
    out.push_back(0);
  }
  return out;
}

bool exists_for_reading(const std::string& path) { return static_cast<bool>(std::ifstream(path)); }

}  // namespace

// log_ refers to the log of the moved request, which works because req_ is declared before log_.
// The caller's log must not be null and must outlive the importer.
docx_importer::docx_importer(word_import_request request) : req_(std::move(request)), log_(*req_.log) {
  req_.output_folder = with_trailing_slash(req_.output_folder);
  req_.image_folder = with_trailing_slash(req_.image_folder);
  if (req_.mathml_dtd_path.size() > k_dtd_path_limit) req_.mathml_dtd_path.resize(k_dtd_path_limit);
}

docx_importer::~docx_importer() = default;

bool docx_importer::run() {
  if (!make_directory_path(req_.output_folder)) {
    log_.code = 7;
    return false;
  }
  package_ = std::make_unique<zip_package>(req_.source_path);
  std::string document_xml, rels_xml;
  if (!package_->read("word/document.xml", document_xml)) {
    log_.code = 8;
    return false;
  }
  std::vector<docx_record> records;
  if (!scan_docx_document(document_xml, log_, records)) return false;
  if (!package_->read("word/_rels/document.xml.rels", rels_xml)) {
    log_.code = 8;
    return false;
  }
  relationship_table relationships;
  if (!relationships.parse(rels_xml, log_)) return false;
  if (!import_records(records, relationships, "")) return false;
  // Equations outside the body: headers and footers, then notes and comments.
  for (const auto& [type, where] : {std::pair<const char*, const char*>{"header", "a header"}, {"footer", "a footer"}}) {
    for (const std::string& target : relationships.targets_of_type(type))
      if (!import_part("word/" + target, where)) return false;
  }
  for (const auto& [member, where] : {std::pair<const char*, const char*>{"word/footnotes.xml", "a footnote"},
                                      {"word/endnotes.xml", "an endnote"},
                                      {"word/comments.xml", "a comment"}}) {
    if (!import_part(member, where)) return false;
  }
  // n_ starts at 1 and rises after each record, so 1 here means that no part held a record. A
  // document with only pictures or skipped equations does not end up here.
  if (n_ == 1) {
    log_.code = 16;
    return false;
  }
  return true;
}

bool docx_importer::import_records(const std::vector<docx_record>& records, const relationship_table& relationships,
                                   const std::string& where) {
  // The Office Math equations to convert, which the workers of a batch run
  // that have no file left may convert meanwhile.
  std::vector<const std::string*> office_math;
  // The list points into records, which must stay unchanged while prefetch lives.
  for (const docx_record& r : records)
    if (converts_office_math(r)) office_math.push_back(&r.omml);
  // The converter used here and the offer to other workers are built from the same options, so
  // both follow the same settings.
  const office_math_offer_settings offered{req_.compact_word, req_.platform_word, req_.mathml_dtd_path};
  const ImportSettings settings = office_math_import_settings(offered);
  office_math_prefetch prefetch(
      std::move(office_math),
      [settings](const std::string& omml, word_import_log& log, std::string& text) {
        return convert_omml_to_vqf(omml, settings, log, text);
      },
      office_math_exchange_here(), offered);
  // Counts only the records that passed converts_office_math, to match the list given to prefetch.
  // With an OLE object, an empty equation and two convertible ones, the last two get 0 and 1.
  size_t office_math_index = 0;
  for (const docx_record& r : records) {
    std::string target;
    if (!where.empty() && r.kind != docx_record::picture)
      log_.message("Equation " + std::to_string(n_) + " is in " + where);
    if (r.kind == docx_record::ole_equation) {
      // An object id that resolves to nothing leaves no native data to read.
      if (!relationships.find_target(r.object_id, target)) {
        log_.code = 15;
        return false;
      }
      if (!read_ole_equation("word/" + target)) return false;
    } else if (r.kind == docx_record::office_math) {
      // A record nested too deeply has no place in the list and gets SIZE_MAX, which
      // omml_to_mathml never uses because it returns before converting.
      if (r.empty) log_.equation_empty(n_);
      else if (!omml_to_mathml(r, prefetch, converts_office_math(r) ? office_math_index++ : SIZE_MAX)) return false;
    }
    if (req_.extract_images && r.kind != docx_record::office_math) {
      // A picture that cannot be found (an object without "v:imagedata") is
      // skipped; the equations after it are still extracted.
      if (!relationships.find_target(r.image_id, target)) {
        log_.message(k_unsupported_image);
      } else if (!save_picture("word/" + target)) {
        return false;
      }
    }
    // Skipped equations and missing pictures use up a number too, so later numbers still match
    // places in the document.
    ++n_;
  }
  return true;
}

bool docx_importer::import_part(const std::string& member, const std::string& where) {
  std::string xml;
  if (!package_->read(member, xml)) return true;
  std::vector<docx_record> records;
  if (!scan_docx_document(xml, log_, records)) return false;
  if (records.empty()) return true;
  // The part's own relationships: "word/footnotes.xml" -> "word/_rels/footnotes.xml.rels".
  const size_t slash = member.find_last_of('/');
  const std::string rels_member = member.substr(0, slash + 1) + "_rels/" + member.substr(slash + 1) + ".rels";
  std::string rels_xml;
  relationship_table relationships;
  // A part without a relationships member goes on with an empty table. That is enough for Office
  // Math, but an OLE equation in it then fails with code 15.
  if (package_->read(rels_member, rels_xml) && !relationships.parse(rels_xml, log_)) return false;
  return import_records(records, relationships, where);
}

std::string docx_importer::temporary_object_path() const {
  static std::mt19937 rng(std::random_device{}());
  std::string path;
  do {
    // Draws a number from 0 to 999999999, and draws again while a file of that name can be opened.
    path = req_.output_folder + req_.output_name + std::to_string(rng() % 1000000000u) + ".tmp";
  } while (exists_for_reading(path));
  return path;
}

bool docx_importer::read_ole_equation(const std::string& member) {
  std::string part;
  if (!package_->read(member, part)) {
    log_.code = 8;
    return false;
  }
  // compound_file is given a path, so the embedded object is first written out to a file of its
  // own.
  const std::string temporary = temporary_object_path();
  const int written = write_whole_file(temporary, part);
  if (written != 0) {
    log_.code = written;
    std::remove(temporary.c_str());
    return false;
  }
  std::string text;
  bool converted = false;
  {
    // The file is removed as soon as the object is constructed, so nothing later may go back to
    // the path. The text is built inside this block because object and stream end with it.
    const compound_file object(temporary, log_.code_slot());
    std::remove(temporary.c_str());
    compound_file::stream_view stream;
    const auto native_name = utf16("Equation Native");
    const auto contents_name = utf16("Contents");
    // "Equation Native" is tried first. A stream shorter than the header counts as absent, so
    // "Contents" still gets its turn.
    if (object.find_stream(native_name.data(), native_name.size(), stream) &&
        stream.size >= k_equation_object_header) {
      // An equation whose data gives no text is passed over, and true lets the import continue.
      if (!native_text_from_mtef_stream(stream, req_, log_, n_, text)) return true;
      converted = true;
    } else if (object.find_stream(contents_name.data(), contents_name.size(), stream) &&
               stream.size >= k_equation_object_header) {
      text = native_text_from_own_stream(stream);
    } else {
      log_.code = 15;
      return false;
    }
  }
  return keep_equation(req_, n_, std::move(text), converted);
}

bool docx_importer::save_picture(const std::string& member) {
  std::string part;
  if (!package_->read(member, part)) {
    log_.code = 8;
    return false;
  }
  const size_t dot = member.find_last_of('.');
  const size_t slash = member.find_last_of('/');
  // The dot counts only after the last slash: "word/media/image3.png" gives ".png", but
  // "word/media.d/image3" gives no extension. With output name "eq" and number 4, the first is
  // saved as "eq_4.png".
  const std::string ext = (dot != std::string::npos && dot > slash) ? member.substr(dot) : std::string();
  return write_picture_file(req_.image_folder + req_.output_name + "_" + std::to_string(n_) + ext, part, req_.rename,
                            log_);
}

// Used both to fill the prefetch list and to advance its index, so the two stay in step only while
// they share this test.
bool docx_importer::converts_office_math(const docx_record& record) {
  return record.kind == docx_record::office_math && !record.empty && !record.nested_too_deeply;
}


bool docx_importer::omml_to_mathml(const docx_record& record, office_math_prefetch& prefetch, size_t index) {
  if (record.nested_too_deeply) {
    clear_conversion_reports();
    report_refusal(input_refusal::too_deep, "docx_importer::omml_to_mathml");
    log_.equation_not_read(n_, k_unsupported_office_math);
    return true;
  }
  std::string text;
  // A failed conversion costs only this equation. The error code is read straight after it to tell
  // an empty equation from an unsupported one.
  if (!prefetch.convert(index, log_, text)) {
    // Runs that hold no text make an equation as empty as one with no run:
    // both are skipped alike.
    if (CMlError::GetInstance().GetCode() == k_error_empty_equation) log_.equation_empty(n_);
    else log_.equation_not_read(n_, k_unsupported_office_math);
    return true;
  }
  return keep_equation(req_, n_, std::move(text), true);
}
