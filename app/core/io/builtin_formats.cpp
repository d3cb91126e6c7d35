// Every writer and reader of this build, in one list. A kind that has no row here is
// "not available": choosing it touches no file. To plug a writer or reader in, add its
// row here; document_formats.h gives the forms a writer and a reader take.
#include "app/core/io/document_formats.h"
#include "app/core/io/markup_formats.h"
#include "app/core/io/native_formats.h"
#include "batch/picture/metafile_formats.h"
#include "batch/picture/picture_formats.h"
#include "export/eps/eps_file.h"
#include "export/pdf/pdf_file.h"
#include "export/svg/svg_file.h"
#include "export/tex/plain_tex_file.h"

void install_builtin_formats(document_formats& formats) {
  formats.set_writer(save_type::native, write_native_file);
  formats.set_writer(save_type::eps, write_eps_file);
  formats.set_writer(save_type::pdf, write_pdf_file);
  formats.set_writer(save_type::plain_tex, write_plain_tex_file);
  formats.set_writer(save_type::svg, write_svg_file);
  formats.set_writer(save_type::wmf, write_metafile_file);
  formats.set_writer(save_type::bmp, write_bmp_picture_file);
  formats.set_writer(save_type::jpeg, write_jpeg_picture_file);
  formats.set_writer(save_type::gif, write_gif_picture_file);
  formats.set_writer(save_type::png, write_png_picture_file);

  formats.set_reader(import_kind::native, read_native_file);
  formats.set_reader(import_kind::eps, read_eps_native_data);
  formats.set_reader(import_kind::pdf, read_pdf_native_data);
  formats.set_reader(import_kind::svg, read_svg_native_data);
  formats.set_reader(import_kind::metafile, read_metafile_file);
  formats.set_reader(import_kind::bmp, read_bmp_picture_file);
  formats.set_reader(import_kind::jpeg, read_jpeg_picture_file);
  formats.set_reader(import_kind::gif, read_gif_picture_file);
  formats.set_reader(import_kind::png, read_png_picture_file);

  // MathML, LaTeX, AsciiMath and speech text: the converter's directions this build has.
  install_markup_formats(formats);
}
