/*
 * Puts a row inside a whole document's text so that the ordinary reader can parse it, and writes a
 * box's children with the writer's shared font table emptied before and after.
 */
#include "tests/support/native_rows.h"

#include "core/base/mystring.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"

namespace vq::test {

ceq_ptr read_content_row(std::string_view content) {
  std::string t = "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\r\\SETTING\r{\r}\r\\CONTENT\r{\r";
  t += content;
  t += "\r}\r";
  ceqn_import_mgr reader;
  return ceq_ptr(reader.read(t, 0));
}

std::string write_children_text(ceqn& doc, ceq* box) {
  mystring out;
  ceqn_export_mgr::reset_fonts();
  ceqn_export_mgr::write_children(doc, out, box);
  ceqn_export_mgr::reset_fonts();
  // An empty result may have a null data().
  return std::string(out.data() ? out.data() : "", out.length());
}

}  // namespace vq::test
