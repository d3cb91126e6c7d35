#pragma once
// Extracts the equations of a Word package (.docx): MathType OLE objects (their
// embedded compound files hold MTEF or our native text) and Office Math
// elements, numbered by their place among the document's equations and
// pictures; with images on, each equation's picture and every other picture
// is copied to the image folder under the same number.
#include <memory>
#include <string>

#include "convert/tree/settings/conversion_settings.h"
#include "import/word/docx_scanner.h"
#include "import/word/word_import_request.h"

class office_math_prefetch;
class zip_package;

class docx_importer {
 public:
  explicit docx_importer(word_import_request request);
  ~docx_importer();
  bool run();

 private:
  // The equations and pictures of one part, with the part's relationships;
  // `where` names the part in the log ("" for the main document).
  bool import_records(const std::vector<docx_record>& records, const relationship_table& relationships,
                      const std::string& where);
  // A part other than the main document: missing parts have nothing to give.
  bool import_part(const std::string& member, const std::string& where);
  bool read_ole_equation(const std::string& member);
  bool save_picture(const std::string& member);
  // An Office Math element the converter reads (neither empty nor refused
  // for its depth), `index` its place among those of its part.
  static bool converts_office_math(const docx_record& record);
  bool omml_to_mathml(const docx_record& record, office_math_prefetch& prefetch, size_t index);
  std::string temporary_object_path() const;

  word_import_request req_;
  word_import_log& log_;
  // The package, opened once for every part read from it.
  std::unique_ptr<zip_package> package_;
  int32_t n_ = 1;
};
