/*
 * Joins the native reader and writer to the document; a read builds its tree apart and touches the
 * document only once there is a root.
 */
#include "core/native/native_document_io.h"

#include <utility>

#include "core/base/mystring.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"

bool read_native_document(ceqn& doc, std::string_view text, int32_t level) {
  ceqn_import_mgr reader;
  ceq_ptr root(reader.read(text, level));
  if (!root) return false;
  // Read only: the record goes on to the next reader as the kept head's.
  const ceqn_document_settings& settings = std::as_const(reader).settings();
  doc.apply_settings(settings);
  doc.replace_color_table(&settings.colors);
  delete_node_tree(doc.root);
  // release() hands the tree to the document; otherwise root would free it on return.
  doc.set_root(root.release());
  // Needs the new root, so it comes after set_root.
  doc.nudges.follow_tree(doc.root);
  return true;
}

std::string write_native_document(ceqn& doc) {
  std::string text;
  ceqn_export_mgr::write_document(doc, text);
  return text;
}

bool read_native_settings(std::string_view text, ceqn_document_settings& out) {
  ceqn_import_mgr reader(out);
  return reader.read_settings(text);
}
