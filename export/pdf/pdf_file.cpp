/*
 * Generates the equation's EPS text and drawing body in memory, hands both to the PDF writer, and
 * turns either step's failure into a message.
 */
#include "export/pdf/pdf_file.h"

#include <string>

#include "editor/ceqn_editor.h"
#include "export/eps/eps_writer.h"
#include "export/pdf/cpdf_writer.h"
#include "platform/number_format.h"

io_result write_pdf_file(ceqn_editor& doc, const std::filesystem::path& file) {
  eps_options options = eps_options::from_user_settings();
  options.color_mode = 2;
  std::string eps;
  std::string body;
  // A failure here returns before the target file is touched.
  if (!write_eps(&doc, eps, &body, options)) {
    return io_result::failed("Saving PDF file failed because Postscript or EPS of this equation could not be generated.");
  }
  cpdf_writer writer(std::move(eps), std::move(body));
  // The file is filled in place; renaming it stays with the caller.
  if (writer.fill_pdf_file(file)) return io_result::ok();
  return io_result::failed(vq::platform::format_printf("%s : Error No.= %d \n\n (%s) \n", "Saving PDF file failed",
                                                       writer.error_number(), writer.error_text().c_str()));
}
